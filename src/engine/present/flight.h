#pragma once

#include "engine/flight/design.h"
#include "model/section.h"
#include "sheet/sheet.h"

// The flight of the codes in force on the window's sheet: its design's record written into the
// fields, and the user's pick of a list taken into the record and shown.
namespace quendral::engine::present {

// Writes a design into the sheet as Calculate shows it: the results it reached (texts, colours,
// lists and hints), then its warnings in order, the stop's warning and focus, and the command
// states of a completed design. Throws the design's error last, after everything it reached is
// written.
void showFlight(sheet::Sheet& sheet, const flight::FlightDesign& design, char decimalSeparator);

// The user's pick of a list's text, as the list's change handler takes it; shows no warning,
// since it runs at every keystroke.
// A text of the form letter, diameter, "@", spacing gets its provided area in the hint and the
// hidden area. With a design (flight::takePick): at mid-span the required area of its diameter,
// the crack width, the deflection, the shear the slab carries and the distribution bars follow
// it, and the support's list, its first bars and its required area are worked out again from
// the new area; at the support its required area follows. Without a design (no Calculate of
// these inputs) only the area shows.
// Any other text blanks the hint (" "), the hidden area and everything that depends on the
// list: at mid-span the required area, the checks, the shear, the distribution bars, the
// governing check and the support's list, area and hidden area; at the support its required
// area.
//   "C12@200" at mid-span of the default design -> hidden area "565.49", its checks
void pickBars(sheet::Sheet& sheet, Section section, flight::FlightDesign* design,
              char decimalSeparator);

}  // namespace quendral::engine::present
