#pragma once

#include "sheet/sheet.h"

namespace quendral::engine {

// The change handler of an input field (the geometry, the loads, the cover, the grades and the
// moment coefficients): clears the results that depend on it and enables Calculate. For the
// two grade boxes the grade is checked first; a rejected grade warns ("混凝土强度等级有错" /
// "钢筋级别有错"), moves the focus back to its box and changes nothing else. A grade text that
// is no integer throws the strict integer parse's UserError before anything changes. The
// hidden provided areas are never cleared. Any other field (the slab mark, the results) is
// ignored.
// On a GB 50010-2010 sheet the grades are not checked (Calculate reports a bad grade) and
// every input clears every result, the checks, the shear resistance and the suggested
// thickness included. A change of the design code clears every result on either basis and
// gives the grade boxes the lists of the new basis; a grade text that list lacks becomes the
// basis's start text ("C30" / "HRB400", or "C20" / "1"), and a live load and its
// quasi-permanent factor still at the other basis's start texts, with "." or ",", take this
// one's ("3.5" and "0.3" / "1.5" and "0.4"). A number the window shows (decimalSeparator)
// changes its point with the basis: on GB 50010-2010 every numeric input shows the locale's
// separator ("0.4" -> "0,4"); on the original basis, whose scan reads only ".", the geometry,
// loads and cover take "." again ("0,4" -> "0.4"), the factors keep the locale's.
// On the original basis a numeric input its scan reads otherwise than typed is marked
// (gbj::markReading).
void inputChanged(sheet::Sheet& sheet, sheet::Field field, char decimalSeparator = '.');

// The zero-geometry guard, run every 100 ms: disables Calculate while any of tread width,
// riser height, slab thickness, slab width and span reads as zero through the lenient scan
// and 48-bit storage. Never throws and never enables; a text too large for 48-bit storage
// leaves Calculate as it is.
void guardZeroGeometry(sheet::Sheet& sheet);

}  // namespace quendral::engine
