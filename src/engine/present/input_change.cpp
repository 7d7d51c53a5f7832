#include "engine/present/input_change.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/common/warnings.h"
#include "engine/gb50010_2010/environment.h"
#include "engine/gbj10_89/materials.h"
#include "engine/gbj10_89/misread.h"
#include "numeric/error.h"
#include "numeric/parse.h"
#include "numeric/real48.h"

namespace quendral::engine {

using sheet::Command;
using sheet::Field;

namespace {

constexpr std::array kAllResults{Field::DesignLoad,  Field::LandingBeamLoad, Field::MidSpanMoment,
                                 Field::MidSpanArea, Field::MidSpanBars,     Field::SupportMoment,
                                 Field::SupportArea, Field::SupportBars};
constexpr std::array kSectionResults{Field::MidSpanArea, Field::MidSpanBars, Field::SupportArea,
                                     Field::SupportBars};
constexpr std::array kMidSpanResults{Field::MidSpanMoment, Field::MidSpanArea, Field::MidSpanBars};
constexpr std::array kSupportResults{Field::SupportMoment, Field::SupportArea, Field::SupportBars};
// The results that follow the chosen mid-span bars on a GB 50010-2010 sheet; they go with
// the mid-span results.
constexpr std::array kServiceResults{
    Field::GoverningCheck,  Field::DistributionBars, Field::CrackWidth,        Field::Deflection,
    Field::DeflectionLimit, Field::ShearResistance,  Field::SuggestedThickness};

// A cleared arrangement list also loses its hint, so the status panel stops showing the
// provided area of an arrangement that is gone.
void clear(sheet::Sheet& sheet, Field field) {
    if (field == Field::MidSpanBars || field == Field::SupportBars) {
        sheet.clearItems(field);
        sheet.setText(field, "");
        sheet.setHint(field, " ");
    } else {
        sheet.setText(field, "");
    }
}

void accept(sheet::Sheet& sheet, std::span<const Field> results) {
    sheet.setEnabled(Command::Calculate, true);
    for (const Field field : results) clear(sheet, field);
}

// A start text written with the separator in place of its point.
std::string withSeparator(std::string_view text, char separator) {
    std::string written(text);
    std::replace(written.begin(), written.end(), '.', separator);
    return written;
}

// Another basis: nothing calculated on the one before still holds, and the grades take the
// new basis's lists; a grade that list lacks starts again from the basis's start text.
void designCodeChanged(sheet::Sheet& sheet, char decimalSeparator) {
    accept(sheet, kAllResults);
    for (const Field result : kServiceResults) clear(sheet, result);
    const auto basis = sheet::designBasisOf(sheet.text(Field::DesignCode));
    if (!basis) return;
    // The live load and its quasi-permanent factor still at the other basis's start texts
    // take this one's, with the separator they are shown with: the codes in force ask more of
    // a stair.
    const auto other = *basis == sheet::DesignBasis::Gb50010_2010
                           ? sheet::DesignBasis::Gbj10_89
                           : sheet::DesignBasis::Gb50010_2010;
    for (const Field load : {Field::LiveLoad, Field::QuasiPermanent}) {
        for (const char separator : {'.', ','}) {
            if (sheet.text(load) == withSeparator(sheet::startText(load, other), separator)) {
                sheet.setText(load, withSeparator(sheet::startText(load, *basis), separator));
                break;
            }
        }
    }
    // The window shows a number as the basis reads it.
    for (const Field field : sheet::inputsInTabOrder()) {
        if (sheet::readsLocaleNumber(field) ||
            !sheet::readsEitherPoint(field, sheet::DesignBasis::Gb50010_2010)) {
            continue;
        }
        const std::string& text = sheet.text(field);
        sheet.setText(field, *basis == sheet::DesignBasis::Gb50010_2010
                                 ? sheet::localText(field, text, decimalSeparator, *basis)
                                 : sheet::fileText(field, text, decimalSeparator,
                                                   sheet::DesignBasis::Gb50010_2010));
    }
    for (const Field grade : {Field::ConcreteGrade, Field::SteelGrade}) {
        const auto listed = sheet::items(grade, *basis);
        sheet.clearItems(grade);
        for (const std::string_view item : listed) sheet.addItem(grade, item);
        if (std::find(listed.begin(), listed.end(), sheet.text(grade)) == listed.end()) {
            sheet.setText(grade, sheet::startText(grade, *basis));
        }
    }
}

// A crack width limit that holds a class's limit (as the sheet sets it, with either
// separator) follows the class; one the user typed stays.
void crackLimitFollowsClass(sheet::Sheet& sheet) {
    const auto environment = gb2010::environmentOf(sheet.text(Field::EnvironmentClass));
    if (!environment) return;
    std::string limit = sheet.text(Field::CrackLimit);
    if (limit.size() != 3 || limit[0] != '0' || (limit[2] != '3' && limit[2] != '2')) return;
    const char separator = limit[1];
    if (separator != '.' && separator != ',') return;
    sheet.setText(Field::CrackLimit, gb2010::crackLimitText(*environment, separator));
}

// The change handler of a GB 50010-2010 sheet: the grades are checked by Calculate, not while
// they are typed. Every result depends on every input there (the bars' depth on the cover and
// the bars, the support on the mid-span's bars, the suggested thickness on all), so all go.
void currentCodeInputChanged(sheet::Sheet& sheet) {
    accept(sheet, kAllResults);
    for (const Field result : kServiceResults) clear(sheet, result);
}

}  // namespace

void inputChanged(sheet::Sheet& sheet, Field field, char decimalSeparator) {
    if (field == Field::DesignCode) {
        designCodeChanged(sheet, decimalSeparator);
        // The original basis shows each input its scan reads otherwise than typed; the codes
        // in force read every input strictly.
        if (sheet::designBasisOf(sheet.text(Field::DesignCode)) == sheet::DesignBasis::Gbj10_89) {
            for (const Field scanned : sheet::inputsInTabOrder()) {
                if (gbj::isScannedInput(scanned)) gbj::markReading(sheet, scanned);
            }
        } else {
            gbj::unmarkReadings(sheet);
        }
        return;
    }
    const auto basis = sheet::designBasisOf(sheet.text(Field::DesignCode));
    if (basis == sheet::DesignBasis::Gb50010_2010) {
        if (sheet::info(field).kind == sheet::Kind::Input && field != Field::SlabMark) {
            currentCodeInputChanged(sheet);
            if (field == Field::EnvironmentClass) crackLimitFollowsClass(sheet);
        }
        return;
    }
    if (gbj::isScannedInput(field)) gbj::markReading(sheet, field);
    switch (field) {
        case Field::TreadWidth:
        case Field::RiserHeight:
        case Field::SlabThickness:
        case Field::SlabWidth:
        case Field::Span:
        case Field::RailingWeight:
        case Field::FinishWeight:
        case Field::PlasterWeight:
        case Field::LiveLoad:
            accept(sheet, kAllResults);
            return;
        case Field::Cover:
            accept(sheet, kSectionResults);
            return;
        case Field::ConcreteGrade: {
            // The list offers C10 .. C60; any grade number from 10 to 64 passes the check.
            const std::int32_t quotient = gbj::concreteGradeNumber(sheet.text(field)) / 5;
            if (quotient >= 2 && quotient <= 12) {
                accept(sheet, kSectionResults);
            } else {
                stopWith(sheet, kBadConcreteGrade);
            }
            return;
        }
        case Field::SteelGrade: {
            const std::int32_t grade = numeric::strictInteger(sheet.text(field));
            if (grade >= 1 && grade <= 3) {
                accept(sheet, kSectionResults);
            } else {
                stopWith(sheet, kBadSteelGrade);
            }
            return;
        }
        case Field::MidSpanCoefficient:
            accept(sheet, kMidSpanResults);
            return;
        case Field::SupportCoefficient:
            accept(sheet, kSupportResults);
            return;
        default:
            return;
    }
}

void guardZeroGeometry(sheet::Sheet& sheet) {
    constexpr std::array kGeometry{Field::TreadWidth, Field::RiserHeight, Field::SlabThickness,
                                   Field::SlabWidth, Field::Span};
    for (const Field field : kGeometry) {
        try {
            if (numeric::stored(numeric::lenientScan(sheet.text(field))) == 0.0L) {
                sheet.setEnabled(Command::Calculate, false);
                return;
            }
        } catch (const UserError&) {
            // A length too large to store is certainly not zero; the others still count.
        }
    }
}

}  // namespace quendral::engine
