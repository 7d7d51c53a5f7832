#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "cli/input_error.h"
#include "sheet/field_lines.h"

namespace quendral::cli {

// A message about one input line.
//   onLine(3, "malformed JSON") -> "line 3: malformed JSON"
std::string onLine(std::size_t lineNumber, std::string_view message);

// The command line's words for a problem of the NAME=TEXT scan:
//   {NoEquals, 4} -> "line 4: expected NAME=TEXT"   {TooLarge, 0} -> "the input is longer
//   than 64 MiB"
std::string problemMessage(const sheet::FieldLineProblem& problem);

// Whether the first line of the input is a design file's, "# Quendral design sheet N" of any
// format N (a byte-order mark before it skipped): such a file is read as the window reads it
// (sheet::readDesignFile), anything else by the command line's own rules for its mode.
//   isDesignFile("# Quendral design sheet 1\rEdit1=300") -> true
//   isDesignFile("Edit1=300\n") -> false
bool isDesignFile(std::string_view bytes);

// Calls take(line) for each NAME=TEXT line of a sheet file, a geometry file or a landing-beam
// file, in order, by the rules of sheet::FieldLineScan. Throws InputError with
// problemMessage() for a problem of the scan; what take throws goes through.
template <typename Take>
void forEachFieldLine(std::string_view bytes, Take&& take) {
    sheet::FieldLine line;
    try {
        sheet::FieldLineScan scan(bytes);
        while (scan.next(line)) take(line);
    } catch (const sheet::FieldLineProblem& problem) {
        throw InputError(problemMessage(problem));
    }
}

}  // namespace quendral::cli
