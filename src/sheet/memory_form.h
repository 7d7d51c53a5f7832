#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "sheet/field_table.h"
#include "sheet/form.h"

namespace quendral::sheet {

// A window's fields in memory that start with the window's start texts and record everything
// done to them: texts, list items, hints, colours, focus moves and warnings. The command line
// runs the calculations on it, and the tests read what a calculation did.
// F is the form's field enum; Interface is the form it implements: Form<F>, or one that adds
// to it (the design sheet's command states, see MemorySheet). Its members are built once, in
// memory_form.cpp, for each form there is.
template <typename F, typename Interface = Form<F>>
class MemoryForm : public Interface {
    static_assert(std::is_base_of_v<Form<F>, Interface>);

public:
    MemoryForm();

    std::string text(F field) const override;
    bool isRed(F field) const override;
    void setText(F field, std::string_view text) override;
    void clearItems(F list) override;
    void addItem(F list, std::string_view item) override;
    void setHint(F field, std::string_view hint) override;
    void setColour(F field, Colour colour) override;
    void setFocus(F field) override;
    void warn(std::string_view text) override;

    static constexpr std::size_t kCount = FieldTable<F>::kCount;

    // Every text, indexed by the field's enum value.
    const std::array<std::string, kCount>& texts() const { return texts_; }
    const std::vector<std::string>& items(F list) const;
    // nullopt while nothing has set the hint (the table's hint, if any, then shows).
    std::optional<std::string> hint(F field) const;
    // nullopt while nothing has set the colour (the window's own default then shows).
    std::optional<Colour> colour(F field) const;
    // The field that last received the focus; the first field of the table at start.
    F focus() const { return focus_; }
    // Every focus move made through setFocus, in order (the start focus is none).
    const std::vector<F>& focusMoves() const { return focusMoves_; }
    const std::vector<std::string>& warnings() const { return warnings_; }

private:
    // Indexed by the field's enum value: a fresh sheet is built for every line of a batch, so
    // it must be cheap to make.
    std::array<std::string, kCount> texts_;
    std::array<std::vector<std::string>, kCount> items_;
    std::array<std::optional<std::string>, kCount> hints_;
    std::array<std::optional<Colour>, kCount> colours_;
    F focus_{};
    std::vector<F> focusMoves_;
    std::vector<std::string> warnings_;
};

}  // namespace quendral::sheet
