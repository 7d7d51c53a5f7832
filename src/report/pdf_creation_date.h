#pragma once

#include <QByteArray>
#include <QDateTime>
#include <string>

// The creation date of the calculation book's PDF: the calculation time, not the clock's.
namespace quendral::report {

// `when` as a PDF date: its date and time of day as the book's "计算时间" line shows them, then
// its offset from UTC: that of the local time (the window's time of writing, the command line
// without --at), "Z" where the local zone is UTC itself. A time that is not local time and
// has no offset from UTC is the command line's --at, a date and time given without a zone
// (kept in UTC, see cli::writingTime), and is written without one.
//   2001-05-08 14:05:30 in UTC                 -> "D:20010508140530"
//   2001-05-08 14:05:30 at UTC+08:00           -> "D:20010508140530+08'00'"
//   2001-05-08 14:05:30 at UTC−03:30           -> "D:20010508140530-03'30'"
//   2001-05-08 14:05:30 local time, zone UTC   -> "D:20010508140530Z"
std::string pdfDate(const QDateTime& when);

// The bytes of a PDF as QPdfWriter writes them, its document information's /CreationDate (the
// clock's time of writing, Qt offers no way to set it) replaced by pdfDate(when). The string
// changes length (Qt writes the clock's own offset, "Z" or "+08'00'", so its length follows the
// zone and the season), and everything after it moves: the offsets in the cross-reference table
// that lie beyond it and the table's own offset after "startxref" are moved with it, so a
// reader still finds every object where the table says. Bytes of any other layout (no such
// date string, the table not where startxref says or not one section of 20-byte entries) are
// returned as they are.
QByteArray withCreationDate(QByteArray pdf, const QDateTime& when);

}  // namespace quendral::report
