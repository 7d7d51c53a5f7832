#include "report/book_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "numeric/digits.h"
#include "numeric/error.h"
#include "numeric/format.h"
#include "numeric/parse.h"

namespace quendral::report::book {

std::string fixed(double x, int decimals) {
    // A number past any stair's as a power of ten, not a line of three hundred digits.
    if (std::isfinite(x) && std::fabs(x) >= kLargestFixed) return power(x, 4);
    // to_chars, not printf: the program's locale may have another decimal point.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
    if (error != std::errc()) return "—";
    std::string text(buffer, end);
    if (text.find_first_of("123456789") == std::string::npos && text.front() == '-') {
        text.erase(0, 1);
    }
    return text;
}

std::string plain(double x) { return numeric::general(x, 6, '.'); }

std::string factor(double x) {
    const std::string text = plain(x);
    return text.find('.') == std::string::npos && text.find('e') == std::string::npos ? text + ".0"
                                                                                      : text;
}

std::string power(double x, int significant) {
    if (x == 0.0) return "0";
    int exponent = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    double mantissa = x / std::pow(10.0, exponent);
    // Rounding may carry the mantissa to 10: 9.9996e11 at four digits is 1.000×10¹².
    const double unit = std::pow(10.0, significant - 1);
    if (std::fabs(std::round(mantissa * unit) / unit) >= 10.0) {
        mantissa /= 10.0;
        ++exponent;
    }
    static constexpr const char* kSuperscripts[] = {"⁰", "¹", "²", "³", "⁴",
                                                    "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string digits = std::to_string(std::abs(exponent));
    std::string raised = exponent < 0 ? "⁻" : "";
    for (const char digit : digits) raised += kSuperscripts[digit - '0'];
    return fixed(mantissa, significant - 1) + "×10" + raised;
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
