#include "ui/forms/widget_sheet.h"

#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <stdexcept>

#include "ui/support/prompts.h"
#include "ui/support/text_colour.h"
#include "ui/support/typing_limit.h"

namespace quendral::ui {

using sheet::Field;

namespace {

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor toQColor(sheet::Colour colour) {
    return colour == sheet::Colour::Red ? QColor(255, 0, 0) : QColor(0, 0, 0);
}

bool isArrangementList(Field field) { return sheet::info(field).kind == sheet::Kind::Arrangement; }

}  // namespace

WidgetSheet::WidgetSheet(Controls controls, std::function<Prompts&()> prompts,
                         std::function<void()> hintChanged)
    : controls_(controls), prompts_(std::move(prompts)), hintChanged_(std::move(hintChanged)) {}

QWidget* WidgetSheet::widget(Field field) const {
    QWidget* widget = controls_.fields.at(static_cast<std::size_t>(field));
    if (!widget) throw std::logic_error("the main window lacks a field");
    return widget;
}

QLineEdit* WidgetSheet::edit(Field field) const { return qobject_cast<QLineEdit*>(widget(field)); }

QComboBox* WidgetSheet::combo(Field field) const { return qobject_cast<QComboBox*>(widget(field)); }

QPushButton* WidgetSheet::button(sheet::Command command) const {
    switch (command) {
        case sheet::Command::Calculate:
            return controls_.computer;
        case sheet::Command::Save:
            return controls_.save;
        case sheet::Command::LandingBeam:
            return controls_.landingBeam;
    }
    return nullptr;
}

void WidgetSheet::whenChanged(Field field, QObject& context, std::function<void()> changed) const {
    if (QComboBox* box = combo(field); box && !box->isEditable()) {
        QObject::connect(box, &QComboBox::currentTextChanged, &context, std::move(changed));
    } else if (box) {
        QObject::connect(box, &QComboBox::editTextChanged, &context, std::move(changed));
    } else {
        QObject::connect(edit(field), &QLineEdit::textChanged, &context, std::move(changed));
    }
}

std::string WidgetSheet::text(Field field) const {
    if (QComboBox* box = combo(field)) return box->currentText().toStdString();
    return edit(field)->text().toStdString();
}

bool WidgetSheet::isRed(Field field) const {
    return colours_[static_cast<std::size_t>(field)] == sheet::Colour::Red;
}

void WidgetSheet::setText(Field field, std::string_view text) {
    const QString newText = toQString(text);
    if (QComboBox* box = combo(field)) {
        if (box->currentText() == newText) return;
        if (!box->isEditable()) {
            // A choice that cannot be typed into shows one of its items or nothing new.
            box->setCurrentText(newText);
        } else if (isArrangementList(field)) {
            const QSignalBlocker quiet(box);
            box->setEditText(newText);
        } else {
            box->setEditText(newText);
        }
        return;
    }
    QLineEdit* line = edit(field);
    if (line->text() == newText) return;
    setTextBeyondLimit(*line, sheet::info(field).typingLimit, newText);
}

void WidgetSheet::clearItems(Field list) {
    QComboBox* box = combo(list);
    const QSignalBlocker quiet(box);
    const QString shown = box->currentText();
    box->clear();
    box->setEditText(shown);
}

void WidgetSheet::addItem(Field list, std::string_view item) {
    QComboBox* box = combo(list);
    const QSignalBlocker quiet(box);
    // An editable box shows its first item as soon as it has one; the shown text is the
    // engine's to choose, so it is put back.
    const QString shown = box->currentText();
    box->addItem(toQString(item));
    box->setEditText(shown);
}

void WidgetSheet::setHint(Field list, std::string_view hint) {
    widget(list)->setStatusTip(toQString(hint));
    if (hintChanged_) hintChanged_();
}

void WidgetSheet::setColour(Field field, sheet::Colour colour) {
    colours_[static_cast<std::size_t>(field)] = colour;
    QWidget* target = widget(field);
    if (QComboBox* box = combo(field); box && box->lineEdit()) target = box->lineEdit();
    setTextColour(*target, toQColor(colour));
}

void WidgetSheet::setFocus(Field field) { widget(field)->setFocus(Qt::OtherFocusReason); }

void WidgetSheet::setEnabled(sheet::Command command, bool enabled) {
    button(command)->setEnabled(enabled);
}

void WidgetSheet::warn(std::string_view text) {
    prompts_().warning(QStringLiteral("警告"), toQString(text));
}

}  // namespace quendral::ui
