#include "engine/present/pick.h"

#include <string>

#include "engine/design_basis.h"
#include "engine/present/flight.h"
#include "engine/present/original_flight.h"
#include "engine/present/section_fields.h"

namespace quendral::engine {

void reevaluate(sheet::Sheet& sheet, Section section, char sep, FlightRecord* record) {
    if (designBasis(sheet) == sheet::DesignBasis::Gb50010_2010) {
        present::pickBars(sheet, section,
                          record ? std::get_if<flight::FlightDesign>(record) : nullptr, sep);
        return;
    }
    const std::string text = sheet.text(sectionFields(section).list);
    auto* design = record ? std::get_if<gbj::FlightDesign>(record) : nullptr;
    auto* chosen = design ? &design->section(section) : nullptr;
    if (chosen && *chosen) (*chosen)->picked = text;
    const std::optional<numeric::Ext> area = gbj::pickedArea(text, sep);
    present::original::showPickedArea(sheet, section, area, sep);
    if (chosen && *chosen) (*chosen)->providedArea = area;
}

}  // namespace quendral::engine
