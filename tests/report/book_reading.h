#pragma once

// Reading a calculation book's content in the tests: sheets designed for it, its steps as
// printed, its table of checks and all its text.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/landing_beam/design.h"
#include "engine/present/calculate.h"
#include "numeric/error.h"
#include "report/book.h"
#include "sheet/memory_beam_form.h"
#include "sheet/memory_sheet.h"

namespace quendral::report::testing {

inline constexpr const char* kCurrentCode = "GB 50010-2010";

// A sheet with the given texts after Calculate, and the record of its design.
struct Designed {
    sheet::MemorySheet sheet;
    std::optional<engine::FlightRecord> record;
};

// The landing-beam window after 计算: its texts and its design.
struct DesignedBeam {
    sheet::MemoryBeamForm form;
    std::optional<engine::beam::BeamDesign> design;
};

inline Designed designed(std::initializer_list<std::pair<sheet::Field, const char*>> texts,
                         char sep = '.') {
    using sheet::Field;
    Designed d;
    for (const auto& [field, text] : texts) d.sheet.setText(field, text);
    if (d.sheet.text(Field::DesignCode) == kCurrentCode) {
        const bool gradesGiven = std::any_of(texts.begin(), texts.end(), [](const auto& t) {
            return t.first == Field::ConcreteGrade || t.first == Field::SteelGrade;
        });
        if (!gradesGiven) {
            d.sheet.setText(Field::ConcreteGrade, "C30");
            d.sheet.setText(Field::SteelGrade, "HRB400");
        }
        // The live load and its factor as the window switches them, unless given.
        for (const auto& start :
             {std::pair(Field::LiveLoad, "3.5"), std::pair(Field::QuasiPermanent, "0.3")}) {
            const bool given = std::any_of(texts.begin(), texts.end(),
                                           [&](const auto& t) { return t.first == start.first; });
            if (!given) d.sheet.setText(start.first, start.second);
        }
    }
    try {
        engine::calculate(d.sheet, sep, d.record);
    } catch (const UserError&) {
        // The book is written of whatever the calculation reached.
    }
    return d;
}

// The calculation time of the books the tests write.
inline const QDateTime kBookWhen{QDate(2001, 5, 8), QTime(14, 5, 30)};

inline BookContent bookOf(const Designed& d, char sep = '.', const DesignedBeam* beam = nullptr) {
    std::optional<BookBeam> bookBeam;
    if (beam) bookBeam.emplace(BookBeam{beam->form, beam->design ? &*beam->design : nullptr});
    return bookContent({.sheet = d.sheet,
                        .record = d.record ? &*d.record : nullptr,
                        .when = kBookWhen,
                        .decimalSeparator = sep,
                        .beam = bookBeam ? &*bookBeam : nullptr});
}

// The value of a line of the first page's particulars; "" when there is no such line.
inline std::string particular(const BookContent& book, std::string_view label) {
    for (const BookParticular& p : book.particulars) {
        if (p.label == label) return p.value;
    }
    return {};
}

inline std::vector<std::string> titles(const BookContent& book) {
    std::vector<std::string> out;
    for (const BookSection& section : book.sections) out.push_back(section.title);
    return out;
}

// A step as a reader takes it in (plainText): formula = numbers = result.
inline std::string line(const BookStep& step) {
    std::string text = step.formula;
    if (!step.substituted.empty()) text += " = " + step.substituted;
    return plainText(text + " = " + step.result);
}

inline std::vector<BookStep> steps(const BookContent& book, std::string_view name) {
    std::vector<BookStep> found;
    for (const BookSection& section : book.sections) {
        for (const BookBlock& block : section.blocks) {
            if (const auto* step = std::get_if<BookStep>(&block);
                step && plainText(step->name) == name) {
                found.push_back(*step);
            }
        }
    }
    return found;
}

// The closing table of checks, row by row: check, clause, value, limit, utilisation, verdict.
inline std::vector<std::vector<BookCell>> checks(const BookContent& book) {
    if (book.sections.empty()) return {};
    for (const BookBlock& block : book.sections.back().blocks) {
        if (const auto* table = std::get_if<BookTable>(&block)) return table->rows;
    }
    return {};
}

// A clause as the book writes it after a line: "（第7.1.2条）"; nothing for none.
inline std::string cited(const std::string& clause) {
    return clause.empty() ? std::string() : "（" + clause + "）";
}

// Everything the book says, one piece a line, as a reader takes it in (plainText): the title,
// the banner, the particulars, the sections, each check with its clause and verdict, the footer
// and the sign-off.
inline std::string allText(const BookContent& book) {
    std::string text = book.title + "\n" + book.banner + "\n";
    for (const BookParticular& particular : book.particulars) {
        text += particular.label + " " + particular.value + "\n";
    }
    for (const BookSection& section : book.sections) {
        text += section.title + "\n";
        for (const BookBlock& block : section.blocks) {
            if (const auto* step = std::get_if<BookStep>(&block)) {
                text += step->name + " " + line(*step) + cited(step->clause) + " " +
                        std::string(verdictText(step->verdict)) + "\n";
            } else if (const auto* paragraph = std::get_if<BookParagraph>(&block)) {
                text += paragraph->text + cited(paragraph->clause) + " " +
                        std::string(verdictText(paragraph->verdict)) + "\n";
            } else if (const auto* table = std::get_if<BookTable>(&block)) {
                for (const auto& row : table->rows) {
                    for (const BookCell& cell : row) text += cell.text + " | ";
                    text += "\n";
                }
            }
        }
    }
    text += "页脚 " + book.footer + "\n";
    text += "设计 " + book.signOff.designer + " 校对 " + book.signOff.checker + " 审核 " +
            book.signOff.approver + "\n";
    return plainText(text);
}

// Every step of the book as a reader takes it in, one a line.
inline std::string stepText(const BookContent& book) {
    std::string text;
    for (const BookSection& section : book.sections) {
        for (const BookBlock& block : section.blocks) {
            if (const auto* step = std::get_if<BookStep>(&block)) text += line(*step) + "\n";
        }
    }
    return text;
}

// The longest line of allText in bytes.
inline std::size_t longestLine(const BookContent& book) {
    std::size_t longest = 0;
    const std::string text = allText(book);
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        longest = std::max(longest, end - begin);
        begin = end + 1;
    }
    return longest;
}

inline bool has(const std::string& text, std::string_view piece) {
    return text.find(piece) != std::string::npos;
}

}  // namespace quendral::report::testing
