#pragma once

#include "report/program.h"

namespace quendral::ui {

// The program's title: the main window's caption, the taskbar entry and the caption of
// every error box; the calculation book names the program so.
inline constexpr const auto& kApplicationTitle = report::kProgramName;

}  // namespace quendral::ui
