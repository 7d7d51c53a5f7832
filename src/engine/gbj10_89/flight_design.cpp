#include "engine/gbj10_89/flight_design.h"

#include <string>

#include "engine/common/gbk_text.h"
#include "engine/gbj10_89/arrangement_search.h"
#include "engine/gbj10_89/arrangement_text.h"
#include "numeric/format.h"
#include "numeric/parse.h"
#include "numeric/real48.h"

namespace quendral::engine::gbj {

using numeric::Ext;
using numeric::stored;
using sheet::Command;
using sheet::Field;

namespace {

Ext areaOf(Ext diameter, Ext spacing) {
    return stored(((diameter * kAreaFactor) * diameter) / spacing);
}

}  // namespace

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
            if (s.overLimit) {
                d.warnings.push_back(section == Section::MidSpan ? kMidSpanOverLimit
                                                                 : kSupportOverLimit);
            }
            searchBars(*s.area, s.list.emplace());
            s.providedArea = s.list->firstArea;
        }
        d.completed = true;
    } catch (const UserError& error) {
        d.error = error;
    }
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

}  // namespace quendral::engine::gbj
