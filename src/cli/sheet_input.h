#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/design_file.h"
#include "sheet/fields.h"
#include "sheet/given_texts.h"
#include "sheet/project_fields.h"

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

// Throws InputError naming the line for a landing-beam load shape other than "0", "1", "2".
void checkLoadShape(std::string_view text, std::size_t lineNumber);

// What an input file gives the sheet (and the landing-beam window).
struct SheetFile {
    GivenSheet sheet;
    std::vector<sheet::GivenBeamText> beam;
    // The design's project and sign-off, which only the calculation book prints.
    sheet::ProjectTexts project;
    // A design file's lines that are no inputs, which the window passes over with a warning
    // (sheet::unknownNamesMessage); none for a sheet file, which refuses them.
    sheet::UnknownNames unknown;
};

// Reads an input file of the sheet by its kind.
// - A design file (isDesignFile) is read as the window opens it: sheet::readDesignFile, with
//   its refusals in its own words (UserError); the sheet takes every input as the window
//   shows it once the file is opened (sheet::textsOnOpening under `decimalSeparator`), and the
//   beam the file's texts.
//     "# Quendral design sheet 1\rCrackLimit=0.2\rEdit99=1\r", ','
//       -> every input, CrackLimit "0,2"; unknown {{3, "Edit99"}}
// - Anything else is a sheet file: one NAME=TEXT a line by the rules of sheet::FieldLineScan,
//   NAME an input of the sheet, one of the landing-beam window's inputs named as in a
//   design file (ptljs.Edit1 .. ptljs.radPTHZLX), whose texts go to `beam`, or one of the
//   project's (ProjectName .. Approver), whose texts go to `project`. A field given twice takes
//   its last text; texts are taken as they stand, in the locale's own numbers.
//     "Edit5=3600\n# note\nComboBox3= 1/10\r\n" -> {{Span, "3600"}, {MidSpanCoefficient, " 1/10"}}
//     "ptljs.Edit1=250\nEdit3=130\n" -> sheet {{SlabThickness, "130"}}, beam {{Width, "250"}}
//     "Designer=张工\n" -> project {Designer "张工"}
//   Throws InputError naming the line for a line without "=", for a name inputField rejects
//   (ptljs. and a name that is no input of the landing-beam window included), for a text
//   checkGivenText rejects and for a ptljs.radPTHZLX other than "0", "1" or "2".
SheetFile readSheetFile(std::string_view bytes, char decimalSeparator);

// One line of a batch: a JSON object whose members are input fields with string values.
//   R"({"Edit3": "64", "ComboBox1": "C25"})" -> {{SlabThickness, "64"}, {ConcreteGrade, "C25"}}
// Throws InputError naming the line for malformed JSON, anything but an object of strings,
// and a name inputField rejects.
GivenSheet parseJsonSheet(std::string_view line, std::size_t lineNumber);

}  // namespace quendral::cli
