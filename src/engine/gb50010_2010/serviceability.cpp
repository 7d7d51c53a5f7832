#include "engine/gb50010_2010/serviceability.h"

#include <algorithm>

namespace quendral::engine::gb2010 {

int deflectionDivisor(double span) {
    if (span < 7000.0) return 200;
    if (span <= 9000.0) return 250;
    return 300;
}

double deflectionLimit(double span) { return span / deflectionDivisor(span); }

}  // namespace quendral::engine::gb2010
