#include "report/book_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/gb50010_2010/serviceability.h"
#include "numeric/digits.h"
#include "numeric/error.h"
#include "numeric/format.h"
#include "numeric/parse.h"

namespace quendral::report::book {

namespace {

// The significant digits a worked number keeps before it is rounded for print: a value
// worked out in binary carries noise some fifteen digits down, so 0.25×14.3×250×364/1000,
// exactly 325.325, is held as 325.32499999999998863; at twelve digits it is 325.325 again and
// prints 325.33, as worked by hand.
constexpr int kHeldDigits = 12;

// A finite value as a decimal of kHeldDigits significant digits: the magnitude is
// d0.d1d2… × 10^exponent (digits "0…0" and exponent 0 for zero).
struct Decimal {
    bool negative;
    std::string digits;
    int exponent;
};

Decimal decimalOf(double x) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, x,
                                            std::chars_format::scientific, kHeldDigits - 1);
    const std::string text(buffer, error == std::errc() ? end : buffer);
    Decimal v{false, "", 0};
    std::size_t at = 0;
    if (at < text.size() && text[at] == '-') {
        v.negative = true;
        ++at;
    }
    for (; at < text.size() && text[at] != 'e'; ++at) {
        if (text[at] != '.') v.digits += text[at];
    }
    if (at < text.size()) v.exponent = std::stoi(text.substr(at + 1));
    return v;
}

// The magnitude rounded half away from zero to a whole number of 10^-decimals, as the digits
// of that number without leading zeros ("" for zero).
//   325.325 at 2 -> "32533"   0.004 at 2 -> ""   9.996 at 2 -> "1000"   1234567 at -1 -> "123457"
std::string scaledDigits(const Decimal& v, int decimals) {
    const int kept = v.exponent + decimals + 1;  // the digits down to the place 10^-decimals
    if (kept < 0) return "";
    const auto count = static_cast<std::size_t>(kept);
    std::string digits = v.digits.substr(0, std::min(count, v.digits.size()));
    digits.append(count - digits.size(), '0');
    if (count < v.digits.size() && v.digits[count] >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}

// The text of a value that is no number, as to_chars writes it ("inf", "nan").
std::string unusable(double x) {
    char buffer[16];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, x);
    return error == std::errc() ? std::string(buffer, end) : "—";
}

// The double nearest to the decimal digits × 10^-decimals, signed.
double valueOf(bool negative, const std::string& digits, int decimals) {
    const std::string text =
        (negative ? "-" : "") + (digits.empty() ? "0" : digits) + "e" + std::to_string(-decimals);
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

double fixedValue(double x, int decimals) {
    if (!std::isfinite(x)) return x;
    const Decimal v = decimalOf(x);
    return valueOf(v.negative, scaledDigits(v, decimals), decimals);
}

double powerValue(double x, int significant) {
    if (!std::isfinite(x) || x == 0.0) return x;
    const Decimal v = decimalOf(x);
    const int decimals = significant - 1 - v.exponent;
    return valueOf(v.negative, scaledDigits(v, decimals), decimals);
}

std::string fixed(double x, int decimals) {
    if (!std::isfinite(x)) return unusable(x);
    // A number past any stair's as a power of ten, not a line of three hundred digits.
    if (std::fabs(x) >= kLargestFixed) return power(x, 4);
    const Decimal v = decimalOf(x);
    std::string digits = scaledDigits(v, decimals);
    const bool zero = digits.empty();
    const auto least = static_cast<std::size_t>(decimals) + 1;
    if (digits.size() < least) digits.insert(0, least - digits.size(), '0');
    const std::size_t point = digits.size() - static_cast<std::size_t>(decimals);
    // Written by hand, not by printf: the program's locale may have another decimal point.
    std::string text = digits.substr(0, point);
    if (decimals > 0) text += "." + digits.substr(point);
    // A value that shows as nothing but zeros loses its sign.
    return v.negative && !zero ? "-" + text : text;
}

std::string plain(double x) {
    // Six significant digits of the held decimal, handed over as the double nearest to them,
    // whose digits general() then writes as they are.
    return numeric::general(powerValue(x, 6), 6, '.');
}

std::string factor(double x) {
    const std::string text = plain(x);
    return text.find('.') == std::string::npos && text.find('e') == std::string::npos ? text + ".0"
                                                                                      : text;
}

std::string power(double x, int significant) {
    if (!std::isfinite(x)) return unusable(x);
    if (x == 0.0) return "0";
    const Decimal v = decimalOf(x);
    std::string digits = scaledDigits(v, significant - 1 - v.exponent);
    int exponent = v.exponent;
    // Rounding may carry the mantissa to 10: 9.9996e11 at four digits is 1.000×10¹².
    if (digits.size() > static_cast<std::size_t>(significant)) {
        digits.resize(static_cast<std::size_t>(significant));
        ++exponent;
    }
    static constexpr const char* kSuperscripts[] = {"⁰", "¹", "²", "³", "⁴",
                                                    "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string raised = exponent < 0 ? "⁻" : "";
    for (const char digit : std::to_string(std::abs(exponent)))
        raised += kSuperscripts[digit - '0'];
    std::string mantissa = digits.substr(0, 1);
    if (digits.size() > 1) mantissa += "." + digits.substr(1);
    return (v.negative ? "-" : "") + mantissa + "×10" + raised;
}

int reproducingDigits(int least, int most, const std::function<bool(int)>& reproduces) {
    for (int digits = least; digits <= most; ++digits) {
        if (reproduces(digits)) return digits;
    }
    return least;
}

BookStep longTermStiffness(double Bs, double B, double theta, std::string clause) {
    const std::string printed = power(B, 4);
    const int digits = reproducingDigits(
        4, 6, [&](int k) { return power(powerValue(Bs, k) / theta, 4) == printed; });
    return BookStep{"长期刚度(θ = " + fixed(theta, 1) + ")",
                    "B = B_{s}/θ",
                    power(Bs, digits) + "/" + fixed(theta, 1),
                    printed + " N·mm²",
                    Verdict::None,
                    std::move(clause)};
}

int stiffnessDigits(double Mq, double lShown, double B, double f) {
    const std::string printed = fixed(f, 2);
    const double MqShown = fixedValue(Mq, 2);
    return reproducingDigits(4, 6, [&](int k) {
        return fixed(engine::gb2010::midSpanDeflection(MqShown, lShown, powerValue(B, k)), 2) ==
               printed;
    });
}

std::string over(double x, int significant) { return "(" + power(x, significant) + ")"; }

std::string percent(double ratio, int decimals) { return fixed(ratio * 100.0, decimals) + "%"; }

std::string utilisation(double demand, double capacity) {
    const double ratio = demand / capacity;
    return usable(ratio) && capacity > 0.0 ? fixed(ratio, 2) : "—";
}

std::optional<double> shownNumber(std::string_view text, char sep) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (!numeric::hasDigit(text)) return std::nullopt;
    try {
        const double value = static_cast<double>(numeric::strictNumber(text, sep));
        return usable(value) ? std::optional<double>(value) : std::nullopt;
    } catch (const UserError&) {
        return std::nullopt;
    }
}

std::string withoutMark(std::string text) {
    if (text.starts_with('#')) text.erase(0, 1);
    return text;
}

namespace {

// Whether the byte starts a character of a UTF-8 text (is no continuation byte).
bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The text with each "_{" broken by a word joiner, so that no typed text reads as a subscript.
std::string unmarked(std::string text) {
    for (std::size_t at = 0; (at = text.find("_{", at)) != std::string::npos; at += 2) {
        text.insert(at + 1, "\u2060");
    }
    return text;
}

}  // namespace

std::string printedText(std::string_view text) {
    const auto length =
        static_cast<std::size_t>(std::count_if(text.begin(), text.end(), startsCharacter));
    if (length <= kWholeTextLength) return unmarked(std::string(text));
    // The byte at which the character of the given index starts.
    const auto byteOf = [&](std::size_t character) {
        std::size_t seen = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (startsCharacter(text[i]) && seen++ == character) return i;
        }
        return text.size();
    };
    const std::size_t headEnd = byteOf(kKeptHead);
    const std::size_t tailStart = byteOf(length - kKeptTail);
    return unmarked(std::string(text.substr(0, headEnd))) + "…〔共 " + std::to_string(length) +
           " 个字符，中间 " + std::to_string(length - kKeptHead - kKeptTail) + " 个从略〕…" +
           unmarked(std::string(text.substr(tailStart)));
}

bool usable(double x) { return std::isfinite(x); }

}  // namespace quendral::report::book
