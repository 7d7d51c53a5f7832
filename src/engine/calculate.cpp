#include "engine/calculate.h"

#include <optional>
#include <string_view>

#include "engine/common/warnings.h"
#include "engine/design_basis.h"
#include "engine/gb50010_2010/calculate.h"
#include "engine/gbj10_89/arrangement_search.h"
#include "engine/gbj10_89/loads.h"
#include "engine/gbj10_89/materials.h"
#include "engine/gbj10_89/section_design.h"
#include "numeric/format.h"
#include "numeric/parse.h"
#include "numeric/real48.h"

namespace quendral::engine {

using numeric::Ext;
using numeric::stored;
using sheet::Command;
using sheet::Field;

namespace {

// Calculate ends on a warning that sends the user back to a field.
Outcome stopped(sheet::Sheet& sheet, const StopWarning& warning) {
    stopWith(sheet, warning);
    return Outcome::Stopped;
}

// Designs one section and lists its bar arrangements; false when the section stopped.
bool designAndArrange(sheet::Sheet& sheet, Section section, Ext moment,
                      const SectionMaterials& materials, std::string_view barLetter,
                      char decimalSeparator) {
    const std::optional<Ext> area =
        designSection(sheet, section, moment, materials, decimalSeparator);
    if (!area) return false;
    fillArrangements(sheet, section, *area, barLetter, decimalSeparator);
    return true;
}

Outcome calculateOriginal(sheet::Sheet& sheet, char decimalSeparator) {
    const Inputs in = readInputs(sheet);
    const DesignLoads loads = designLoads(in);
    sheet.setText(Field::DesignLoad, numeric::fixedTwo(loads.designLoad.value(), decimalSeparator));
    sheet.setText(Field::LandingBeamLoad,
                  numeric::fixedTwo(loads.landingLoad.value(), decimalSeparator));

    // Materials. A grade without a table row gets no strength: the calculation stops there.
    const std::optional<Ext> fcm =
        concreteStrength(concreteGradeNumber(sheet.text(Field::ConcreteGrade)));
    if (!fcm) return stopped(sheet, kBadConcreteGrade);
    const std::optional<SteelGrade> steel =
        steelGrade(numeric::strictInteger(sheet.text(Field::SteelGrade)));
    if (!steel) return stopped(sheet, kBadSteelGrade);
    const Ext effectiveDepth = stored((in.thickness - in.cover) - steel->barCentreOffset);

    // Both coefficients are read before either moment is computed.
    const Ext midSpanCoefficient = momentCoefficient(sheet.text(Field::MidSpanCoefficient),
                                                     Section::MidSpan, decimalSeparator);
    const Ext supportCoefficient = momentCoefficient(sheet.text(Field::SupportCoefficient),
                                                     Section::Support, decimalSeparator);
    const Ext midSpanMoment = designMoment(midSpanCoefficient, loads.designLoad, in.span);
    const Ext supportMoment = designMoment(supportCoefficient, loads.designLoad, in.span);
    sheet.setText(Field::MidSpanMoment, numeric::fixedTwo(midSpanMoment.value(), decimalSeparator));
    sheet.setText(Field::SupportMoment, numeric::fixedTwo(supportMoment.value(), decimalSeparator));

    if (effectiveDepth < 0.0L) return stopped(sheet, kNoEffectiveDepth);
    const SectionMaterials materials{*fcm, steel->strength, steel->compressionLimit, effectiveDepth,
                                     stored(effectiveDepth * 1.5L)};

    if (!designAndArrange(sheet, Section::MidSpan, midSpanMoment, materials, steel->barLetter,
                          decimalSeparator)) {
        return Outcome::Stopped;
    }
    if (!designAndArrange(sheet, Section::Support, supportMoment, materials, steel->barLetter,
                          decimalSeparator)) {
        return Outcome::Stopped;
    }

    sheet.setEnabled(Command::Calculate, false);
    sheet.setEnabled(Command::Save, true);
    sheet.setEnabled(Command::LandingBeam, true);
    return Outcome::Completed;
}

}  // namespace

Outcome calculate(sheet::Sheet& sheet, char decimalSeparator) {
    DesignValues values;
    return calculate(sheet, decimalSeparator, values);
}

Outcome calculate(sheet::Sheet& sheet, char decimalSeparator, DesignValues& values) {
    if (designBasis(sheet) == sheet::DesignBasis::Gb50010_2010) {
        return gb2010::calculate(sheet, decimalSeparator, values);
    }
    values = DesignValues{};
    return calculateOriginal(sheet, decimalSeparator);
}

}  // namespace quendral::engine
