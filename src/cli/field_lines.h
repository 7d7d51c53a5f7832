#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace quendral::cli {

// One NAME=TEXT line of an input file, with its line number for messages.
struct FieldLine {
    std::string name;
    std::string text;
    std::size_t lineNumber = 0;
};

// The lines of an input file, and whether it is a design file: one whose first line is the
// header "# Quendral design sheet 1" (sheet/design_file.h), where a landing-beam field's
// NAME is "ptljs." and its component name.
struct FieldLines {
    std::vector<FieldLine> lines;
    bool designFile = false;
};

// The NAME=TEXT lines of a design sheet, a design file, the geometry dialog or the
// landing-beam window: TEXT is everything after the first "=" (a trailing CR dropped, blanks
// kept); empty lines and lines starting with "#" are ignored; a UTF-8 byte-order mark before
// the first line is skipped. Names are not checked here.
//   "Edit5=3600\n# note\n\nComboBox3= 1/10\r\n"
//     -> {{"Edit5", "3600", 1}, {"ComboBox3", " 1/10", 4}}, not a design file
//   "# Quendral design sheet 1\nEdit5=3600\n" -> {{"Edit5", "3600", 2}}, a design file
// Throws InputError "line <n>: expected NAME=TEXT" for a line without "=",
// "line 1: a design file of format <n>; this quendral-calc reads format 1 (upgrade Quendral)"
// for a design file of a newer format, "the input is longer than 64 MiB" (see
// kMaxSheetBytes), and "cannot read the input" when the stream fails.
FieldLines readFieldLines(std::istream& in);

// A message about one input line.
//   onLine(3, "malformed JSON") -> "line 3: malformed JSON"
std::string onLine(std::size_t lineNumber, std::string_view message);

}  // namespace quendral::cli
