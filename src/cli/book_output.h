#pragma once

#include <optional>
#include <string>

#include "cli/beam_run.h"
#include "cli/report_time.h"
#include "cli/run.h"
#include "sheet/project_fields.h"

namespace quendral::cli {

// Writes the calculation book (PDF) of the sheet run to `path` (a file name as the command
// line gives it, in UTF-8), its calculation time the report's time of writing (see
// writeReport), from the run's design, the landing beam's run when the input gives the beam's
// inputs, and the project (see report::bookContent). Fonts and the PDF writer need a GUI
// application: one on the offscreen platform lives for the writing when there is none. Throws
// UserError as files::replaceFile does; an existing file is then left as it was.
void writeBook(const SheetRun& run, const std::string& path, const std::optional<ReportTime>& at,
               char decimalSeparator, const BeamRun* beam, const sheet::ProjectTexts& project);

}  // namespace quendral::cli
