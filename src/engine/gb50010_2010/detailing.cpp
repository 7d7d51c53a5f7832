#include "engine/gb50010_2010/detailing.h"

#include <algorithm>
#include <cmath>

#include "engine/gb50010_2010/anchorage.h"

namespace quendral::engine::gb2010 {

int drawnLength(double millimetres) {
    // A length computed as a whole number may carry a last-bit error upward: 0.2·3600 is
    // 720.0000000000001, which the drawing gives as 720.
    const double whole = std::round(millimetres);
    if (std::fabs(millimetres - whole) <= 1e-9 * std::max(1.0, whole)) {
        return static_cast<int>(whole);
    }
    return static_cast<int>(std::ceil(millimetres));
}

bool designedHinged(double k1, double k2) { return k1 == 1.0 / 8.0 && k2 == 0.0; }

FlightDetailing flightDetailing(const FlightSteps& steps, double span, double k1, double k2,
                                const Steel& steel, const Concrete& concrete, int topDiameter,
                                int bottomDiameter) {
    const int lab = drawnLength(basicAnchorageLength(steel, concrete, topDiameter));
    const bool hinged = designedHinged(k1, k2);
    const double share = hinged ? kHingedTopBarAnchorage : kFixedTopBarAnchorage;
    const int runReach = drawnLength(kTopBarReachShare * steps.run);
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

int beamTopBarReach(double span) { return drawnLength(kBeamTopBarReachShare * span); }

}  // namespace quendral::engine::gb2010
