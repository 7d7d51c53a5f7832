#pragma once

#include "engine/present/calculate.h"
#include "model/section.h"
#include "sheet/sheet.h"

namespace quendral::engine {

// The change handler of a section's bar arrangement list: takes the displayed text as the
// user's choice and writes the area it provides into the list's hint and into the section's
// hidden provided area; the text and the items are left alone. The record of the shown
// design, where there is one, follows the pick.
// On the original basis (gbj::pickedArea): "d12@200" at mid-span -> hint
// "   梯板跨中实配钢筋面积As= 565.49(mm^2/m)", mid-span provided area "565.49"; a text without
// an arrangement's form blanks the hint (" ") and the hidden area; a 6- or 7-byte text whose
// pieces the strict number parse rejects throws UserError, the hint and the hidden area then
// keeping their texts.
// On a GB 50010-2010 sheet gb2010::pickBars answers, its checks those of the record; without
// a record (no Calculate of these inputs) only the area shows.
// Throws UserError for a DesignCode that names no basis.
void reevaluate(sheet::Sheet& sheet, Section section, char decimalSeparator,
                FlightRecord* record = nullptr);

}  // namespace quendral::engine
