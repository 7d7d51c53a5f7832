#include "engine/arrangement.h"

#include <string>

#include "engine/design_basis.h"
#include "engine/section_fields.h"

namespace quendral::engine {

namespace {

// The design the sheet's inputs give, worked out without showing anything; nullopt when they
// give none.
std::optional<gb2010::FlightDesign> workedDesign(const sheet::SheetTexts& sheet, char sep) {
    try {
        return gb2010::designFlight(gb2010::readSheetInputs(sheet, sep));
    } catch (const UserError&) {
        return std::nullopt;
    }
}

}  // namespace

void reevaluate(sheet::Sheet& sheet, Section section, char sep, FlightRecord* record) {
    if (designBasis(sheet) == sheet::DesignBasis::Gb50010_2010) {
        auto* design = record ? std::get_if<gb2010::FlightDesign>(record) : nullptr;
        std::optional<gb2010::FlightDesign> worked;
        if (!design && section == Section::MidSpan) {
            worked = workedDesign(sheet, sep);
            if (worked) design = &*worked;
        }
        gb2010::pickBars(sheet, section, design, sep);
        return;
    }
    const std::string text = sheet.text(sectionFields(section).list);
    auto* design = record ? std::get_if<gbj::FlightDesign>(record) : nullptr;
    auto* chosen = design ? &design->section(section) : nullptr;
    if (chosen && *chosen) (*chosen)->picked = text;
    const std::optional<numeric::Ext> area = gbj::pickedArea(text, sep);
    gbj::showPickedArea(sheet, section, area, sep);
    if (chosen && *chosen) (*chosen)->providedArea = area;
}

}  // namespace quendral::engine
