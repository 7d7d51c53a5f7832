#include "engine/gbj10_89/misread.h"

#include <array>
#include <string_view>

#include "numeric/format.h"
#include "numeric/parse.h"

namespace quendral::engine::gbj {

namespace {

using sheet::Field;

constexpr std::array kScanned{Field::TreadWidth,   Field::RiserHeight,   Field::SlabThickness,
                              Field::SlabWidth,    Field::Span,          Field::RailingWeight,
                              Field::FinishWeight, Field::PlasterWeight, Field::LiveLoad,
                              Field::Cover};

// The caption without the blanks that space it out on the window ("活  荷  载(kN/m^2) " ->
// "活荷载(kN/m^2)"), with its unit in brackets where the caption has none.
std::string labelOf(Field field) {
    const sheet::FieldInfo& info = sheet::info(field);
    std::string label;
    for (const char c : info.caption) {
        if (c != ' ') label += c;
    }
    if (label.find('(') == std::string::npos && !info.unit.empty()) {
        label += "(" + std::string(info.unit) + ")";
    }
    return label;
}

}  // namespace

bool isScannedInput(Field field) {
    for (const Field scanned : kScanned) {
        if (scanned == field) return true;
    }
    return false;
}

std::optional<Misread> misreadOf(const sheet::SheetTexts& sheet, Field field) {
    const std::string& text = sheet.text(field);
    const numeric::LenientReading reading = numeric::lenientRead(text);
    if (reading.whole) return std::nullopt;
    return Misread{field, text, reading.value};
}

std::vector<Misread> misreadsOf(const sheet::SheetTexts& sheet) {
    std::vector<Misread> misreads;
    for (const Field field : kScanned) {
        if (auto misread = misreadOf(sheet, field)) misreads.push_back(std::move(*misread));
    }
    return misreads;
}

std::string misreadWarning(const Misread& misread) {
    // What the scan gives for a text it cannot read whole is the digits run together: a whole
    // number, written out in full.
    return labelOf(misread.field) + "按 " + numeric::general(misread.value, 18, '.') +
           " 读入，输入为“" + misread.text + "”";
}

void markReading(sheet::Sheet& sheet, Field field) {
    const std::optional<Misread> misread = misreadOf(sheet, field);
    const std::string_view hint = sheet::info(field).hint;
    if (misread) {
        sheet.setColour(field, sheet::Colour::Warning);
        sheet.setHint(field, std::string(hint) + "  " + misreadWarning(*misread));
    } else {
        sheet.setColour(field, sheet::Colour::Black);
        sheet.setHint(field, hint);
    }
}

void unmarkReadings(sheet::Sheet& sheet) {
    for (const Field field : kScanned) {
        sheet.setColour(field, sheet::Colour::Black);
        sheet.setHint(field, sheet::info(field).hint);
    }
}

}  // namespace quendral::engine::gbj
