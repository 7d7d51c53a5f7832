#include "engine/common/finite.h"

#include <cmath>
#include <string>

#include "numeric/error.h"

namespace quendral::engine {

double finite(double x) {
    if (std::isnan(x)) throw UserError(std::string(kInvalidOperation));
    if (std::isinf(x)) throw UserError(std::string(kFloatOverflow));
    return x;
}

}  // namespace quendral::engine
