#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "model/number.h"
#include "model/section.h"
#include "model/setting.h"
#include "sheet/sheet_texts.h"

namespace quendral::model {

// The flight of the codes in force as its design reads the main sheet.
struct FlightSheet {
    Number tread, riser, thickness, width, span;    // bs, hs, t, W, L (mm)
    Number railing;                                 // gr, kN/m
    Number finish, plaster, liveLoad;               // gf, gp, qk (kN/m²)
    Number quasiPermanent;                          // ψq
    Number cover;                                   // c, mm
    Number midSpanCoefficient, supportCoefficient;  // k1, k2 (the listed fractions exact)
    DesignSetting setting;                          // grades, class, γ0, crack width limit
};

// A numeric input of the flight: its field, its name in the user's words and the stop of a text
// that is no number, and where the sheet's reading holds it. Adding an input to the flight is a
// row here (with the field's row in the sheet's table and the rule that uses it).
struct FlightNumber {
    sheet::Field field;
    std::string_view name;     // "梯板厚度"
    std::string_view badText;  // "梯板厚度输入有错"
    Number& (*of)(FlightSheet&);
};

// Every numeric input of the flight, in the window's Tab order: bs, hs, t, W, L, gr, gf, gp, qk,
// ψq, c, γ0, k1, k2, w_lim. A design checks them in this order.
std::span<const FlightNumber> flightNumbers();

// The row of a field; nullptr for a field that is no numeric input of the flight.
//   flightNumber(Field::SlabThickness)->name -> "梯板厚度"   flightNumber(Field::SlabMark) ->
//   nullptr
const FlightNumber* flightNumber(sheet::Field field);

// The input of a row in a reading.
Number& numberIn(FlightSheet& sheet, const FlightNumber& row);
const Number& numberIn(const FlightSheet& sheet, const FlightNumber& row);

// A moment coefficient: the list texts as exact fractions ("1/12" -> 1/12, "1/10", "1/8", and at
// the support "1/24"), any other text a number by inputNumber; nullopt for a text that is
// neither.
//   coefficientOf("1/12", MidSpan, '.') -> 0.0833…   coefficientOf("0,09", MidSpan, ',') -> 0.09
//   coefficientOf("1/24", MidSpan, '.') -> nullopt (not in the mid-span's list, no number)
std::optional<double> coefficientOf(std::string_view text, Section section, char decimalSeparator);

// The main sheet read: every numeric input by the rule of the codes in force, the moment
// coefficients by coefficientOf, the setting by designSettingOf. Never throws.
FlightSheet readFlightSheet(const sheet::SheetTexts& sheet, char decimalSeparator);

// The start sheet of the codes in force so read: 300, 150, 120, 1600, 3200, 0.1, 1.0, 0.4,
// 3.5, 0.3, 15, 1.0, 1/10, 0, 0.3.
const FlightSheet& startFlightSheet();

}  // namespace quendral::model
