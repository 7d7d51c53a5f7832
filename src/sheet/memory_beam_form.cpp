#include "sheet/memory_beam_form.h"

#include <cstddef>

namespace quendral::sheet {

namespace {

std::size_t at(BeamField field) { return static_cast<std::size_t>(field); }

}  // namespace

MemoryBeamForm::MemoryBeamForm() {
    for (const BeamFieldInfo& row : beamFields()) texts_[at(row.field)].assign(row.startText);
}

std::string MemoryBeamForm::text(BeamField field) const { return texts_[at(field)]; }

void MemoryBeamForm::setText(BeamField field, std::string_view text) { texts_[at(field)] = text; }

void MemoryBeamForm::clearItems(BeamField list) { items_[at(list)].clear(); }

void MemoryBeamForm::addItem(BeamField list, std::string_view item) {
    items_[at(list)].emplace_back(item);
}

void MemoryBeamForm::setHint(BeamField field, std::string_view hint) { hints_[at(field)] = hint; }

void MemoryBeamForm::setColour(BeamField field, Colour colour) { colours_[at(field)] = colour; }

void MemoryBeamForm::setFocus(BeamField field) {
    focus_ = field;
    focusMoves_.push_back(field);
}

void MemoryBeamForm::warn(std::string_view text) { warnings_.emplace_back(text); }

const std::vector<std::string>& MemoryBeamForm::items(BeamField list) const {
    return items_[at(list)];
}

std::optional<std::string> MemoryBeamForm::hint(BeamField field) const { return hints_[at(field)]; }

std::optional<Colour> MemoryBeamForm::colour(BeamField field) const { return colours_[at(field)]; }

}  // namespace quendral::sheet
