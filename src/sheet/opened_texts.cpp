#include "sheet/opened_texts.h"

#include <algorithm>
#include <optional>
#include <string>

namespace quendral::sheet {

OpenedTexts textsOnOpening(const DesignFile& file, char decimalSeparator) {
    OpenedTexts texts;
    const std::optional<DesignBasis> basis =
        designBasisOf(shownOnFreshSheet(file.sheet, Field::DesignCode, decimalSeparator));
    const bool currentCode = basis == DesignBasis::Gb50010_2010;
    const auto onSheet = [&](Field field) {
        // The file's numbers, held with ".", show with the locale's separator as the start
        // texts do: on the codes in force every number, on the original basis those it reads
        // with the locale's separator.
        const std::string text = shownOnFreshSheet(file.sheet, field, decimalSeparator);
        texts.sheet.push_back({field, currentCode ? localText(field, text, decimalSeparator, *basis)
                                                  : localText(field, text, decimalSeparator)});
    };
    onSheet(Field::DesignCode);
    for (const Field field : inputsInTabOrder()) {
        if (field != Field::DesignCode) onSheet(field);
    }
    for (const BeamField field : beamInputsInTabOrder()) {
        const std::string_view text = textOnFreshBeam(file.beam, field);
        texts.beam.push_back(
            {field, currentCode ? localText(field, text, decimalSeparator) : std::string(text)});
        const bool given =
            std::any_of(file.beam.begin(), file.beam.end(),
                        [field](const GivenBeamText& text) { return text.field == field; });
        if (!given) texts.beamAtStart.push_back(field);
    }
    texts.project = file.project;
    return texts;
}

}  // namespace quendral::sheet
