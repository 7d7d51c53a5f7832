#include "cli/writing_time.h"

#include <QTimeZone>

namespace quendral::cli {

QDateTime writingTime(const std::optional<ReportTime>& at) {
    // A given time is kept as UTC so that no local clock change can move or invalidate it:
    // only its date and its time of day reach the report.
    return at ? QDateTime(QDate(at->year, at->month, at->day),
                          QTime(at->hour, at->minute, at->second), QTimeZone::utc())
              : QDateTime::currentDateTime();
}

}  // namespace quendral::cli
