#include "engine/input_change.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "engine/common/warnings.h"
#include "engine/gbj10_89/materials.h"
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
constexpr std::array kServiceResults{Field::GoverningCheck, Field::DistributionBars,
                                     Field::CrackWidth, Field::Deflection, Field::DeflectionLimit};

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

// Another basis: nothing calculated on the one before still holds, and the grades take the
// new basis's lists; a grade that list lacks starts again from the basis's start text.
void designCodeChanged(sheet::Sheet& sheet) {
    accept(sheet, kAllResults);
    for (const Field result : kServiceResults) clear(sheet, result);
    const auto basis = sheet::designBasisOf(sheet.text(Field::DesignCode));
    if (!basis) return;
    for (const Field grade : {Field::ConcreteGrade, Field::SteelGrade}) {
        const auto listed = sheet::items(grade, *basis);
        sheet.clearItems(grade);
        for (const std::string_view item : listed) sheet.addItem(grade, item);
        if (std::find(listed.begin(), listed.end(), sheet.text(grade)) == listed.end()) {
            sheet.setText(grade, sheet::startText(grade, *basis));
        }
    }
}

// The change handlers of a GB 50010-2010 sheet: the grades are checked by Calculate, not
// while they are typed, and the serviceability results go with the mid-span results.
void currentCodeInputChanged(sheet::Sheet& sheet, Field field) {
    const auto clearWithService = [&](std::span<const Field> results) {
        accept(sheet, results);
        for (const Field result : kServiceResults) clear(sheet, result);
    };
    switch (field) {
        case Field::Cover:
        case Field::ConcreteGrade:
        case Field::SteelGrade:
            clearWithService(kSectionResults);
            return;
        case Field::MidSpanCoefficient:
            clearWithService(kMidSpanResults);
            return;
        case Field::SupportCoefficient:
            accept(sheet, kSupportResults);
            return;
        case Field::QuasiPermanent:
        case Field::CrackLimit:
            clearWithService(std::array{Field::MidSpanBars});
            return;
        default:
            clearWithService(kAllResults);
            return;
    }
}

}  // namespace

void inputChanged(sheet::Sheet& sheet, Field field) {
    if (field == Field::DesignCode) {
        designCodeChanged(sheet);
        return;
    }
    const auto basis = sheet::designBasisOf(sheet.text(Field::DesignCode));
    if (basis == sheet::DesignBasis::Gb50010_2010) {
        if (sheet::info(field).kind == sheet::Kind::Input && field != Field::SlabMark)
            currentCodeInputChanged(sheet, field);
        return;
    }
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
