#include <array>
#include <cctype>
#include <optional>

#include "report/book.h"
#include "report/book_chapters.h"
#include "report/book_text.h"

namespace quendral::report {

namespace {

using sheet::DesignBasis;
using sheet::Field;

struct InputRow {
    Field field;
    const char* name;
    const char* symbol;
    const char* unit;
};

constexpr std::array<InputRow, 14> kInputs{{
    {Field::TreadWidth, "踏步宽度", "b", "mm"},
    {Field::RiserHeight, "踏步高度", "h", "mm"},
    {Field::SlabThickness, "梯板厚度", "t", "mm"},
    {Field::SlabWidth, "梯板宽度", "B", "mm"},
    {Field::Span, "计算跨度", "L", "mm"},
    {Field::RailingWeight, "栏杆自重", "gr", "kN/m"},
    {Field::FinishWeight, "面层自重", "gf", "kN/m²"},
    {Field::PlasterWeight, "板底抹灰自重(斜向)", "gp", "kN/m²"},
    {Field::LiveLoad, "活荷载", "qk", "kN/m²"},
    {Field::ConcreteGrade, "混凝土强度等级", "", ""},
    {Field::SteelGrade, "钢筋级别", "", ""},
    {Field::Cover, "保护层厚度", "c", "mm"},
    {Field::MidSpanCoefficient, "跨中弯矩系数", "k1", ""},
    {Field::SupportCoefficient, "支座弯矩系数", "k2", ""},
}};

constexpr std::array<InputRow, 2> kCurrentCodeInputs{{
    {Field::QuasiPermanent, "活荷载准永久值系数", "ψq", ""},
    {Field::CrackLimit, "最大裂缝宽度限值", "wlim", "mm"},
}};

BookParagraph line(std::string text) { return {std::move(text)}; }

BookSection basisSection(const std::optional<DesignBasis>& basis, const std::string& code) {
    BookSection section{"设计依据", {}};
    auto& blocks = section.blocks;
    if (basis == DesignBasis::Gb50010_2010) {
        blocks.push_back(line("设计规范：GB 50010-2010"));
        blocks.push_back(
            line("1. 《工程结构通用规范》GB 55001-2021：荷载基本组合，永久荷载分项系数 "
                 "γG = 1.3，可变荷载分项系数 γQ = 1.5"));
        blocks.push_back(
            line("2. 《混凝土结构设计规范》GB 50010-2010(2015年版)：正截面受弯承载力，"
                 "裂缝宽度及挠度验算"));
        blocks.push_back(line("3. 《混凝土结构通用规范》GB 55008-2021：受力钢筋最小配筋率"));
    } else if (basis == DesignBasis::Gbj10_89) {
        blocks.push_back(line("设计规范：GBJ 10-89"));
        blocks.push_back(
            line("《混凝土结构设计规范》GBJ 10-89(已废止)：荷载分项系数 γG = 1.2，"
                 "γQ = 1.4；混凝土弯曲抗压强度设计值 fcm；最小配筋面积 "
                 "As,min = 1.5·h0 (即 0.15%·b·h0)"));
    } else {
        blocks.push_back(line("设计规范“" + book::printedText(code) +
                              "”不是 GBJ 10-89 或 GB 50010-2010，无计算过程"));
        return section;
    }
    blocks.push_back(
        line("计算模型：梯板按两端支承于梯梁的斜板计算，取 1 m 宽板带，荷载按水平投影，"
             "弯矩 M = k·q·L²"));
    return section;
}

BookSection inputSection(const sheet::SheetTexts& sheet, const std::optional<DesignBasis>& basis) {
    BookTable table{{"项目", "符号", "数值", "单位"}, {}};
    auto add = [&](const InputRow& row) {
        std::string name = row.name;
        if (row.field == Field::SteelGrade && basis == DesignBasis::Gb50010_2010) name = "钢筋牌号";
        table.rows.push_back(
            {{name}, {row.symbol}, {book::printedText(sheet.text(row.field))}, {row.unit}});
    };
    for (const InputRow& row : kInputs) add(row);
    if (basis == DesignBasis::Gb50010_2010) {
        for (const InputRow& row : kCurrentCodeInputs) add(row);
    }
    return {"输入数据", {std::move(table)}};
}

// Every decimal point between two digits becomes the separator of the results, so that the
// constants of a formula read like the numbers put into it.
void localise(std::string& text, char sep) {
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == '.' && std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
            std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            text[i] = sep;
        }
    }
}

// The tables too unless `inputsTyped`: a table of inputs shows them as typed.
void localise(BookSection& section, char sep, bool inputsTyped = false) {
    for (BookBlock& block : section.blocks) {
        if (auto* step = std::get_if<BookStep>(&block)) {
            localise(step->formula, sep);
            localise(step->substituted, sep);
            localise(step->result, sep);
        } else if (auto* paragraph = std::get_if<BookParagraph>(&block)) {
            localise(paragraph->text, sep);
        } else if (auto* table = std::get_if<BookTable>(&block); table && !inputsTyped) {
            for (auto& row : table->rows) {
                for (BookCell& cell : row) localise(cell.text, sep);
            }
        }
    }
}

// The chapters of the design: from its record when it is one of the sheet's basis, else each
// chapter saying that the calculation is not done.
book::Chapters designChapters(const sheet::SheetTexts& sheet, const engine::FlightRecord* record,
                              DesignBasis basis, char sep) {
    if (record) {
        if (const auto* design = std::get_if<engine::gb2010::FlightDesign>(record);
            design && basis == DesignBasis::Gb50010_2010) {
            return book::gb2010Chapters(sheet, *design, sep);
        }
        if (const auto* design = std::get_if<engine::gbj::FlightDesign>(record);
            design && basis == DesignBasis::Gbj10_89) {
            return book::gbjChapters(sheet, *design, sep);
        }
    }
    book::Chapters chapters;
    for (const char* title : {"荷载计算", "内力计算", "正截面受弯承载力计算", "配筋选择"}) {
        chapters.sections.push_back({title, {BookParagraph{"计算未完成"}}});
    }
    return chapters;
}

std::string numbered(std::size_t index, const std::string& title) {
    static constexpr std::array<const char*, 12> kNumerals{"一", "二", "三", "四", "五",   "六",
                                                           "七", "八", "九", "十", "十一", "十二"};
    const std::string numeral =
        index < kNumerals.size() ? kNumerals[index] : std::to_string(index + 1);
    return numeral + "、" + title;
}

}  // namespace

std::string_view verdictText(Verdict verdict) {
    switch (verdict) {
        case Verdict::Met:
            return "满足";
        case Verdict::NotMet:
            return "不满足";
        case Verdict::None:
            break;
    }
    return "";
}

BookContent bookContent(const sheet::SheetTexts& sheet, const engine::FlightRecord* record,
                        std::string_view writtenAt, char sep, const BookBeam* beam) {
    const std::string code = sheet.text(Field::DesignCode);
    const std::optional<DesignBasis> basis = sheet::designBasisOf(code);

    BookContent book;
    book.title = "梯板 " + book::printedText(sheet.text(Field::SlabMark)) + " 计算书";
    book.writtenAt = "计算时间：" + std::string(writtenAt);
    book.sections.push_back(basisSection(basis, code));
    book.sections.push_back({"计算简图", {BookSketch{flightSketchData(sheet)}}});
    book.sections.push_back(inputSection(sheet, basis));
    if (basis) {
        // The inputs stay as typed; the design's own texts take the separator of the results.
        if (sep != '.') localise(book.sections.front(), sep);
        book::Chapters chapters = designChapters(sheet, record, *basis, sep);
        for (BookSection& section : chapters.sections) {
            if (sep != '.') localise(section, sep);
            book.sections.push_back(std::move(section));
        }
        if (beam && *basis == DesignBasis::Gb50010_2010) {
            book::Chapters beamChapter =
                book::landingBeamChapter(sheet, beam->form, beam->design, sep);
            for (BookSection& section : beamChapter.sections) {
                if (sep != '.') localise(section, sep, true);
                book.sections.push_back(std::move(section));
            }
            for (auto& row : beamChapter.checks) chapters.checks.push_back(std::move(row));
        }
        BookTable checks{{"验算项目", "计算值", "限值或要求", "结论"}, std::move(chapters.checks)};
        BookSection summary{"验算汇总", {}};
        if (checks.rows.empty()) {
            summary.blocks.push_back(line("计算未完成，无验算结果"));
        } else {
            summary.blocks.push_back(std::move(checks));
        }
        if (sep != '.') localise(summary, sep);
        book.sections.push_back(std::move(summary));
    }
    for (std::size_t i = 0; i < book.sections.size(); ++i) {
        book.sections[i].title = numbered(i, book.sections[i].title);
    }
    return book;
}

QString proposedBookName(const sheet::SheetTexts& sheet) {
    return QString::fromStdString(sheet.text(Field::SlabMark)) + QStringLiteral(".pdf");
}

}  // namespace quendral::report
