#pragma once

#include <string_view>

namespace quendral::report {

// The program's name: the main window's caption, the taskbar entry, the caption of every
// error box, and the name the calculation book gives its program.
inline constexpr char kProgramName[] = "Quendral计算程序";

// The version project() in CMakeLists.txt sets: "0.1.0".
std::string_view programVersion();

}  // namespace quendral::report
