#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/calculate.h"
#include "engine/landing_beam/design.h"
#include "report/flight_sketch.h"
#include "sheet/beam_texts.h"
#include "sheet/sheet.h"

namespace quendral::report {

// The calculation book (计算书): the whole design of one flight written out for a checking
// engineer, step by step with formulas and the numbers put in, printed as an A4 PDF.
//
// Building it has two stages: bookContent() turns the sheet into the book's text (no file,
// no fonts: testable on its own), bookPdf() lays that out on pages. saveBook() does both and
// writes the file.

// Whether a check passed, as the design decided it.
enum class Verdict { None, Met, NotMet };

// "满足" / "不满足"; empty for Verdict::None.
std::string_view verdictText(Verdict verdict);

// A line of text; a verdict is written at its end, "不满足" in red.
struct BookParagraph {
    std::string text;
    Verdict verdict = Verdict::None;
};

// One step of the calculation: what it gives, its formula, the formula with the numbers put
// in, and the result with its unit. Printed as one line:
//   "栏杆荷载  g1 = gr×1000/B = 0.1×1000/1600 = 0.0625 kN/m"
// A check carries its comparison in `result` and its verdict:
//   {"裂缝宽度", "w = …", "= …", "= 0.085 mm ≤ wlim = 0.3 mm", Met}
struct BookStep {
    std::string name;
    std::string formula;
    std::string substituted;  // empty when the numbers cannot be put in
    std::string result;
    Verdict verdict = Verdict::None;
};

// A table with a heading row; a cell may carry a verdict, which then is its text.
struct BookCell {
    std::string text;
    Verdict verdict = Verdict::None;
};
struct BookTable {
    std::vector<std::string> heading;
    std::vector<std::vector<BookCell>> rows;
};

// The elevation of the flight (see drawFlightSketch).
struct BookSketch {
    FlightSketchData data;
};

using BookBlock = std::variant<BookParagraph, BookStep, BookTable, BookSketch>;

struct BookSection {
    std::string title;  // "四、荷载计算"
    std::vector<BookBlock> blocks;
};

struct BookContent {
    std::string title;      // "梯板 TB-1 计算书"
    std::string writtenAt;  // "计算时间: 2001-5-8 14:05:30"
    std::vector<BookSection> sections;
};

// The landing beam of the landing-beam window: its texts and its design's record.
struct BookBeam {
    const sheet::BeamTexts& form;
    const engine::beam::BeamDesign& design;
};

// The book of the sheet and its design's record, in this order: title with the slab mark and the
// date and time of writing (writtenAt, formatted as the report's last line); the design basis and
// its codes; the flight sketch; the inputs with their units; the loads (g1 … g4, gk, q, R),
// the moments, the section design (αs, ξ against ξb, As, As,min and which of them governs),
// the chosen bars with their areas; on a GB 50010-2010 sheet the crack width, the deflection
// and the distribution bars, each ending in its verdict (on a GBJ 10-89 sheet one line says
// that basis has no such checks); on a GB 50010-2010 sheet, when `beam` (the landing-beam
// window) shows its design's results, of its own inputs with the sheet's grades
// (engine::beam::isShownOn), the section
// "平台梁计算": its inputs, self weight, M and V, flexure, bars, shear and stirrups, each check
// with its verdict; last a table of every check, the beam's after the flight's. A beam not
// designed, or whose results are not those of its inputs and the sheet's grades, or nullptr,
// adds nothing.
//
// Every number is the record's, formatted: a result as its field shows it, the steps' numbers
// rounded for reading; a quantity the design did not reach leaves its step out, and without a
// record (no Calculate of these inputs) no design step is written. Inputs are shown as typed.
// Any text of any field gives a book; a text typed into the sheet or the landing-beam window is
// printed as book::printedText has it (whole up to 100 characters).
//   default sheet -> title "梯板 TB-1 计算书", a load step "… q = … = 10.79 kN/m", no
//                    serviceability section
//   default sheet on GB 50010-2010 with the worked beam designed (250 × 400, l0 3600,
//   uniform q 35) -> "九、平台梁计算" with "M = p·L²/8 + q·L²/8 = … = 92.19 kN·m", then
//                    "十、验算汇总"
BookContent bookContent(const sheet::SheetTexts& sheet, const engine::FlightRecord* record,
                        std::string_view writtenAt, char decimalSeparator,
                        const BookBeam* beam = nullptr);

// The book laid out on A4 portrait pages, the fonts embedded, as the bytes of a PDF file whose
// creation date is the calculation time `when` (pdfDate: the date and time the book's
// "计算时间" line shows). The same content and time give the same bytes, in any process, at
// any hour. The page footer carries the title, cut in its middle where it leaves no room for
// the page number. Needs a QGuiApplication (fonts); the offscreen platform serves.
QByteArray bookPdf(const BookContent& content, const QDateTime& when);

// The name the Save dialog proposes for the book: the slab mark as it stands and ".pdf".
//   "TB-1" -> "TB-1.pdf"
QString proposedBookName(const sheet::SheetTexts& sheet);

// The whole Save of the book: content, pages and file. The file is replaced only once the
// whole book is written, as files::replaceFile does, with its errors (UserError "File access
// denied", "Invalid filename", ...); on a failure the old file stays. The window passes the
// current local time and its landing-beam window (see bookContent).
void saveBook(const sheet::SheetTexts& sheet, const engine::FlightRecord* record,
              const QString& path, const QLocale& locale, const QDateTime& when,
              char decimalSeparator, const BookBeam* beam = nullptr);

}  // namespace quendral::report
