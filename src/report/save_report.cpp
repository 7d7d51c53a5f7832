#include "files/replace_file.h"
#include "report/report.h"
#include "sheet/fields.h"

namespace quendral::report {

std::string savedReportText(const sheet::SheetTexts& sheet, const QLocale& locale,
                            const QDateTime& when, char decimalSeparator) {
    const bool currentCode = sheet::designBasisOf(sheet.text(sheet::Field::DesignCode)) ==
                             sheet::DesignBasis::Gb50010_2010;
    return reportText(sheet, currentCode ? bookTime(when) : writtenAt(when, locale),
                      decimalSeparator);
}

void saveReport(const sheet::SheetTexts& sheet, const QString& path, const QLocale& locale,
                const QDateTime& when, char decimalSeparator) {
    // The original program's report keeps its own texts of a failed save.
    const bool original = sheet::designBasisOf(sheet.text(sheet::Field::DesignCode)) !=
                          sheet::DesignBasis::Gb50010_2010;
    files::replaceFile(path, encodeReport(savedReportText(sheet, locale, when, decimalSeparator)),
                       original ? files::FailureText::Original : files::FailureText::Chinese);
}

}  // namespace quendral::report
