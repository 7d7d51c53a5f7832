#include "engine/present/original_flight.h"

#include <string>
#include <vector>

#include "engine/gbj10_89/arrangement_text.h"
#include "engine/present/section_fields.h"
#include "engine/present/show_ending.h"
#include "numeric/format.h"

namespace quendral::engine::present::original {

using gbj::arrangementText;
using gbj::BarList;
using gbj::Bars;
using gbj::FlightDesign;
using gbj::Misread;
using gbj::SectionDesign;
using numeric::Ext;
using sheet::Command;
using sheet::Field;

namespace {

// The section's results: its colours once ξ is known, the required area, the bar list.
void showSection(sheet::Sheet& sheet, Section section, const SectionDesign& design,
                 std::string_view barLetter, char sep) {
    const SectionFields& fields = sectionFields(section);
    if (design.xi) {
        const sheet::Colour colour = design.overLimit ? sheet::Colour::Red : sheet::Colour::Black;
        sheet.setColour(fields.area, colour);
        sheet.setColour(fields.list, colour);
    }
    if (design.area) {
        // An area raised to the minimum is shown behind the marker "#".
        std::string text = design.minimumGoverns ? "#" : "";
        text += numeric::fixedTwo(design.area->value(), sep);
        sheet.setText(fields.area, text);
    }
    if (design.list) showBarList(sheet, section, *design.list, barLetter, sep);
}

}  // namespace

void showBarList(sheet::Sheet& sheet, Section section, const BarList& list,
                 std::string_view barLetter, char sep) {
    const SectionFields& fields = sectionFields(section);
    sheet.setText(fields.list, "");
    sheet.clearItems(fields.list);
    sheet.setHint(fields.list, " ");
    if (!list.first) return;
    sheet.setText(fields.list,
                  arrangementText(barLetter, list.first->diameter, list.first->spacing, sep));
    showProvidedArea(sheet, section, list.firstArea, sep);
    for (const Bars& bars : list.items) {
        sheet.addItem(fields.list, arrangementText(barLetter, bars.diameter, bars.spacing, sep));
    }
}

void showFlight(sheet::Sheet& sheet, const FlightDesign& d, char sep) {
    if (d.loads) {
        sheet.setText(Field::DesignLoad, numeric::fixedTwo(d.loads->designLoad.value(), sep));
        sheet.setText(Field::LandingBeamLoad, numeric::fixedTwo(d.loads->landingLoad.value(), sep));
    }
    if (d.midSpanMoment && d.supportMoment) {
        sheet.setText(Field::MidSpanMoment, numeric::fixedTwo(d.midSpanMoment->value(), sep));
        sheet.setText(Field::SupportMoment, numeric::fixedTwo(d.supportMoment->value(), sep));
    }
    for (const Section section : {Section::MidSpan, Section::Support}) {
        if (const auto& s = d.section(section)) {
            showSection(sheet, section, *s, d.steel->barLetter, sep);
        }
    }
    // The numbers stand as read; each input read otherwise than typed is shown once more. A
    // warning's box lets the user change an input, which drops the record: what is shown is
    // taken from it first.
    const std::vector<Misread> misreads = d.misread;
    for (const Misread& misread : misreads) sheet.setColour(misread.field, sheet::Colour::Warning);
    std::vector<std::string> texts;
    for (const Misread& misread : misreads) texts.push_back(gbj::misreadWarning(misread));
    for (const std::string& text : texts) sheet.warn(text);
    showEnding(sheet, d);
}

void showPickedArea(sheet::Sheet& sheet, Section section, const std::optional<Ext>& area,
                    char sep) {
    if (area) {
        showProvidedArea(sheet, section, *area, sep);
        return;
    }
    const SectionFields& fields = sectionFields(section);
    sheet.setHint(fields.list, " ");
    sheet.setText(fields.hidden, "");
}

}  // namespace quendral::engine::present::original
