#include "report/book_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/gb50010_2010/serviceability.h"
#include "numeric/digits.h"
#include "numeric/error.h"
#include "numeric/format.h"
#include "numeric/held_decimal.h"
#include "numeric/parse.h"

namespace quendral::report::book {

namespace {

// The text of a value that is no number, as to_chars writes it ("inf", "nan").
std::string unusable(double x) {
    char buffer[16];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, x);
    return error == std::errc() ? std::string(buffer, end) : "—";
}

}  // namespace

double fixedValue(double x, int decimals) {
    if (!std::isfinite(x)) return x;
    const numeric::HeldDecimal v = numeric::heldDecimal(x);
    return numeric::heldValue(v.negative, numeric::roundedDigits(v, decimals), decimals);
}

double powerValue(double x, int significant) {
    if (!std::isfinite(x) || x == 0.0) return x;
    const numeric::HeldDecimal v = numeric::heldDecimal(x);
    const int decimals = significant - 1 - v.exponent;
    return numeric::heldValue(v.negative, numeric::roundedDigits(v, decimals), decimals);
}

std::string fixed(double x, int decimals) {
    if (!std::isfinite(x)) return unusable(x);
    // A number past any stair's as a power of ten, not a line of three hundred digits.
    if (std::fabs(x) >= kLargestFixed) return power(x, 4);
    // Written by hand, not by printf: the program's locale may have another decimal point.
    return numeric::heldFixed(x, decimals, '.');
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
    const numeric::HeldDecimal v = numeric::heldDecimal(x);
    std::string digits = numeric::roundedDigits(v, significant - 1 - v.exponent);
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
