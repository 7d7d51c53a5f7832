#pragma once

#include <string>

// Numbers of the codes in force as an engineer rounds them by hand: the decimal value, not the
// binary one. A value worked out in binary carries noise some fifteen digits down, so
// 0.25×14.3×250×364/1000, exactly 325.325, is held as 325.32499999999998863; held to twelve
// significant digits it is 325.325 again and rounds, half away from zero, to 325.33. Every
// output of that basis (window, command line, report, book) rounds this one way, so one number
// never shows as two texts.
namespace quendral::numeric {

inline constexpr int kHeldDigits = 12;

// A finite value held to kHeldDigits significant digits: d0.d1d2… × 10^exponent, its digits
// "000000000000" and exponent 0 for zero.
//   heldDecimal(325.325) -> {false, "325325000000", 2}   heldDecimal(-0.05) -> {true, "5000…", -2}
struct HeldDecimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};
HeldDecimal heldDecimal(double x);

// The magnitude rounded half away from zero to a whole number of 10^-decimals, as the digits
// of that number without leading zeros ("" for zero); decimals may be negative.
//   325.325 at 2 -> "32533"   0.004 at 2 -> ""   9.996 at 2 -> "1000"   1234567 at -1 -> "123457"
std::string roundedDigits(const HeldDecimal& v, int decimals);

// The double nearest to the signed digits × 10^-decimals.
//   heldValue(false, "32533", 2) -> 325.33
double heldValue(bool negative, const std::string& digits, int decimals);

// A finite value with the given decimals (0 to 9), held and rounded as above, with the decimal
// separator given; a value that shows as nothing but zeros loses its sign. No grouping.
//   heldFixed(61.175, 2, '.') -> "61.18"   (its double is 61.17499999999999716)
//   heldFixed(-0.004, 2, ',') -> "0,00"    heldFixed(0.0625, 3, '.') -> "0.063"
//   heldFixed(2.5, 0, '.') -> "3"
std::string heldFixed(double x, int decimals, char decimalSeparator);

// The same for a result field of a window: a value of 10^7 or more in magnitude (after
// rounding), or one that is no number, as fixedTwo writes it (7 significant digits), which
// keeps the field's text short.
//   fieldFixed(61.175, 2, ',') -> "61,18"   fieldFixed(0.0605, 3, '.') -> "0.061"
//   fieldFixed(12345678, 2, '.') -> "1.234568E7"
std::string fieldFixed(double x, int decimals, char decimalSeparator);

}  // namespace quendral::numeric
