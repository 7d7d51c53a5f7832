#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "sheet/beam_form.h"

namespace quendral::sheet {

// A landing-beam window in memory that starts with the window's start texts and records
// everything done to it: texts, list items, hints, colours, focus moves and warnings.
class MemoryBeamForm : public BeamForm {
public:
    MemoryBeamForm();

    std::string text(BeamField field) const override;
    void setText(BeamField field, std::string_view text) override;
    void clearItems(BeamField list) override;
    void addItem(BeamField list, std::string_view item) override;
    void setHint(BeamField field, std::string_view hint) override;
    void setColour(BeamField field, Colour colour) override;
    void setFocus(BeamField field) override;
    void warn(std::string_view text) override;

    const std::vector<std::string>& items(BeamField list) const;
    // nullopt while nothing has set the hint (the table's hint then shows).
    std::optional<std::string> hint(BeamField field) const;
    // nullopt while nothing has set the colour (the window's own default then shows).
    std::optional<Colour> colour(BeamField field) const;
    // The field that last received the focus; Edit1 at start.
    BeamField focus() const { return focus_; }
    // Every focus move made through setFocus, in order (the start focus on Edit1 is none).
    const std::vector<BeamField>& focusMoves() const { return focusMoves_; }
    const std::vector<std::string>& warnings() const { return warnings_; }

private:
    // Indexed by the field's enum value.
    std::array<std::string, kBeamFieldCount> texts_;
    std::array<std::vector<std::string>, kBeamFieldCount> items_;
    std::array<std::optional<std::string>, kBeamFieldCount> hints_;
    std::array<std::optional<Colour>, kBeamFieldCount> colours_;
    BeamField focus_ = BeamField::Width;
    std::vector<BeamField> focusMoves_;
    std::vector<std::string> warnings_;
};

}  // namespace quendral::sheet
