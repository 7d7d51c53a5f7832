#pragma once

#include <optional>
#include <string_view>

#include "engine/gbj10_89/arrangement_search.h"
#include "engine/gbj10_89/flight_design.h"
#include "model/section.h"
#include "numeric/extended.h"
#include "sheet/sheet.h"

// The flight of the original basis on the window's sheet, exactly as the original program
// showed it.
namespace quendral::engine::present::original {

// Writes a design into the sheet as Calculate shows it: the results it reached (texts,
// colours, lists and hints), then a warning for each input read otherwise than typed
// (gbj::misreadWarning), its warnings in order, the stop's warning and focus, and
// the command states of a completed design. Throws the design's error last, after everything
// it reached is written.
void showFlight(sheet::Sheet& sheet, const gbj::FlightDesign& design, char decimalSeparator);

// Writes a section's bar list: the list emptied (text, items, hint " "), then its first
// arrangement as the list's text with its area in the hint and the hidden area, and the items.
//   the list of 555.42… with letter "d" -> text "d10@140", items {"d10@140", "d12@200"},
//   hidden provided area "561.00"
void showBarList(sheet::Sheet& sheet, Section section, const gbj::BarList& list,
                 std::string_view barLetter, char decimalSeparator);

// Writes the chosen arrangement's area into the section's list hint and hidden area:
//   565.49… at mid-span -> hint "   梯板跨中实配钢筋面积As= 565.49(mm^2/m)", hidden "565.49";
//   nullopt -> hint " ", hidden "".
void showPickedArea(sheet::Sheet& sheet, Section section, const std::optional<numeric::Ext>& area,
                    char decimalSeparator);

}  // namespace quendral::engine::present::original
