#pragma once

#include <cmath>
#include <string_view>

#include "engine/arrangement.h"
#include "numeric/extended.h"
#include "numeric/real48.h"
#include "sheet/sheet.h"

namespace quendral::engine {

// The ten numeric inputs of the sheet, each read with the lenient scan (never fails) and
// stored as a 48-bit real, in the sheet's order from tread width to cover.
struct Inputs {
    numeric::Ext treadWidth;   // b, mm
    numeric::Ext riserHeight;  // h, mm
    numeric::Ext thickness;    // t, mm
    numeric::Ext slabWidth;    // B, mm
    numeric::Ext span;         // L, mm
    numeric::Ext railing;      // gr, kN/m
    numeric::Ext finish;       // gf, kN/m²
    numeric::Ext plaster;      // gp, kN/m² of sloping area
    numeric::Ext liveLoad;     // qk, kN/m²
    numeric::Ext cover;        // c, mm
};

// Throws UserError "Floating point overflow" for an input of 2^127 or more in magnitude.
//   default sheet -> {300, 150, 120, 1600, 3200, 0.1, 1.0, 0.4, 1.5, 15} (0.1 etc. as stored)
Inputs readInputs(const sheet::Sheet& sheet);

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
//     {0.0625, 1.5, 5.229102, 0.4472136}
template <typename Arithmetic, typename Real = typename Arithmetic::Real>
DeadLoads<Real> deadLoads(Real b, Real h, Real t, Real B, Real gr, Real gf, Real gp) {
    using A = Arithmetic;
    const Real slope = A::store(A::atan(h / b));
    const Real cosSlope = A::cos(slope);
    return {A::store(gr * Real(1000.0L) / B), A::store((h / b + Real(1.0L)) * gf),
            A::store((t / cosSlope + h * Real(0.5L)) * Real(0.025L)), A::store(gp / cosSlope)};
}

// Loads per metre width of slab on the horizontal projection, each stored.
struct DesignLoads {
    numeric::Ext designLoad;   // q, kN/m
    numeric::Ext landingLoad;  // R, kN/m on each landing beam
};

// The slope, the four load components (railing, finish, self weight at 25 kN/m³, plaster),
// the factored dead and live loads, their sum q and R = q·L/2000.
//   default inputs -> q ≈ 10.786579, R ≈ 17.258526
// Throws UserError for a zero tread width or slab width (division) and on overflow.
DesignLoads designLoads(const Inputs& in);

// A moment coefficient from its list box text: the listed fractions by exact text match
// ("1/12" -> 0.083333, "1/10" -> 0.1, "1/8" -> 0.125, and for the support also
// "1/24" -> 0.041667, each the nearest 48-bit value), any other text through the strict
// number parse, stored. "1/24" at mid-span and " 1/10" anywhere go to the parse and fail.
// Throws UserError "'<text>' is not a valid floating point value" or "Floating point overflow".
numeric::Ext momentCoefficient(std::string_view text, Section section, char decimalSeparator);

// M = (k·q)·(L·0.001)², stored; kN·m per metre width.
numeric::Ext designMoment(numeric::Ext coefficient, numeric::Ext designLoad, numeric::Ext span);

}  // namespace quendral::engine
