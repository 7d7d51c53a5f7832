#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/landing_beam/design.h"
#include "engine/present/calculate.h"
#include "report/flight_sketch.h"
#include "report/report.h"
#include "sheet/beam_texts.h"
#include "sheet/project_fields.h"
#include "sheet/sheet.h"

namespace quendral::report {

// The calculation book (计算书): the whole design of one flight written out for a checking
// engineer and a drawing-review office, step by step with formulas, the numbers put in and the
// clauses they follow, printed as an A4 PDF.
//
// Building it has two stages: bookContent() turns the sheet and its design's record into the
// book's text (no file, no fonts: testable on its own), bookPdf() lays that out on pages.
// saveBook() does both and writes the file.
//
// Every text of the book may hold subscripts as "_{…}": "σ_{sq}" prints σ with "sq" lowered.
// Numbers are written with "." whatever the locale: the same design gives the same book
// everywhere.

// The text without its subscript marks, as a reader takes in its letters.
//   plainText("σ_{sq} = 136.15 N/mm²") -> "σsq = 136.15 N/mm²"   plainText("a_b") -> "a_b"
std::string plainText(std::string_view marked);

// Whether a check passed, as the design decided it.
enum class Verdict { None, Met, NotMet };

// "满足" / "不满足"; empty for Verdict::None.
std::string_view verdictText(Verdict verdict);

// A line of text; a clause it follows (in brackets) and a verdict are written at its end,
// "不满足" in red:   "最小保护层厚度 c_{min} = 15 mm …" + "（表8.2.1）" + "，满足"
struct BookParagraph {
    std::string text;
    Verdict verdict = Verdict::None;
    std::string clause = {};  // "第7.1.2条"; empty for none
};

// One step of the calculation: what it gives, its formula, the formula with the numbers put
// in, and the result with its unit. Printed as one line:
//   "栏杆荷载  g_{1} = g_{r}×1000/W = 0.1×1000/1600 = 0.06 kN/m"
// A check carries its comparison in `result`, the clause it follows and its verdict:
//   {"最大裂缝宽度", "w_{max} = …", "…", "0.061 mm ≤ w_{lim} = 0.3 mm", Met, "第7.1.2条"}
struct BookStep {
    std::string name;
    std::string formula;
    std::string substituted;  // empty when the numbers cannot be put in
    std::string result;
    Verdict verdict = Verdict::None;
    std::string clause = {};
};

// A table with a heading row; a cell may carry a verdict, which colours it.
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
    bool newPage = false;  // starts a page of its own: the summary, with the sign-off after it
};

// One line of the first page's particulars: "工程名称" and its text.
struct BookParticular {
    std::string label;
    std::string value;
};

// Who signs the book: the names as the project gives them, "" where none is given (the block
// then leaves a line to sign on).
struct BookSignOff {
    std::string designer;
    std::string checker;
    std::string approver;
};

struct BookContent {
    std::string title;   // "梯板 TB-1 计算书"
    std::string banner;  // under the title, framed in red: the original basis's warning; or ""
    // The first page's table: project, number, sub-project, slab mark, design basis, program
    // and version, calculation time, input check code.
    std::vector<BookParticular> particulars;
    std::string footer;  // every page's footer before "第 n 页 共 N 页": project and mark
    std::vector<BookSection> sections;
    BookSignOff signOff;  // the last page's block: 设计 / 校对 / 审核 and a date line
};

// The landing beam of the landing-beam window: its texts and its design's record (nullptr when
// it has none).
struct BookBeam {
    const sheet::BeamTexts& form;
    const engine::beam::BeamDesign* design = nullptr;
};

// What a book is made of.
struct BookSource {
    const sheet::SheetTexts& sheet;
    const engine::FlightRecord* record = nullptr;  // nullptr: no Calculate of these inputs
    QDateTime when;                                // the calculation time
    char decimalSeparator = '.';                   // the one the sheet's texts are typed with
    const BookBeam* beam = nullptr;
    const sheet::ProjectTexts* project = nullptr;  // nullptr: every text empty
};

// The input check code: the first 16 hex digits of the SHA-256 of the design file
// (sheet::writeDesignFile) of the sheet, the landing beam's inputs when the book holds its
// chapter, and the project, its numbers written with "." as design files hold them, so the
// same inputs give the same code in every locale; a reviewer checks a book against the design
// file it came from. "" for inputs no design file can hold (a text with a line break, a NUL or
// bytes that are not UTF-8).
//   the start sheet, no beam, no project -> the SHA-256 of "# Quendral design sheet 1\n
//   Edit1=300\n…CrackLimit=0.3\nProjectName=\n…Approver=\n", its first 16 hex digits
std::string inputCheckCode(const sheet::SheetTexts& sheet, const sheet::BeamTexts* beam,
                           const sheet::ProjectTexts& project, char decimalSeparator);

// The book of the sheet and its design's record:
// - the title with the slab mark; on the original basis a banner that the book only serves to
//   check the original program's results; the particulars (project, number, sub-project, slab
//   mark, design basis, program and version, calculation time, input check code); the footer
//   (project and mark);
// - the design basis with its codes and editions (on GB 50010-2010: working life, γ0, the
//   environment class, the cover rule, γc, the scope); the flight sketch; the inputs with their
//   units, in the design file's form;
// - the loads, the moments, the section design, the chosen bars; on GB 50010-2010 the
//   materials and durability, shear and span over thickness, crack width, deflection,
//   distribution bars and the detailing the drawing needs (22G101-2); each check with its
//   clause and verdict;
// - on GB 50010-2010, when `beam` shows its design of its own inputs with the sheet's grades
//   (engine::beam::isShownOn), the section "平台梁计算"; on the original basis with a beam,
//   one line that the landing beam is designed on GB 50010-2010; on GB 50010-2010 a beam
//   without a design for this flight is named in the conclusion as not recalculated;
// - last "验算汇总": every check with its clause, value, limit, utilisation (demand over
//   capacity, two decimals) and verdict, one conclusion sentence naming the failed checks and
//   what would make them pass, and on GB 50010-2010 the flight's reinforcement in the notation
//   of 22G101-2; then the sign-off.
//
// Every number is the record's, formatted by the quantity it is; a quantity the design did not
// reach leaves its step out, and without a record no design step is written. Any text of any
// field gives a book; a typed text is printed as book::printedText has it.
//   default sheet -> title "梯板 TB-1 计算书", a load step "… q = … = 10.79 kN/m"
//   default sheet on GB 50010-2010 with the worked beam designed (250 × 400, l0 3600,
//   uniform q 35) -> "十二、平台梁计算" with "M = … = 99.96 kN·m", then "十三、验算汇总"
BookContent bookContent(const BookSource& source);

// The book laid out on A4 portrait pages, the fonts embedded, as the bytes of a PDF file whose
// creation date is the calculation time `when` (pdfDate). The same content and time give the
// same bytes, in any process, at any hour. A section title stays with what follows it, a step
// and a paragraph are never split between pages, and each page's footer carries the content's
// footer and "第 n 页 共 N 页". Needs a QGuiApplication (fonts); the offscreen platform serves.
QByteArray bookPdf(const BookContent& content, const QDateTime& when);

// The name the Save dialog proposes for the book: the slab mark as it stands and ".pdf".
//   "TB-1" -> "TB-1.pdf"
QString proposedBookName(const sheet::SheetTexts& sheet);

// The whole Save of the book: content, pages and file. The file is replaced only once the
// whole book is written, as files::replaceFile does; a failure names the file and the cause
// in Chinese on either basis (UserError "无法写入文件“/d/TB-1.pdf”：没有写入权限", …) and
// leaves the old file as it was.
void saveBook(const BookSource& source, const QString& path);

}  // namespace quendral::report
