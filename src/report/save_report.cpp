#include "files/replace_file.h"
#include "report/report.h"
#include "sheet/fields.h"

namespace quendral::report {

void saveReport(const sheet::SheetTexts& sheet, const QString& path, const QLocale& locale,
                const QDateTime& when) {
    // The original program's report keeps its own texts of a failed save.
    const bool original = sheet::designBasisOf(sheet.text(sheet::Field::DesignCode)) !=
                          sheet::DesignBasis::Gb50010_2010;
    files::replaceFile(path, encodeReport(reportText(sheet, writtenAt(when, locale))),
                       original ? files::FailureText::Original : files::FailureText::Chinese);
}

}  // namespace quendral::report
