#include "sheet/opened_texts.h"

#include <algorithm>

namespace quendral::sheet {

OpenedTexts textsOnOpening(const DesignFile& file, char decimalSeparator) {
    OpenedTexts texts;
    const auto onSheet = [&](Field field) {
        // The file's numbers, held with ".", show with the locale's separator as the start
        // texts do.
        texts.sheet.push_back(
            {field, localText(field, shownOnFreshSheet(file.sheet, field, decimalSeparator),
                              decimalSeparator)});
    };
    onSheet(Field::DesignCode);
    for (const Field field : inputsInTabOrder()) {
        if (field != Field::DesignCode) onSheet(field);
    }
    for (const BeamField field : beamInputsInTabOrder()) {
        texts.beam.push_back({field, std::string(textOnFreshBeam(file.beam, field))});
        const bool given =
            std::any_of(file.beam.begin(), file.beam.end(),
                        [field](const GivenBeamText& text) { return text.field == field; });
        if (!given) texts.beamAtStart.push_back(field);
    }
    texts.project = file.project;
    return texts;
}

}  // namespace quendral::sheet
