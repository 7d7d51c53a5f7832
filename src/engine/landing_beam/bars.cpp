#include "engine/landing_beam/bars.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <tuple>

#include "engine/common/gbk_text.h"
#include "numeric/digits.h"

namespace quendral::engine::beam {

namespace {

constexpr std::array<int, 7> kBeamDiameters{12, 14, 16, 18, 20, 22, 25};
constexpr std::array<int, 7> kStirrupSpacings{100, 150, 200, 250, 300, 350, 400};
constexpr int kMostBars = 9999;

double barArea(int diameter) { return std::numbers::pi * diameter * diameter / 4.0; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double clearSpacing(double width, int count, int diameter) {
    // In double: a typed count and diameter may be large.
    return (width - 2.0 * kSideAllowance - static_cast<double>(count) * diameter) /
           (static_cast<double>(count) - 1.0);
}

bool fitsOneLayer(double width, int count, int diameter) {
    return clearSpacing(width, count, diameter) >= std::max(kLeastClearSpacing, diameter);
}

std::vector<BeamBars> longitudinalBars(double requiredArea, double width) {
    std::vector<BeamBars> list;
    for (const int d : kBeamDiameters) {
        const double one = barArea(d);
        const double needed = std::ceil(requiredArea / one);
        if (!(needed <= kMostBars)) continue;  // also a NaN
        int count = std::max(2, static_cast<int>(needed));
        // The quotient may round down across a whole number.
        while (count * one < requiredArea && count < kMostBars) ++count;
        if (count * one < requiredArea || !fitsOneLayer(width, count, d)) continue;
        list.push_back({count, d, count * one});
    }
    std::sort(list.begin(), list.end(), [](const BeamBars& a, const BeamBars& b) {
        return std::tuple(a.area, a.diameter) < std::tuple(b.area, b.diameter);
    });
    return list;
}

std::string beamBarsText(int count, std::string_view letter, int diameter) {
    std::string text = std::to_string(count);
    text += letter;
    text += std::to_string(diameter);
    return text;
}

std::optional<BeamBars> parseBeamBarsText(std::string_view text) {
    const std::size_t letter = std::find_if_not(text.begin(), text.end(), isDigit) - text.begin();
    if (letter == text.size()) return std::nullopt;
    const auto count = numeric::smallPositiveNumber(text.substr(0, letter));
    const std::string_view rest = text.substr(letter + characterSize(text, letter));
    // The diameter's digits alone: no sign, no blank, no second letter.
    if (rest.empty() || !isDigit(rest.front())) return std::nullopt;
    const auto diameter = numeric::smallPositiveNumber(rest);
    if (!count || !diameter) return std::nullopt;
    return BeamBars{*count, *diameter, *count * barArea(*diameter)};
}

double stirrupSpacingLimit(double depth, bool shearAboveConcrete) {
    if (depth <= 300.0) return shearAboveConcrete ? 150.0 : 200.0;
    if (depth <= 500.0) return shearAboveConcrete ? 200.0 : 300.0;
    if (depth <= 800.0) return shearAboveConcrete ? 250.0 : 350.0;
    return shearAboveConcrete ? 300.0 : 400.0;
}

int leastStirrupDiameter(double depth) { return depth > 800.0 ? 8 : 6; }

std::vector<Stirrups> stirrups(double requiredPerLength, double maxSpacing, double depth) {
    std::vector<Stirrups> list;
    for (const int d : {6, 8, 10}) {
        if (d < leastStirrupDiameter(depth)) continue;
        const double legs = 2.0 * barArea(d);
        for (auto s = kStirrupSpacings.rbegin(); s != kStirrupSpacings.rend(); ++s) {
            if (*s > maxSpacing) continue;
            const double provided = legs / *s;
            if (provided >= requiredPerLength) {
                list.push_back({d, *s, provided});
                break;
            }
        }
    }
    std::sort(list.begin(), list.end(), [](const Stirrups& a, const Stirrups& b) {
        return std::tuple(a.provided, a.diameter) < std::tuple(b.provided, b.diameter);
    });
    return list;
}

std::string stirrupText(std::string_view letter, int diameter, int spacing) {
    std::string text(letter);
    text += std::to_string(diameter);
    text += '@';
    text += std::to_string(spacing);
    text += "(2)";
    return text;
}

std::optional<StirrupSet> parseStirrupText(std::string_view text) {
    if (text.empty() || isDigit(text.front())) return std::nullopt;
    std::string_view rest = text.substr(characterSize(text, 0));
    std::optional<int> legs = 2;
    if (rest.ends_with(')')) {
        const std::size_t open = rest.rfind('(');
        if (open == std::string_view::npos) return std::nullopt;
        legs = numeric::smallPositiveNumber(rest.substr(open + 1, rest.size() - open - 2));
        rest = rest.substr(0, open);
    }
    const std::size_t at = rest.find('@');
    if (at == std::string_view::npos || !legs) return std::nullopt;
    const std::string_view diameterText = rest.substr(0, at);
    if (diameterText.empty() || !isDigit(diameterText.front())) return std::nullopt;
    const auto diameter = numeric::smallPositiveNumber(diameterText);
    const auto spacing = numeric::smallPositiveNumber(rest.substr(at + 1));
    if (!diameter || !spacing) return std::nullopt;
    return StirrupSet{*diameter, *spacing, *legs, *legs * barArea(*diameter) / *spacing};
}

std::optional<double> stirrupProvided(std::string_view text) {
    const auto set = parseStirrupText(text);
    if (!set) return std::nullopt;
    return set->provided;
}

}  // namespace quendral::engine::beam
