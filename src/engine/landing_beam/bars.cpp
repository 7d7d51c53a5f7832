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

constexpr std::array<int, 7> kStirrupSpacings{100, 150, 200, 250, 300, 350, 400};
constexpr int kMostBars = 9999;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double barArea(int diameter) { return std::numbers::pi * diameter * diameter / 4.0; }

int leastStirrupDiameter(double depth) { return depth > kThickStirrupDepth ? 8 : 6; }

int leastTopBarDiameter(double span) { return span < 4000.0 ? 8 : span <= 6000.0 ? 10 : 12; }

int topBarDiameter(double span, double bottomArea, int largest) {
    const int least = leastTopBarDiameter(span);
    int diameter = least;
    for (const int d : {8, 10, 12, 14, 16, 18, 20, 22, 25}) {
        if (d < least || d > largest) continue;
        diameter = d;
        if (topBarsArea(d) >= topBarsNeed(bottomArea)) return d;
    }
    return diameter;
}

double topBarsArea(int diameter) { return 2.0 * barArea(diameter); }

double topBarsNeed(double bottomArea) { return bottomArea / 4.0; }

namespace {
constexpr double kMostSideBars = 9999.0;
}  // namespace

std::optional<SideBars> sideBars(double h0, double width) {
    if (!(h0 >= kSideBarsFromDepth)) return std::nullopt;
    // A count beyond any beam is held there, so that its text stays a number.
    const int perSide =
        static_cast<int>(std::min(std::ceil(h0 / kSideBarsSpacing) - 1.0, kMostSideBars));
    const double needed = kSideBarsRatio * width * h0;
    for (const int d : {10, 12, 14, 16, 18, 20}) {
        if (perSide * barArea(d) >= needed) return SideBars{perSide, d, true};
    }
    return SideBars{perSide, 20, false};
}

double clearSpacing(double width, double side, int count, int diameter) {
    // In double: a typed count and diameter may be large.
    return (width - 2.0 * side - static_cast<double>(count) * diameter) /
           (static_cast<double>(count) - 1.0);
}

int leastClearSpacing(int diameter) { return std::max(kLeastClearSpacing, diameter); }

bool fitsOneLayer(double width, double side, int count, int diameter) {
    return clearSpacing(width, side, count, diameter) >= leastClearSpacing(diameter);
}

std::optional<BeamBars> leastBars(double requiredArea, int diameter) {
    const double one = barArea(diameter);
    const double needed = std::ceil(requiredArea / one);
    if (!(needed <= kMostBars)) return std::nullopt;  // also a NaN
    int count = std::max(2, static_cast<int>(needed));
    // The quotient may round down across a whole number.
    while (count * one < requiredArea && count < kMostBars) ++count;
    if (count * one < requiredArea) return std::nullopt;
    return BeamBars{count, diameter, count * one};
}

std::vector<BeamBars> longitudinalBars(std::span<const BeamCandidate> candidates, double width,
                                       double side) {
    std::vector<BeamBars> list;
    for (const BeamCandidate& candidate : candidates) {
        const auto bars = leastBars(candidate.requiredArea, candidate.diameter);
        if (bars && fitsOneLayer(width, side, bars->count, bars->diameter)) list.push_back(*bars);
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

std::vector<Stirrups> stirrups(double requiredPerLength, double maxSpacing) {
    std::vector<Stirrups> list;
    for (const int d : kStirrupDiameters) {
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
