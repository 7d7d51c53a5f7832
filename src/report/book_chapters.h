#pragma once

#include <string>
#include <vector>

#include "engine/flight/design.h"
#include "engine/gbj10_89/flight_design.h"
#include "engine/landing_beam/design.h"
#include "report/book.h"
#include "report/book_text.h"
#include "sheet/beam_texts.h"
#include "sheet/sheet.h"

// The design chapters of the calculation book, one builder for each design basis.
namespace quendral::report::book {

// A row of the closing table of checks.
struct BookCheck {
    std::string name;         // "挠度 f"
    std::string clause;       // "第7.2.3条、表3.4.3"; "" where the check is the program's own
    std::string value;        // "17.53 mm"
    std::string limit;        // "≤ 17.89 mm"
    std::string utilisation;  // demand over capacity, "0.98"; "—" where there is no ratio
    Verdict verdict = Verdict::None;
    std::string remedy =
        {};  // for a failed check, what would make it pass; "" where nothing is said
    std::string verdictNote = {};  // after the verdict in the table: "（差0.8%）"
};

// From the loads to the chosen bars (and, where the basis has them, the serviceability
// checks and the detailing), the rows of the closing table of checks, and what the chapters
// add to the summary under the table (the reinforcement in the drawing's notation). Section
// titles carry no numbers: the book numbers its sections in order.
struct Chapters {
    std::vector<BookSection> sections;
    std::vector<BookCheck> checks;
    std::vector<BookBlock> summary;
};

// What every chapter builder writes with: the chapters so far, a new section, a block or a
// line in the last one, and a row of the table of checks.
class ChapterWriting : protected SheetReading {
protected:
    using SheetReading::SheetReading;

    // Each kind of quantity with its decimals (book_text.h), the same in every chapter.
    static std::string e(double x, int significant) { return power(x, significant); }
    static std::string pc(double ratio, int decimals) { return percent(ratio, decimals); }
    static std::string load(double x) { return fixed(x, kLoadDecimals); }
    static std::string area(double x) { return fixed(x, kLoadDecimals); }
    static std::string length(double x) { return fixed(x, kLengthDecimals); }
    static std::string ratio(double x) { return fixed(x, kRatioDecimals); }
    static std::string steelRatio(double x) { return fixed(x, kRatioDecimals + 1); }
    static std::string coefficientOf(double x) { return fixed(x, kCoefficientDecimals); }

    // The balanced section of the codes in force, ξb and αs,max (6.2.7, 6.2.10), as the flight
    // and the landing beam both work it out for their steel.
    void balancedSection(double fy, double Es, double xi_b, double alpha_s_max);

    // The steps of the crack width and the short-term stiffness (7.1.2, 7.2.3) the flight and
    // the landing beam share, from the checks `s` of bars of area A (as printed) at depth h0
    // under Mq (as printed).
    static BookStep steelStressStep(const std::string& Mq, double h0, const std::string& A,
                                    const engine::gb2010::Service& s);
    static BookStep strainFactorStep(double ftk, const engine::gb2010::Service& s,
                                     std::string result);
    static BookStep equivalentDiameterStep(int diameter, double bond,
                                           const engine::gb2010::Service& s);
    static BookStep crackWidthStep(double Es, double crackLimit, const engine::gb2010::Service& s,
                                   std::string clauses);
    static BookStep modulusRatioStep(double Es, double Ec, const engine::gb2010::Service& s);
    static BookStep shortTermStiffnessStep(double Es, const std::string& A, double h0,
                                           const engine::gb2010::Service& s);

    BookSection& section(std::string title) {
        out_.sections.push_back({std::move(title), {}});
        return out_.sections.back();
    }
    void add(BookBlock block) { out_.sections.back().blocks.push_back(std::move(block)); }
    void note(std::string text, Verdict verdict = Verdict::None, std::string clause = {}) {
        add(BookParagraph{std::move(text), verdict, std::move(clause)});
    }
    void check(BookCheck row) { out_.checks.push_back(std::move(row)); }

    Chapters out_;
};

// A GB 50010-2010 design.
Chapters gb2010Chapters(const sheet::SheetTexts& sheet, const engine::flight::FlightDesign& design,
                        char decimalSeparator);

// A GBJ 10-89 design: its 48-bit quantities, shown as the sheet shows them.
Chapters gbjChapters(const sheet::SheetTexts& sheet, const engine::gbj::FlightDesign& design,
                     char decimalSeparator);

// The landing beam of a GB 50010-2010 sheet, one section "平台梁计算", when the landing-beam
// window shows its design for the flight's line load R as the book's flight gives it
// (engine::beam::isShownOn); nothing otherwise. Its input table holds
// the texts as a design file holds them; the steps put in the design's quantities. The chosen
// bars and stirrups are checked as they stand, a typed text included: area against the need,
// one layer across the width, stirrup diameter and spacing.
Chapters landingBeamChapter(const sheet::SheetTexts& sheet, const sheet::BeamTexts& beam,
                            const engine::beam::BeamDesign& design,
                            std::optional<double> flightLoad, char decimalSeparator);

}  // namespace quendral::report::book
