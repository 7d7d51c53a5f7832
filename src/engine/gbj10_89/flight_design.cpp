#include "engine/gbj10_89/flight_design.h"

#include <string>

#include "engine/common/gbk_text.h"
#include "engine/common/show_ending.h"
#include "engine/gbj10_89/arrangement_search.h"
#include "engine/gbj10_89/arrangement_text.h"
#include "engine/section_fields.h"
#include "numeric/format.h"
#include "numeric/parse.h"
#include "numeric/real48.h"

namespace quendral::engine::gbj {

using numeric::Ext;
using numeric::stored;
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

Ext areaOf(Ext diameter, Ext spacing) {
    return stored(((diameter * kAreaFactor) * diameter) / spacing);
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

FlightInputs readFlightInputs(const sheet::SheetTexts& sheet, char sep) {
    const auto coefficient = [&](Field field, Section section) {
        return Read<Ext>::of([&] { return momentCoefficient(sheet.text(field), section, sep); });
    };
    return {readInputs(sheet),
            misreadsOf(sheet),
            Read<std::int32_t>::of(
                [&] { return concreteGradeNumber(sheet.text(Field::ConcreteGrade)); }),
            Read<std::int32_t>::of(
                [&] { return numeric::strictInteger(sheet.text(Field::SteelGrade)); }),
            coefficient(Field::MidSpanCoefficient, Section::MidSpan),
            coefficient(Field::SupportCoefficient, Section::Support)};
}

FlightDesign designFlight(const FlightInputs& inputs) {
    FlightDesign d;
    designFlight(inputs, d);
    return d;
}

void designFlight(const FlightInputs& inputs, FlightDesign& d) {
    d.inputs = inputs.numbers;
    d.misread = inputs.misread;
    try {
        const Inputs& in = inputs.numbers;
        const DesignLoads& loads = d.loads.emplace(designLoads(in));

        // Materials. A grade without a table row gets no strength: the design stops there.
        const std::optional<Ext> fcm = concreteStrength(inputs.concreteGrade.get());
        if (!fcm) {
            d.stop = kBadConcreteGrade;
            return;
        }
        d.concreteStrength = fcm;
        const std::optional<SteelGrade> steel = steelGrade(inputs.steelGrade.get());
        if (!steel) {
            d.stop = kBadSteelGrade;
            return;
        }
        d.steel = steel;
        const Ext h0 = stored((in.thickness - in.cover) - steel->barCentreOffset);
        d.effectiveDepth = h0;

        // Both coefficients are read before either moment is computed.
        const Ext k1 = inputs.midSpanCoefficient.get();
        d.midSpanCoefficient = k1;
        const Ext k2 = inputs.supportCoefficient.get();
        d.supportCoefficient = k2;
        const Ext midSpanMoment = designMoment(k1, loads.designLoad, in.span);
        const Ext supportMoment = designMoment(k2, loads.designLoad, in.span);
        d.midSpanMoment = midSpanMoment;
        d.supportMoment = supportMoment;

        if (h0 < 0.0L) {
            d.stop = kNoEffectiveDepth;
            return;
        }
        const Ext minimumArea = stored(h0 * kMinimumAreaPerMm);
        d.minimumArea = minimumArea;
        const SectionMaterials materials{*fcm, steel->strength, steel->compressionLimit, h0,
                                         minimumArea};

        for (const Section section : {Section::MidSpan, Section::Support}) {
            SectionDesign& s = d.section(section).emplace();
            s.moment = section == Section::MidSpan ? midSpanMoment : supportMoment;
            designSection(s, materials);
            if (!s.xi) {
                d.stop = kOverReinforced;
                return;
            }
            if (s.overLimit) d.warnings.push_back(sectionFields(section).overLimitText);
            searchBars(*s.area, s.list.emplace());
            s.providedArea = s.list->firstArea;
        }
        d.completed = true;
    } catch (const UserError& error) {
        d.error = error;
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
    for (const Misread& misread : misreads) texts.push_back(misreadWarning(misread));
    for (const std::string& text : texts) sheet.warn(text);
    showEnding(sheet, d);
}

std::optional<Ext> pickedArea(std::string_view text, char sep) {
    const std::size_t length = gbkLength(text);
    if (length == 6 || length == 7) {
        // d6@190: diameter at 2, spacing at 4..6; d10@140: diameter at 2..3, spacing at 5..7.
        const std::size_t diameterWidth = length - 5;
        const Ext diameter = stored(numeric::strictNumber(gbkPiece(text, 2, diameterWidth), sep));
        const Ext spacing =
            stored(numeric::strictNumber(gbkPiece(text, diameterWidth + 3, 3), sep));
        return areaOf(diameter, spacing);
    }
    // An arrangement typed in some other form has no area of its own unless it reads as
    // letter, digits, letter, digits: the hint and the hidden field are then blanked rather
    // than left showing the area of an earlier arrangement.
    const auto pieces = loosePieces(text);
    if (!pieces) return std::nullopt;
    try {
        const Ext diameter = stored(numeric::strictNumber(pieces->diameter, sep));
        const Ext spacing = stored(numeric::strictNumber(pieces->spacing, sep));
        if (diameter != 0.0L && spacing != 0.0L) return areaOf(diameter, spacing);
    } catch (const UserError&) {
        // Too many digits to read or an area beyond the range: no area to show.
    }
    return std::nullopt;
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

}  // namespace quendral::engine::gbj
