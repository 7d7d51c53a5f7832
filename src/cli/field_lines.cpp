#include "cli/field_lines.h"

#include "cli/input_error.h"
#include "cli/line_reader.h"

namespace quendral::cli {

std::string onLine(std::size_t lineNumber, std::string_view message) {
    return "line " + std::to_string(lineNumber) + ": " + std::string(message);
}

std::vector<FieldLine> readFieldLines(std::istream& in) {
    std::vector<FieldLine> lines;
    std::string line;
    LineReader reader(in);
    std::size_t total = 0;
    while (reader.next(line)) {
        const std::size_t lineNumber = reader.lineNumber();
        total += line.size() + 1;
        if (total > kMaxSheetBytes + 1) throw InputError("the input is longer than 64 MiB");
        if (lineNumber == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty() || line.starts_with('#')) continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            throw InputError(onLine(lineNumber, "expected NAME=TEXT"));
        }
        lines.push_back({line.substr(0, equals), line.substr(equals + 1), lineNumber});
    }
    if (in.bad()) throw InputError("cannot read the input");
    return lines;
}

}  // namespace quendral::cli
