#pragma once

#include <vector>

#include "engine/gb50010_2010/flight_design.h"
#include "engine/gbj10_89/flight_design.h"
#include "engine/landing_beam/design.h"
#include "report/book.h"
#include "report/book_text.h"
#include "sheet/beam_texts.h"
#include "sheet/sheet.h"

// The design chapters of the calculation book, one builder for each design basis.
namespace quendral::report::book {

// From the loads to the chosen bars (and, where the basis has them, the serviceability
// checks), and the rows of the closing table of checks. Section titles carry no numbers:
// the book numbers its sections in order.
struct Chapters {
    std::vector<BookSection> sections;
    std::vector<std::vector<BookCell>> checks;
};

// What every chapter builder writes with: the chapters so far, a new section, a block or a
// line in the last one, and a row of the table of checks.
class ChapterWriting : protected SheetReading {
protected:
    using SheetReading::SheetReading;

    BookSection& section(std::string title) {
        out_.sections.push_back({std::move(title), {}});
        return out_.sections.back();
    }
    void add(BookBlock block) { out_.sections.back().blocks.push_back(std::move(block)); }
    void note(std::string text, Verdict verdict = Verdict::None) {
        add(BookParagraph{std::move(text), verdict});
    }
    void check(std::string name, std::string value, std::string limit, Verdict verdict) {
        out_.checks.push_back(
            checkRow(std::move(name), std::move(value), std::move(limit), verdict));
    }

    Chapters out_;
};

// A GB 50010-2010 design.
Chapters gb2010Chapters(const sheet::SheetTexts& sheet, const engine::gb2010::FlightDesign& design,
                        char decimalSeparator);

// A GBJ 10-89 design: its 48-bit quantities, shown as the sheet shows them.
Chapters gbjChapters(const sheet::SheetTexts& sheet, const engine::gbj::FlightDesign& design,
                     char decimalSeparator);

// The landing beam of a GB 50010-2010 sheet, one section "平台梁计算", when the landing-beam
// window shows its design (engine::beam::isShownOn); nothing otherwise. Its input table holds
// the texts as typed; the steps put in the design's quantities. The chosen bars and stirrups
// are checked as they stand, a typed text included: area against the need, one layer across
// the width, stirrup diameter and spacing.
Chapters landingBeamChapter(const sheet::SheetTexts& sheet, const sheet::BeamTexts& beam,
                            const engine::beam::BeamDesign& design, char decimalSeparator);

}  // namespace quendral::report::book
