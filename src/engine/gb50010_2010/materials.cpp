#include "engine/gb50010_2010/materials.h"

#include <algorithm>
#include <array>

namespace quendral::engine::gb2010 {

std::optional<Concrete> concreteOf(std::string_view text) {
    static constexpr std::array<Concrete, 6> kConcrete{{
        {"C25", 25, 11.9, 1.27, 1.78, 2.80e4},
        {"C30", 30, 14.3, 1.43, 2.01, 3.00e4},
        {"C35", 35, 16.7, 1.57, 2.20, 3.15e4},
        {"C40", 40, 19.1, 1.71, 2.39, 3.25e4},
        {"C45", 45, 21.1, 1.80, 2.51, 3.35e4},
        {"C50", 50, 23.1, 1.89, 2.64, 3.45e4},
    }};
    for (const Concrete& row : kConcrete) {
        if (row.grade == text) return row;
    }
    return std::nullopt;
}

std::optional<Steel> steelOf(std::string_view text) {
    static constexpr std::array<Steel, 3> kSteel{{
        {"HPB300", 270.0, 2.1e5, 0.7, "A", 0.0020, 22, false},
        {"HRB400", 360.0, 2.0e5, 1.0, "C", 0.0020, 25, true},
        {"HRB500", 435.0, 2.0e5, 1.0, "E", 0.0015, 25, true},
    }};
    for (const Steel& row : kSteel) {
        if (row.grade == text) return row;
    }
    return std::nullopt;
}

double compressionLimit(const Steel& steel) {
    return kBeta1 / (1.0 + steel.fy / (kUltimateStrain * steel.Es));
}

double minimumRatio(const Concrete& concrete, const Steel& steel) {
    return std::max(steel.minimumRatioFloor, kMinimumRatioByStrength * concrete.ft / steel.fy);
}

// Bars of 500 MPa class: their characteristic strength, above which C30 is the least.
constexpr double kHighStrengthYield = 435.0;

int leastConcreteFor(const Steel& steel) { return steel.fy >= kHighStrengthYield ? 30 : 25; }

}  // namespace quendral::engine::gb2010
