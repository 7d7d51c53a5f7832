#include "engine/gb50010_2010/bars.h"

#include <algorithm>
#include <charconv>
#include <tuple>

#include "engine/common/gbk_text.h"
#include "numeric/digits.h"

namespace quendral::engine::gb2010 {

std::string barText(std::string_view letter, int diameter, int spacing) {
    // Put together on the stack and made a string once: Calculate writes a few dozen. A steel's
    // letter is one character; a longer one takes the long way.
    if (letter.size() > 8) {
        return std::string(letter) + std::to_string(diameter) + '@' + std::to_string(spacing);
    }
    char buffer[40];
    char* end = std::copy(letter.begin(), letter.end(), buffer);
    end = std::to_chars(end, buffer + 20, diameter).ptr;  // at most 11 digits and a sign
    *end++ = '@';
    end = std::to_chars(end, buffer + sizeof buffer, spacing).ptr;
    return std::string(buffer, end);
}

std::optional<BarPieces> parseBarText(std::string_view text) {
    // The letter stands for the steel; a digit there would make "12@200" read as 2 mm bars.
    if (text.empty() || (text.front() >= '0' && text.front() <= '9')) return std::nullopt;
    const std::string_view rest = text.substr(characterSize(text, 0));
    const std::size_t at = rest.find('@');
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view diameterText = rest.substr(0, at);
    if (diameterText.empty() || diameterText.front() == '+' || diameterText.front() == '-')
        return std::nullopt;
    const auto diameter = numeric::smallPositiveNumber(diameterText);
    const auto spacing = numeric::smallPositiveNumber(rest.substr(at + 1));
    if (!diameter || !spacing) return std::nullopt;
    return BarPieces{*diameter, *spacing};
}

double distributionArea(double mainArea, double thickness) {
    return std::max(kDistributionShare * mainArea, kDistributionRatio * 1000.0 * thickness);
}

double midSpanSpacingLimit(double thickness) {
    return thickness <= 150.0 ? 200.0 : std::min(1.5 * thickness, 250.0);
}

std::optional<DistributionChoice> distributionBars(double requiredArea) {
    std::optional<DistributionChoice> best;
    for (const int d : {6, 8, 10}) {
        for (const int s : {150, 200, 250}) {
            const double area = barArea(d, s);
            // Diameters come in increasing order, so an equal area keeps the smaller one.
            if (area >= requiredArea && (!best || area < best->area)) best = {d, s, area};
        }
    }
    return best;
}

namespace detail {

void sortSlabBars(std::vector<SlabBars>& list) {
    std::sort(list.begin(), list.end(), [](const SlabBars& a, const SlabBars& b) {
        return std::tuple(!a.passes, a.area, a.diameter) <
               std::tuple(!b.passes, b.area, b.diameter);
    });
}

}  // namespace detail

}  // namespace quendral::engine::gb2010
