#include "sheet/memory_form.h"

#include "sheet/beam_form.h"
#include "sheet/geometry_fields.h"
#include "sheet/sheet.h"

namespace quendral::sheet {

namespace {

template <typename F>
std::size_t at(F field) {
    return static_cast<std::size_t>(field);
}

}  // namespace

template <typename F, typename Interface>
MemoryForm<F, Interface>::MemoryForm() {
    for (const FieldRow<F>& row : FieldTable<F>::rows())
        texts_[at(row.field)].assign(row.startText);
}

template <typename F, typename Interface>
std::string MemoryForm<F, Interface>::text(F field) const {
    return texts_[at(field)];
}

template <typename F, typename Interface>
bool MemoryForm<F, Interface>::isRed(F field) const {
    return colours_[at(field)] == Colour::Red;
}

template <typename F, typename Interface>
void MemoryForm<F, Interface>::setText(F field, std::string_view text) {
    texts_[at(field)] = text;
}

template <typename F, typename Interface>
void MemoryForm<F, Interface>::clearItems(F list) {
    items_[at(list)].clear();
}

template <typename F, typename Interface>
void MemoryForm<F, Interface>::addItem(F list, std::string_view item) {
    // Room for a typical list at the first item, rather than growing it item by item on
    // every fresh sheet of a batch.
    std::vector<std::string>& items = items_[at(list)];
    if (items.capacity() == 0) items.reserve(8);
    items.emplace_back(item);
}

template <typename F, typename Interface>
void MemoryForm<F, Interface>::setHint(F field, std::string_view hint) {
    // Assigning into the hint already there reuses its buffer: Calculate sets each list's hint
    // twice, and the provided-area hint is too long for the short-string buffer.
    std::optional<std::string>& slot = hints_[at(field)];
    if (slot) {
        slot->assign(hint);
    } else {
        slot.emplace(hint);
    }
}

template <typename F, typename Interface>
void MemoryForm<F, Interface>::setColour(F field, Colour colour) {
    colours_[at(field)] = colour;
}

template <typename F, typename Interface>
void MemoryForm<F, Interface>::setFocus(F field) {
    focus_ = field;
    focusMoves_.push_back(field);
}

template <typename F, typename Interface>
void MemoryForm<F, Interface>::warn(std::string_view text) {
    warnings_.emplace_back(text);
}

template <typename F, typename Interface>
const std::vector<std::string>& MemoryForm<F, Interface>::items(F list) const {
    return items_[at(list)];
}

template <typename F, typename Interface>
std::optional<std::string> MemoryForm<F, Interface>::hint(F field) const {
    return hints_[at(field)];
}

template <typename F, typename Interface>
std::optional<Colour> MemoryForm<F, Interface>::colour(F field) const {
    return colours_[at(field)];
}

// The forms there are: the design sheet with its command states, the landing-beam window and
// the geometry dialog.
template class MemoryForm<Field, Sheet>;
template class MemoryForm<BeamField>;
template class MemoryForm<GeometryField>;

}  // namespace quendral::sheet
