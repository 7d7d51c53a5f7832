/*
 * Works out what the drawing needs for an AT flight's bars: how far the top bars reach into the
 * span, how they anchor and bend into the landing beam, and how far the bottom bars go into the
 * support. Every length is rounded up to whole millimetres by drawnLength.
 */
#include "engine/flight/detailing.h"

#include <algorithm>
#include <cmath>

#include "engine/gb50010_2010/anchorage.h"

namespace quendral::engine::flight {

// The code's rules are what this member is designed by.
using namespace gb2010;

// The comparison is exact, so only 1/8 to the last bit, with k2 exactly zero, counts as hinged.
bool designedHinged(double k1, double k2) { return k1 == 1.0 / 8.0 && k2 == 0.0; }

FlightDetailing flightDetailing(const FlightSteps& steps, double span, double k1, double k2,
                                const Steel& steel, const Concrete& concrete, int topDiameter,
                                int bottomDiameter) {
    // lab is rounded up first, and the straight length takes its share of that rounded value:
    // 0.6·282 = 169.2 → 170.
    const int lab = drawnLength(basicAnchorageLength(steel, concrete, topDiameter));
    const bool hinged = designedHinged(k1, k2);
    const double share = hinged ? kHingedTopBarAnchorage : kFixedTopBarAnchorage;
    const int runReach = drawnLength(kTopBarReachShare * steps.run);
    // Each reach is rounded on its own before the larger is kept.
    const int spanReach = drawnLength(kTopBarSpanShare * span);
    return {steps,
            runReach,
            spanReach,
            std::max(runReach, spanReach),
            topDiameter,
            lab,
            hinged,
            drawnLength(share * lab),
            drawnLength(kTopBarBendDiameters * topDiameter),
            bottomDiameter,
            drawnLength(kBottomBarEmbedDiameters * bottomDiameter)};
}

}  // namespace quendral::engine::flight
