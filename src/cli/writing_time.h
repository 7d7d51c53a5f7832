#pragma once

#include <QDateTime>
#include <optional>

#include "cli/report_time.h"

namespace quendral::cli {

// The date and time of writing of the report and the book: `at` as given, whatever the time
// zone (kept as UTC so that no local clock change can move or invalidate it), or the current
// local time.
QDateTime writingTime(const std::optional<ReportTime>& at);

}  // namespace quendral::cli
