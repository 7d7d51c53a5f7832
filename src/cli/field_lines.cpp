#include "cli/field_lines.h"

#include "sheet/design_file.h"

namespace quendral::cli {

std::string onLine(std::size_t lineNumber, std::string_view message) {
    return "line " + std::to_string(lineNumber) + ": " + std::string(message);
}

std::string problemMessage(const sheet::FieldLineProblem& problem) {
    switch (problem.fault) {
        case sheet::LineFault::TooLarge:
            return "the input is longer than 64 MiB";
        case sheet::LineFault::NoEquals:
            break;
    }
    return onLine(problem.lineNumber, "expected NAME=TEXT");
}

bool isDesignFile(std::string_view bytes) {
    return sheet::designFileFormatOf(sheet::firstLineOf(bytes)).has_value();
}

}  // namespace quendral::cli
