#pragma once

#include <cmath>

#include "numeric/extended.h"
#include "numeric/real48.h"

namespace quendral::engine {

// The unit weight γc of reinforced concrete (kN/m³), of the flight and of the landing beam.
inline constexpr double kReinforcedConcreteWeight = 25.0;

// The weight of the slab and its steps per mm of thickness on a metre-wide strip (kN/m per mm):
// γc/1000.
inline constexpr long double kSelfWeightPerMm = kReinforcedConcreteWeight / 1000.0L;
static_assert(kSelfWeightPerMm == 0.025L, "the original basis weighs the slab with 0.025 exactly");

// The characteristic dead load of the flight per metre width of slab on the horizontal
// projection, in its four parts (kN/m). Both design bases take them alike; only their
// arithmetic differs, which the Arithmetic parameter supplies (see below).
template <typename Real>
struct DeadLoads {
    Real railing;     // g1 = gr·1000 ÷ B: the railing spread over the slab width
    Real finish;      // g2 = (h ÷ b + 1)·gf: tread and riser both carry finish
    Real selfWeight;  // g3 = (t ÷ cos α + h·0.5)·0.025: vertical slab thickness plus half a
                      //      riser at 25 kN/m³
    Real plaster;     // g4 = gp ÷ cos α: the plaster given per sloping area
    Real slope;       // α = arctan(h ÷ b), radians
    Real cosSlope;    // cos α
};

// The original basis: extended arithmetic with faults as errors, the slope and every part
// stored in 48 bits.
struct StoredArithmetic {
    using Real = numeric::Ext;
    static Real store(Real x) { return numeric::stored(x); }
    static Real atan(Real x) { return numeric::arctan(x); }
    static Real cos(Real x) { return numeric::cos(x); }
};

// The GB 50010-2010 basis: double arithmetic on the full values.
struct DoubleArithmetic {
    using Real = double;
    static double store(double x) { return x; }
    static double atan(double x) { return std::atan(x); }
    static double cos(double x) { return std::cos(x); }
};

// The slope α = arctan(h ÷ b) and the four parts of the dead load, from tread width b, riser
// height h, slab thickness t, slab width B (mm), railing gr (kN/m), finish gf and plaster gp
// (kN/m²). cos α is taken of the slope as stored; h ÷ b is worked out again for the finish.
//   b 300, h 150, t 120, B 1600, gr 0.1, gf 1.0, gp 0.4 ->
//     {0.0625, 1.5, 5.229102, 0.4472136, 0.4636476, 0.8944272}
template <typename Arithmetic, typename Real = typename Arithmetic::Real>
DeadLoads<Real> deadLoads(Real b, Real h, Real t, Real B, Real gr, Real gf, Real gp) {
    using A = Arithmetic;
    const Real slope = A::store(A::atan(h / b));
    const Real cosSlope = A::cos(slope);
    return {A::store(gr * Real(1000.0L) / B),
            A::store((h / b + Real(1.0L)) * gf),
            A::store((t / cosSlope + h * Real(0.5L)) * Real(kSelfWeightPerMm)),
            A::store(gp / cosSlope),
            slope,
            cosSlope};
}

}  // namespace quendral::engine
