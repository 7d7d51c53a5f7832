#include "engine/flight_steps.h"

#include <cmath>

namespace quendral::engine {

std::optional<FlightSteps> flightSteps(double span, double tread, double riser) {
    for (const double size : {span, tread, riser}) {
        if (!std::isfinite(size) || !(size > 0.0)) return std::nullopt;
    }
    if (tread > span) return std::nullopt;
    const double whole = std::floor(span / tread);
    if (!(whole <= kMostTreads)) return std::nullopt;
    const int treads = static_cast<int>(whole);
    return FlightSteps{treads, treads + 1, treads * tread, (treads + 1) * riser};
}

}  // namespace quendral::engine
