#pragma once

#include <optional>
#include <string>

#include "cli/report_time.h"
#include "sheet/sheet.h"

namespace quendral::cli {

// Writes the calculation report of `sheet` to `path` (a file name as the command line gives
// it, in UTF-8) with the date and time of writing in the user's locale (LC_ALL, LC_TIME,
// LANG): `at` when given, else the current local time. `at` is written as given, whatever
// the time zone, so a report is reproducible even at an hour a clock change skips.
// When path is the regular file standard output goes to (/dev/stdout, or the file the output
// was sent to), the report follows the output in it instead of replacing it.
// A sheet of the codes in force is written with "." for decimalSeparator, its date in the
// book's Chinese form (report::savedReportText).
// Throws UserError as files::replaceFile does; an existing file is then left as it was;
// OutputError when it goes to standard output and that fails.
void writeReport(const sheet::SheetTexts& sheet, const std::string& path,
                 const std::optional<ReportTime>& at, char decimalSeparator);

}  // namespace quendral::cli
