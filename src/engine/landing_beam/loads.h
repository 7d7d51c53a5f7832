#pragma once

#include <optional>
#include <string_view>

namespace quendral::engine::beam {

// How the landing slab loads the beam: along the whole span, rising over a length a from
// each end to a plateau, or rising to a peak at mid-span.
enum class LoadShape { Uniform, Trapezoid, Triangle };

// The shape by the text of the window's radio group, the index of the chosen item.
//   loadShapeOf("0") -> Uniform   loadShapeOf("1") -> Trapezoid   loadShapeOf("2") -> Triangle
//   loadShapeOf("3") -> nullopt   loadShapeOf(" 1") -> nullopt
std::optional<LoadShape> loadShapeOf(std::string_view text);

// The design line load of the beam's own weight (kN/m) for a b × h section in mm: 25 kN/m³
// concrete (kReinforcedConcreteWeight), factor 1.3.   beamSelfWeight(250, 400) -> 3.25
double beamSelfWeight(double width, double depth);

// Mid-span moment M (kN·m) and end shear V (kN) of a simply supported beam of span l0 (mm)
// under a uniform line load p (kN/m; flight and self weight) and the landing-slab load of
// peak q (kN/m) with its shape, L = l0/1000 and α = a/l0 (a in mm, read for the trapezoid
// only):
//   M = p·L²/8 + Ms,  V = p·L/2 + Vs
//   uniform   Ms = q·L²/8              Vs = q·L/2
//   trapezoid Ms = q·L²·(3 − 4α²)/24   Vs = q·L·(1 − α)/2
//   triangle  Ms = q·L²/12             Vs = q·L/4
//   p 10, uniform q 8, l0 4000        -> {36, 36}
//   p 0, trapezoid q 12, a 1000, l0 4000 -> {22, 18}     p 0, triangle q 12, l0 4000 -> {16, 12}
// The trapezoid with α → 0 is the uniform load, with α = 1/2 the triangle.
struct BeamActions {
    double moment;
    double shear;
};
BeamActions beamActions(double lineLoad, LoadShape shape, double slabLoad, double riseLength,
                        double span);

}  // namespace quendral::engine::beam
