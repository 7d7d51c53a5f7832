#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/common/dead_loads.h"
#include "engine/common/finite.h"
#include "engine/common/warnings.h"
#include "engine/gb50010_2010/actions.h"
#include "engine/gb50010_2010/environment.h"
#include "engine/gb50010_2010/materials.h"
#include "engine/gb50010_2010/serviceability.h"
#include "engine/section.h"
#include "model/number.h"
#include "sheet/sheet.h"

// The flight of the codes in force: the member that the code's rules (gb2010) are applied to.
namespace quendral::engine::flight {

using gb2010::Concrete;
using gb2010::Environment;
using gb2010::Service;
using gb2010::ServiceContext;
using gb2010::Steel;

// The inputs of a GB 50010-2010 sheet as numbers (mm, kN/m, kN/m²).
struct FlightInputs {
    double b, h, t, B, L;      // tread width, riser height, thickness, slab width, span
    double gr, gf, gp, qk, c;  // railing, finish, plaster, live load, cover
    double psiQ;               // quasi-permanent factor of the live load
    double crackLimit;         // w_lim, mm
    double gamma0;             // the importance factor γ0
    double k1, k2;             // the moment coefficients, mid-span and support
};

// The texts of a GB 50010-2010 sheet that the design reads: every numeric input by the one
// rule of the codes in force (inputNumber: "." or the locale's separator; nullopt for a text
// that is no number), the moment coefficients as the listed fractions or such numbers, the
// grades and the environment class as they stand.
struct SheetInputs {
    // In the order of kNumericInputs, the order the window's Tab walks them.
    std::array<std::optional<double>, 15> numbers;
    std::string concreteGrade;
    std::string steelGrade;
    std::string environment;
    // The numeric inputs' texts as they stand, in the same order: an error names an input by
    // its text.
    std::array<std::string, 15> texts;
};

// The numeric inputs of the sheet in Tab order: b, h, t, B, L, gr, gf, gp, qk, ψq, c, γ0, k1,
// k2, w_lim.
inline constexpr std::array<sheet::Field, 15> kNumericInputs{sheet::Field::TreadWidth,
                                                             sheet::Field::RiserHeight,
                                                             sheet::Field::SlabThickness,
                                                             sheet::Field::SlabWidth,
                                                             sheet::Field::Span,
                                                             sheet::Field::RailingWeight,
                                                             sheet::Field::FinishWeight,
                                                             sheet::Field::PlasterWeight,
                                                             sheet::Field::LiveLoad,
                                                             sheet::Field::QuasiPermanent,
                                                             sheet::Field::Cover,
                                                             sheet::Field::ImportanceFactor,
                                                             sheet::Field::MidSpanCoefficient,
                                                             sheet::Field::SupportCoefficient,
                                                             sheet::Field::CrackLimit};

// Reads the inputs of the sheet; never throws.
SheetInputs readSheetInputs(const sheet::SheetTexts& sheet, char decimalSeparator);

// The numbers of the numeric inputs as a GB 50010-2010 sheet starts, in the order of
// kNumericInputs: 300, 150, 120, 1600, 3200, 0.1, 1.0, 0.4, 3.5, 0.3, 15, 1.0, 1/10, 0, 0.3.
std::array<double, 15> startNumbers();

// The numbers checked, the first failing check stopping on its field:
//   a text that is no number                        -> "<the field>输入有错" (badNumber)
//   tread width, riser height, thickness, slab width, span not above zero -> "梯段几何尺寸有错"
//   railing, finish, plaster, live load, cover below zero -> "荷载或保护层不能为负"
//   ψq outside 0 .. 1                    -> {"准永久值系数有错", QuasiPermanent}
//   w_lim not above zero                 -> {"裂缝宽度限值有错", CrackLimit}
// The checks of γ0, k1, k2 and w_lim against the environment class come in the design, after
// the loads.
std::variant<FlightInputs, StopWarning> checkedInputs(const SheetInputs& inputs);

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
// and at the support "1/24"), any other text a number by inputNumber; nullopt for a text
// that is neither.
//   coefficientOf("1/12", MidSpan, '.') -> 0.0833…   coefficientOf("0,09", MidSpan, ',') -> 0.09
//   coefficientOf("1/24", MidSpan, '.') -> nullopt (not in the mid-span's list, no number)
std::optional<double> coefficientOf(std::string_view text, Section section, char decimalSeparator);

// What the crack width and deflection of the slab's bars depend on besides the bars.
struct ServiceSetting {
    double Mq;               // the quasi-permanent moment (gk + ψq·qk)·L²/8, kN·m per metre
    double thickness;        // t, mm
    double cover;            // c, mm
    double inclinedSpan;     // Ls = L/cos α, mm: the slab bends over its inclined length
    double crackLimit;       // w_lim, mm
    int deflectionDivisor;   // n of Ls/n
    double deflectionLimit;  // Ls/n, mm
    Concrete concrete;
    Steel steel;
};

// The setting of the checks of a flight with these inputs, materials, loads and slope.
ServiceSetting serviceSetting(const FlightInputs& in, const Concrete& concrete, const Steel& steel,
                              double gk, double cosSlope);

// The checks' context for bars at the effective depth h0 (mm).
ServiceContext serviceContext(const ServiceSetting& setting, double h0);

}  // namespace quendral::engine::flight
