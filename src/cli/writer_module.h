#pragma once

#include <optional>
#include <string>

#include "cli/beam_run.h"
#include "cli/report_time.h"
#include "cli/run.h"
#include "sheet/project_fields.h"
#include "sheet/sheet.h"

// The calculation report and the calculation book are written by modules of their own,
// quendral-calc-report.so and quendral-calc-book.so, which quendral-calc loads only for
// --report and --book (writer_modules.h): the report needs Qt Core and ICU, the book Qt's
// fonts and painting as well, and loading those libraries costs a run without them more than
// all its calculation.
//
// Each module is entered through unmangled functions. The order it is given holds the
// program's own objects, so a module and the program must come from the same sources: the
// module's stamp (kStampSymbol) must equal the program's (kBuildStamp) before an order is
// handed over. The stamp's entry keeps its name and form in every version.

namespace quendral::cli {

// What the report is written from: the arguments of writeReport (report_output.h).
struct ReportOrder {
    const sheet::SheetTexts* sheet = nullptr;
    const std::string* path = nullptr;
    const std::optional<ReportTime>* at = nullptr;
    char decimalSeparator = '.';
    // Where the module puts the message of a report it could not write.
    std::string* message = nullptr;
};

// What the book is written from: the arguments of writeBook (book_output.h).
struct BookOrder {
    const SheetRun* run = nullptr;
    const std::string* path = nullptr;
    const std::optional<ReportTime>* at = nullptr;
    char decimalSeparator = '.';
    const BeamRun* beam = nullptr;  // nullptr: the input gives no landing beam
    const sheet::ProjectTexts* project = nullptr;
    // Where the module puts the message of a book it could not write.
    std::string* message = nullptr;
};

// How a module's writing ended.
enum class WriterOutcome : int {
    Written = 0,
    Refused = 1,  // a UserError: the file could not be written; the message says why
    Failed = 2,   // any other exception (standard output failed, no memory): its what()
};

// The identity of the sources of this build: the version and a hash of every header an order
// reaches (generated at build time into build_stamp.cpp), "0.1.0-3f9c0d2e7a41b655".
extern const char* const kBuildStamp;

// The modules' entry points, as dlsym finds them: the stamp in both, and each module's writer.
inline constexpr const char* kStampSymbol = "quendral_calc_module_stamp";
inline constexpr const char* kReportWriterSymbol = "quendral_calc_write_report";
inline constexpr const char* kBookWriterSymbol = "quendral_calc_write_book";
using StampFunction = const char* (*)();
using ReportWriterFunction = int (*)(const ReportOrder*);
using BookWriterFunction = int (*)(const BookOrder*);

}  // namespace quendral::cli
