#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/extended.h"

namespace quendral::engine::gbj {

// 3141.6 (1000·π to four decimals) just below its value, and 785.4 as that divided by 4.
inline constexpr long double kSpacingFactor = 0xC459999999999999P-52L;
inline constexpr long double kAreaFactor = 0xC459999999999999P-54L;

// The message when the bar diameter would pass the largest 32-bit integer.
inline constexpr std::string_view kIntegerOverflow = "Integer overflow";

// The spacing (mm) at which bars of diameter d provide the area As per metre width:
// ((3141.6·d)·d) ÷ (As·4), truncated toward zero, stored.
//   rawSpacing(10, 555.4211…) -> 141   rawSpacing(6, 150) -> 188
//   rawSpacing(10, 785.4 as stored) -> 99 (the quotient falls just short of 100)
// Throws UserError: division by zero for As = 0, overflow when the spacing leaves the range.
numeric::Ext rawSpacing(std::int32_t diameter, numeric::Ext requiredArea);

// Spacings are laid out in tens of millimetres, with 125 for the band 123 .. 127; otherwise
// 10·(whole part of s·0.1 + 0.3), so units 0 to 6 round down and 7 to 9 up. Stored.
//   roundedSpacing(141) -> 140   roundedSpacing(127) -> 125   roundedSpacing(197) -> 200
numeric::Ext roundedSpacing(numeric::Ext rawSpacing);

// The area (mm² per metre width) that bars of diameter d at spacing s provide:
// ((785.4·d)·d) ÷ s, stored.  providedArea(10, 140) -> 560.99… ("561.00")
numeric::Ext providedArea(std::int32_t diameter, numeric::Ext spacing);

// The spacings bars are laid out at: tens of millimetres, and 125.
// The widest of them from `fromSpacing` down at which bars of diameter d provide the required
// area As (providedArea): when the list's rounding carries a spacing past what suffices (6 mm
// bars for 150 mm²: raw 188, laid out at 190, 148.81 < 150), the arrangement that does
// suffice. nullopt when none down to 10 mm does.
//   sufficientSpacing(6, 150, 190) -> 180 (157.08)   sufficientSpacing(10, 555.42…, 140) -> 140
//   sufficientSpacing(8, 390, 130) -> 125 (402.12)
std::optional<numeric::Ext> sufficientSpacing(std::int32_t diameter, numeric::Ext requiredArea,
                                              numeric::Ext fromSpacing);

// The bar arrangement text: letter, diameter, "@", spacing in the general number format.
//   arrangementText("d", 10, 140, '.') -> "d10@140"
std::string arrangementText(std::string_view barLetter, std::int32_t diameter, numeric::Ext spacing,
                            char decimalSeparator);

// The smallest even diameter from 6 mm whose raw spacing for As is 100 mm or more, with that
// raw spacing, exactly as stepping d = 6, 8, 10, .. would find them (the raw spacing never
// falls as d grows, so a long way is halved instead of walked). Throws UserError "Integer
// overflow" when even the largest even 32-bit diameter falls short, and the errors of
// rawSpacing for the diameters walked.
//   firstDiameter(555.42…) -> {10, 141}   firstDiameter(150) -> {6, 188}
//   firstDiameter(2000) -> {16, 100}
struct FirstDiameter {
    std::int32_t diameter;
    numeric::Ext rawSpacing;
};
FirstDiameter firstDiameter(numeric::Ext requiredArea);

// A list never holds more arrangements than this; only an absurd required area
// (about 10^8 mm²/m and more, diameters of metres) comes near it.
inline constexpr int kMaxListedArrangements = 1000;

// One bar arrangement of a list: diameter and spacing as the search found them.
struct Bars {
    std::int32_t diameter;
    numeric::Ext spacing;
};

// A section's list of bar arrangements: the first is the one the list shows, with the area
// it provides; the items are those whose rounded spacing is 200 mm or less, in increasing
// diameter. A search that failed part way holds what it reached.
struct BarList {
    std::optional<Bars> first;
    numeric::Ext firstArea;
    std::vector<Bars> items;
};

// The bar arrangements for the required area As, put into `list` as they are found: the
// first (firstDiameter, its rounded spacing and provided area), then every arrangement from
// it whose rounded spacing is 200 mm or less, in increasing diameter.
//   As = 555.42… -> first d10@140 (561.00), items {d10@140, d12@200}
// Throws UserError as rawSpacing and firstDiameter do, and "Integer overflow" when the listed
// diameters would pass the largest 32-bit integer; `list` keeps what was found before.
void searchBars(numeric::Ext requiredArea, BarList& list);

}  // namespace quendral::engine::gbj
