#include "cli/field_lines.h"

#include "cli/input_error.h"
#include "cli/line_reader.h"
#include "sheet/design_file.h"

namespace quendral::cli {

static_assert(kMaxSheetBytes == sheet::kMaxDesignFileBytes,
              "every design file the window opens is a sheet quendral-calc reads");

std::string onLine(std::size_t lineNumber, std::string_view message) {
    return "line " + std::to_string(lineNumber) + ": " + std::string(message);
}

FieldLines readFieldLines(std::istream& in) {
    FieldLines lines;
    std::string line;
    LineReader reader(in);
    std::size_t total = 0;
    while (reader.next(line)) {
        const std::size_t lineNumber = reader.lineNumber();
        total += line.size() + 1;
        if (total > kMaxSheetBytes + 1) throw InputError("the input is longer than 64 MiB");
        if (lineNumber == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        if (line.ends_with('\r')) line.pop_back();
        if (lineNumber == 1) {
            if (const auto format = sheet::designFileFormatOf(line)) {
                if (*format > sheet::kDesignFileFormat) {
                    throw InputError(onLine(
                        1, "a design file of format " + std::to_string(*format) +
                               "; this quendral-calc reads format " +
                               std::to_string(sheet::kDesignFileFormat) + " (upgrade Quendral)"));
                }
                lines.designFile = true;
            }
        }
        if (line.empty() || line.starts_with('#')) continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            throw InputError(onLine(lineNumber, "expected NAME=TEXT"));
        }
        lines.lines.push_back({line.substr(0, equals), line.substr(equals + 1), lineNumber});
    }
    if (in.bad()) throw InputError("cannot read the input");
    return lines;
}

}  // namespace quendral::cli
