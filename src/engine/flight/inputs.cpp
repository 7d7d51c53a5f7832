/*
 * Turns a flight sheet into checked numbers, then into the loads and the setting of the crack and
 * deflection checks. checkedInputs must succeed before flightLoads or serviceSetting can run on
 * its result. serviceContext then joins that setting to one diameter's effective depth.
 */
#include "engine/flight/inputs.h"

#include <array>
#include <cmath>
#include <span>

#include "numeric/error.h"
#include "numeric/parse.h"

namespace quendral::engine::flight {

// The code's rules are what this member is designed by.
using namespace gb2010;

using sheet::Field;

std::variant<FlightInputs, StopWarning> checkedInputs(const model::FlightSheet& sheet) {
    // The first row whose text doesn't parse stops the design on that row's own field and text.
    for (const model::FlightNumber& row : model::flightNumbers()) {
        if (!model::numberIn(sheet, row).value) return StopWarning{row.badText, row.field};
    }
    const auto number = [&](Field field) {
        return *model::numberIn(sheet, *model::flightNumber(field)).value;
    };
    const FlightInputs in{*sheet.tread.value,
                          *sheet.riser.value,
                          *sheet.thickness.value,
                          *sheet.width.value,
                          *sheet.span.value,
                          *sheet.railing.value,
                          *sheet.finish.value,
                          *sheet.plaster.value,
                          *sheet.liveLoad.value,
                          *sheet.cover.value,
                          *sheet.quasiPermanent.value,
                          *sheet.setting.crackLimit.value,
                          *sheet.setting.importanceFactor.value,
                          *sheet.midSpanCoefficient.value,
                          *sheet.supportCoefficient.value};
    for (const Field field : {Field::TreadWidth, Field::RiserHeight, Field::SlabThickness,
                              Field::SlabWidth, Field::Span}) {
        // Written as !(x > 0) so that a NaN stops here as well as zero or a negative.
        if (!(number(field) > 0.0)) return StopWarning{kBadFlightGeometry, field};
    }
    for (const Field field : {Field::RailingWeight, Field::FinishWeight, Field::PlasterWeight,
                              Field::LiveLoad, Field::Cover}) {
        // Zero is accepted for these; only a negative load or cover stops.
        if (number(field) < 0.0) return StopWarning{kNegativeLoad, field};
    }
    // Both ends are allowed: ψq = 0 and ψq = 1 pass.
    if (in.psiQ < 0.0 || in.psiQ > 1.0) return kBadQuasiPermanent;
    if (!(in.crackLimit > 0.0)) return kBadCrackLimit;
    return in;
}

FlightLoads flightLoads(const FlightInputs& in) {
    FlightLoads loads{};
    loads.parts = deadLoads<DoubleArithmetic>(in.b, in.h, in.t, in.B, in.gr, in.gf, in.gp);
    const DeadLoads<double>& g = loads.parts;
    loads.gk = finite(g.railing + g.finish + g.selfWeight + g.plaster);
    loads.q = finite(kDeadLoadFactor * loads.gk + kLiveLoadFactor * in.qk);
    // L is in millimetres, so q·L/2000 is half the line load over the span in metres: q 10, L 3200
    // → R 16 kN.
    loads.R = finite(loads.q * in.L / 2000.0);
    return loads;
}

ServiceSetting serviceSetting(const FlightInputs& in, const Concrete& concrete, const Steel& steel,
                              double gk, double cosSlope) {
    // Mq takes the horizontal span in metres, while the inclined span stays in millimetres for the
    // deflection divisor and limit: L 3200, cos α 0.8 → 4000 mm.
    const double metres = in.L / 1000.0;
    const double inclined = in.L / cosSlope;
    return {finite((gk + in.psiQ * in.qk) * metres * metres / 8.0),
            in.t,
            in.c,
            finite(inclined),
            in.crackLimit,
            deflectionDivisor(inclined),
            finite(deflectionLimit(inclined)),
            concrete,
            steel};
}

// Each diameter has its own h0, so the context is built once per diameter from the one shared
// setting.
ServiceContext serviceContext(const ServiceSetting& s, double h0) {
    return {s.Mq,           s.thickness,   h0,         s.cover,     s.inclinedSpan,
            s.concrete.ftk, s.concrete.Ec, s.steel.Es, s.steel.bond};
}

}  // namespace quendral::engine::flight
