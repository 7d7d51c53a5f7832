#include "engine/geometry.h"

#include <cstdint>
#include <string>

#include "numeric/extended.h"
#include "numeric/format.h"
#include "numeric/parse.h"

namespace quendral::engine {

namespace {

using numeric::Ext;
using G = GeometryField;

Ext numberIn(const sheet::Form<GeometryField>& fields, GeometryField field, char decimalSeparator) {
    return Ext(numeric::strictNumber(fields.text(field), decimalSeparator));
}

// The step count less one, in 64 bits: the lowest 32-bit step count must give the count
// one below it, not wrap round to the highest.
std::string treadCountText(std::int32_t stepCount) {
    return std::to_string(static_cast<std::int64_t>(stepCount) - 1);
}

}  // namespace

void convertGeometry(sheet::Form<GeometryField>& f, char sep) {
    // Each step takes its operands from the texts as they stand, so a later step sees the
    // rounded text an earlier one wrote, never the unrounded value behind it.
    f.setText(G::TreadCount, treadCountText(numeric::strictInteger(f.text(G::StepCount))));

    f.setText(G::TreadWidth,
              numeric::fixedTwo(
                  (numberIn(f, G::TotalRun, sep) / numberIn(f, G::TreadCount, sep)).value(), sep));

    f.setText(G::RiserHeight,
              numeric::fixedTwo(
                  (numberIn(f, G::TotalRise, sep) / numberIn(f, G::StepCount, sep)).value(), sep));

    f.setText(G::TotalRunRepeated, f.text(G::TotalRun));

    f.setText(
        G::Span,
        numeric::fixedTwo(
            (numberIn(f, G::LandingBeamWidth, sep) + numberIn(f, G::TotalRunRepeated, sep)).value(),
            sep));

    f.setText(G::SpanRepeated, f.text(G::Span));

    // The thickness is rounded to whole centimetres: span / (ratio * 10) in cm, then back to mm.
    const Ext span = numberIn(f, G::SpanRepeated, sep);
    const Ext ratio = numberIn(f, G::SpanRatio, sep);
    f.setText(G::SlabThickness, numeric::fixedWhole((span / (ratio * Ext(10.0L))).value(), sep));

    f.setText(G::SlabThickness,
              numeric::general((numberIn(f, G::SlabThickness, sep) * Ext(10.0L)).value(), sep));
}

}  // namespace quendral::engine
