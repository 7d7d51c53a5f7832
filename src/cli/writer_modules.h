#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/beam_run.h"
#include "cli/report_time.h"
#include "cli/run.h"
#include "sheet/project_fields.h"
#include "sheet/sheet.h"

// quendral-calc's side of its writer modules (writer_module.h): where they are looked for,
// and the report and the book written through them.

namespace quendral::cli {

// The modules' file names.
inline constexpr std::string_view kReportModuleName = "quendral-calc-report.so";
inline constexpr std::string_view kBookModuleName = "quendral-calc-book.so";

// Where quendral-calc looks for the module `name`, in this order: beside the program (the
// build tree), then where an installation puts it, `fromPrograms` (the modules' folder
// relative to the programs' folder, fixed when the build is configured) from the program's
// folder. Both lexically normal.
//   "/usr/bin/quendral-calc", "../lib/quendral", "quendral-calc-book.so"
//     -> {"/usr/bin/quendral-calc-book.so", "/usr/lib/quendral/quendral-calc-book.so"}
std::vector<std::filesystem::path> moduleCandidates(const std::filesystem::path& program,
                                                    const std::filesystem::path& fromPrograms,
                                                    std::string_view name);

// writeReport (report_output.h) and writeBook (book_output.h) through their modules: the
// first of moduleCandidates of the running program that exists is loaded and stays loaded
// (the Qt libraries it brings are not made to be unloaded). Each throws UserError naming its
// file and the cause when the module is missing, cannot be loaded or is of other sources than
// the program:
//   "无法生成计算书“TB-1.pdf”：找不到计算书模块“/usr/bin/quendral-calc-book.so”或
//    “/usr/lib/quendral/quendral-calc-book.so”"
//   "无法生成计算报告“TB-1.txt”：无法载入计算报告模块“…/quendral-calc-report.so”：
//    invalid ELF header"
//   "无法生成计算书“TB-1.pdf”：计算书模块“…”与本程序版本不符（模块 0.1.0-…，程序 0.1.0-…）"
// and as writeReport and writeBook do when the file cannot be written; std::runtime_error
// with the message of any other failure inside the module (standard output failed).
void writeReportWithModule(const sheet::SheetTexts& sheet, const std::string& path,
                           const std::optional<ReportTime>& at, char decimalSeparator);
void writeBookWithModule(const SheetRun& run, const std::string& path,
                         const std::optional<ReportTime>& at, char decimalSeparator,
                         const BeamRun* beam, const sheet::ProjectTexts& project);

}  // namespace quendral::cli
