#include "engine/common/drawn_length.h"

#include <algorithm>
#include <cmath>

namespace quendral::engine {

int drawnLength(double millimetres) {
    // A length computed as a whole number may carry a last-bit error upward: 0.2·3600 is
    // 720.0000000000001, which the drawing gives as 720.
    const double whole = std::round(millimetres);
    if (std::fabs(millimetres - whole) <= 1e-9 * std::max(1.0, whole)) {
        return static_cast<int>(whole);
    }
    return static_cast<int>(std::ceil(millimetres));
}

}  // namespace quendral::engine
