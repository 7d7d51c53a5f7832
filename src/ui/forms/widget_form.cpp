#include "ui/forms/widget_form.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "sheet/beam_form.h"
#include "sheet/geometry_fields.h"
#include "sheet/sheet.h"
#include "ui/support/prompts.h"
#include "ui/support/text_colour.h"
#include "ui/support/typing_limit.h"
#include "ui/support/utf8_text.h"

namespace quendral::ui {

namespace {

QColor toQColor(sheet::Colour colour) {
    switch (colour) {
        case sheet::Colour::Red:
            return QColor(255, 0, 0);
        case sheet::Colour::Warning:
            return QColor(214, 110, 0);
        case sheet::Colour::Black:
            break;
    }
    return QColor(0, 0, 0);
}

// The radio items of a choice; nullptr for an edit line or a list.
QButtonGroup* choiceIn(const QWidget& widget) {
    if (qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget)) {
        return nullptr;
    }
    return widget.findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
}

template <typename F>
std::size_t at(F field) {
    return static_cast<std::size_t>(field);
}

template <typename F>
bool isArrangementList(F field) {
    return sheet::rowOf(field).kind == sheet::Kind::Arrangement;
}

}  // namespace

template <typename F, typename Interface>
WidgetForm<F, Interface>::WidgetForm(Controls fields, std::function<Prompts&()> prompts,
                                     std::function<void()> hintChanged)
    : fields_(fields), prompts_(std::move(prompts)), hintChanged_(std::move(hintChanged)) {}

template <typename F, typename Interface>
QWidget* WidgetForm<F, Interface>::widget(F field) const {
    QWidget* widget = fields_.at(at(field));
    if (!widget) throw std::logic_error("the window lacks a field");
    return widget;
}

template <typename F, typename Interface>
QLineEdit* WidgetForm<F, Interface>::edit(F field) const {
    return qobject_cast<QLineEdit*>(widget(field));
}

template <typename F, typename Interface>
QComboBox* WidgetForm<F, Interface>::combo(F field) const {
    return qobject_cast<QComboBox*>(widget(field));
}

template <typename F, typename Interface>
void WidgetForm<F, Interface>::whenChanged(F field, QObject& context,
                                           std::function<void()> changed) const {
    if (QButtonGroup* items = choiceIn(*widget(field))) {
        QObject::connect(items, &QButtonGroup::idToggled, &context,
                         [changed = std::move(changed)](int, bool checked) {
                             if (checked) changed();
                         });
    } else if (QComboBox* box = combo(field); box && !box->isEditable()) {
        QObject::connect(box, &QComboBox::currentTextChanged, &context, std::move(changed));
    } else if (box) {
        QObject::connect(box, &QComboBox::editTextChanged, &context, std::move(changed));
    } else {
        QObject::connect(edit(field), &QLineEdit::textChanged, &context, std::move(changed));
    }
}

template <typename F, typename Interface>
std::string WidgetForm<F, Interface>::text(F field) const {
    if (QButtonGroup* items = choiceIn(*widget(field))) {
        return std::to_string(std::max(items->checkedId(), 0));
    }
    if (QComboBox* box = combo(field)) return box->currentText().toStdString();
    return edit(field)->text().toStdString();
}

template <typename F, typename Interface>
bool WidgetForm<F, Interface>::isRed(F field) const {
    return colours_[at(field)] == sheet::Colour::Red;
}

template <typename F, typename Interface>
void WidgetForm<F, Interface>::setText(F field, std::string_view text) {
    if (QButtonGroup* items = choiceIn(*widget(field))) {
        // Only a text naming one of the items chooses it.
        int id = -1;
        const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), id);
        if (failure != std::errc() || end != text.data() + text.size()) return;
        if (QAbstractButton* item = items->button(id)) item->setChecked(true);
        return;
    }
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
    setTextBeyondLimit(*line, sheet::rowOf(field).typingLimit, newText);
}

template <typename F, typename Interface>
void WidgetForm<F, Interface>::clearItems(F list) {
    QComboBox* box = combo(list);
    const QSignalBlocker quiet(box);
    const QString shown = box->currentText();
    box->clear();
    box->setEditText(shown);
}

template <typename F, typename Interface>
void WidgetForm<F, Interface>::addItem(F list, std::string_view item) {
    QComboBox* box = combo(list);
    const QSignalBlocker quiet(box);
    // An editable box shows its first item as soon as it has one; the shown text is the
    // calculation's to choose, so it is put back.
    const QString shown = box->currentText();
    box->addItem(toQString(item));
    box->setEditText(shown);
}

template <typename F, typename Interface>
void WidgetForm<F, Interface>::setHint(F field, std::string_view hint) {
    widget(field)->setStatusTip(toQString(hint));
    if (hintChanged_) hintChanged_();
}

template <typename F, typename Interface>
void WidgetForm<F, Interface>::setColour(F field, sheet::Colour colour) {
    colours_[at(field)] = colour;
    QWidget* target = widget(field);
    if (QComboBox* box = combo(field); box && box->lineEdit()) target = box->lineEdit();
    setTextColour(*target, toQColor(colour));
}

template <typename F, typename Interface>
void WidgetForm<F, Interface>::setFocus(F field) {
    QWidget* target = widget(field);
    // A choice takes the focus on its chosen item.
    if (QButtonGroup* items = choiceIn(*target); items && items->checkedButton()) {
        target = items->checkedButton();
    }
    target->setFocus(Qt::OtherFocusReason);
}

template <typename F, typename Interface>
void WidgetForm<F, Interface>::warn(std::string_view text) {
    prompts_().warning(QStringLiteral("警告"), toQString(text));
}

// The forms there are: the design sheet with its command states, the landing-beam window and
// the geometry dialog.
template class WidgetForm<sheet::Field, sheet::Sheet>;
template class WidgetForm<sheet::BeamField>;
template class WidgetForm<sheet::GeometryField>;

}  // namespace quendral::ui
