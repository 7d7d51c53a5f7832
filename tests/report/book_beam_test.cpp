// The landing beam in the calculation book: its section after the flight's chapters when the
// landing-beam window shows the design of its own inputs, and nothing otherwise.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "book_reading.h"
#include "engine/landing_beam/design.h"
#include "numeric/error.h"
#include "report/book.h"
#include "sheet/memory_beam_form.h"

namespace quendral::report {
namespace {

using sheet::BeamField;
using sheet::Field;
using sheet::MemoryBeamForm;
using namespace testing;
using BeamInputs = std::vector<std::pair<BeamField, std::string>>;

// The flight's line load R of the start sheet designed to the current codes, whole.
constexpr const char* kFlightR = "18.656736368439258";

// The worked beam, 250 × 400 of span 3600 carrying that flight and a uniform landing load of
// 35 kN/m, then `more`, after 计算 with the sheet's grades.
DesignedBeam designedBeam(const Designed& d, const BeamInputs& more = {}, char sep = '.') {
    DesignedBeam designed;
    MemoryBeamForm& beam = designed.form;
    for (const auto& [field, text] : BeamInputs{{BeamField::Width, "250"},
                                                {BeamField::Depth, "400"},
                                                {BeamField::Span, "3600"},
                                                {BeamField::FlightLoad, kFlightR},
                                                {BeamField::SlabLoad, "35"}}) {
        beam.setText(field, text);
    }
    for (const auto& [field, text] : more) beam.setText(field, text);
    try {
        engine::beam::designLandingBeam(beam, d.sheet.text(Field::ConcreteGrade),
                                        d.sheet.text(Field::SteelGrade), sep, designed.design);
    } catch (const UserError&) {
        // The book is written of whatever the design reached.
    }
    return designed;
}

// The user's pick of a list of the window: its text, and the list's change handler.
void pick(DesignedBeam& beam, BeamField list, const std::string& text) {
    beam.form.setText(list, text);
    engine::beam::reevaluateLandingBeamList(beam.form, list, '.',
                                            beam.design ? &*beam.design : nullptr);
}

// The verdict of the check named `name` in the closing table; None when there is no such row.
Verdict verdictOf(const BookContent& book, std::string_view name) {
    for (const auto& row : checks(book)) {
        if (row[0].text == name) return row[3].verdict;
    }
    return Verdict::None;
}

// The steps of the beam's section named `name` (the flight's chapters name some the same).
std::vector<BookStep> beamSteps(const BookContent& book, std::string_view name) {
    BookContent beamOnly;
    for (const BookSection& section : book.sections) {
        if (section.title.ends_with("、平台梁计算")) beamOnly.sections.push_back(section);
    }
    return steps(beamOnly, name);
}

// The worked beam's numbers by hand (C30: fc 14.3, ft 1.43; HRB400: fy 360, ξb 0.5176):
//   p_sw = 1.3·25·250·400/10⁶ = 3.25; p = 18.656736 + 3.25 = 21.906736 kN/m; L = 3.6 m
//   M = 21.906736·3.6²/8 + 35·3.6²/8 = 35.488913 + 56.7 = 92.19 kN·m
//   V = 21.906736·3.6/2 + 35·3.6/2 = 39.432125 + 63 = 102.43 kN
//   h0 = 365; αs = 92.188913e6/(14.3·250·365²) = 0.1936; ξ = 1 − √(1 − 2·0.1935606) = 0.2171
//   As = 14.3·250·0.2171342·365/360 = 787.04 above As,min = 0.2 %·250·400 = 200 (0.45·1.43/360
//   = 0.179 % is less); 4C16 = 804.25 ≥ 787.04, clear (250 − 56 − 64)/3 = 43.33 ≥ 25
//   0.25·14.3·250·365/1000 = 326.22 ≥ V; Vc = 0.7·1.43·250·365/1000 = 91.34 < V
//   (102.432125 − 91.34125)·1000/(360·365) = 0.084 below 0.24·1.43/360·250 = 0.238;
//   smax 200 (h ≤ 500, V > Vc); C6@200(2): 2·28.274/200 = 0.283 ≥ 0.238
TEST(BookBeam, WorkedBeamStepByStep) {
    const Designed d = designed({{Field::DesignCode, kCurrentCode}});
    const DesignedBeam beam = designedBeam(d);
    ASSERT_EQ(beam.form.text(BeamField::Moment), "92.19");
    const BookContent book = bookOf(d, '.', &beam);

    const std::vector<std::string> all = titles(book);
    ASSERT_EQ(all.size(), 10u);
    EXPECT_EQ(all[7], "八、正常使用极限状态验算");
    EXPECT_EQ(all[8], "九、平台梁计算");
    EXPECT_EQ(all[9], "十、验算汇总");

    struct Expected {
        const char* name;
        const char* line;
        Verdict verdict = Verdict::None;
    };
    const Expected expected[] = {
        {"平台梁自重", "p_sw = 1.3×25·b·h/10⁶ = 1.3×25×250×400/10⁶ = 3.25 kN/m"},
        {"均布线荷载", "p = p_f + p_sw = 18.6567 + 3.25 = 21.9067 kN/m"},
        {"跨中弯矩", "M = p·L²/8 + q·L²/8 = 21.9067×3.6²/8 + 35×3.6²/8 = 92.19 kN·m"},
        {"支座剪力", "V = p·L/2 + q·L/2 = 21.9067×3.6/2 + 35×3.6/2 = 102.43 kN"},
        {"截面有效高度", "h0 = h − 35 = 400 − 35 = 365 mm"},
        {"截面抵抗矩系数", "αs = M×10⁶/(α1·fc·b·h0²) = 92.19×10⁶/(1.0×14.3×250×365²) = 0.1936"},
        {"相对受压区高度", "ξ = 1 − √(1 − 2αs) = 1 − √(1 − 2×0.1936) = 0.2171 ≤ ξb = 0.5176",
         Verdict::Met},
        {"受弯所需钢筋面积", "As = α1·fc·b·ξ·h0/fy = 1.0×14.3×250×0.2171×365/360 = 787.04 mm²"},
        {"最小配筋率",
         "ρmin = max(0.20%, 0.45ft/fy) = max(0.20%, 0.45×1.43/360 = 0.179%) = 0.200%"},
        {"最小配筋面积", "As,min = ρmin·b·h = 0.200%×250×400 = 200.00 mm²"},
        {"计算配筋面积", "As = max(As, As,min) = max(787.04, 200.00) = 787.04 mm²(受弯承载力控制)"},
        {"纵筋净距",
         "sn = (b − 2×28 − n·d)/(n − 1) = (250 − 56 − 4×16)/(4 − 1) = 43.33 mm ≥ max(25, d) = "
         "25 mm",
         Verdict::Met},
        {"受剪截面限制", "0.25·βc·fc·b·h0 = 0.25×1.0×14.3×250×365/1000 = 326.22 kN ≥ V = 102.43 kN",
         Verdict::Met},
        {"混凝土受剪承载力", "Vc = 0.7·ft·b·h0 = 0.7×1.43×250×365/1000 = 91.34 kN"},
        {"受剪所需箍筋",
         "Asv/s = (V − Vc)×1000/(fyv·h0) = (102.43 − 91.34)×1000/(360×365) = 0.084 mm²/mm"},
        {"最小配箍", "Asv/s,min = 0.24·ft/fyv·b = 0.24×1.43/360×250 = 0.238 mm²/mm"},
        {"箍筋计算面积",
         "Asv/s = max(Asv/s, Asv/s,min) = max(0.084, 0.238) = 0.238 mm²/mm(最小配箍率控制)"},
    };
    for (const Expected& e : expected) {
        const std::vector<BookStep> found = beamSteps(book, e.name);
        ASSERT_EQ(found.size(), 1u) << e.name;
        EXPECT_EQ(line(found[0]), e.line);
        EXPECT_EQ(found[0].verdict, e.verdict) << e.name;
    }
    const std::string text = allText(book);
    for (const char* piece : {
             "平台梁编号 |  | PTL-1 |  | ",
             "梯板传来荷载 | p_f | 18.656736368439258 | kN/m | ",
             "平台板传来荷载形式 |  | 均布荷载 |  | ",
             "fc = 14.3 N/mm²，ft = 1.43 N/mm²；钢筋 HRB400：fy = 360 N/mm²，箍筋 fyv = min(fy, "
             "360) = 360 N/mm²",
             "纵向受力钢筋：4C16，As = 804.25 mm² ≥ 787.04 mm² 满足",
             "箍筋最大间距 smax = 200 mm(h = 400 mm，V > Vc)，最小直径 6 mm",
             "箍筋：C6@200(2)，Asv/s = 0.283 mm²/mm ≥ 0.238 mm²/mm 满足",
             "箍筋直径 d = 6 mm ≥ 6 mm，间距 s = 200 mm ≤ smax = 200 mm 满足",
         }) {
        EXPECT_TRUE(has(text, piece)) << piece << "\n" << text;
    }
    EXPECT_FALSE(has(text, "梯形荷载升起长度"));

    // The beam's checks follow the flight's six, all met.
    const auto table = checks(book);
    ASSERT_EQ(table.size(), 12u);
    const char* names[] = {"平台梁相对受压区高度 ξ", "平台梁纵向钢筋", "平台梁纵筋净距",
                           "平台梁受剪截面",         "平台梁箍筋",     "平台梁箍筋直径、间距"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        EXPECT_EQ(table[6 + i][0].text, names[i]);
        EXPECT_EQ(table[6 + i][3].verdict, Verdict::Met) << names[i];
    }
    EXPECT_EQ(table[7][1].text, "4C16，804.25 mm²");
    EXPECT_EQ(table[7][2].text, "≥ 787.04 mm²");
}

// A beam whose results are not those of its inputs, or of the sheet's grades, and a sheet of
// the original basis: the book is what it is without a beam.
TEST(BookBeam, NoSectionUnlessTheResultsAreThoseOfTheInputs) {
    using After = std::function<void(sheet::MemorySheet&, MemoryBeamForm&)>;
    const auto beamEdit = [](BeamField field, const char* text) -> After {
        return [=](sheet::MemorySheet&, MemoryBeamForm& beam) { beam.setText(field, text); };
    };
    struct Case {
        const char* name;
        const char* basis;
        BeamInputs inputs;
        After after;  // what happens after 计算
    };
    const Case cases[] = {
        {"not designed",
         kCurrentCode,
         {},
         [](sheet::MemorySheet&, MemoryBeamForm& beam) { beam = MemoryBeamForm(); }},
        {"span edited since", kCurrentCode, {}, beamEdit(BeamField::Span, "3900")},
        {"load shape edited since", kCurrentCode, {}, beamEdit(BeamField::LoadShape, "2")},
        {"moment edited", kCurrentCode, {}, beamEdit(BeamField::Moment, "92.20")},
        {"concrete of the sheet changed since",
         kCurrentCode,
         {},
         [](sheet::MemorySheet& sheet, MemoryBeamForm&) {
             sheet.setText(Field::ConcreteGrade, "C35");
         }},
        {"stopped before the moment", kCurrentCode, {{BeamField::Width, "0"}}, nullptr},
        {"original basis", "GBJ 10-89", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Designed d = designed({{Field::DesignCode, c.basis}});
        DesignedBeam beam = designedBeam(d, c.inputs);
        if (c.after) c.after(d.sheet, beam.form);
        const BookContent with = bookOf(d, '.', &beam);
        EXPECT_EQ(allText(with), allText(bookOf(d))) << allText(with);
        EXPECT_FALSE(has(allText(with), "平台梁计算"));
    }
}

// Each load shape with its formulas; each stop of the design and each check not met, the
// chosen bars and stirrups as typed included.
TEST(BookBeam, ShapesStopsAndChecks) {
    struct Case {
        const char* name;
        BeamInputs inputs;
        // Picks after 计算 (ComboBox5, ComboBox6 as typed).
        BeamInputs picks;
        std::vector<const char*> pieces;
        std::vector<std::pair<const char*, Verdict>> verdicts;
    };
    const Case cases[] = {
        // α = 900/3600 = 0.25: M = 35.488913 + 35·12.96·2.75/24 = 87.46, V = 39.432125 + 47.25
        {"trapezoid",
         {{BeamField::LoadShape, "1"}, {BeamField::RiseLength, "900"}},
         {},
         {"梯形荷载升起长度 | a | 900 | mm", "平台板传来荷载形式 |  | 梯形荷载",
          "α = a/l0 = 900/3600 = 0.2500",
          "M = p·L²/8 + q·L²·(3 − 4α²)/24 = 21.9067×3.6²/8 + 35×3.6²×(3 − 4×0.2500²)/24 = "
          "87.46 kN·m",
          "V = p·L/2 + q·L·(1 − α)/2 = 21.9067×3.6/2 + 35×3.6×(1 − 0.2500)/2 = 86.68 kN"},
         {{"平台梁纵向钢筋", Verdict::Met}}},
        // M = 35.488913 + 35·12.96/12 = 73.29, V = 39.432125 + 35·3.6/4 = 70.93
        {"triangle",
         {{BeamField::LoadShape, "2"}},
         {},
         {"M = p·L²/8 + q·L²/12 = 21.9067×3.6²/8 + 35×3.6²/12 = 73.29 kN·m",
          "V = p·L/2 + q·L/4 = 21.9067×3.6/2 + 35×3.6/4 = 70.93 kN"},
         {{"平台梁箍筋", Verdict::Met}}},
        // M = 3.45·1.62 = 5.59: As 42.8 below 200; V = 6.21 ≤ Vc, smax 300, C6@300(2) 0.188
        {"light load: least steel, stirrups by detailing",
         {{BeamField::FlightLoad, "0.1"}, {BeamField::SlabLoad, "0.1"}},
         {},
         {"= 200.00 mm²(最小配筋率控制)",
          "V = 6.21 kN ≤ Vc = 91.34 kN，混凝土即可承受剪力，箍筋按构造配置，Asv/s = 0.000 mm²/mm",
          "smax = 300 mm(h = 400 mm，V ≤ Vc)", "箍筋：C6@300(2)，Asv/s = 0.188 mm²/mm ≥ 0.000"},
         {{"平台梁箍筋", Verdict::Met}, {"平台梁箍筋直径、间距", Verdict::Met}}},
        // h0 245: αs = 89.56e6/(14.3·250·245²) = 0.419, ξ = 0.598 > ξb; the design goes on
        {"compression depth over its limit",
         {{BeamField::Depth, "280"}},
         {},
         {" > ξb = 0.5176 不满足"},
         {{"平台梁相对受压区高度 ξ", Verdict::NotMet}, {"平台梁受剪截面", Verdict::Met}}},
        // h0 215: αs = 90.21e6/(14.3·250·215²) = 0.546 > 0.5
        {"over-reinforced: stops",
         {{BeamField::Depth, "250"}},
         {},
         {"1 − 2αs < 0，截面超筋，应加大梁高 不满足"},
         {{"平台梁受弯承载力", Verdict::NotMet}, {"平台梁受剪截面", Verdict::None}}},
        // l0 1000, q 1500: V = (21.9067 + 1500)/2 = 760.95 > 0.25·14.3·250·365/1000 = 326.22
        {"section too small for the shear: stops",
         {{BeamField::Span, "1000"}, {BeamField::SlabLoad, "1500"}},
         {},
         {"= 326.22 kN < V = 760.95 kN 不满足", "截面尺寸不足，应加大截面 不满足"},
         {{"平台梁受剪截面", Verdict::NotMet}, {"平台梁箍筋", Verdict::None}}},
        // b 100: 100 − 56 − 2·d ≥ 25 needs d ≤ 9.5
        {"no bars fit one layer",
         {{BeamField::Width, "100"}, {BeamField::Depth, "800"}},
         {},
         {"梁宽 b = 100 mm 放不下一排所需的纵向钢筋，应加大截面 不满足"},
         {{"平台梁纵向钢筋", Verdict::NotMet}, {"平台梁箍筋", Verdict::Met}}},
        {"bars picked too light",
         {},
         {{BeamField::Bars, "2C12"}},
         {"纵向受力钢筋：2C12，As = 226.19 mm² < 787.04 mm² 不满足"},
         {{"平台梁纵向钢筋", Verdict::NotMet}, {"平台梁纵筋净距", Verdict::Met}}},
        // 7C12 = 791.68 ≥ 787.04, but (250 − 56 − 84)/6 = 18.33 < 25
        {"bars typed that do not fit one layer",
         {},
         {{BeamField::Bars, "7C12"}},
         {"= (250 − 56 − 7×12)/(7 − 1) = 18.33 mm < max(25, d) = 25 mm 不满足"},
         {{"平台梁纵向钢筋", Verdict::Met}, {"平台梁纵筋净距", Verdict::NotMet}}},
        {"one bar typed",
         {},
         {{BeamField::Bars, "1C40"}},
         {"纵向受力钢筋不应少于 2 根 不满足"},
         {{"平台梁纵向钢筋", Verdict::Met}, {"平台梁纵筋根数", Verdict::NotMet}}},
        {"bars typed that are no bars",
         {},
         {{BeamField::Bars, "4C"}},
         {"纵向钢筋“4C”不是“根数、钢筋符号、直径”的形式，无法验算 不满足"},
         {{"平台梁纵向钢筋", Verdict::NotMet}}},
        // C8@300: 100.53/300 = 0.335 ≥ 0.238, but 300 > smax 200
        {"stirrups typed too wide apart",
         {},
         {{BeamField::Stirrups, "C8@300(2)"}},
         {"箍筋直径 d = 8 mm ≥ 6 mm，间距 s = 300 mm > smax = 200 mm 不满足"},
         {{"平台梁箍筋", Verdict::Met}, {"平台梁箍筋直径、间距", Verdict::NotMet}}},
        {"stirrups typed too thin",
         {{BeamField::Depth, "900"}},
         {{BeamField::Stirrups, "C6@100(2)"}},
         {"箍筋直径 d = 6 mm < 8 mm"},
         {{"平台梁箍筋直径、间距", Verdict::NotMet}}},
        {"no stirrups chosen",
         {},
         {{BeamField::Stirrups, ""}},
         {"无选定的箍筋 不满足"},
         {{"平台梁箍筋", Verdict::NotMet}}},
    };
    const Designed d = designed({{Field::DesignCode, kCurrentCode}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignedBeam beam = designedBeam(d, c.inputs);
        for (const auto& [field, text] : c.picks) pick(beam, field, text);
        const BookContent book = bookOf(d, '.', &beam);
        const std::string text = allText(book);
        ASSERT_TRUE(has(text, "九、平台梁计算")) << text;
        for (const char* piece : c.pieces) EXPECT_TRUE(has(text, piece)) << piece << "\n" << text;
        for (const auto& [check, verdict] : c.verdicts) {
            EXPECT_EQ(verdictOf(book, check), verdict) << check << "\n" << text;
        }
    }
}

// The design's numbers take the separator of the results; the inputs stay as typed (the
// beam's inputs are read with the point).
TEST(BookBeam, NumbersUseTheDecimalSeparator) {
    const Designed d = designed({{Field::DesignCode, kCurrentCode},
                                 {Field::QuasiPermanent, "0,4"},
                                 {Field::CrackLimit, "0,3"}},
                                ',');
    const DesignedBeam beam = designedBeam(d, {}, ',');
    ASSERT_EQ(beam.form.text(BeamField::Moment), "92,19");
    const std::string text = allText(bookOf(d, ',', &beam));
    for (const char* piece : {"M = p·L²/8 + q·L²/8 = 21,9067×3,6²/8 + 35×3,6²/8 = 92,19 kN·m",
                              "p_sw = 1,3×25·b·h/10⁶ = 1,3×25×250×400/10⁶ = 3,25 kN/m",
                              "梯板传来荷载 | p_f | 18.656736368439258 | kN/m",
                              "| 4C16，804,25 mm² | ≥ 787,04 mm² | 满足"}) {
        EXPECT_TRUE(has(text, piece)) << piece << "\n" << text;
    }
}

// Any texts in the beam's window give a book without a number that is not one.
TEST(BookBeam, AnyBeamGivesABook) {
    const BeamInputs beams[] = {
        {{BeamField::Width, "1e300"}},
        {{BeamField::Span, "1e30"}},
        {{BeamField::SlabLoad, "1e200"}},
        {{BeamField::Depth, "36"}},
        {{BeamField::Depth, "35"}},
        {{BeamField::LoadShape, "1"}, {BeamField::RiseLength, "1800"}},
        {{BeamField::FlightLoad, "0"}, {BeamField::SlabLoad, "0"}},
        {{BeamField::Bars, "999999C999999"}, {BeamField::Stirrups, "C999999@1(999999)"}},
    };
    for (const char* concrete : {"C30", "C20"}) {
        Designed d = designed({{Field::DesignCode, kCurrentCode}});
        d.sheet.setText(Field::ConcreteGrade, concrete);
        for (const BeamInputs& texts : beams) {
            BeamInputs inputs, picks;
            for (const auto& entry : texts) {
                const bool pick =
                    entry.first == BeamField::Bars || entry.first == BeamField::Stirrups;
                (pick ? picks : inputs).push_back(entry);
            }
            DesignedBeam beam = designedBeam(d, inputs);
            for (const auto& [field, text] : picks) pick(beam, field, text);
            const std::string text = allText(bookOf(d, '.', &beam));
            SCOPED_TRACE(text);
            for (const char* bad : {"nan", "inf", "NAN", "INF", "—"}) EXPECT_FALSE(has(text, bad));
        }
    }
}

// A long text in any of the window's inputs, as letters or as a number the design reads, or
// in its lists of bars and stirrups, is printed shortened (see book::printedText).
TEST(BookBeam, NoLongTextFromAnyInput) {
    const std::size_t length = 20'000;
    const Designed d = designed({{Field::DesignCode, kCurrentCode}});
    for (const BeamField field : sheet::beamInputsInTabOrder()) {
        for (const std::string& text :
             {std::string(length, 'A'),
              std::string(length, '0') + std::string(sheet::info(field).startText)}) {
            const DesignedBeam beam = designedBeam(d, {{field, text}});
            EXPECT_LT(longestLine(bookOf(d, '.', &beam)), 500u) << sheet::name(field) << text[0];
        }
    }
    for (const BeamField list : {BeamField::Bars, BeamField::Stirrups}) {
        for (const std::string& text : {std::string(length, 'A'), "4C16" + std::string(length, '0'),
                                        "C6@200(" + std::string(length, '0') + "2)"}) {
            DesignedBeam beam = designedBeam(d);
            pick(beam, list, text);
            const BookContent book = bookOf(d, '.', &beam);
            ASSERT_TRUE(has(allText(book), "平台梁计算"));
            EXPECT_LT(longestLine(book), 500u) << sheet::name(list) << text.substr(0, 8);
        }
    }
}

}  // namespace
}  // namespace quendral::report
