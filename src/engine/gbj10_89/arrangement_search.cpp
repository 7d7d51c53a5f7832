#include "engine/gbj10_89/arrangement_search.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "numeric/error.h"
#include "numeric/format.h"
#include "numeric/real48.h"

namespace quendral::engine::gbj {

using numeric::Ext;
using numeric::stored;

namespace {

constexpr std::int32_t kFirstDiameter = 6;
constexpr std::int32_t kLargestDiameter = std::numeric_limits<std::int32_t>::max() - 1;
// Diameters tried one by one before the search halves its way; real slabs never get there.
constexpr std::int32_t kWalkedDiameters = 64;

std::int32_t nextDiameter(std::int32_t diameter) {
    if (diameter > std::numeric_limits<std::int32_t>::max() - 2) {
        throw UserError(std::string(kIntegerOverflow));
    }
    return diameter + 2;
}

// The raw spacing with its divisor As·4 worked out once for all the diameters of a section.
Ext rawSpacingOver(std::int32_t diameter, Ext fourTimesArea) {
    const Ext d = static_cast<long double>(diameter);
    return stored(numeric::truncate(((kSpacingFactor * d) * d) / fourTimesArea));
}

// Whether the raw spacing of d reaches 100 mm; a spacing too large to store reaches it too.
bool reachesSmallestSpacing(std::int32_t diameter, Ext fourTimesArea) {
    try {
        return rawSpacingOver(diameter, fourTimesArea) >= 100.0L;
    } catch (const UserError&) {
        return true;
    }
}

// The decimal digits of n, written into buffer.
std::string_view digitsOf(std::int32_t n, char (&buffer)[12]) {
    const char* const end = std::to_chars(buffer, buffer + sizeof buffer, n).ptr;
    return std::string_view(buffer, static_cast<std::size_t>(end - buffer));
}

}  // namespace

Ext rawSpacing(std::int32_t diameter, Ext requiredArea) {
    return rawSpacingOver(diameter, requiredArea * 4.0L);
}

Ext roundedSpacing(Ext raw) {
    if (raw >= 123.0L && raw <= 127.0L) return 125.0L;
    return stored(10.0L * numeric::truncate(raw * 0.1L + 0.3L));
}

Ext providedArea(std::int32_t diameter, Ext spacing) {
    const Ext d = static_cast<long double>(diameter);
    return stored(((kAreaFactor * d) * d) / spacing);
}

std::optional<Ext> sufficientSpacing(std::int32_t diameter, Ext requiredArea, Ext fromSpacing) {
    constexpr long double kBand = 125.0L;
    long double spacing = fromSpacing.value();
    while (spacing >= 10.0L) {
        if (providedArea(diameter, spacing) >= requiredArea) return Ext(spacing);
        // The next spacing of the layout below this one.
        long double next = 10.0L * (std::ceil(spacing / 10.0L) - 1.0L);
        if (spacing > kBand && next < kBand) next = kBand;
        spacing = next;
    }
    return std::nullopt;
}

std::string arrangementText(std::string_view barLetter, std::int32_t diameter, Ext spacing,
                            char decimalSeparator) {
    // The numbers are written straight into buffers (the digits of numeric::integerText) and
    // the text is put together once, without temporary strings.
    char diameterBuffer[12];
    const std::string_view diameterDigits = digitsOf(diameter, diameterBuffer);
    std::string text;
    // The search's spacings are whole numbers, which the general format writes as plain
    // digits; integer digits give the same text for a fraction of the work.
    const long double value = spacing.value();
    if (value >= 0.0L && value < 2147483647.0L &&
        value == static_cast<long double>(static_cast<std::int32_t>(value))) {
        char spacingBuffer[12];
        const std::string_view spacingDigits =
            digitsOf(static_cast<std::int32_t>(value), spacingBuffer);
        text.reserve(barLetter.size() + diameterDigits.size() + 1 + spacingDigits.size());
        text.append(barLetter).append(diameterDigits).append(1, '@').append(spacingDigits);
    } else {
        text.append(barLetter).append(diameterDigits).append(1, '@');
        text += numeric::general(value, decimalSeparator);
    }
    return text;
}

FirstDiameter firstDiameter(Ext requiredArea) {
    const Ext fourTimesArea = requiredArea * 4.0L;
    std::int32_t diameter = kFirstDiameter;
    for (int walked = 0; walked < kWalkedDiameters; ++walked) {
        const Ext spacing = rawSpacingOver(diameter, fourTimesArea);
        if (spacing >= 100.0L) return {diameter, spacing};
        diameter = nextDiameter(diameter);
    }
    // Halve the even diameters between one known to fall short and one known to reach.
    if (!reachesSmallestSpacing(kLargestDiameter, fourTimesArea)) {
        throw UserError(std::string(kIntegerOverflow));
    }
    std::int64_t fallsShort = diameter - 2;
    std::int64_t reaches = kLargestDiameter;
    while (reaches - fallsShort > 2) {
        const std::int64_t middle = fallsShort + 2 * ((reaches - fallsShort) / 4);
        if (reachesSmallestSpacing(static_cast<std::int32_t>(middle), fourTimesArea)) {
            reaches = middle;
        } else {
            fallsShort = middle;
        }
    }
    const auto found = static_cast<std::int32_t>(reaches);
    return {found, rawSpacingOver(found, fourTimesArea)};
}

void searchBars(Ext requiredArea, BarList& list) {
    const FirstDiameter first = firstDiameter(requiredArea);
    Bars bars{first.diameter, roundedSpacing(first.rawSpacing)};
    list.firstArea = providedArea(bars.diameter, bars.spacing);
    list.first = bars;

    // Lists hold a few arrangements; one allocation serves nearly all of them.
    list.items.reserve(4);
    const Ext fourTimesArea = requiredArea * 4.0L;
    while (bars.spacing <= 200.0L && static_cast<int>(list.items.size()) < kMaxListedArrangements) {
        list.items.push_back(bars);
        bars.diameter = nextDiameter(bars.diameter);
        bars.spacing = roundedSpacing(rawSpacingOver(bars.diameter, fourTimesArea));
    }
}

}  // namespace quendral::engine::gbj
