#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "sheet/field_table.h"
#include "sheet/form.h"

class QComboBox;
class QLineEdit;
class QObject;
class QWidget;

namespace quendral::ui {

class Prompts;

// A window's fields over its controls, as a calculation sees them. Each field is one control,
// found by the field's enum value:
// - an edit line (QLineEdit);
// - a list (QComboBox): one the user cannot type into shows one of its items (the design
//   basis), an editable one any text;
// - a choice among radio items: the frame that holds them with their QButtonGroup, whose ids
//   0, 1, ... are the texts the field takes (the landing beam's load shape).
// What it does to them:
// - setText replaces a field's whole text, beyond its typing limit; the same text is no
//   change. A new text runs the field's change handlers (see whenChanged) as a user's edit
//   would, except on the arrangement lists: they are re-evaluated only on the user's pick or
//   typing, so setText, clearItems and addItem never notify their handlers.
// - A hint is the control's status tip; hintChanged() is called after each new one, so the
//   status panel can show it at once when the pointer rests on that field.
// - A warning goes to the window's prompts.
// F is the form's field enum; Interface the form it implements: sheet::Form<F>, or one that
// adds to it (the design sheet's command states, see WidgetSheet). Its members are built
// once, in widget_form.cpp, for each form there is.
template <typename F, typename Interface = sheet::Form<F>>
class WidgetForm : public Interface {
    static_assert(std::is_base_of_v<sheet::Form<F>, Interface>);

public:
    static constexpr std::size_t kCount = sheet::FieldTable<F>::kCount;
    // The control of each field, by the field's enum value.
    using Controls = std::array<QWidget*, kCount>;

    WidgetForm(Controls fields, std::function<Prompts&()> prompts,
               std::function<void()> hintChanged);

    std::string text(F field) const override;
    bool isRed(F field) const override;
    void setText(F field, std::string_view text) override;
    void clearItems(F list) override;
    void addItem(F list, std::string_view item) override;
    void setHint(F field, std::string_view hint) override;
    void setColour(F field, sheet::Colour colour) override;
    void setFocus(F field) override;
    void warn(std::string_view text) override;

    // Calls changed, in context, after each change of the field's text, typed or set: the
    // chosen item of a list the user cannot type into or of a choice, the edit text of an
    // editable list, an edit line's text.
    void whenChanged(F field, QObject& context, std::function<void()> changed) const;

    QWidget* widget(F field) const;
    QLineEdit* edit(F field) const;   // nullptr for a list or a choice
    QComboBox* combo(F field) const;  // nullptr for an edit line or a choice

private:
    Controls fields_;
    std::function<Prompts&()> prompts_;
    std::function<void()> hintChanged_;
    std::array<sheet::Colour, kCount> colours_{};  // as last set; black at start
};

}  // namespace quendral::ui
