#pragma once

#include <string_view>

#include "engine/common/warnings.h"
#include "model/section.h"
#include "numeric/extended.h"
#include "sheet/sheet.h"

namespace quendral::engine {

// The fields and texts that belong to one design section of the flight, on either basis.
//   sectionFields(Section::MidSpan).list == Field::MidSpanBars, .hidden == Field::MidSpanProvided
struct SectionFields {
    sheet::Field moment;             // the design moment
    sheet::Field area;               // the required area
    sheet::Field list;               // the bar arrangements
    sheet::Field hidden;             // the provided area for the report
    std::string_view hintPrefix;     // put before the provided area in the list's hint
    std::string_view overLimitText;  // warning when the compression depth passes its limit
};

inline const SectionFields& sectionFields(Section section) {
    static const SectionFields kMidSpan{
        sheet::Field::MidSpanMoment,   sheet::Field::MidSpanArea,     sheet::Field::MidSpanBars,
        sheet::Field::MidSpanProvided, "   梯板跨中实配钢筋面积As= ", kMidSpanOverLimit};
    static const SectionFields kSupport{
        sheet::Field::SupportMoment,   sheet::Field::SupportArea,     sheet::Field::SupportBars,
        sheet::Field::SupportProvided, "   梯板支座实配钢筋面积As= ", kSupportOverLimit};
    return section == Section::MidSpan ? kMidSpan : kSupport;
}

// Writes a provided area into the section's list hint and hidden area, fixed with two
// decimals.   565.486… at mid-span -> hint "   梯板跨中实配钢筋面积As= 565.49(mm^2/m)",
//                                    hidden provided area "565.49"
void showProvidedArea(sheet::Sheet& sheet, Section section, numeric::Ext area,
                      char decimalSeparator);

// The same for the codes in force, the area rounded as every output of that basis rounds it
// (numeric::fieldFixed).
void showProvidedArea(sheet::Sheet& sheet, Section section, double area, char decimalSeparator);

}  // namespace quendral::engine
