#pragma once

#include <optional>
#include <string>
#include <vector>

#include "numeric/extended.h"
#include "sheet/sheet.h"

// The original basis reads its ten numeric inputs with the lenient scan, which never fails: a
// text it cannot read whole still gives a number, the digits it met run together ("1.0 " is
// 10, "3.5a" is 35, "3200.5 " is 32005). The design keeps those numbers; the sheet shows the
// user each input so read, so that no tenfold load goes unseen.
namespace quendral::engine::gbj {

// An input read otherwise than written: its field, its text and the number it was read as.
struct Misread {
    sheet::Field field;
    std::string text;
    long double value;
};

// Whether the field is one of the ten numeric inputs the lenient scan reads.
bool isScannedInput(sheet::Field field);

// The input as the scan reads it, when that is otherwise than written; nullopt for a text
// read whole.   ("1.0 ") -> {FinishWeight, "1.0 ", 10}   ("1.0") -> nullopt
std::optional<Misread> misreadOf(const sheet::SheetTexts& sheet, sheet::Field field);

// The ten inputs' misreads, in the sheet's order.
std::vector<Misread> misreadsOf(const sheet::SheetTexts& sheet);

// The warning that names the input, the number read and the text typed, with the field's
// caption and unit:  {FinishWeight, "1.0 ", 10} -> "面层自重(kN/m^2)按 10 读入，输入为“1.0 ”"
//   {TreadWidth, "3OO", 3} -> "踏步宽度(mm)按 3 读入，输入为“3OO”"
std::string misreadWarning(const Misread& misread);

// The field marked as the scan reads it: a misread input in the warning colour with the
// warning after its hint (the status line shows it over the field); one read whole as the
// table has it.
void markReading(sheet::Sheet& sheet, sheet::Field field);

// Every scanned input back to its table's colour and hint (the codes in force read them
// strictly).
void unmarkReadings(sheet::Sheet& sheet);

}  // namespace quendral::engine::gbj
