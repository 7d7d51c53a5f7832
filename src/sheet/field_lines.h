#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace quendral::sheet {

// The one reading of NAME=TEXT lines, for the window's design files and for every file of
// quendral-calc (sheet files, design files, the geometry dialog's and the landing-beam window's
// fields). Each reader words its own messages from what the scan reports: the kind of problem
// and the line.
//
// The rules:
// - A line ends at LF, at CR LF or at a CR alone, so a file from any system reads the same
//   and no text holds a CR. The last line needs no line end.
// - A UTF-8 byte-order mark before the first line is skipped.
// - Empty lines and lines starting with "#" are passed over (the first line of a design file,
//   its header, is one).
// - NAME is what comes before the first "=", TEXT everything after it, blanks and further "="
//   kept.
// Names are not checked here, and neither are the bytes (a design file's reader refuses NUL
// bytes and what is not UTF-8 itself).

// The most bytes an input of NAME=TEXT lines may have: far beyond any real sheet, while an
// endless input (/dev/zero, a runaway pipe) stops long before it takes all memory.
inline constexpr std::size_t kMaxFieldLinesBytes = std::size_t{64} << 20;

// What the scan finds wrong, at lineNumber (from 1; 0 for the input as a whole).
enum class LineFault {
    TooLarge,  // more than kMaxFieldLinesBytes
    NoEquals,  // a line that is neither empty, a comment nor NAME=TEXT
};

// Thrown by FieldLineScan; the reader catches it and says it in its own words. what() is a
// plain English fallback: "line 3: no '='".
class FieldLineProblem : public std::runtime_error {
public:
    FieldLineProblem(LineFault fault, std::size_t lineNumber);
    LineFault fault;
    std::size_t lineNumber;
};

// One NAME=TEXT line: views into the scanned bytes.
struct FieldLine {
    std::string_view name;
    std::string_view text;
    std::size_t lineNumber = 0;
};

// The first line of the bytes without its line end and a byte-order mark before it, whatever
// their size.
//   firstLineOf("\xEF\xBB\xBF# Quendral design sheet 1\r\nEdit1=300") -> "# Quendral design sheet
//   1"
std::string_view firstLineOf(std::string_view bytes);

// Walks the lines of `bytes`, which must outlive the scan; holds nothing but its place.
//   FieldLineScan scan("\xEF\xBB\xBF# Quendral design sheet 1\rEdit5=3600\r\n\nTBBH= TB=2\n")
//     scan.firstLine() -> "# Quendral design sheet 1"
//     scan.next() -> {"Edit5", "3600", 2}, then {"TBBH", " TB=2", 4}, then nothing
//   "Edit1=300\r\r\n" -> {"Edit1", "300", 1}, then nothing (line 2 is empty)
//   "Edit1 300\n" -> next() throws FieldLineProblem {NoEquals, 1}
// Throws FieldLineProblem {TooLarge, 0} for more than kMaxFieldLinesBytes.
class FieldLineScan {
public:
    explicit FieldLineScan(std::string_view bytes);

    // firstLineOf(bytes); "" for no bytes.
    std::string_view firstLine() const { return firstLine_; }

    // The next NAME=TEXT line into `line`; false at the end.
    bool next(FieldLine& line);

private:
    // The line from at_ without its end; moves at_ past the end.
    std::string_view nextLine();

    std::string_view bytes_;  // without a byte-order mark
    std::string_view firstLine_;
    std::size_t at_ = 0;
    std::size_t lineNumber_ = 0;
};

}  // namespace quendral::sheet
