#pragma once

#include "engine/common/drawn_length.h"
#include "engine/flight_steps.h"
#include "engine/gb50010_2010/materials.h"

// How the drawing details the bars of a plate flight that spans between two landing beams
// (type AT of 22G101-2, the standard drawings of stairs). Lengths the drawing gives are whole
// millimetres, rounded up (drawnLength).
namespace quendral::engine::flight {

using gb2010::Concrete;
using gb2010::Steel;

// The top bars at each end reach into the span, measured horizontally from the support edge,
// at least this share of the run ln (ln/4, the drawing's rule), and at least this share of
// the computed span l0 = L (l0/4, GB 50010-2010 9.1.6, for the bars over a support of a slab
// built in with it); the larger of the two holds.
inline constexpr double kTopBarReachShare = 0.25;
inline constexpr double kTopBarSpanShare = 0.25;
// The top bars run straight into the landing beam at least this share of lab, then bend
// down: 0.35·lab where the slab was designed as hinged at its ends, 0.6·lab where the design
// counts on their full strength in tension.
inline constexpr double kHingedTopBarAnchorage = 0.35;
inline constexpr double kFixedTopBarAnchorage = 0.6;
// The bend at the end of the top bars, in bar diameters (15d).
inline constexpr int kTopBarBendDiameters = 15;
// The bottom bars go into the support at least this many diameters (5d), and past the
// support's centre line.
inline constexpr int kBottomBarEmbedDiameters = 5;

// Whether the slab was designed as hinged at its ends: the mid-span moment of a simply
// supported span (k1 = 1/8) and no support moment (k2 = 0).
//   designedHinged(1/8, 0) -> true   designedHinged(1/10, 0) -> false   (1/8, 1/24) -> false
bool designedHinged(double k1, double k2);

// What the drawing of the flight needs beside its bars.
struct FlightDetailing {
    FlightSteps steps;  // the count and the run the notation and the reach are of
    int runReach;       // ⌈ln/4⌉, mm (22G101-2)
    int spanReach;      // ⌈L/4⌉, mm (GB 50010-2010 9.1.6)
    int topBarReach;    // the larger, mm from the support edge, horizontal
    // The top bars (the support bars) of diameter d: lab, whether the design was hinged, the
    // straight length into the beam ⌈0.35·lab⌉ or ⌈0.6·lab⌉ and the bend ⌈15d⌉.
    int topDiameter;
    int topAnchorage;  // lab, mm, rounded up as the drawing gives it
    bool hinged;
    int topStraight;
    int topBend;
    // The bottom bars (the mid-span bars): ⌈5d⌉ into the support, and past its centre line.
    int bottomDiameter;
    int bottomEmbed;
};

// The detailing of a flight of span L (mm) with these steps, coefficients, materials and bar
// diameters. The straight length is the share of lab as the drawing gives it, rounded up
// again. As ln = m·bs is never more than L, the reach is L/4 whenever the two differ.
//   default flight (L 3200, 10 treads of 300: ln 3000), k1 1/10, k2 0, C30, HRB400, top C8,
//   bottom C12 -> reach max(750, 800) = 800, lab ⌈0.14·360/1.43·8 = 281.96⌉ = 282, not
//   hinged, straight ⌈0.6·282⌉ = 170, bend 120, bottom 60
//   the same with k1 1/8 -> hinged, straight ⌈0.35·282⌉ = 99
FlightDetailing flightDetailing(const FlightSteps& steps, double span, double k1, double k2,
                                const Steel& steel, const Concrete& concrete, int topDiameter,
                                int bottomDiameter);

}  // namespace quendral::engine::flight
