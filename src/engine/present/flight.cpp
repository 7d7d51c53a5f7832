#include "engine/present/flight.h"

#include <array>
#include <string>

#include "engine/present/section_fields.h"
#include "engine/present/show_ending.h"
#include "numeric/held_decimal.h"

namespace quendral::engine::present {

using flight::ChosenBars;
using flight::DiameterDesign;
using flight::FlightDesign;
using flight::Governing;
using flight::ServiceSetting;
using flight::SupportRule;
using gb2010::Service;
using gb2010::SlabBars;
using sheet::Colour;
using sheet::Field;

namespace {

// The results that follow the chosen mid-span bars.
constexpr std::array kServiceFields{Field::CrackWidth, Field::Deflection, Field::DeflectionLimit,
                                    Field::DistributionBars, Field::ShearResistance};

std::string two(double x, char sep) { return numeric::fieldFixed(x, 2, sep); }

// In words, which rule fixed the default mid-span bars: what fails when they fail a check;
// when the checks moved them off the lightest bars for strength alone, which check those
// failed.
std::string governingText(const FlightDesign& d) {
    const ChosenBars& chosen = *d.chosen;
    const ServiceSetting& setting = *d.setting;
    if (chosen.service && !flight::servicePasses(*chosen.service, setting)) {
        const bool crack = chosen.service->w > setting.crackLimit;
        const bool sag = chosen.service->f > setting.deflectionLimit;
        if (crack && sag) return "挠度和裂缝宽度不满足";
        return crack ? "裂缝宽度不满足" : "挠度不满足";
    }
    if (*d.governing == Governing::Serviceability) {
        const bool crack = d.lightestService->w > setting.crackLimit;
        const bool sag = d.lightestService->f > setting.deflectionLimit;
        if (crack && sag) return "挠度和裂缝宽度控制选筋";
        return crack ? "裂缝宽度控制选筋" : "挠度控制选筋";
    }
    return *d.governing == Governing::MinimumSteel ? "最小配筋率控制选筋" : "承载力控制选筋";
}

void clearServiceFields(sheet::Sheet& sheet) {
    for (const Field field : kServiceFields) sheet.setText(field, "");
}

void setColours(sheet::Sheet& sheet, Section section) {
    const SectionFields& fields = sectionFields(section);
    sheet.setColour(fields.area, Colour::Black);
    sheet.setColour(fields.list, Colour::Black);
}

// A required area with the marker "#" when a rule other than the moment fixed it.
void showRequiredArea(sheet::Sheet& sheet, Field field, const std::optional<DiameterDesign>& at,
                      bool marked, char sep) {
    if (!at) {
        sheet.setText(field, "");
        return;
    }
    const std::string text = two(at->requiredArea, sep);
    sheet.setText(field, marked ? "#" + text : text);
}

// Fills a list and chooses its first entry; an empty list leaves the box, its hint and the
// hidden provided area blank.
void showList(sheet::Sheet& sheet, Section section, const std::vector<SlabBars>& list,
              std::string_view letter, char sep) {
    const SectionFields& fields = sectionFields(section);
    sheet.setText(fields.list, "");
    sheet.clearItems(fields.list);
    sheet.setHint(fields.list, " ");
    if (list.empty()) {
        sheet.setText(fields.hidden, "");
        return;
    }
    for (const SlabBars& entry : list) {
        sheet.addItem(fields.list, gb2010::barText(letter, entry.diameter, entry.spacing));
    }
    sheet.setText(fields.list,
                  gb2010::barText(letter, list.front().diameter, list.front().spacing));
    showProvidedArea(sheet, section, list.front().area, sep);
}

// The mid-span's required area of the chosen bars' diameter.
void showMidSpanArea(sheet::Sheet& sheet, const FlightDesign& d, char sep) {
    const std::optional<DiameterDesign> at =
        d.chosen ? d.chosen->design : std::optional<DiameterDesign>();
    showRequiredArea(sheet, Field::MidSpanArea, at, at && at->minimumGoverns, sep);
}

void showSupportArea(sheet::Sheet& sheet, const FlightDesign& d, char sep) {
    const std::optional<DiameterDesign> at =
        d.supportChosen ? d.supportChosen->design : std::optional<DiameterDesign>();
    showRequiredArea(sheet, Field::SupportArea, at, at && at->rule != SupportRule::Moment, sep);
}

// The checks of the chosen mid-span bars (red when over their limits), the shear the slab
// carries at their depth (red when below the shear) and the distribution bars.
void showChosen(sheet::Sheet& sheet, const FlightDesign& d, char sep) {
    const ChosenBars& bars = *d.chosen;
    const ServiceSetting& setting = *d.setting;
    if (!bars.service) {
        clearServiceFields(sheet);
        return;
    }
    const Service& s = *bars.service;
    sheet.setText(Field::CrackWidth, numeric::fieldFixed(s.w, 3, sep));
    sheet.setText(Field::Deflection, two(s.f, sep));
    sheet.setText(Field::DeflectionLimit, two(setting.deflectionLimit, sep));
    sheet.setColour(Field::CrackWidth, s.w <= setting.crackLimit ? Colour::Black : Colour::Red);
    sheet.setColour(Field::Deflection,
                    s.f <= setting.deflectionLimit ? Colour::Black : Colour::Red);
    sheet.setText(Field::ShearResistance, two(*bars.Vc, sep));
    sheet.setColour(Field::ShearResistance, *d.V <= *bars.Vc ? Colour::Black : Colour::Red);
    sheet.setText(Field::DistributionBars,
                  bars.distribution
                      ? gb2010::barText(setting.steel.letter, bars.distribution->diameter,
                                        bars.distribution->spacing)
                      : std::string());
}

// The support's list, its first bars' area and its required area, or blanks when the
// mid-span has no bars to carry over.
void showSupport(sheet::Sheet& sheet, const FlightDesign& d, char sep) {
    setColours(sheet, Section::Support);
    showList(sheet, Section::Support, d.supportBars ? *d.supportBars : std::vector<SlabBars>(),
             d.steel->letter, sep);
    showSupportArea(sheet, d, sep);
}

}  // namespace

void showFlight(sheet::Sheet& sheet, const FlightDesign& d, char sep) {
    if (d.q) {
        sheet.setText(Field::DesignLoad, two(*d.q, sep));
        sheet.setText(Field::LandingBeamLoad, two(*d.R, sep));
    }
    if (d.M1) {
        sheet.setText(Field::MidSpanMoment, two(*d.M1, sep));
        sheet.setText(Field::SupportMoment, two(*d.M2, sep));
    }
    if (d.midSpanBars) {
        setColours(sheet, Section::MidSpan);
        showList(sheet, Section::MidSpan, *d.midSpanBars, d.steel->letter, sep);
        showMidSpanArea(sheet, d, sep);
        sheet.setText(Field::GoverningCheck, d.chosen ? governingText(d) : std::string());
        if (d.chosen) {
            showChosen(sheet, d, sep);
        } else {
            clearServiceFields(sheet);
        }
        showSupport(sheet, d, sep);
    }
    sheet.setText(Field::SuggestedThickness,
                  d.suggestedThickness ? std::to_string(*d.suggestedThickness) : std::string());
    showEnding(sheet, d);
}

void pickBars(sheet::Sheet& sheet, Section section, FlightDesign* d, char sep) {
    const SectionFields& fields = sectionFields(section);
    const std::string text = sheet.text(fields.list);
    const auto pieces = gb2010::parseBarText(text);
    const bool designed = d && d->setting && d->midSpanBars;
    if (designed) flight::takePick(*d, section, text);
    if (!pieces) {
        sheet.setHint(fields.list, " ");
        sheet.setText(fields.hidden, "");
        if (section == Section::MidSpan) {
            clearServiceFields(sheet);
            sheet.setText(Field::GoverningCheck, "");
            sheet.setText(Field::MidSpanArea, "");
            if (designed) showSupport(sheet, *d, sep);
        } else {
            sheet.setText(Field::SupportArea, "");
        }
        return;
    }
    showProvidedArea(sheet, section, gb2010::barArea(pieces->diameter, pieces->spacing), sep);
    if (!designed) return;
    if (section == Section::Support) {
        showSupportArea(sheet, *d, sep);
        return;
    }
    showMidSpanArea(sheet, *d, sep);
    showChosen(sheet, *d, sep);
    showSupport(sheet, *d, sep);
}

}  // namespace quendral::engine::present
