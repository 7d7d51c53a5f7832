#include "engine/gbj10_89/section_design.h"

#include <string>

#include "engine/common/warnings.h"
#include "engine/gbj10_89/section_fields.h"
#include "numeric/format.h"
#include "numeric/real48.h"

namespace quendral::engine {

using numeric::Ext;
using numeric::stored;

std::optional<Ext> designSection(sheet::Sheet& sheet, Section section, Ext moment,
                                 const SectionMaterials& materials, char decimalSeparator) {
    const SectionFields& fields = sectionFields(section);
    const Ext fcm = materials.concreteStrength;
    const Ext h0 = materials.effectiveDepth;

    const Ext momentFactor = stored((moment * 1000.0L) / ((fcm * h0) * h0));
    // Past αs = 0.5 the compression zone would need more than the whole depth: no real ξ.
    const Ext remainder = stored(1.0L - 2.0L * momentFactor);
    if (remainder < 0.0L) {
        stopWith(sheet, kOverReinforced);
        return std::nullopt;
    }
    const Ext depthRatio = stored(1.0L - numeric::sqrt(1.0L - 2.0L * momentFactor));

    if (depthRatio > materials.compressionLimit) {
        sheet.warn(fields.overLimitText);
        sheet.setColour(fields.area, sheet::Colour::Red);
        sheet.setColour(fields.list, sheet::Colour::Red);
    } else {
        sheet.setColour(fields.area, sheet::Colour::Black);
        sheet.setColour(fields.list, sheet::Colour::Black);
    }

    Ext area = stored((((depthRatio * fcm) * 1000.0L) * h0) / materials.steelStrength);
    // An area below the minimum is raised to it and shown with a leading '#'.
    std::string areaText;
    if (area < materials.minimumArea) {
        area = materials.minimumArea;
        areaText = "#";
    }
    areaText += numeric::fixedTwo(area.value(), decimalSeparator);
    sheet.setText(fields.area, areaText);
    return area;
}

}  // namespace quendral::engine
