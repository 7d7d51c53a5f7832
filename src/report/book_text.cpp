#include "report/book_text.h"

#include <charconv>
#include <cmath>

#include "numeric/digits.h"
#include "numeric/error.h"
#include "numeric/format.h"
#include "numeric/parse.h"

namespace quendral::report::book {

std::string fixed(double x, int decimals, char sep) {
    // to_chars, not printf: the program's locale may have another decimal point.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
    if (error != std::errc()) return "—";
    std::string text(buffer, end);
    if (text.find_first_of("123456789") == std::string::npos && text.front() == '-') {
        text.erase(0, 1);
    }
    if (const auto point = text.find('.'); point != std::string::npos) text[point] = sep;
    return text;
}

std::string plain(double x, char sep) { return numeric::general(x, 6, sep); }

std::string factor(double x, char sep) {
    const std::string text = plain(x, sep);
    return text.find(sep) == std::string::npos && text.find('e') == std::string::npos
               ? text + sep + "0"
               : text;
}

std::string power(double x, int significant, char sep) {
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
    return fixed(mantissa, significant - 1, sep) + "×10" + raised;
}

std::string percent(double ratio, int decimals, char sep) {
    return fixed(ratio * 100.0, decimals, sep) + "%";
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

bool usable(double x) { return std::isfinite(x); }

std::vector<BookCell> checkRow(std::string check, std::string value, std::string limit,
                               Verdict verdict) {
    return {{std::move(check)},
            {std::move(value)},
            {std::move(limit)},
            {std::string(verdictText(verdict)), verdict}};
}

}  // namespace quendral::report::book
