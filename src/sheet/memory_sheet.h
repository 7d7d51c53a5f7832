#pragma once

#include <array>

#include "sheet/memory_form.h"
#include "sheet/sheet.h"

namespace quendral::sheet {

// A design sheet in memory that starts with the window's start texts and records everything
// done to it (see MemoryForm) and the commands' button states: Calculate enabled, Save and
// the landing-beam window not. Its focus starts on the tread width.
class MemorySheet : public MemoryForm<Field, Sheet> {
public:
    void setEnabled(Command command, bool enabled) override;
    bool enabled(Command command) const;

private:
    std::array<bool, 3> enabled_{true, false, false};  // by the command's enum value
};

}  // namespace quendral::sheet
