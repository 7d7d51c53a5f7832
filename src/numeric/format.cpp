/*
 * Turns long double values into number texts: fixed with two, three or no decimals, or general
 * with a chosen count of significant digits, always with the caller's separator. NaN and
 * infinities get fixed texts first. Otherwise roundDigits rounds the value once, to at most 18
 * digits, half up on the first dropped digit. generalText or fixedText then lays out the kept
 * digits. Fixed form switches to general form with seven significant digits once the integer part
 * would pass seven digits. fixedTwo tries a fast formatter before this path.
 */
#include "numeric/format.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "numeric/internal/decimal.h"
#include "numeric/internal/fixed_two_fast.h"

namespace quendral::numeric {

namespace {

// These are the powers of ten from 10^0 to 10^18, all within uint64. roundDigits indexes them at
// 18 - n, 17 - n and n, for n from 0 to 17.
constexpr std::uint64_t kPow10[19] = {1ULL,
                                      10ULL,
                                      100ULL,
                                      1000ULL,
                                      10000ULL,
                                      100000ULL,
                                      1000000ULL,
                                      10000000ULL,
                                      100000000ULL,
                                      1000000000ULL,
                                      10000000000ULL,
                                      100000000000ULL,
                                      1000000000000ULL,
                                      10000000000000ULL,
                                      100000000000000ULL,
                                      1000000000000000ULL,
                                      10000000000000000ULL,
                                      100000000000000000ULL,
                                      1000000000000000000ULL};

// This is a decimals count that never limits rounding, so precision alone does. Being half of
// INT_MAX, it stays in range when an exponent is added to it, even where long has 32 bits.
constexpr int kUnlimited = INT_MAX / 2;

// The digit string of a value after the rounding of the formats (steps 1 to 5 of "Decimal
// digits of a value"): at most 18 digits, no trailing zeros.
struct Rounded {
    // Only the first count digits are set, and no NUL terminator follows them.
    char digits[18];
    // A count of 0 stands for a value that rounded to zero.
    int count;
    // The layouts read the value as 0.d1d2… × 10^exponent, so 123.46 has exponent 3 and 0.01 has
    // exponent -1.
    int exponent;
    bool negative;
};

// Keeps n = min(exponent + decimals, precision) leading digits. For example, 123.456 with decimals
// 2 and precision 7 has digits 123456000000000000 and exponent 3. Then n = 5 and kept = 12345, the
// next digit 6 rounds it to 12346, and fixedText writes 123.46.
Rounded roundDigits(long double x, int precision, int decimals) {
    Rounded r{};
    const detail::Digits18 d = detail::decimal18(x);
    if (d.digits == 0) {
        return r;  // zero: no digits, exponent 0, not negative
    }
    const long n0 = static_cast<long>(d.exponent) + decimals;
    // Every digit lies past the last kept place, as for 0.0004 with two decimals (exponent -3, so
    // n0 = -1).
    if (n0 < 0) {
        return r;  // rounds to zero; the sign is dropped
    }
    const int n = n0 > precision ? precision : static_cast<int>(n0);
    r.exponent = d.exponent;
    r.negative = d.negative;
    std::uint64_t kept = d.digits;
    int count = 18;
    if (n < 18) {
        kept = d.digits / kPow10[18 - n];
        const std::uint64_t next = (d.digits / kPow10[17 - n]) % 10;
        count = n;
        // n can be 0. For 0.005 with two decimals (exponent -2), kept is 0 and the next digit 5
        // rounds it to 1. That equals 10^0, so the result is the single digit 1 at exponent -1,
        // that is 0.01.
        if (next >= 5) {
            ++kept;
            // For example, 99.999 with two decimals keeps 9999, which rounds to 10000 = 10^4. The
            // result becomes digit 1 at exponent 3, that is 100.
            if (kept == kPow10[n]) {  // carry out of all nines (or out of no digit at all)
                kept = 1;
                count = 1;
                ++r.exponent;
            }
        }
    }
    // Trailing zeros are dropped and the layouts pad them back: 1200 is stored as digits 12 with
    // exponent 4.
    while (count > 0 && kept % 10 == 0) {
        kept /= 10;
        --count;
    }
    for (int i = count - 1; i >= 0; --i) {
        r.digits[i] = static_cast<char>('0' + kept % 10);
        kept /= 10;
    }
    r.count = count;
    return r;
}

// The texts of the run-time library for the values that have no digits.
bool special(long double x, std::string& out) {
    // NaN of either sign gives NAN, while an infinity keeps its sign.
    if (std::isnan(x)) {
        out = "NAN";
        return true;
    }
    if (std::isinf(x)) {
        out = x < 0 ? "-INF" : "INF";
        return true;
    }
    return false;
}

std::string generalText(const Rounded& r, int precision, char sep) {
    char buf[40];
    char* o = buf;
    if (r.negative) {
        *o++ = '-';
    }
    const int e = r.exponent;
    if (r.count == 0) {
        *o++ = '0';
    } else if (e > precision || e < -3) {
        *o++ = r.digits[0];
        if (r.count > 1) {
            *o++ = sep;
            for (int i = 1; i < r.count; ++i) {
                *o++ = r.digits[i];
            }
        }
        *o++ = 'E';
        // The exponent printed is one less than the stored one, because the point moves to after
        // the first digit.
        int x = e - 1;
        if (x < 0) {
            *o++ = '-';
            x = -x;
        }
        o = std::to_chars(o, buf + sizeof buf, x).ptr;
    } else if (e > 0) {
        // Integer places beyond count are filled with zeros, so digits 12 at exponent 4 give 1200.
        for (int i = 0; i < e; ++i) {
            *o++ = i < r.count ? r.digits[i] : '0';
        }
        if (r.count > e) {
            *o++ = sep;
            for (int i = e; i < r.count; ++i) {
                *o++ = r.digits[i];
            }
        }
    } else {
        *o++ = '0';
        *o++ = sep;
        // An exponent from 0 to -3 puts that many zeros after the point before the digits.
        for (int i = 0; i < -e; ++i) {
            *o++ = '0';
        }
        for (int i = 0; i < r.count; ++i) {
            *o++ = r.digits[i];
        }
    }
    return std::string(buf, o);
}

std::string fixedText(long double x, int decimals, char sep) {
    std::string special_;
    if (special(x, special_)) {
        return special_;
    }
    constexpr int kPrecision = 7;
    const Rounded r = roundDigits(x, kPrecision, decimals);
    // More than seven integer digits go to general form with seven significant digits. This leaves
    // the 24-byte buffer needing room only for a sign, seven integer digits, the separator and the
    // at most three decimals this file asks for.
    if (r.exponent > kPrecision) {
        return generalText(roundDigits(x, kPrecision, kUnlimited), kPrecision, sep);
    }
    char buf[24];
    char* o = buf;
    if (r.negative) {
        *o++ = '-';
    }
    const int e = r.exponent;
    if (e <= 0) {
        *o++ = '0';
    } else {
        for (int i = 0; i < e; ++i) {
            *o++ = i < r.count ? r.digits[i] : '0';
        }
    }
    if (decimals > 0) {
        *o++ = sep;
        int written = 0;
        int next = e;  // index of the digit after the integer part
        // A negative exponent gives leading zeros after the separator, but no more than decimals
        // of them. The kept digits then follow from the first.
        if (e < 0) {
            for (; written < decimals && written < -e; ++written) {
                *o++ = '0';
            }
            next = 0;
        }
        for (; written < decimals; ++written, ++next) {
            *o++ = next < r.count ? r.digits[next] : '0';
        }
    }
    return std::string(buf, o);
}

}  // namespace

std::string fixedTwo(long double x, char decimalSeparator) {
    // Loads, moments and areas nearly always take the short way.
    char text[detail::kFixedTwoFastSize];
    // A zero length from fixedTwoFast sends the value to fixedText.
    if (const std::size_t length = detail::fixedTwoFast(x, decimalSeparator, text)) {
        return std::string(text, length);
    }
    return fixedText(x, 2, decimalSeparator);
}

std::string fixedThree(long double x, char decimalSeparator) {
    return fixedText(x, 3, decimalSeparator);
}

std::string fixedWhole(long double x, char decimalSeparator) {
    return fixedText(x, 0, decimalSeparator);
}

std::string general(long double x, char decimalSeparator) {
    return general(x, 15, decimalSeparator);
}

std::string general(long double x, int significantDigits, char decimalSeparator) {
    std::string special_;
    if (special(x, special_)) {
        return special_;
    }
    // The count is clamped to 1..18, the most digits Rounded holds.
    const int p = significantDigits < 1 ? 1 : (significantDigits > 18 ? 18 : significantDigits);
    return generalText(roundDigits(x, p, kUnlimited), p, decimalSeparator);
}

std::string integerText(std::int32_t n) {
    char buf[16];
    // At most 11 characters are written, as for -2147483648, well within the 16 bytes.
    const auto res = std::to_chars(buf, buf + sizeof buf, n);
    return std::string(buf, res.ptr);
}

}  // namespace quendral::numeric
