/*
 * Parses one input text into a finite double and pairs the value with the text as it stood.
 */
#include "model/number.h"

#include <cmath>

#include "numeric/parse.h"

namespace quendral::model {

std::optional<double> inputNumber(std::string_view text, char sep) {
    const std::optional<long double> read = numeric::decimalNumber(text, sep);
    if (!read) return std::nullopt;
    const auto value = static_cast<double>(*read);
    // A result that is not finite as a double is refused, so no infinity reaches the design.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

Number numberOf(std::string_view text, char sep) {
    return {inputNumber(text, sep), std::string(text)};
}

}  // namespace quendral::model
