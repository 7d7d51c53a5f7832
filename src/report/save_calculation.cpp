#include "report/save_calculation.h"

#include "report/report.h"

namespace quendral::report {

bool isBookPath(const QString& path) {
    return path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
}

Saved saveCalculation(const QString& path, const BookSource& book, const QLocale& locale) {
    if (isBookPath(path)) {
        saveBook(book, path);
        return Saved::Book;
    }
    saveReport(book.sheet, path, locale, book.when, book.decimalSeparator);
    return Saved::Report;
}

}  // namespace quendral::report
