#pragma once

#include <optional>
#include <string>

#include "cli/beam_run.h"
#include "cli/report_output.h"
#include "cli/run.h"

namespace quendral::cli {

// Writes the calculation book (PDF) of the sheet run to `path` (a file name as the command
// line gives it, in UTF-8), its date and time of writing as the report's (see writeReport),
// from the run's design and, when given, the landing beam's run (see report::bookContent). Fonts
// and the PDF writer need a GUI application: one on the offscreen platform lives for the writing
// when there is none. Throws UserError as files::replaceFile does; an existing file is then left
// as it was.
void writeBook(const SheetRun& run, const std::string& path, const std::optional<ReportTime>& at,
               char decimalSeparator, const BeamRun* beam = nullptr);

}  // namespace quendral::cli
