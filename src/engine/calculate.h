#pragma once

#include "engine/design_values.h"
#include "sheet/sheet.h"

namespace quendral::engine {

enum class Outcome {
    Completed,  // ran to its end: Calculate disabled, Save and the landing beam enabled
    Stopped,    // ended after a warning (over-reinforcement, bad grade, no effective depth)
};

// The Calculate command over the design sheet, on the basis its DesignCode names (see
// designBasis; the GB 50010-2010 design is gb2010::calculate). On the original basis:
// loads, moments, required areas and bar arrangements, written to the sheet as each step
// reaches them. Every quantity is stored as a 48-bit real the moment it is read or computed;
// the fields of the other basis are neither read nor written.
// Throws UserError (a strict parse, an arithmetic fault, "Integer overflow"); whatever was
// written before the failing step stays written.
//   default sheet -> design load "10.79", landing-beam load "17.26",
//                    mid-span: moment "11.05", area "555.42", bars "d10@140",
//                    support: moment "0.00", area "#150.00", bars "d6@190"
Outcome calculate(sheet::Sheet& sheet, char decimalSeparator);

// The same, handing out the quantities of a GB 50010-2010 design at full precision
// (an original-basis design leaves `values` empty).
Outcome calculate(sheet::Sheet& sheet, char decimalSeparator, DesignValues& values);

}  // namespace quendral::engine
