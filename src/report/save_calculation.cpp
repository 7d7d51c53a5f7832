#include "report/save_calculation.h"

#include "report/report.h"

namespace quendral::report {

bool isBookPath(const QString& path) {
    return path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
}

Saved saveCalculation(const QString& path, const sheet::SheetTexts& sheet,
                      const engine::FlightRecord* record, const BookBeam* beam,
                      const QLocale& locale, const QDateTime& when, char decimalSeparator) {
    if (isBookPath(path)) {
        saveBook(sheet, record, path, locale, when, decimalSeparator, beam);
        return Saved::Book;
    }
    saveReport(sheet, path, locale, when);
    return Saved::Report;
}

}  // namespace quendral::report
