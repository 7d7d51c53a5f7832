#include "engine/values_behind.h"

#include "engine/arrangement.h"
#include "engine/calculate.h"
#include "engine/gbj10_89/section_fields.h"
#include "numeric/error.h"
#include "sheet/memory_beam_form.h"
#include "sheet/memory_sheet.h"

namespace quendral::engine {

std::optional<DesignValues> valuesBehind(const sheet::SheetTexts& sheet, char sep) {
    if (sheet::designBasisOf(sheet.text(sheet::Field::DesignCode)) !=
        sheet::DesignBasis::Gb50010_2010) {
        return std::nullopt;
    }
    sheet::MemorySheet again;
    for (const sheet::FieldInfo& row : sheet::fields()) {
        if (row.kind == sheet::Kind::Input) again.setText(row.field, sheet.text(row.field));
    }
    DesignValues values;
    try {
        if (calculate(again, sep, values) != Outcome::Completed) return std::nullopt;
        for (const Section section : {Section::MidSpan, Section::Support}) {
            const sheet::Field list = sectionFields(section).list;
            if (again.text(list) == sheet.text(list)) continue;
            again.setText(list, sheet.text(list));
            reevaluate(again, section, sep, &values);
        }
    } catch (const UserError&) {
        return std::nullopt;
    }
    for (const sheet::FieldInfo& row : sheet::fields()) {
        if (row.kind != sheet::Kind::Input && again.text(row.field) != sheet.text(row.field)) {
            return std::nullopt;
        }
    }
    return values;
}

std::optional<gb2010::LandingBeamValues> beamValuesBehind(const sheet::SheetTexts& sheet,
                                                          const sheet::BeamTexts& beam, char sep) {
    if (sheet::designBasisOf(sheet.text(sheet::Field::DesignCode)) !=
        sheet::DesignBasis::Gb50010_2010) {
        return std::nullopt;
    }
    if (beam.text(sheet::BeamField::Moment).empty()) return std::nullopt;
    sheet::MemoryBeamForm again;
    for (const sheet::BeamFieldInfo& row : sheet::beamFields()) {
        if (row.kind == sheet::Kind::Input) again.setText(row.field, beam.text(row.field));
    }
    gb2010::LandingBeamValues values;
    try {
        gb2010::designLandingBeam(again, sheet.text(sheet::Field::ConcreteGrade),
                                  sheet.text(sheet::Field::SteelGrade), sep, values);
    } catch (const UserError&) {
        return std::nullopt;
    }
    for (const sheet::BeamFieldInfo& row : sheet::beamFields()) {
        if (row.kind == sheet::Kind::Result && again.text(row.field) != beam.text(row.field)) {
            return std::nullopt;
        }
    }
    return values;
}

}  // namespace quendral::engine
