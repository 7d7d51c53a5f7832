#pragma once

#include <optional>
#include <string_view>

namespace quendral::numeric {

// The ASCII digits 0 .. 9 and nothing else, whatever the locale: number texts and bar
// arrangements are written with these alone.
//   isDigit('7') -> true   isDigit('a') -> false   isDigit('\xB2') -> false
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a digit stands anywhere in the text, i.e. the text shows some number.
//   hasDigit("#150.00") -> true   hasDigit("KZJ") -> false   hasDigit(" ") -> false
constexpr bool hasDigit(std::string_view text) {
    return text.find_first_of("0123456789") != std::string_view::npos;
}

// A whole number above zero written with one to six ASCII digits and nothing else, as the
// diameters, spacings and bar counts in arrangement texts are.
//   smallPositiveNumber("200") -> 200   smallPositiveNumber("0") -> nullopt
//   smallPositiveNumber("+20") -> nullopt   smallPositiveNumber("1234567") -> nullopt
constexpr std::optional<int> smallPositiveNumber(std::string_view digits) {
    if (digits.empty() || digits.size() > 6) return std::nullopt;
    int value = 0;
    for (const char c : digits) {
        if (!isDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value == 0) return std::nullopt;
    return value;
}

}  // namespace quendral::numeric
