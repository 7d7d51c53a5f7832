#include "cli/field_line_text.h"

#include "numeric/digits.h"

namespace quendral::cli {

void appendFieldLine(std::string& out, std::string_view label, std::string_view name,
                     std::string_view text, std::string_view unit,
                     std::span<const std::string> items) {
    out += label;
    out += " (";
    out += name;
    out += "): ";
    out += text;
    if (!unit.empty() && numeric::hasDigit(text)) {
        out += ' ';
        out += unit;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += i == 0 ? "   可选: " : ", ";
        out += items[i];
    }
    out += '\n';
}

void appendCheckLine(std::string& out, std::string_view label, std::string_view name,
                     std::string_view text, std::string_view unit, std::string_view limit,
                     bool red) {
    out += label;
    out += " (";
    out += name;
    out += "): ";
    out += text;
    if (numeric::hasDigit(text)) {
        out += ' ';
        out += unit;
        out += " (限值 ";
        out += limit;
        out += ' ';
        out += unit;
        out += ") ";
        out += red ? "不满足" : "满足";
    }
    out += '\n';
}

}  // namespace quendral::cli
