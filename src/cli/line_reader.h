#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

#include "sheet/field_lines.h"

namespace quendral::cli {

// The most bytes the command line takes for one sheet: a whole sheet or geometry file, or one
// batch line, the bound of every NAME=TEXT input (sheet::kMaxFieldLinesBytes).
inline constexpr std::size_t kMaxSheetBytes = sheet::kMaxFieldLinesBytes;

// Reads an input line by line, as std::getline does, but never holds a line longer than
// kMaxSheetBytes. Reads what the input has ready, so a batch fed line by line is not held up.
class LineReader {
public:
    explicit LineReader(std::istream& in);

    // The next line without its '\n' (a CR before it stays); false at the end of the input.
    // A last line needs no '\n'. A failed read ends the input with the stream's bad bit set.
    // Throws InputError "line <n>: longer than 64 MiB" for a longer line.
    //   "a\nb" -> "a", "b", end;  "a\n\n" -> "a", "", end;  "" -> end
    bool next(std::string& line);

    // The number of the line last read, from 1; 0 before the first.
    std::size_t lineNumber() const { return lineNumber_; }

private:
    bool fill();

    std::istream& in_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::size_t lineNumber_ = 0;
};

}  // namespace quendral::cli
