#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "engine/arrangement.h"
#include "engine/common/dead_loads.h"
#include "engine/common/warnings.h"
#include "engine/gb50010_2010/materials.h"
#include "engine/gb50010_2010/serviceability.h"
#include "sheet/sheet.h"

namespace quendral::engine::gb2010 {

// The inputs of a GB 50010-2010 sheet as numbers (mm, kN/m, kN/m²).
struct FlightInputs {
    double b, h, t, B, L;      // tread width, riser height, thickness, slab width, span
    double gr, gf, gp, qk, c;  // railing, finish, plaster, live load, cover
    double psiQ;               // quasi-permanent factor of the live load
    double crackLimit;         // w_lim, mm
};

// Reads Edit1 .. Edit10 with the lenient scan and QuasiPermanent, CrackLimit with the strict
// number parse, and checks them in this order:
//   b, h, t, B, L not above zero        -> {"梯段几何尺寸有错", that field}
//   gr, gf, gp, qk, c below zero         -> {"荷载或保护层不能为负", that field}
//   ψq outside 0 .. 1                    -> {"准永久值系数有错", QuasiPermanent}
//   w_lim not above zero                 -> {"裂缝宽度限值有错", CrackLimit}
// Throws UserError for a text the strict parse rejects and "Floating point overflow" for a
// number beyond the range of a double.
std::variant<FlightInputs, StopWarning> readFlightInputs(const sheet::SheetTexts& sheet,
                                                         char decimalSeparator);

// The characteristic dead load in parts and in sum, the design load q = 1.3·gk + 1.5·qk and
// the line load on each landing beam R = q·L/2000.
//   default flight -> gk 7.2388, q 11.6605, R 18.6567
struct FlightLoads {
    DeadLoads<double> parts;
    double gk;
    double q;
    double R;
};
FlightLoads flightLoads(const FlightInputs& in);

// A moment coefficient: the list texts as exact fractions ("1/12" -> 1/12, "1/10", "1/8",
// and at the support "1/24"), any other text through the strict number parse.
// Throws UserError as the strict parse does, and for a number beyond a double.
double coefficientOf(std::string_view text, Section section, char decimalSeparator);

// What the serviceability of the chosen mid-span bars needs.
struct MidSpanSetting {
    ServiceContext service;
    double crackLimit;
    double deflectionLimit;
    double thickness;
    Steel steel;
};

// The setting of a flight with these materials, effective depth h0 (mm) and quasi-permanent
// moment Mq (kN·m).
MidSpanSetting midSpanSetting(const FlightInputs& in, const Concrete& concrete, const Steel& steel,
                              double h0, double Mq);

// The same worked out again from the sheet's inputs; nullopt when Calculate would stop (or
// fail) before the mid-span section.
std::optional<MidSpanSetting> midSpanSetting(const sheet::SheetTexts& sheet, char decimalSeparator);

// x when it is finite; otherwise throws UserError: "Floating point overflow" for an infinity,
// "Invalid floating point operation" for a NaN. No field ever shows a non-finite number.
double finite(double x);

}  // namespace quendral::engine::gb2010
