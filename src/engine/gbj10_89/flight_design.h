#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/common/read.h"
#include "engine/common/warnings.h"
#include "engine/gbj10_89/loads.h"
#include "engine/gbj10_89/materials.h"
#include "engine/gbj10_89/misread.h"
#include "engine/gbj10_89/section_design.h"
#include "model/section.h"
#include "numeric/error.h"
#include "numeric/extended.h"
#include "sheet/sheet.h"

// The flight designed on the original basis: one Calculate as a record of every quantity it
// reached, each a 48-bit stored value exactly as the design computed it.
namespace quendral::engine::gbj {

// The texts of the sheet that the design reads, as values: the ten numbers by the lenient
// scan, the grades and the coefficients by their strict parses (an error waits in its Read
// until the design gets there).
struct FlightInputs {
    Inputs numbers;
    std::vector<Misread> misread;      // those of the ten read otherwise than typed
    Read<std::int32_t> concreteGrade;  // the grade number of the concrete text
    Read<std::int32_t> steelGrade;
    Read<numeric::Ext> midSpanCoefficient;  // k1
    Read<numeric::Ext> supportCoefficient;  // k2
};

// Reads the inputs of the sheet. Throws UserError "Floating point overflow" for a number of
// 2^127 or more in magnitude, before anything is designed.
FlightInputs readFlightInputs(const sheet::SheetTexts& sheet, char decimalSeparator);

// Every quantity of one Calculate, each set once the design reached it. A stop or an error
// leaves the later ones unset.
struct FlightDesign {
    Inputs inputs;                     // the ten numbers as read
    std::vector<Misread> misread;      // those read otherwise than typed, in the sheet's order
    std::optional<DesignLoads> loads;  // with the dead load's parts, the slope and its cosine
    std::optional<numeric::Ext> concreteStrength;  // fcm, N/mm²
    std::optional<SteelGrade> steel;
    std::optional<numeric::Ext> effectiveDepth;  // h0 = t − c − a, mm
    std::optional<numeric::Ext> midSpanCoefficient, supportCoefficient;
    // Both moments, once both are known.
    std::optional<numeric::Ext> midSpanMoment, supportMoment;
    std::optional<numeric::Ext> minimumArea;  // As,min = 1.5·h0, mm² per metre
    std::optional<SectionDesign> midSpan, support;

    std::vector<std::string_view> warnings;  // shown in order; the design went on
    std::optional<StopWarning> stop;         // the warning the design stopped on
    std::optional<UserError> error;          // the error it was abandoned with
    bool completed = false;

    const std::optional<SectionDesign>& section(Section s) const {
        return s == Section::MidSpan ? midSpan : support;
    }
    std::optional<SectionDesign>& section(Section s) {
        return s == Section::MidSpan ? midSpan : support;
    }
};

// Calculate on the values: loads, materials, moments, both sections and their bar lists.
// Never throws: an arithmetic fault or a rejected text ends the design with `error` set,
// a warning that stops it with `stop`.
//   default sheet -> design load 10.786579…, landing-beam load 17.258526…, mid-span moment
//                    11.045457…, area 555.42115…, first bars d10@140 (561.00 mm²);
//                    support moment 0, area As,min = 150, first bars d6@190
FlightDesign designFlight(const FlightInputs& inputs);
// The same into a fresh record, which Calculate keeps without copying it.
void designFlight(const FlightInputs& inputs, FlightDesign& design);

// The provided area of an arrangement text as the list's change handler reads it; nullopt
// for a text that gives no area (the hint and the hidden area are then blanked).
// A text of 6 or 7 GBK bytes (d6@190, d10@140) has its diameter at byte 2 (2..3) and its
// spacing at bytes 4..6 (5..7); letter and "@" are not examined. Throws UserError for such a
// piece the strict number parse rejects and for a zero spacing.
// Any other length is read as one character, digits, one character, digits:
//   "Φ10@150" -> 523.60…;  "d10@" -> nullopt;  zero pieces or an area out of range -> nullopt
//   "d12@200" -> 565.49…
std::optional<numeric::Ext> pickedArea(std::string_view text, char decimalSeparator);

}  // namespace quendral::engine::gbj
