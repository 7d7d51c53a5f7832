#pragma once

#include "engine/arrangement.h"
#include "engine/calculate.h"
#include "engine/design_values.h"
#include "sheet/sheet.h"

namespace quendral::engine::gb2010 {

// Calculate on a GB 50010-2010 sheet: GB 55001-2021 loads (1.3 dead, 1.5 live), sections
// to GB 50010-2010, the least steel of GB 55008-2021, the crack width and deflection of the
// chosen mid-span bars under the quasi-permanent load, and the distribution bars. Results are
// written as each step reaches them, in double arithmetic on the full values; `values`
// receives every quantity as it is computed.
//   default sheet, C30, HRB400 -> Edit11 "11.66", Edit12 "18.66", Edit13 "11.94",
//     Edit14 "346.82", ComboBox5 "C10@160" (deflection governs), CrackWidth "0.085",
//     Deflection "15.04", DeflectionLimit "16.00", Edit17 "#115.61", ComboBox6 "C8@200",
//     DistributionBars "C6@250"
// Warnings that stop it (with the focus on the field to correct) and those that go on are
// listed with the steps in gb2010_calculate.cpp. Throws UserError for a text the strict
// number parse rejects and for a number beyond the range of a double.
Outcome calculate(sheet::Sheet& sheet, char decimalSeparator, DesignValues& values);

// The change handler of an arrangement list on a GB 50010-2010 sheet. A text of the form
// letter, diameter, "@", spacing gets its provided area in the hint and in KZJ / ZZJ; at
// mid-span the crack width, the deflection and the distribution bars follow it. Any other
// text blanks the hint (" "), the hidden field and, at mid-span, those results. Shows no
// warning: it runs at every keystroke.
//   "C12@200" at mid-span of the default design -> KZJ "565.49", CrackWidth "0.062"
void reevaluate(sheet::Sheet& sheet, Section section, char decimalSeparator,
                DesignValues* values = nullptr);

}  // namespace quendral::engine::gb2010
