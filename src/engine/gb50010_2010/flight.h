#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/common/dead_loads.h"
#include "engine/common/read.h"
#include "engine/common/warnings.h"
#include "engine/gb50010_2010/materials.h"
#include "engine/gb50010_2010/serviceability.h"
#include "engine/section.h"
#include "sheet/sheet.h"

namespace quendral::engine::gb2010 {

// The inputs of a GB 50010-2010 sheet as numbers (mm, kN/m, kN/m²).
struct FlightInputs {
    double b, h, t, B, L;      // tread width, riser height, thickness, slab width, span
    double gr, gf, gp, qk, c;  // railing, finish, plaster, live load, cover
    double psiQ;               // quasi-permanent factor of the live load
    double crackLimit;         // w_lim, mm
};

// The texts of a GB 50010-2010 sheet that the design reads, as values: the ten numbers of the
// geometry, loads and cover by the lenient scan; the quasi-permanent factor, the crack limit
// and the moment coefficients by the strict number parse (an error waits in its Read until the
// design gets there); the grades as they stand.
struct SheetInputs {
    std::array<double, 10> numbers;  // b, h, t, B, L, gr, gf, gp, qk, c
    Read<double> psiQ;
    Read<double> crackLimit;
    std::string concreteGrade;
    std::string steelGrade;
    Read<double> midSpanCoefficient;  // k1
    Read<double> supportCoefficient;  // k2
};

// Reads the inputs of the sheet. Throws UserError "Floating point overflow" for a number of the
// lenient scan beyond the range of a double, before anything is designed.
SheetInputs readSheetInputs(const sheet::SheetTexts& sheet, char decimalSeparator);

// The inputs checked in this order, the first failing check stopping on its field:
//   tread width, riser height, thickness, slab width, span not above zero -> "梯段几何尺寸有错"
//   railing, finish, plaster, live load, cover below zero -> "荷载或保护层不能为负"
//   ψq outside 0 .. 1                    -> {"准永久值系数有错", QuasiPermanent}
//   w_lim not above zero                 -> {"裂缝宽度限值有错", CrackLimit}
// Throws the strict parse's UserError of ψq or w_lim when the check reaches it.
std::variant<FlightInputs, StopWarning> checkedInputs(const SheetInputs& inputs);

// The partial factors of GB 55001-2021 for dead and live load.
inline constexpr double kDeadLoadFactor = 1.3;
inline constexpr double kLiveLoadFactor = 1.5;

// From the inner face of the cover to the centre of the bars: a 10 mm bar (mm).
inline constexpr double kBarCentreOffset = 5.0;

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

// x when it is finite; otherwise throws UserError: "Floating point overflow" for an infinity,
// "Invalid floating point operation" for a NaN. No field ever shows a non-finite number.
double finite(double x);

}  // namespace quendral::engine::gb2010
