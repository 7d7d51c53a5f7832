#pragma once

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

}  // namespace quendral::numeric
