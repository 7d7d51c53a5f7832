#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <string>
#include <string_view>

#include "sheet/sheet_texts.h"

namespace quendral::report {

// The 18 lines of the calculation report from the sheet's texts as they stand, each line
// followed by CR LF, in UTF-8. writtenAt is the date and time piece of line 18.
// Field texts go in unchanged: an empty field contributes nothing, a blank stays a blank.
//   line 2 with slab mark "TB-1" -> "一、 输入数据(TB-1) :\r\n"
// A sheet whose DesignCode is "GB 50010-2010" names its basis after the materials' line,
//   "     设计规范 :GB 50010-2010"
// and has three lines more before the closing line of the date, which stays last, the
// verdicts being the colours Calculate gave CrackWidth and Deflection (red: 不满足; no verdict
// without a number):
//   "分布筋 C6@150"
//   "裂缝宽度 w=0.085 mm (限值 0.3 mm) 满足"
//   "挠度 f=15.04 mm (限值 16.00 mm) 满足"
// The report of the codes in force is the same in every locale: a number written with the
// locale's decimalSeparator (an input, a result, a provided area) is written with "."; its
// plaster weight is per square metre, "kN/m^2". The original basis's report keeps the texts as
// they stand.
//   GB 50010-2010, ',': "     抹灰自重 :0,4kN/m^2 …" -> "     抹灰自重 :0.4kN/m^2 …"
std::string reportText(const sheet::SheetTexts& sheet, std::string_view writtenAt,
                       char decimalSeparator = '.');

// The name the Save dialog proposes: the slab mark as it stands followed by ".txt".
//   "TB-1" -> "TB-1.txt";  "" -> ".txt"
QString proposedFileName(const sheet::SheetTexts& sheet);

// The date and time of writing: the locale's short date, then (unless it is exactly
// midnight) a blank and the locale's long time.
//   2001-05-08 14:05:30 in a locale with short date "yyyy-M-d" and time "H:mm:ss"
//     -> "2001-5-8 14:05:30"
std::string writtenAt(const QDateTime& when, const QLocale& locale);

// The same with the short date and long time patterns given (Qt pattern syntax); the
// locale supplies the names of months and the morning and afternoon designators.
//   Date: the pattern as it stands; an empty pattern gives month/day/two-digit year without
//   leading zeros: "5/8/01".
//   Time: hour, minutes and seconds only (zones and milliseconds are dropped). The hour has
//   a leading zero only for "HH"/"hh"; minutes and seconds always have two digits. The
//   separator is the pattern's text between hour and minutes, or ":" when that is empty or
//   holds letters or digits ("H.mm.ss t" -> "14.05.30", "H時mm分ss秒" -> "14:05:30"). A 12-hour
//   clock
//   ("h" with a designator "AP"/"ap"/"a"/"B") puts the locale's designator before or after
//   the time as the pattern does, with one blank: "h:mm:ss AP t" -> "2:05:30 PM".
//   Midnight (00:00:00, milliseconds ignored) gives the date alone.
std::string writtenAt(const QDateTime& when, const QLocale& locale, const QString& shortDatePattern,
                      const QString& longTimePattern);

// The time as the book prints it, and the report of the codes in force, in Chinese form, to
// the minute, the same in every locale.
//   2026-12-12 10:00:59 -> "2026年12月12日 10:00"   2001-05-08 09:05 -> "2001年5月8日 09:05"
std::string bookTime(const QDateTime& when);

// The report's bytes: GBK for every character GBK holds (GB18030 for the rest), so no
// character of a field is lost. Invalid UTF-8 becomes U+FFFD.
//   "梯板" -> CC DD B0 E5;  "€" -> 80 (GBK);  U+20000 -> 95 32 82 36 (GB18030)
std::string encodeReport(std::string_view utf8);

// The whole Save: text, encoding and file, the file replaced as files::replaceFile does. Its
// failures on the original basis are the original program's texts ("File access denied",
// "Invalid filename", …); on GB 50010-2010 they name the file and the cause in Chinese
// ("无法写入文件“/d/TB-1.txt”：没有写入权限"). The window passes the current local time. The
// date line is the locale's (writtenAt) on the original basis, the book's Chinese form
// (bookTime) on the codes in force, whose numbers are written with "." (reportText with the
// locale's separator).
void saveReport(const sheet::SheetTexts& sheet, const QString& path, const QLocale& locale,
                const QDateTime& when, char decimalSeparator);

// The report as saveReport writes it, before its encoding.
std::string savedReportText(const sheet::SheetTexts& sheet, const QLocale& locale,
                            const QDateTime& when, char decimalSeparator);

}  // namespace quendral::report
