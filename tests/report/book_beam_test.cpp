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
constexpr const char* kFlightR = "23.45673636843926";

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
        // The flight's R as the window hands it over.
        std::optional<double> R;
        if (const auto* flight =
                d.record ? std::get_if<engine::flight::FlightDesign>(&*d.record) : nullptr) {
            R = flight->R;
        }
        engine::beam::designLandingBeam(beam, engine::beam::sheetSideOf(d.sheet, R), sep,
                                        designed.design);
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
        if (row[0].text == name) return row[5].verdict;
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

// The worked beam's numbers by hand (C30: fc 14.3, ft 1.43, ftk 2.01; HRB400: fy 360,
// ξb 0.5176, αs,max 0.3837; class 一: c_b = 20; γ0 1.0):
//   p_sw = 1.3·25·250·400/10⁶ = 3.25; p = 23.456736 + 3.25 = 26.706736 kN/m; L = 3.6 m
//   M = 26.706736·3.6²/8 + 35·3.6²/8 = 43.264913 + 56.7 = 99.96 kN·m
//   V = 26.706736·3.6/2 + 35·3.6/2 = 48.072125 + 63 = 111.07 kN
//   As,min = 0.2 %·250·400 = 200 (0.45·1.43/360 = 0.179 % is less)
//   3C20 first (942.48; 12 and 14 mm need more bars than fit): h0 = 400 − 20 − 10 − 10 = 360,
//   αs = 99.964913e6/(14.3·250·360²) = 0.2158, As = 879.53; clear (250 − 60 − 60)/2 = 65
//   top bars: 879.53/4 = 219.88 ≤ 2·113.10 = 226.19 -> 2C12; no side bars (h0 < 450)
//   0.25·14.3·250·360/1000 = 321.75 ≥ V; Vc = 0.7·1.43·250·360/1000 = 90.09 < V
//   (111.07 − 90.09)·1000/(360·360) = 0.162 below 0.24·1.43/360·250 = 0.238;
//   smax 200 (300 < h ≤ 500, V > Vc); C8@200(2): 2·50.27/200 = 0.503 ≥ 0.238
//   Mq = 99.96/1.3 = 76.90; σsq = 76.90e6/(0.87·360·942.48) = 260.50; ρte = 0.0188;
//   ψ = 0.834; w = 1.9·0.834·260.50/2e5·(1.9·30 + 0.08·20/0.0188) = 0.293 ≤ 0.3;
//   Bs = 2e5·942.48·360²/(1.15·0.834 + 0.2 + 6·6.667·0.01047) = 1.548e13, f = 13.41 ≤ 18.00
TEST(BookBeam, WorkedBeamStepByStep) {
    const Designed d = designed({{Field::DesignCode, kCurrentCode}});
    const DesignedBeam beam = designedBeam(d);
    ASSERT_EQ(beam.form.text(BeamField::Moment), "99.96");
    const BookContent book = bookOf(d, '.', &beam);

    const std::vector<std::string> all = titles(book);
    ASSERT_EQ(all.size(), 13u);
    EXPECT_EQ(all[10], "十一、构造要求(22G101-2 AT 型梯板)");
    EXPECT_EQ(all[11], "十二、平台梁计算");
    EXPECT_EQ(all[12], "十三、验算汇总");

    struct Expected {
        const char* name;
        const char* line;
        Verdict verdict = Verdict::None;
    };
    const Expected expected[] = {
        {"平台梁自重", "psw = γG·γc·b·h/10⁶ = 1.3×25×250×400/10⁶ = 3.25 kN/m"},
        {"均布线荷载", "p = pf + psw = 23.4567 + 3.25 = 26.71 kN/m"},
        {"跨中弯矩", "M = γ0·(p·l0²/8 + ql·l0²/8) = 1.0×(26.71×3.6²/8 + 35×3.6²/8) = 99.96 kN·m"},
        {"支座剪力", "V = γ0·(p·l0/2 + ql·l0/2) = 1.0×(26.71×3.6/2 + 35×3.6/2) = 111.07 kN"},
        {"界限截面抵抗矩系数", "αs,max = ξb·(1 − ξb/2) = 0.5176×(1 − 0.5176/2) = 0.3837"},
        {"最小配筋率",
         "ρmin = max(0.20%, 0.45ft/fy) = max(0.20%, 0.45×1.43/360 = 0.179%) = 0.200%"},
        {"最小配筋面积", "As,min = ρmin·b·h = 0.200%×250×400 = 200.00 mm²"},
        {"纵筋净距",
         "sn = (b − 2×(c + 10) − n·d)/(n − 1) = (250 − 60 − 3×20)/(3 − 1) = 65.0 mm ≥ "
         "max(25, d) = 25 mm",
         Verdict::Met},
        {"受剪截面限制(h0/b = 1.44)",
         "0.25·βc·fc·b·h0 = 0.25×1.0×14.3×250×360/1000 = 321.75 kN ≥ V = 111.07 kN", Verdict::Met},
        {"混凝土受剪承载力", "Vc = 0.7·ft·b·h0 = 0.7×1.43×250×360/1000 = 90.09 kN"},
        {"受剪所需箍筋",
         "Asv/s = (V − Vc)×1000/(fyv·h0) = (111.07 − 90.09)×1000/(360×360) = 0.162 mm²/mm"},
        {"最小配箍", "(Asv/s)min = 0.24·(ft/fyv)·b = 0.24×(1.43/360)×250 = 0.238 mm²/mm"},
        {"箍筋计算面积",
         "Asv/s = max(Asv/s, (Asv/s)min) = max(0.162, 0.238) = 0.238 mm²/mm(最小配箍率控制)"},
        {"准永久组合弯矩(上限)", "Mq = M/(1.3γ0) = 99.96/(1.3×1.0) = 76.90 kN·m"},
        {"钢筋应力", "σsq = Mq×10⁶/(0.87·h0·As) = 76.90×10⁶/(0.87×360×942.48) = 260.50 N/mm²"},
        {"钢筋外边缘至梁底距离", "cs = c + 10(20 ≤ cs ≤ 65) = 20 + 10 = 30 mm"},
        {"最大裂缝宽度",
         "wmax = 1.9ψ·σsq/Es·(1.9cs + 0.08deq/ρte) = 1.9×0.834×260.50/(2.0×10⁵)×(1.9×30 + "
         "0.08×20.0/0.01885) = 0.293 mm ≤ wlim = 0.3 mm",
         Verdict::Met},
        {"平台梁挠度",
         "f = 5/48·Mq·l0²/B = 5/48×76.90×10⁶×3600²/(7.741×10¹²) = 13.41 mm ≤ l0/200 = 18.00 mm",
         Verdict::Met},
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
             "梯板传来荷载 | pf | 23.45673636843926 | kN/m | ",
             // The beam's load from the flight against the flight's R, both to six digits.
             "梯板传来荷载 pf = 23.4567 kN/m ≥ 梯板计算所得 R = 23.4567 kN/m 满足",
             "梯板仅从平台梁一侧传来荷载，由此产生的扭矩本计算书未作计算",
             // The cover and the stirrup allowance said with the stirrups chosen.
             "梁保护层厚度(箍筋外缘至梁表面) c = 20 mm；箍筋直径按 10 mm 计入(所选箍筋 "
             "C8@200(2) 直径 8 mm，按 10 mm 计 h0 略小，偏于安全)",
             "上部钢筋自支座边缘伸入跨内的长度不小于 l0/5 = 3600/5 = 720 mm",
             "平台板传来荷载形式 |  | 均布荷载 |  | ",
             "fc = 14.3 N/mm²，ft = 1.43 N/mm²；钢筋 HRB400：fy = 360 N/mm²，箍筋 fyv = min(fy, "
             "360) = 360 N/mm²",
             "20 | 360 | 0.2158 | 0.2460 | 879.53 | 879.53",
             "取 d = 20 mm：h0 = 360 mm，αs = 0.2158 ≤ αs,max，As = 879.53 mm²(受弯承载力控制)",
             "纵向受力钢筋：3C20，As = 942.48 mm² ≥ As,req = 879.53 mm²(d = 20 mm，h0 = 360 mm)"
             "（第6.2.10条） 满足",
             // A quarter of the area the moment needs, not of the 942.48 provided.
             "上部钢筋(架立筋)：2C12，直径 12 mm ≥ 8 mm(l0 = 3600 mm)，面积 226.19 mm² ≥ "
             "As,ξ/4 = 879.53/4 = 219.88 mm²(As,ξ：跨中下部纵筋按受弯承载力计算所需的面积，"
             "d = 20 mm 时由 ξ 算得，非实配面积)（第9.2.6条） 满足",
             // A uniform load has no peak.
             "平台板传来荷载 | ql | 35 | kN/m | ",
             // The clause asks 6 mm of a beam no deeper than 800; the program offers 8 and 10.
             "箍筋最大间距 smax = 200 mm(h = 400 mm，V > Vc)；箍筋直径不小于 6 mm(h = 400 mm ≤ "
             "800 mm)，本程序从直径 8、10 mm 中选用（第9.2.9条）",
             "腰筋：h0 = 360 mm < 450 mm，不需设置",
             "箍筋最大间距 smax = 200 mm(h = 400 mm，V > Vc)",
             "箍筋：C8@200(2)，Asv/s = 0.503 mm²/mm ≥ 0.238 mm²/mm（第6.3.4条、第9.2.9条） 满足",
             "箍筋直径 d = 8 mm ≥ 6 mm，间距 s = 200 mm ≤ smax = 200 mm（第9.2.9条） 满足",
         }) {
        EXPECT_TRUE(has(text, piece)) << piece << "\n" << text;
    }
    EXPECT_FALSE(has(text, "梯形荷载升起长度"));
    EXPECT_FALSE(has(text, "峰值"));

    // The beam's checks follow the flight's ten, all met: check, clause, value, limit and
    // utilisation (R/pf = 1.00, 879.53/942.48 = 0.93, 25/65 = 0.38,
    // 219.88/226.19 = 0.97, 111.07/321.75 = 0.35, 0.238/0.503 = 0.47, 0.293/0.3 = 0.98,
    // 13.41/18 = 0.75).
    const auto table = checks(book);
    const std::vector<std::vector<std::string>> rows{
        {"平台梁荷载 pf", "—", "23.4567 kN/m", "≥ R = 23.4567 kN/m", "1.00"},
        {"平台梁纵向钢筋", "第6.2.10条", "3C20，942.48 mm²", "≥ 879.53 mm²", "0.93"},
        {"平台梁纵筋净距", "第9.2.1条", "65.0 mm", "≥ max(25, d) = 25 mm", "0.38"},
        {"平台梁上部钢筋", "第9.2.6条", "2C12，226.19 mm²", "≥ 219.88 mm²", "0.97"},
        {"平台梁受剪截面", "第6.3.1条", "V = 111.07 kN", "≤ 0.25βc·fc·b·h0 = 321.75 kN", "0.35"},
        {"平台梁箍筋", "第6.3.4条、第9.2.9条", "C8@200(2)，0.503 mm²/mm", "≥ 0.238 mm²/mm", "0.47"},
        {"平台梁箍筋直径、间距", "第9.2.9条", "d = 8 mm，s = 200 mm", "d ≥ 6 mm，s ≤ 200 mm",
         "1.00"},
        {"平台梁裂缝宽度 w", "第7.1.2条、表3.4.5", "0.293 mm", "≤ 0.3 mm", "0.98"},
        {"平台梁挠度 f", "第7.2.1条、第7.2.2条、表3.4.3", "13.41 mm", "≤ 18.00 mm", "0.75"},
    };
    ASSERT_EQ(table.size(), 10u + rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t column = 0; column < 5; ++column) {
            EXPECT_EQ(plainText(table[10 + i][column].text), rows[i][column]);
        }
        EXPECT_EQ(table[10 + i][5].verdict, Verdict::Met) << rows[i][0];
    }
}

// A beam whose results are not those of its inputs, or of the sheet's grades, and a sheet of
// the original basis: the book is what it is without a beam, but for its conclusion, which
// names the beam as not designed again.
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
        {"moment edited", kCurrentCode, {}, beamEdit(BeamField::Moment, "99.97")},
        {"concrete of the sheet changed since",
         kCurrentCode,
         {},
         [](sheet::MemorySheet& sheet, MemoryBeamForm&) {
             sheet.setText(Field::ConcreteGrade, "C35");
         }},
        {"stopped before the moment", kCurrentCode, {{BeamField::Width, "0"}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Designed d = designed({{Field::DesignCode, c.basis}});
        DesignedBeam beam = designedBeam(d, c.inputs);
        if (c.after) c.after(d.sheet, beam.form);
        const BookContent with = bookOf(d, '.', &beam);
        const std::string waits =
            "平台梁未按当前梯板计算结果重新计算，本计算书不含平台梁计算，应重新计算平台梁。";
        std::string text = allText(with);
        const std::size_t at = text.find(waits);
        ASSERT_NE(at, std::string::npos) << text;
        EXPECT_EQ(text.erase(at, waits.size()), allText(bookOf(d)));
        EXPECT_FALSE(has(text, "、平台梁计算"));
    }

    // On the original basis a designed beam is not dropped silently: one line says where it is
    // designed, no chapter of it.
    const Designed original = designed({});
    const DesignedBeam beam = designedBeam(designed({{Field::DesignCode, kCurrentCode}}));
    const BookContent book = bookOf(original, '.', &beam);
    EXPECT_TRUE(has(allText(book), "平台梁按 GB 50010-2010 设计"));
    for (const std::string& title : titles(book)) EXPECT_FALSE(title.ends_with("平台梁计算"));
    EXPECT_FALSE(has(allText(bookOf(original)), "平台梁"));
}

// Each load shape with its formulas; each stop of the design and each check not met, the
// chosen bars and stirrups as typed included. With g = 23.456736 + 3.25 = 26.706736.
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
        // α = 900/3600 = 0.25: M = 43.264913 + 35·12.96·2.75/24 = 95.24,
        // V = 48.072125 + 35·2.7/2 = 95.32
        {"trapezoid",
         {{BeamField::LoadShape, "1"}, {BeamField::RiseLength, "900"}},
         {},
         {"梯形荷载升起长度 | a | 900 | mm", "平台板传来荷载形式 |  | 梯形荷载",
          "平台板传来荷载(峰值) | ql | 35 | kN/m",
          // λ, not α: α is the flight's slope in the same book.
          "梯形荷载升起长度比 λ = a/l0 = 900/3600 = 0.2500",
          "M = γ0·(p·l0²/8 + ql·l0²·(3 − 4λ²)/24) = 1.0×(26.71×3.6²/8 + 35×3.6²×(3 − "
          "4×0.2500²)/24) = 95.24 kN·m",
          "V = γ0·(p·l0/2 + ql·l0·(1 − λ)/2) = 1.0×(26.71×3.6/2 + 35×3.6×(1 − 0.2500)/2) = "
          "95.32 kN"},
         {{"平台梁纵向钢筋", Verdict::Met}}},
        // M = 43.264913 + 35·12.96/12 = 81.06, V = 48.072125 + 35·3.6/4 = 79.57
        {"triangle",
         {{BeamField::LoadShape, "2"}},
         {},
         {"平台板传来荷载(峰值) | ql | 35 | kN/m",
          "M = γ0·(p·l0²/8 + ql·l0²/12) = 1.0×(26.71×3.6²/8 + 35×3.6²/12) = 81.06 kN·m",
          "V = γ0·(p·l0/2 + ql·l0/4) = 1.0×(26.71×3.6/2 + 35×3.6/4) = 79.57 kN"},
         {{"平台梁箍筋", Verdict::Met}}},
        // M = 3.45·1.62 = 5.59: As 42.9 below 200; V = 6.21 ≤ Vc = 0.7·1.43·250·364 = 91.09,
        // smax 300, C8@300(2) 0.335; the section's limit 0.25·14.3·250·364 is 325.325 exactly,
        // to two decimals 325.33 (its binary value is just below)
        {"light load: least steel, stirrups by detailing",
         {{BeamField::FlightLoad, "0.1"}, {BeamField::SlabLoad, "0.1"}},
         {},
         {"As = 200.00 mm²(最小配筋率控制)",
          "0.25·βc·fc·b·h0 = 0.25×1.0×14.3×250×364/1000 = 325.33 kN ≥ V = 6.21 kN",
          "V = 6.21 kN ≤ Vc = 91.09 kN，可不进行斜截面受剪承载力计算，箍筋按构造配置，Asv/s = "
          "0.000 mm²/mm（第6.3.7条）",
          "smax = 300 mm(h = 400 mm，V ≤ Vc)", "箍筋：C8@300(2)，Asv/s = 0.335 mm²/mm ≥ 0.000"},
         {{"平台梁箍筋", Verdict::Met}, {"平台梁箍筋直径、间距", Verdict::Met}}},
        // h 310: M = (26.706736 − 3.25 + 2.51875 + 35)·1.62 = 98.76; at the 25 mm bars' h0
        // 267.5, αs = 98.76e6/(14.3·250·267.5²) = 0.3861 > 0.3837: left out, the others go on
        {"the deepest bars over-reinforced",
         {{BeamField::Depth, "310"}},
         {},
         {"25 | 267.5 | 0.3861 | > αs,max | 超筋 | 不采用", "取 d = 22 mm：h0 = 269 mm"},
         {{"平台梁纵向钢筋", Verdict::Met}}},
        // h 250: even the 12 mm bars' h0 214 gives αs = 0.60
        {"over-reinforced: stops",
         {{BeamField::Depth, "250"}},
         {},
         {"超筋，应加大梁高（第6.2.10条） 不满足"},
         {{"平台梁受弯承载力", Verdict::NotMet}, {"平台梁受剪截面", Verdict::None}}},
        // l0 600, q 1500: V = 1526.706736·0.3 = 458.01 > 0.25·14.3·250·362/1000 = 323.54
        // (3C16 first, h0 362)
        {"section too small for the shear: stops",
         {{BeamField::Span, "600"}, {BeamField::SlabLoad, "1500"}},
         {},
         {"= 323.54 kN < V = 458.01 kN（第6.3.1条） 不满足", "截面尺寸不足，应加大截面",
          "纵向受力钢筋：3C16，As = 603.19 mm² ≥ As,req = 572.81 mm²"},
         {{"平台梁受剪截面", Verdict::NotMet}, {"平台梁箍筋", Verdict::None}}},
        // b 100: 100 − 60 = 40 leaves no room for two bars 25 apart
        {"no bars fit one layer",
         {{BeamField::Width, "100"}, {BeamField::Depth, "800"}},
         {},
         {"梁宽 b = 100 mm 放不下一排所需的纵向钢筋，应加大截面（第6.2.10条） 不满足"},
         {{"平台梁纵向钢筋", Verdict::NotMet}, {"平台梁箍筋", Verdict::Met}}},
        // 2C12 against what 12 mm bars need at their own h0 364: 866.78
        {"bars picked too light",
         {},
         {{BeamField::Bars, "2C12"}},
         {"纵向受力钢筋：2C12，As = 226.19 mm² < As,req = 866.78 mm²(d = 12 mm，h0 = 364 mm)"
          "（第6.2.10条） 不满足"},
         {{"平台梁纵向钢筋", Verdict::NotMet},
          {"平台梁纵筋净距", Verdict::Met},
          {"平台梁裂缝宽度 w", Verdict::NotMet}}},
        // 8C12 = 904.78 ≥ 866.78, but (250 − 60 − 96)/7 = 13.43 < 25
        {"bars typed that do not fit one layer",
         {},
         {{BeamField::Bars, "8C12"}},
         {"= (250 − 60 − 8×12)/(8 − 1) = 13.4 mm < max(25, d) = 25 mm（第9.2.1条） 不满足"},
         {{"平台梁纵向钢筋", Verdict::Met}, {"平台梁纵筋净距", Verdict::NotMet}}},
        {"one bar typed",
         {},
         {{BeamField::Bars, "1C40"}},
         {"纵向受力钢筋不应少于 2 根（第9.2.1条） 不满足"},
         {{"平台梁纵向钢筋", Verdict::Met}, {"平台梁纵筋根数", Verdict::NotMet}}},
        {"bars typed that are no bars",
         {},
         {{BeamField::Bars, "4C"}},
         {"纵向钢筋“4C”不是“根数、钢筋符号、直径”的形式，无法验算（第6.2.10条） 不满足"},
         {{"平台梁纵向钢筋", Verdict::NotMet}}},
        // C8@300: 100.53/300 = 0.335 ≥ 0.238, but 300 > smax 200
        {"stirrups typed too wide apart",
         {},
         {{BeamField::Stirrups, "C8@300(2)"}},
         {"箍筋直径 d = 8 mm ≥ 6 mm，间距 s = 300 mm > smax = 200 mm（第9.2.9条） 不满足"},
         {{"平台梁箍筋", Verdict::Met}, {"平台梁箍筋直径、间距", Verdict::NotMet}}},
        {"stirrups typed too thin",
         {{BeamField::Depth, "900"}},
         {{BeamField::Stirrups, "C6@100(2)"}},
         {"箍筋直径 d = 6 mm < 8 mm"},
         {{"平台梁箍筋直径、间距", Verdict::NotMet}}},
        {"no stirrups chosen",
         {},
         {{BeamField::Stirrups, ""}},
         {"无选定的箍筋（第6.3.4条、第9.2.9条） 不满足"},
         {{"平台梁箍筋", Verdict::NotMet}}},
        // h 600: h0 564 of the 5C12 -> 2 a side, 0.1 %·250·564 = 141 ≤ 2·78.54
        {"side bars",
         {{BeamField::Depth, "600"}},
         {},
         {"腰筋：h0 = 564 mm ≥ 450 mm，间距不大于 200 mm，每侧 2 根直径 10 mm，每侧面积 "
          "157.08 mm² ≥ 0.1%·b·h0 = 141.00 mm²（第9.2.13条） 满足"},
         {{"平台梁腰筋", Verdict::Met}}},
        // l0 6000, q 10: 4C25 under Mq = 127.06 sags 41.01 mm over 6000/200 = 30
        {"deflection over its limit",
         {{BeamField::Span, "6000"}, {BeamField::SlabLoad, "10"}},
         {},
         {"= 41.01 mm > l0/200 = 30.00 mm（第7.2.1条、第7.2.2条、表3.4.3） 不满足"},
         {{"平台梁挠度 f", Verdict::NotMet}, {"平台梁裂缝宽度 w", Verdict::Met}}},
    };
    const Designed d = designed({{Field::DesignCode, kCurrentCode}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignedBeam beam = designedBeam(d, c.inputs);
        for (const auto& [field, text] : c.picks) pick(beam, field, text);
        const BookContent book = bookOf(d, '.', &beam);
        const std::string text = allText(book);
        ASSERT_TRUE(has(text, "十二、平台梁计算")) << text;
        for (const char* piece : c.pieces) EXPECT_TRUE(has(text, piece)) << piece << "\n" << text;
        for (const auto& [check, verdict] : c.verdicts) {
            EXPECT_EQ(verdictOf(book, check), verdict) << check << "\n" << text;
        }
    }
}

// A sheet and a beam typed with a decimal comma: the book writes its numbers with "." and the
// inputs as a design file holds them.
TEST(BookBeam, NumbersAreWrittenWithAPoint) {
    const Designed d = designed({{Field::DesignCode, kCurrentCode},
                                 {Field::QuasiPermanent, "0,4"},
                                 {Field::CrackLimit, "0,3"}},
                                ',');
    const DesignedBeam beam = designedBeam(d, {}, ',');
    ASSERT_EQ(beam.form.text(BeamField::Moment), "99,96");
    const std::string text = allText(bookOf(d, ',', &beam));
    for (const char* piece :
         {"M = γ0·(p·l0²/8 + ql·l0²/8) = 1.0×(26.71×3.6²/8 + 35×3.6²/8) = 99.96 kN·m",
          "psw = γG·γc·b·h/10⁶ = 1.3×25×250×400/10⁶ = 3.25 kN/m",
          "梯板传来荷载 | pf | 23.45673636843926 | kN/m",
          "| 3C20，942.48 mm² | ≥ 879.53 mm² | 0.93 | 满足", "0.293 mm ≤ wlim = 0.3 mm"}) {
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
            const BookContent book = bookOf(d, '.', &beam);
            const std::string text = allText(book);
            SCOPED_TRACE(text);
            for (const char* bad : {"nan", "inf", "NAN", "INF"}) EXPECT_FALSE(has(text, bad));
            EXPECT_FALSE(has(stepText(book), "—"));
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
