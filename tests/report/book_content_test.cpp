#include <gtest/gtest.h>

#include <algorithm>

#include "book_reading.h"
#include "engine/arrangement.h"
#include "report/book.h"
#include "report/book_text.h"
#include "sheet/memory_sheet.h"

namespace quendral::report {
namespace {

using sheet::Field;
using namespace testing;

// The default flight on the codes in force, C30, HRB400. The numbers, worked by hand:
// α = arctan(0.5) = 26.57°, cos α = 0.8944; gk = 0.0625 + 1.5 + (134.164 + 75)·0.025 + 0.4472
// = 7.2388; q = 1.3·7.2388 + 1.5·1.5 = 11.66; M1 = 0.1·11.6605·3.2² = 11.94;
// Mq = 0.1·(7.2388 + 0.4·1.5)·3.2² = 8.03; αs = 11.9403e6/(14.3·1000·100²) = 0.0835,
// ξ = 0.0873 against ξb = 0.8/(1 + 360/660) = 0.5176; As = 346.82 above 0.2 %·1000·120 = 240;
// C10@160 (490.87): σsq = 8.0269e6/(0.87·100·490.87) = 187.96, ρte = 0.0082 → 0.01,
// ψ = 1.1 − 0.65·2.01/1.8796 = 0.405, w = 0.085 ≤ 0.3; Bs = 1.139e12, f = 15.04 ≤ 16.00;
// distribution bars max(0.15·490.87, 180) = 180 → C6@150 (188.50).
TEST(BookContent, CurrentCodeDefaultSheetStepByStep) {
    const Designed d = designed({{Field::DesignCode, kCurrentCode}});
    const BookContent book = bookOf(d);

    EXPECT_EQ(book.title, "梯板 TB-1 计算书");
    EXPECT_EQ(book.writtenAt, "计算时间：2001-5-8 14:05:30");
    EXPECT_EQ(titles(book), (std::vector<std::string>{
                                "一、设计依据", "二、计算简图", "三、输入数据", "四、荷载计算",
                                "五、内力计算", "六、正截面受弯承载力计算", "七、配筋选择",
                                "八、正常使用极限状态验算", "九、验算汇总"}));
    const std::string text = allText(book);
    for (const char* code : {"GB 55001-2021", "GB 50010-2010", "GB 55008-2021"}) {
        EXPECT_TRUE(has(text, code)) << code;
    }
    ASSERT_TRUE(std::holds_alternative<BookSketch>(book.sections[1].blocks.at(0)));
    EXPECT_EQ(std::get<BookSketch>(book.sections[1].blocks[0]).data.spanLabel, "L=3200");

    struct Expected {
        const char* name;
        const char* line;
        Verdict verdict = Verdict::None;
    };
    const Expected expected[] = {
        {"梯段倾角", "α = arctan(h/b) = arctan(150/300) = 26.57°，cosα = 0.8944"},
        {"栏杆荷载", "g1 = gr×1000/B = 0.1×1000/1600 = 0.0625 kN/m"},
        {"梯板及踏步自重", "g3 = (t/cosα + h/2)×0.025 = (120/0.8944 + 150/2)×0.025 = 5.2291 kN/m"},
        {"恒荷载标准值",
         "gk = g1 + g2 + g3 + g4 = 0.0625 + 1.5000 + 5.2291 + 0.4472 = 7.2388 kN/m"},
        {"荷载设计值", "q = 1.3gk + 1.5qk = 1.3×7.2388 + 1.5×1.5 = 11.66 kN/m"},
        {"梯板传给梯梁的线荷载", "R = q·L/2000 = 11.66×3200/2000 = 18.66 kN/m"},
        {"跨中弯矩", "M1 = k1·q·L² = 1/10×11.66×3.2² = 11.94 kN·m"},
        {"准永久组合弯矩", "Mq = k1·(gk + ψq·qk)·L² = 1/10×(7.2388 + 0.4×1.5)×3.2² = 8.03 kN·m"},
        {"界限相对受压区高度",
         "ξb = β1/(1 + fy/(εcu·Es)) = 0.8/(1 + 360/(0.0033×2.0×10⁵)) = 0.5176"},
        {"最小配筋面积", "As,min = ρmin·b·t = 0.200%×1000×120 = 240.00 mm²"},
        {"截面抵抗矩系数", "αs = M×10⁶/(α1·fc·b·h0²) = 11.94×10⁶/(1.0×14.3×1000×100²) = 0.0835"},
        {"相对受压区高度", "ξ = 1 − √(1 − 2αs) = 1 − √(1 − 2×0.0835) = 0.0873 ≤ ξb = 0.5176",
         Verdict::Met},
        {"跨中计算配筋面积",
         "As1 = max(As, As,min) = max(346.82, 240.00) = 346.82 mm²(受弯承载力控制)"},
        {"支座计算配筋面积", "As2 = As1/3 = 346.82/3 = 115.61 mm²"},
        {"钢筋应力", "σsq = Mq×10⁶/(0.87·h0·As) = 8.03×10⁶/(0.87×100×490.87) = 187.96 N/mm²"},
        {"有效受拉配筋率",
         "ρte = As/(0.5·b·t) = 490.87/(0.5×1000×120) = 0.0082 < 0.01，取 ρte = 0.0100"},
        {"钢筋应变不均匀系数",
         "ψ = 1.1 − 0.65ftk/(ρte·σsq) = 1.1 − 0.65×2.01/(0.0100×187.96) = 0.405"},
        {"钢筋外边缘至底边距离", "cs = c(20 ≤ cs ≤ 65) = 15 mm < 20 mm，取 cs = 20 mm"},
        {"最大裂缝宽度",
         "wmax = 1.9ψ·σsq/Es·(1.9cs + 0.08deq/ρte) = 1.9×0.405×187.96/2.0×10⁵×(1.9×20 + "
         "0.08×10/0.0100) = 0.085 mm ≤ wlim = 0.3 mm",
         Verdict::Met},
        {"短期刚度",
         "Bs = Es·As·h0²/(1.15ψ + 0.2 + 6αE·ρ) = 2.0×10⁵×490.87×100²/(1.15×0.405 + 0.2 + "
         "6×6.667×0.00491) = 1.139×10¹² N·mm²"},
        {"挠度限值", "flim = L/200 = 3200/200 = 16.00 mm"},
        {"跨中挠度",
         "f = 5/48·Mq·L²/B = 5/48×8.03×10⁶×3200²/5.695×10¹¹ = 15.04 mm ≤ flim = 16.00 mm",
         Verdict::Met},
        {"分布钢筋最小面积",
         "As,d = max(0.15As, 0.15%·b·t) = max(0.15×490.87, 0.15%×1000×120) = 180.00 mm²"},
    };
    for (const Expected& e : expected) {
        const std::vector<BookStep> found = steps(book, e.name);
        ASSERT_EQ(found.size(), 1u) << e.name;
        EXPECT_EQ(line(found[0]), e.line);
        EXPECT_EQ(found[0].verdict, e.verdict) << e.name;
    }

    // The results are the fields' texts.
    for (const Field field :
         {Field::DesignLoad, Field::LandingBeamLoad, Field::MidSpanMoment, Field::MidSpanProvided,
          Field::SupportProvided, Field::CrackWidth, Field::Deflection, Field::DeflectionLimit}) {
        EXPECT_TRUE(has(text, d.sheet.text(field))) << sheet::name(field);
    }
    EXPECT_TRUE(has(text, "跨中受力钢筋：C10@160，As = 490.87 mm² ≥ As1 = 346.82 mm² 满足"));
    EXPECT_TRUE(has(text, "支座上部钢筋：C8@200，As = 251.33 mm² ≥ As2 = 115.61 mm² 满足"));
    EXPECT_TRUE(has(text, "分布钢筋：C6@150，As = 188.50 mm² ≥ 180.00 mm² 满足"));
    // Deflection, not strength, chose the mid-span bars; the book says by how much.
    EXPECT_TRUE(has(text, "按受弯承载力最省的配筋为 C8@140(As = 359.04 mm²)，其挠度 f = ")) << text;
    EXPECT_TRUE(has(text, "(挠度控制选筋)"));
    EXPECT_TRUE(has(text, "注：活荷载 qk = 1.5 kN/m² 小于"));

    const auto table = checks(book);
    ASSERT_EQ(table.size(), 6u);
    const char* names[] = {"跨中相对受压区高度 ξ", "跨中实配钢筋", "支座实配钢筋",
                           "最大裂缝宽度 w",       "挠度 f",       "分布钢筋"};
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i][0].text, names[i]);
        EXPECT_EQ(table[i][3].verdict, Verdict::Met) << names[i];
        EXPECT_EQ(table[i][3].text, "满足");
    }
    EXPECT_EQ(table[3][1].text, "0.085 mm");
    EXPECT_EQ(table[3][2].text, "≤ 0.3 mm");
    EXPECT_EQ(table[4][1].text, "15.04 mm");
}

// The original basis: the same chapters with its own factors, the results the fields' texts,
// and one line instead of the serviceability chapter. q = 1.2·7.2388 + 1.4·1.5 = 10.79,
// αs = 11.05e6/(11·1000·100²) = 0.1004, ξ = 0.1060 ≤ 0.614, As = 555.42 above 1.5·100.
TEST(BookContent, OriginalBasisDefaultSheet) {
    const Designed d = designed({});
    const BookContent book = bookOf(d);
    EXPECT_EQ(titles(book),
              (std::vector<std::string>{"一、设计依据", "二、计算简图", "三、输入数据",
                                        "四、荷载计算", "五、内力计算", "六、正截面受弯承载力计算",
                                        "七、配筋选择", "八、验算汇总"}));
    const std::string text = allText(book);
    EXPECT_TRUE(has(text, "GBJ 10-89"));
    EXPECT_FALSE(has(text, "GB 50010-2010"));
    EXPECT_TRUE(has(text, "按 GBJ 10-89 计算，不作正常使用极限状态验算"));

    const std::pair<const char*, const char*> expected[] = {
        {"恒荷载设计值",
         "G = 1.2×(g1 + g2 + g3 + g4) = 1.2×(0.0625 + 1.5000 + 5.2291 + 0.4472) = 8.6866 kN/m"},
        {"活荷载设计值", "Q = 1.4qk = 1.4×1.5 = 2.1000 kN/m"},
        {"荷载设计值", "q = G + Q = 8.6866 + 2.1000 = 10.79 kN/m"},
        {"梯板传给梯梁的线荷载", "R = q·L/2000 = 10.79×3200/2000 = 17.26 kN/m"},
        {"跨中弯矩", "M1 = k1·q·L² = 1/10×10.79×3.2² = 11.05 kN·m"},
        {"最小配筋面积", "As,min = 1.5·h0(0.15%·b·h0) = 1.5×100 = 150.00 mm²"},
    };
    for (const auto& [name, expectedLine] : expected) {
        const std::vector<BookStep> found = steps(book, name);
        ASSERT_EQ(found.size(), 1u) << name;
        EXPECT_EQ(line(found[0]), expectedLine);
    }
    const std::vector<BookStep> alpha = steps(book, "截面抵抗矩系数");
    ASSERT_EQ(alpha.size(), 2u);
    EXPECT_EQ(line(alpha[0]), "αs = M×10⁶/(fcm·b·h0²) = 11.05×10⁶/(11×1000×100²) = 0.1004");
    const std::vector<BookStep> xi = steps(book, "相对受压区高度");
    ASSERT_EQ(xi.size(), 2u);
    EXPECT_EQ(line(xi[0]), "ξ = 1 − √(1 − 2αs) = 1 − √(1 − 2×0.1004) = 0.1060 ≤ ξb = 0.614");
    EXPECT_EQ(line(steps(book, "跨中计算配筋面积").at(0)),
              "As1 = max(As, As,min) = max(555.42, 150.00) = 555.42 mm²(受弯承载力控制)");
    EXPECT_EQ(line(steps(book, "支座计算配筋面积").at(0)),
              "As2 = max(As, As,min) = max(0.00, 150.00) = 150.00 mm²(最小配筋控制)");

    // The support bars of the original search provide a little less than required.
    EXPECT_TRUE(has(text, "跨中受力钢筋：d10@140，As = 561.00 mm² ≥ As1 = 555.42 mm² 满足"));
    EXPECT_TRUE(has(text, "支座上部钢筋：d6@190，As = 148.81 mm² < As2 = 150.00 mm² 不满足"));
    const auto table = checks(book);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[3][0].text, "支座实配钢筋");
    EXPECT_EQ(table[3][3].verdict, Verdict::NotMet);
    EXPECT_EQ(table[0][3].verdict, Verdict::Met);
}

// A failed check is what the design marked red, whatever the rounded texts suggest.
TEST(BookContent, VerdictsFollowTheDesign) {
    struct Case {
        std::initializer_list<std::pair<Field, const char*>> texts;
        const char* check;
        Verdict verdict;
    };
    const Case cases[] = {
        {{{Field::DesignCode, kCurrentCode}, {Field::Span, "6000"}}, "挠度 f", Verdict::NotMet},
        {{{Field::DesignCode, kCurrentCode}, {Field::CrackLimit, "0.001"}},
         "最大裂缝宽度 w",
         Verdict::NotMet},
        {{{Field::DesignCode, kCurrentCode}, {Field::SlabThickness, "60"}},
         "跨中相对受压区高度 ξ",
         Verdict::NotMet},
        {{{Field::DesignCode, kCurrentCode}, {Field::SlabThickness, "400"}},
         "分布钢筋",
         Verdict::NotMet},
        {{{Field::SlabThickness, "64"}}, "跨中相对受压区高度 ξ", Verdict::NotMet},
        {{{Field::SlabThickness, "65"}}, "跨中相对受压区高度 ξ", Verdict::Met},
    };
    for (const Case& c : cases) {
        const BookContent book = bookOf(designed(c.texts));
        const auto table = checks(book);
        const auto row = std::find_if(table.begin(), table.end(),
                                      [&](const auto& r) { return r[0].text == c.check; });
        ASSERT_NE(row, table.end()) << c.check << "\n" << allText(book);
        EXPECT_EQ((*row)[3].verdict, c.verdict) << c.check << "\n" << allText(book);
    }

    // The verdict of a check is the design's: a crack width shown as "0.085" against a limit of
    // 0.0853 may still be over it. C10@160 cracks 0.08531 mm wide (see the worked example).
    Designed d = designed({{Field::DesignCode, kCurrentCode}, {Field::CrackLimit, "0.0853"}});
    d.sheet.setText(Field::MidSpanBars, "C10@160");
    engine::reevaluate(d.sheet, engine::Section::MidSpan, '.', &*d.record);
    ASSERT_EQ(d.sheet.text(Field::CrackWidth), "0.085");
    const BookContent book = bookOf(d);
    EXPECT_EQ(steps(book, "最大裂缝宽度").at(0).verdict, Verdict::NotMet);
    EXPECT_TRUE(has(line(steps(book, "最大裂缝宽度").at(0)), "= 0.085 mm > wlim = 0.0853 mm"));
}

TEST(BookContent, NumbersUseTheDecimalSeparator) {
    const Designed d = designed({{Field::DesignCode, kCurrentCode},
                                 {Field::QuasiPermanent, "0,4"},
                                 {Field::CrackLimit, "0,3"}},
                                ',');
    ASSERT_EQ(d.sheet.text(Field::DesignLoad), "11,66");
    const BookContent book = bookOf(d, ',');
    EXPECT_EQ(line(steps(book, "栏杆荷载").at(0)), "g1 = gr×1000/B = 0,1×1000/1600 = 0,0625 kN/m");
    EXPECT_EQ(line(steps(book, "荷载设计值").at(0)),
              "q = 1,3gk + 1,5qk = 1,3×7,2388 + 1,5×1,5 = 11,66 kN/m");
    EXPECT_TRUE(has(line(steps(book, "短期刚度").at(0)), "= 1,139×10¹² N·mm²"));
    // Only decimal points: the list numbers of the paragraphs and the typed inputs stay.
    const std::string text = allText(book);
    EXPECT_TRUE(has(text, "1. 裂缝宽度"));
    EXPECT_TRUE(has(text, "γG = 1,3"));
    EXPECT_TRUE(has(text, "栏杆自重 | gr | 0.1 | kN/m"));
}

// Any sheet gives a book: whatever Calculate reached, with no number that is not one.
TEST(BookContent, AnySheetGivesABook) {
    const std::initializer_list<std::pair<Field, const char*>> sheets[] = {
        {{Field::SlabThickness, "60"}},                                     // stops: 超筋
        {{Field::DesignCode, kCurrentCode}, {Field::SlabThickness, "40"}},  // stops: 超筋
        {{Field::DesignCode, kCurrentCode}, {Field::SlabThickness, "18"}},  // no effective depth
        {{Field::DesignCode, kCurrentCode}, {Field::TreadWidth, "0"}},
        {{Field::DesignCode, kCurrentCode}, {Field::ConcreteGrade, "C20"}},
        {{Field::DesignCode, kCurrentCode}, {Field::QuasiPermanent, "x"}},
        {{Field::DesignCode, kCurrentCode}, {Field::LiveLoad, "1e300"}},
        {{Field::DesignCode, "GB 50010"}},
        {{Field::TreadWidth, "0"}},
        {{Field::SlabWidth, "0"}},
        {{Field::ConcreteGrade, "C12"}},
        {{Field::SteelGrade, "x"}},
        {{Field::MidSpanCoefficient, "1/9"}},
        {{Field::Span, "1e30"}},
        {{Field::SlabMark, "<b>&amp;</b>"}},
    };
    for (const auto& texts : sheets) {
        const Designed d = designed(texts);
        const BookContent book = bookOf(d);
        const std::string text = allText(book);
        SCOPED_TRACE(text);
        EXPECT_GE(book.sections.size(), 3u);
        for (const char* bad : {"nan", "inf", "NAN", "INF", "—"}) EXPECT_FALSE(has(text, bad));
        for (const Field field : {Field::DesignLoad, Field::MidSpanMoment, Field::MidSpanArea}) {
            const std::string shown = d.sheet.text(field);
            if (shown.find_first_of("0123456789") == std::string::npos) continue;
            EXPECT_TRUE(has(text, shown.starts_with('#') ? shown.substr(1) : shown))
                << sheet::name(field);
        }
    }
    // Before any Calculate: the inputs, no results.
    const BookContent start = bookOf(Designed{});
    EXPECT_TRUE(has(allText(start), "计算未完成"));

    // A pick that is no arrangement clears the serviceability results; the book then has none.
    Designed picked = designed({{Field::DesignCode, kCurrentCode}});
    picked.sheet.setText(Field::MidSpanBars, "C12@");
    engine::reevaluate(picked.sheet, engine::Section::MidSpan, '.', &*picked.record);
    const std::string text = allText(bookOf(picked));
    EXPECT_TRUE(has(text, "无跨中选定钢筋，未作验算"));
    EXPECT_FALSE(has(text, "最大裂缝宽度 w"));
}

std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// A text of any length in a field is printed whole up to 100 characters, beyond that as its
// first 50 and last 20 around its length and how much is left out; the design goes on with the
// whole text.
TEST(BookContent, LongTextsPrintedAsStartEndAndLength) {
    const std::pair<std::string, std::string> cases[] = {
        {"TB-1", "TB-1"},
        {"", ""},
        {std::string(100, 'A'), std::string(100, 'A')},
        {std::string(101, 'A'),
         std::string(50, 'A') + "…〔共 101 个字符，中间 31 个从略〕…" + std::string(20, 'A')},
        // Three bytes a character: counted and cut as characters.
        {repeated("梯", 1000),
         repeated("梯", 50) + "…〔共 1000 个字符，中间 930 个从略〕…" + repeated("梯", 20)},
        {"0." + std::string(98, '0') + "1梯", "0." + std::string(48, '0') +
                                                  "…〔共 102 个字符，中间 32 个从略〕…" +
                                                  std::string(18, '0') + "1梯"},
    };
    for (const auto& [typed, printed] : cases) EXPECT_EQ(book::printedText(typed), printed);

    // A slab mark of a million characters and a railing weight of a million zeros before its
    // 0.1: the design reads 0.1 and the book shows both texts shortened.
    for (const bool current : {false, true}) {
        Designed d = current ? designed({{Field::DesignCode, kCurrentCode}}) : designed({});
        d.sheet.setText(Field::SlabMark, std::string(1'000'000, 'A'));
        d.sheet.setText(Field::RailingWeight, std::string(1'000'000, '0') + "0.1");
        engine::calculate(d.sheet, '.', d.record);
        const BookContent book = bookOf(d);
        EXPECT_EQ(book.title, "梯板 " + std::string(50, 'A') +
                                  "…〔共 1000000 个字符，中间 999930 个从略〕…" +
                                  std::string(20, 'A') + " 计算书");
        EXPECT_TRUE(has(allText(book), "栏杆自重 | gr | " + std::string(50, '0') +
                                           "…〔共 1000003 个字符，中间 999933 个从略〕…" +
                                           std::string(17, '0') + "0.1 | kN/m"));
        EXPECT_EQ(line(steps(book, "栏杆荷载").at(0)),
                  "g1 = gr×1000/B = 0.1×1000/1600 = 0.0625 kN/m");
        EXPECT_LT(longestLine(book), 500u);
    }
}

// Wherever a typed text reaches the book (the table of inputs, the title, the basis, a grade, a
// limit, a coefficient, a pick of a list), a long one is shortened: a long text in any input,
// as letters or as a number the design reads (zeros before the start text), or in a list of
// bars gives no long line.
TEST(BookContent, NoLongTextFromAnyInput) {
    const std::size_t length = 20'000;
    for (const sheet::DesignBasis basis :
         {sheet::DesignBasis::Gbj10_89, sheet::DesignBasis::Gb50010_2010}) {
        const bool current = basis == sheet::DesignBasis::Gb50010_2010;
        const auto start = [&] {
            return current ? designed({{Field::DesignCode, kCurrentCode}}) : designed({});
        };
        for (const Field field : sheet::inputsInTabOrder()) {
            for (const std::string& text :
                 {std::string(length, 'A'),
                  std::string(length, '0') + std::string(sheet::startText(field, basis))}) {
                Designed d = start();
                d.sheet.setText(field, text);
                try {
                    engine::calculate(d.sheet, '.', d.record);
                } catch (const UserError&) {
                    // The book is written of whatever the calculation reached.
                }
                EXPECT_LT(longestLine(bookOf(d)), 500u) << sheet::name(field) << " " << text[0];
            }
        }
        const std::string bars = current ? "C10@" : "d10@";
        for (const auto& [list, section] :
             {std::pair(Field::MidSpanBars, engine::Section::MidSpan),
              std::pair(Field::SupportBars, engine::Section::Support)}) {
            for (const std::string& text :
                 {std::string(length, 'A'), bars + std::string(length, '0') + "140",
                  bars + "140" + std::string(length, ' ')}) {
                Designed d = start();
                d.sheet.setText(list, text);
                engine::reevaluate(d.sheet, section, '.', &*d.record);
                EXPECT_LT(longestLine(bookOf(d)), 500u) << sheet::name(list) << " " << text[4];
            }
        }
    }
}

TEST(BookContent, ProposedNameIsTheSlabMarkAndPdf) {
    sheet::MemorySheet sheet;
    EXPECT_EQ(proposedBookName(sheet), "TB-1.pdf");
    sheet.setText(Field::SlabMark, "");
    EXPECT_EQ(proposedBookName(sheet), ".pdf");
}

}  // namespace
}  // namespace quendral::report
