#include "sheet/memory_sheet.h"

#include <cstddef>

namespace quendral::sheet {

void MemorySheet::setEnabled(Command command, bool enabled) {
    enabled_[static_cast<std::size_t>(command)] = enabled;
}

bool MemorySheet::enabled(Command command) const {
    return enabled_[static_cast<std::size_t>(command)];
}

}  // namespace quendral::sheet
