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
#include "model/flight_sheet.h"
#include "model/section.h"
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

// The numbers checked, the first failing check stopping on its field:
//   a text that is no number, in the order of model::flightNumbers -> its row's badText
//   tread width, riser height, thickness, slab width, span not above zero -> "梯段几何尺寸有错"
//   railing, finish, plaster, live load, cover below zero -> "荷载或保护层不能为负"
//   ψq outside 0 .. 1                    -> {"准永久值系数有错", QuasiPermanent}
//   w_lim not above zero                 -> {"裂缝宽度限值有错", CrackLimit}
// The checks of γ0, k1, k2 and w_lim against the environment class come in the design, after
// the loads.
std::variant<FlightInputs, StopWarning> checkedInputs(const model::FlightSheet& sheet);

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
