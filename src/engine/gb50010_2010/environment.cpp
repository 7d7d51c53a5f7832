#include "engine/gb50010_2010/environment.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quendral::engine::gb2010 {

namespace {

struct ClassRow {
    std::string_view text;
    double crackLimit;
    int leastStrength;
    double slabCover;
    double beamCover;
};

constexpr std::array<ClassRow, 5> kClasses{{
    {"一", 0.3, 20, 15.0, 20.0},
    {"二a", 0.2, 25, 20.0, 25.0},
    {"二b", 0.2, 30, 25.0, 35.0},
    {"三a", 0.2, 35, 30.0, 40.0},
    {"三b", 0.2, 40, 40.0, 50.0},
}};

const ClassRow& rowOf(Environment environment) {
    return kClasses[static_cast<std::size_t>(environment)];
}

// Concrete of C25 and below keeps 5 mm more cover.
double weakConcreteExtra(const Concrete& concrete) { return concrete.strength <= 25 ? 5.0 : 0.0; }

}  // namespace

std::optional<Environment> environmentOf(std::string_view text) {
    for (std::size_t i = 0; i < kClasses.size(); ++i) {
        if (kClasses[i].text == text) return static_cast<Environment>(i);
    }
    return std::nullopt;
}

std::string_view environmentText(Environment environment) { return rowOf(environment).text; }

double crackLimitOf(Environment environment) { return rowOf(environment).crackLimit; }

std::string crackLimitText(Environment environment, char decimalSeparator) {
    std::string text = rowOf(environment).crackLimit == 0.3 ? "0.3" : "0.2";
    text[1] = decimalSeparator;
    return text;
}

int durabilityTableStrength(Environment environment) { return rowOf(environment).leastStrength; }

int leastConcreteStrength(Environment environment) {
    return std::max(durabilityTableStrength(environment), kLeastReinforcedStrength);
}

double slabCover(Environment environment, const Concrete& concrete) {
    return rowOf(environment).slabCover + weakConcreteExtra(concrete);
}

double beamCover(Environment environment, const Concrete& concrete) {
    return rowOf(environment).beamCover + weakConcreteExtra(concrete);
}

}  // namespace quendral::engine::gb2010
