#include "files/replace_file.h"
#include "report/report.h"

namespace quendral::report {

void saveReport(const sheet::SheetTexts& sheet, const QString& path, const QLocale& locale,
                const QDateTime& when) {
    files::replaceFile(path, encodeReport(reportText(sheet, writtenAt(when, locale))));
}

}  // namespace quendral::report
