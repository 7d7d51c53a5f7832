#pragma once

#include "sheet/form.h"
#include "sheet/geometry_fields.h"
#include "sheet/memory_form.h"

namespace quendral::engine {

// The geometry dialog's fields (Edit1 .. Edit12, see sheet/geometry_fields.h) and its texts
// in memory, for the command line and the tests.
using GeometryField = sheet::GeometryField;
using GeometryFields = sheet::MemoryForm<sheet::GeometryField>;

// The convert button, on the dialog's fields. Eight steps, each reading its operands from the
// current texts and writing its result as text; values stay in extended precision from parse
// to text.
//   1. tread count     = strict integer of step count - 1          (integer text)
//   2. tread width     = total run / tread count                   (two decimals)
//   3. riser height    = total rise / step count                   (two decimals)
//   4. total run (repeated) = the total run's text, unchanged
//   5. span            = landing-beam width + total run (repeated)  (two decimals)
//   6. span (repeated) = the span's text, unchanged
//   7. slab thickness  = span (repeated) / (ratio * 10)             (whole number)
//   8. slab thickness  = its own text * 10                          (general form)
// Steps 2 to 8 read numbers with the strict number parse and decimalSeparator.
//
// The first failing step throws UserError with the user's message; it and the later steps
// change nothing, while the fields written by earlier steps keep their new texts:
//   step count "11.5" or ""  -> "'11.5' is not a valid integer value", nothing changed
//   total run "3 000"        -> "'3 000' is not a valid floating point value" at step 2
//   step count "1"           -> tread count "0", then "Floating point division by zero"
//                               ("Invalid floating point operation" for a total run of 0)
//   ratio "0"                -> every field but the thickness updated, then division by zero
// No range is checked: negative values and a thickness of "0" pass through.
//
// Example, from the start texts with '.': tread count "10", tread width "300.00", riser
// height "150.00", total run (repeated) "3000", span "3200.00", span (repeated) "3200.00",
// thickness 3200 / 300 = 10.67 -> "11" -> "110".
void convertGeometry(sheet::Form<GeometryField>& fields, char decimalSeparator);

}  // namespace quendral::engine
