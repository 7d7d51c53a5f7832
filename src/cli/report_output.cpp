#include "cli/report_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QLocale>

#include "cli/standard_output.h"
#include "cli/writing_time.h"
#include "report/report.h"

namespace quendral::cli {

namespace {

// Whether path names the regular file that standard output goes to (/dev/stdout, or the
// very file the output was sent to).
bool isStandardOutput(const std::string& path) {
    struct stat file {};
    struct stat output {};
    return ::stat(path.c_str(), &file) == 0 && ::fstat(STDOUT_FILENO, &output) == 0 &&
           S_ISREG(file.st_mode) && file.st_dev == output.st_dev && file.st_ino == output.st_ino;
}

}  // namespace

void writeReport(const sheet::SheetTexts& sheet, const std::string& path,
                 const std::optional<ReportTime>& at, char decimalSeparator) {
    const QDateTime when = writingTime(at);
    if (isStandardOutput(path)) {
        // Replacing the file would throw away the results already printed into it.
        writeOutput(report::encodeReport(
            report::savedReportText(sheet, QLocale::system(), when, decimalSeparator)));
        return;
    }
    report::saveReport(sheet, QFile::decodeName(QByteArray::fromStdString(path)), QLocale::system(),
                       when, decimalSeparator);
}

}  // namespace quendral::cli
