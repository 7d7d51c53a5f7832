#pragma once

#include <optional>
#include <variant>

#include "engine/flight/design.h"
#include "engine/gbj10_89/flight_design.h"
#include "sheet/sheet.h"

namespace quendral::engine {

// One Calculate of the flight, on the basis its sheet named: the record every output of the
// design formats (the sheet's results, the command line's values, the calculation book).
using FlightRecord = std::variant<gbj::FlightDesign, flight::FlightDesign>;

enum class Outcome {
    Completed,  // ran to its end: Calculate disabled, Save and the landing beam enabled
    Stopped,    // ended after a warning (over-reinforcement, bad grade, no effective depth)
};

// Reads the sheet's inputs once and designs the flight on the basis its DesignCode names
// (see designBasis); nothing is written. Throws UserError for a DesignCode that names no basis
// and for an input number beyond the range of its arithmetic, before anything is designed.
FlightRecord designFlight(const sheet::SheetTexts& sheet, char decimalSeparator);

// Writes a record into the sheet (present::original::showFlight, present::showFlight) and tells how
// it ended; throws the record's error after everything it reached is written.
Outcome showFlight(sheet::Sheet& sheet, const FlightRecord& record, char decimalSeparator);

// The Calculate command: designFlight, then showFlight. `record` receives the design (it is
// empty when nothing could be designed), also when showing it ends in its error.
// On the original basis every quantity is a 48-bit real stored the moment it is read or
// computed, and the fields of the other basis are neither read nor written.
//   default sheet -> design load "10.79", landing-beam load "17.26",
//                    mid-span: moment "11.05", area "555.42", bars "d10@140",
//                    support: moment "0.00", area "#150.00", bars "d6@190"
Outcome calculate(sheet::Sheet& sheet, char decimalSeparator, std::optional<FlightRecord>& record);
Outcome calculate(sheet::Sheet& sheet, char decimalSeparator);

}  // namespace quendral::engine
