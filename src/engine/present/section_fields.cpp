#include "engine/present/section_fields.h"

#include <algorithm>
#include <string>

#include "numeric/format.h"
#include "numeric/held_decimal.h"

namespace quendral::engine {

namespace {

void showProvidedText(sheet::Sheet& sheet, Section section, const std::string& text) {
    const SectionFields& fields = sectionFields(section);
    constexpr std::string_view kUnit = "(mm^2/m)";
    // The hint (about 60 bytes) is put together on the stack, since the sheet keeps its own
    // copy; a heap string would cost an allocation on every Calculate.
    char buffer[96];
    const std::size_t length = fields.hintPrefix.size() + text.size() + kUnit.size();
    if (length <= sizeof buffer) {
        char* o = buffer;
        o = std::copy(fields.hintPrefix.begin(), fields.hintPrefix.end(), o);
        o = std::copy(text.begin(), text.end(), o);
        std::copy(kUnit.begin(), kUnit.end(), o);
        sheet.setHint(fields.list, std::string_view(buffer, length));
    } else {
        std::string hint;
        hint.reserve(length);
        hint.append(fields.hintPrefix).append(text).append(kUnit);
        sheet.setHint(fields.list, hint);
    }
    sheet.setText(fields.hidden, text);
}

}  // namespace

void showProvidedArea(sheet::Sheet& sheet, Section section, numeric::Ext area,
                      char decimalSeparator) {
    showProvidedText(sheet, section, numeric::fixedTwo(area.value(), decimalSeparator));
}

void showProvidedArea(sheet::Sheet& sheet, Section section, double area, char decimalSeparator) {
    showProvidedText(sheet, section, numeric::fieldFixed(area, 2, decimalSeparator));
}

}  // namespace quendral::engine
