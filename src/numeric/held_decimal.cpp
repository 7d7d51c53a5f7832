/*
 * Rounds a double the way its decimal text would be rounded by hand. heldDecimal prints it with
 * std::to_chars to twelve significant digits and splits that into sign, digits and exponent.
 * roundedDigits rounds those digits half away from zero at a chosen decimal place, and heldFixed
 * pads them and inserts the separator. fieldFixed hands long results to general(), and heldValue
 * turns rounded digits back into the nearest double.
 */
#include "numeric/held_decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "numeric/format.h"

namespace quendral::numeric {

HeldDecimal heldDecimal(double x) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, x,
                                            std::chars_format::scientific, kHeldDigits - 1);
    const std::string_view text(buffer, error == std::errc() ? end : buffer);
    HeldDecimal v;
    std::size_t at = 0;
    if (at < text.size() && text[at] == '-') {
        v.negative = true;
        ++at;
    }
    // Copies the mantissa without its point: "3.25325000000e+02" gives "325325000000".
    for (; at < text.size() && text[at] != 'e'; ++at) {
        if (text[at] != '.') v.digits += text[at];
    }
    if (at + 1 < text.size()) {
        const char* first = text.data() + at + 1;
        // std::from_chars takes no leading '+', so the exponent's plus sign is skipped.
        if (*first == '+') ++first;
        std::from_chars(first, text.data() + text.size(), v.exponent);
    }
    return v;
}

std::string roundedDigits(const HeldDecimal& v, int decimals) {
    const int kept = v.exponent + decimals + 1;  // the digits down to the place 10^-decimals
    // A negative count means the value is below 10^-(decimals+1), under half a unit, so it rounds
    // to zero.
    if (kept < 0) return "";
    const auto count = static_cast<std::size_t>(kept);
    std::string digits = v.digits.substr(0, std::min(count, v.digits.size()));
    digits.append(count - digits.size(), '0');
    // Only the first dropped digit decides, on the magnitude: 325.325 at 2 keeps "32532", sees '5'
    // and becomes "32533".
    if (count < v.digits.size() && v.digits[count] >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        // A carry that ran through every digit, as with "999" for 9.996 at 2, needs a new leading
        // 1.
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }
    // Stripping leading zeros makes any value that rounds to zero come out as the empty string.
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}

double heldValue(bool negative, const std::string& digits, int decimals) {
    const std::string text =
        (negative ? "-" : "") + (digits.empty() ? "0" : digits) + "e" + std::to_string(-decimals);
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string heldFixed(double x, int decimals, char decimalSeparator) {
    const HeldDecimal v = heldDecimal(x);
    std::string digits = roundedDigits(v, decimals);
    // Taken before padding, so a value rounding to all zeros loses its sign.
    const bool zero = digits.empty();
    const auto least = static_cast<std::size_t>(decimals) + 1;
    // Pads to at least one whole digit: "" at 2 becomes "0.00", and "5" at 3 becomes "0.005".
    if (digits.size() < least) digits.insert(0, least - digits.size(), '0');
    const std::size_t point = digits.size() - static_cast<std::size_t>(decimals);
    std::string text = digits.substr(0, point);
    if (decimals > 0) text += decimalSeparator + digits.substr(point);
    return v.negative && !zero ? "-" + text : text;
}

std::string fieldFixed(double x, int decimals, char decimalSeparator) {
    // Past eight whole digits the held text would only be cut back again.
    if (!std::isfinite(x) || std::fabs(x) >= 1e8) return general(x, 7, decimalSeparator);
    const std::string text = heldFixed(x, decimals, decimalSeparator);
    // Rounding can add a whole digit: 9999999.996 at 2 gives "10000000.00", eight digits, so
    // general() writes it instead.
    const std::size_t point = decimals > 0 ? text.find(decimalSeparator) : text.size();
    const std::size_t sign = text.starts_with('-') ? 1 : 0;
    return point - sign > 7 ? general(x, 7, decimalSeparator) : text;
}

}  // namespace quendral::numeric
