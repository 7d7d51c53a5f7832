#pragma once

#include <string>

namespace quendral::cli {

// The text that --help prints. Its lists of fields (component names, what each is in English
// words, units and start texts) come from the field tables of the design sheet, the geometry
// dialog and the landing-beam window (sheet/fields.h, geometry_fields.h, beam_fields.h), so
// they say what the program does:
//   "  Edit1             tread width, mm [300]"
//   "  radPTHZLX  landing load shape: 0 uniform, 1 trapezoid, 2 triangle [0]"
std::string usageText();

}  // namespace quendral::cli
