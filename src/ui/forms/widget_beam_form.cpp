#include "ui/forms/widget_beam_form.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "ui/support/prompts.h"
#include "ui/support/text_colour.h"
#include "ui/support/typing_limit.h"

namespace quendral::ui {

using sheet::BeamField;

namespace {

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor toQColor(sheet::Colour colour) {
    return colour == sheet::Colour::Red ? QColor(255, 0, 0) : QColor(0, 0, 0);
}

}  // namespace

WidgetBeamForm::WidgetBeamForm(Controls controls, std::function<Prompts&()> prompts,
                               std::function<void()> hintChanged)
    : controls_(controls), prompts_(std::move(prompts)), hintChanged_(std::move(hintChanged)) {}

QWidget* WidgetBeamForm::widget(BeamField field) const {
    QWidget* widget = controls_.fields.at(static_cast<std::size_t>(field));
    if (!widget) throw std::logic_error("the landing-beam window lacks a field");
    return widget;
}

QLineEdit* WidgetBeamForm::edit(BeamField field) const {
    return qobject_cast<QLineEdit*>(widget(field));
}

QComboBox* WidgetBeamForm::combo(BeamField field) const {
    return qobject_cast<QComboBox*>(widget(field));
}

std::string WidgetBeamForm::text(BeamField field) const {
    if (field == BeamField::LoadShape) {
        return std::to_string(std::max(controls_.loadShapes->checkedId(), 0));
    }
    if (QComboBox* box = combo(field)) return box->currentText().toStdString();
    return edit(field)->text().toStdString();
}

void WidgetBeamForm::setText(BeamField field, std::string_view text) {
    if (field == BeamField::LoadShape) {
        // Only a text naming one of the items chooses it.
        int id = -1;
        const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), id);
        if (failure != std::errc() || end != text.data() + text.size()) return;
        if (QAbstractButton* item = controls_.loadShapes->button(id)) item->setChecked(true);
        return;
    }
    const QString newText = toQString(text);
    if (QComboBox* box = combo(field)) {
        const QSignalBlocker quiet(box);
        box->setEditText(newText);
        return;
    }
    QLineEdit* line = edit(field);
    if (line->text() == newText) return;
    setTextBeyondLimit(*line, sheet::info(field).typingLimit, newText);
}

void WidgetBeamForm::clearItems(BeamField list) {
    QComboBox* box = combo(list);
    const QSignalBlocker quiet(box);
    const QString shown = box->currentText();
    box->clear();
    box->setEditText(shown);
}

void WidgetBeamForm::addItem(BeamField list, std::string_view item) {
    QComboBox* box = combo(list);
    const QSignalBlocker quiet(box);
    // An editable box shows its first item as soon as it has one; the shown text is the
    // design's to choose, so it is put back.
    const QString shown = box->currentText();
    box->addItem(toQString(item));
    box->setEditText(shown);
}

void WidgetBeamForm::setHint(BeamField field, std::string_view hint) {
    widget(field)->setStatusTip(toQString(hint));
    if (hintChanged_) hintChanged_();
}

void WidgetBeamForm::setColour(BeamField field, sheet::Colour colour) {
    QWidget* target = widget(field);
    if (QComboBox* box = combo(field); box && box->lineEdit()) target = box->lineEdit();
    setTextColour(*target, toQColor(colour));
}

void WidgetBeamForm::setFocus(BeamField field) {
    QWidget* target = widget(field);
    if (field == BeamField::LoadShape && controls_.loadShapes->checkedButton()) {
        target = controls_.loadShapes->checkedButton();
    }
    target->setFocus(Qt::OtherFocusReason);
}

void WidgetBeamForm::warn(std::string_view text) {
    prompts_().warning(QStringLiteral("警告"), toQString(text));
}

}  // namespace quendral::ui
