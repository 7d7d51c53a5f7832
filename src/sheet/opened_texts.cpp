#include "sheet/opened_texts.h"

#include <algorithm>

namespace quendral::sheet {

OpenedTexts textsOnOpening(const DesignFile& file, char decimalSeparator) {
    OpenedTexts texts;
    const auto onSheet = [&](Field field) {
        const bool given =
            std::any_of(file.sheet.begin(), file.sheet.end(),
                        [field](const GivenText& text) { return text.field == field; });
        const std::string_view text = textOnFreshSheet(file.sheet, field);
        texts.sheet.push_back(
            {field, given ? std::string(text) : localText(field, text, decimalSeparator)});
    };
    onSheet(Field::DesignCode);
    for (const Field field : inputsInTabOrder()) {
        if (field != Field::DesignCode) onSheet(field);
    }
    for (const BeamField field : beamInputsInTabOrder()) {
        texts.beam.push_back({field, std::string(textOnFreshBeam(file.beam, field))});
    }
    return texts;
}

}  // namespace quendral::sheet
