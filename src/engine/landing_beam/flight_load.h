#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sheet/beam_fields.h"

namespace quendral::engine::beam {

// The text the flight's load on the landing beam (Edit6) takes when the landing-beam window
// opens, or nullopt to leave the field as it is. The beam carries the flight's line load R
// (the main sheet's Edit12) unless the user has typed a load
// of their own: the field takes R while it still shows its start text or the text it took
// last time (lastTaken), or already shows R's text (a design file saved with the load taken):
// from then on it follows R. A blank R, the flight's results cleared by a change since, changes
// nothing. R comes over as the sheet shows it, with the locale's separator, which the beam's
// design reads as it reads ".".
//   ("0.1", nullopt, "18.66")         -> "18.66"
//   ("18.66", "18.66", "20.10")       -> "20.10"
//   ("25", "18.66", "20.10")          -> nullopt   (typed by the user)
//   ("18.66", nullopt, "18.66")       -> "18.66"
//   ("0.1", nullopt, " ")             -> nullopt
//   ("0.1", nullopt, "18,66")         -> "18,66"
std::optional<std::string> flightLoadOnOpening(std::string_view shown,
                                               const std::optional<std::string>& lastTaken,
                                               std::string_view lineLoad);

// Whether the flight's load field shows the flight's R as the sheet writes it (two decimals,
// held; with the point or the locale's separator): the beam then carries R itself
// (SheetSide::carriesFlightLoad), as the window did when it took R over, also after a design
// file has kept the text.
//   ("23.46", 23.4567)      -> true   ("23,46", 23.4567, ',') -> true
//   ("23.45", 23.4567)      -> false  ("23.460", 23.4567, '.') -> false
bool showsFlightLoad(std::string_view shown, double flightLoad, char decimalSeparator);

// The width and depth a beam of the codes in force starts with, 250 × 400 mm: the window's
// start texts (300 × 150, the flight's) give no beam that can carry a flight. A field that
// holds its start text takes it when the window opens on a GB 50010-2010 sheet; nullopt
// leaves the field as it is.
//   (Width, "300") -> "250"   (Depth, "150") -> "400"   (Width, "280") -> nullopt
//   (Span, "3200") -> nullopt
std::optional<std::string> currentCodeSection(sheet::BeamField field, std::string_view shown);

// The start texts of the landing slab's load q and of the trapezoid's rise a on the codes in
// force: no load (the window's start texts, 0.1, are no load or length an engineer means) and a
// quarter of the span l0, the span's text read as the beam reads it (model::inputNumber) and
// written with "."; nullopt for any other field, and for a rise whose span is no number above
// zero. An input takes it when the window opens on a GB 50010-2010 sheet while it still holds
// its start text as the window was built or a new design left it: a text the user typed or a
// design file holds is never replaced.
//   (SlabLoad, "3200", '.') -> "0"        (RiseLength, "3200", '.') -> "800"
//   (RiseLength, "3250", '.') -> "812.5"  (RiseLength, "3300,4", ',') -> "825.1"
//   (RiseLength, "abc", '.') -> nullopt    (RiseLength, "0", '.') -> nullopt
//   (Width, "3200", '.') -> nullopt        (see currentCodeSection)
std::optional<std::string> currentCodeLandingLoad(sheet::BeamField field, std::string_view span,
                                                  char decimalSeparator);

}  // namespace quendral::engine::beam
