#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include "engine/present/calculate.h"
#include "report/book.h"
#include "sheet/sheet_texts.h"

namespace quendral::report {

// Whether a file name is that of a calculation book: it ends in ".pdf", in any case.
//   "TB-1.pdf" -> true   "TB-1.PDF" -> true   "TB-1.txt" -> false
bool isBookPath(const QString& path);

// What Save wrote.
enum class Saved { Report, Book };

// The Save command's one decision: a book name (isBookPath) gets the calculation book of the
// sheet, its design's record, the landing beam and the project (saveBook), any other name the
// text report of the sheet's texts (saveReport, its time in the locale's form). Throws
// UserError as they do; the old file then stays.
Saved saveCalculation(const QString& path, const BookSource& book, const QLocale& locale);

}  // namespace quendral::report
