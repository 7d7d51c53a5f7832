#include "files/replace_file.h"
#include "report/book.h"
#include "report/report.h"

namespace quendral::report {

void saveBook(const sheet::SheetTexts& sheet, const engine::FlightRecord* record,
              const QString& path, const QLocale& locale, const QDateTime& when,
              char decimalSeparator, const BookBeam* beam) {
    const QByteArray pdf =
        bookPdf(bookContent(sheet, record, writtenAt(when, locale), decimalSeparator, beam), when);
    // The program's one way to a file: a temporary beside it that replaces it only when whole.
    files::replaceFile(path,
                       std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

}  // namespace quendral::report
