#pragma once

#include <optional>
#include <span>
#include <string>

#include "cli/options.h"
#include "cli/sheet_input.h"
#include "engine/present/calculate.h"
#include "sheet/memory_sheet.h"

namespace quendral::cli {

// What one sheet came to: the sheet after the command with everything done to it, whether
// Calculate ran to its end, and the error box of the run, if any.
struct SheetRun {
    sheet::MemorySheet sheet;
    bool completed = false;
    // The text of the last error box (Calculate or a pick), full stop rule applied.
    std::optional<std::string> error;
    // The design of Calculate, as far as it went (none when nothing could be designed); after
    // a pick, with the chosen bars.
    std::optional<engine::FlightRecord> record;

    // Calculate completed and nothing raised an error.
    bool succeeded() const { return completed && !error; }
};

// A fresh sheet with the given texts in place of the start texts (no change handlers run;
// sheet::shownOnFreshSheet, as the window does for a design file: a GB 50010-2010 sheet
// without grades takes that basis's C30 and HRB400), then Calculate,
// then each pick in order: the list's text is set and its change handler
// runs. An error ends the step it happens in, as in the window; the picks still follow.
//   {} -> completed, mid-span required area "555.42", mid-span bars "d10@140"
//   {} with pick ComboBox5=d12@200 -> mid-span provided area "565.49"
SheetRun runSheet(const GivenSheet& given, std::span<const Pick> picks, char decimalSeparator);

}  // namespace quendral::cli
