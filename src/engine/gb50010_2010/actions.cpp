#include "engine/gb50010_2010/actions.h"

namespace quendral::engine::gb2010 {

std::optional<std::string_view> safetyClassOf(double gamma0) {
    if (gamma0 == 1.1) return "一级";
    if (gamma0 == 1.0) return "二级";
    if (gamma0 == 0.9) return "三级";
    return std::nullopt;
}

}  // namespace quendral::engine::gb2010
