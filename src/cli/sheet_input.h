#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/fields.h"
#include "sheet/given_texts.h"

namespace quendral::cli {

// The input texts of a sheet as given on the command line's input.
using GivenText = sheet::GivenText;
using GivenSheet = std::vector<GivenText>;

// The input field named `name`: Edit1 .. Edit10, TBBH, ComboBox1 .. ComboBox4.
// Throws InputError "line <n>: ..." for a result field or an unknown name.
sheet::Field inputField(std::string_view name, std::size_t lineNumber);

// Throws InputError naming the line for a text the field never takes: a DesignCode other
// than "GBJ 10-89" and "GB 50010-2010".
void checkGivenText(sheet::Field field, std::string_view text, std::size_t lineNumber);

// A sheet file: one NAME=TEXT a line, TEXT everything after the first "=" (a trailing CR
// dropped, blanks kept); empty lines and lines starting with "#" ignored; a UTF-8 byte-order
// mark before the first line is skipped. A design file is one too: the landing-beam window's
// inputs in it (ptljs.Edit1 .. ptljs.Edit6, ptljs.TBBH, ptljs.radPTHZLX) are passed over,
// in any sheet file.
//   "Edit5=3600\n# note\nComboBox3= 1/10\r\n" -> {{Span, "3600"}, {MidSpanCoefficient, " 1/10"}}
//   "ptljs.Edit1=250\nEdit3=130\n" -> {{SlabThickness, "130"}}
// Throws InputError naming the line for a line without "=", for a name inputField rejects
// (ptljs. and a name that is no input of the landing-beam window included), for a text
// checkGivenText rejects and for a design file of a newer format.
GivenSheet readSheetFile(std::istream& in);

// A sheet file with the landing-beam window's inputs it gives (its ptljs. lines, by the same
// rules, in the file's order; their texts are not checked here).
//   "ptljs.Edit1=250\nEdit3=130\n" -> sheet {{SlabThickness, "130"}}, beam {{Width, "250"}}
struct SheetFile {
    GivenSheet sheet;
    std::vector<sheet::GivenBeamText> beam;
};
SheetFile readSheetFileWithBeam(std::istream& in);

// One line of a batch: a JSON object whose members are input fields with string values.
//   R"({"Edit3": "64", "ComboBox1": "C25"})" -> {{SlabThickness, "64"}, {ConcreteGrade, "C25"}}
// Throws InputError naming the line for malformed JSON, anything but an object of strings,
// and a name inputField rejects.
GivenSheet parseJsonSheet(std::string_view line, std::size_t lineNumber);

}  // namespace quendral::cli
