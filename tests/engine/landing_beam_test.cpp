#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/landing_beam/bars.h"
#include "engine/landing_beam/design.h"
#include "engine/landing_beam/flight_load.h"
#include "numeric/error.h"
#include "sheet/memory_beam_form.h"
#include "sheet/memory_sheet.h"

namespace quendral::engine::beam {
namespace {

using sheet::BeamField;
constexpr sheet::Colour kBlack = sheet::Colour::Black;
constexpr sheet::Colour kRed = sheet::Colour::Red;
using sheet::MemoryBeamForm;
using BeamTexts = std::vector<std::pair<BeamField, std::string>>;

// The flight's line load R of the start sheet designed to the current codes.
constexpr const char* kFlightR = "23.45673636843926";

// A 250 × 400 beam of span 3600 carrying that flight and a uniform landing load of 35 kN/m,
// then `more`.
MemoryBeamForm beamWith(const BeamTexts& more = {}) {
    MemoryBeamForm form;
    for (const auto& [field, text] : BeamTexts{{BeamField::Width, "250"},
                                               {BeamField::Depth, "400"},
                                               {BeamField::Span, "3600"},
                                               {BeamField::FlightLoad, kFlightR},
                                               {BeamField::SlabLoad, "35"}}) {
        form.setText(field, text);
    }
    for (const auto& [field, text] : more) form.setText(field, text);
    return form;
}

// The main sheet's side: C30, HRB400, class 一, γ0 1.0, crack width limit 0.3.
SheetSide sheetSide(const char* steel = "HRB400") {
    SheetSide side;
    side.steelGrade = steel;
    return side;
}

BeamOutcome design(MemoryBeamForm& form, std::optional<BeamDesign>& v,
                   const SheetSide& side = sheetSide(), char sep = '.') {
    return designLandingBeam(form, side, sep, v);
}

void expectClose(const std::optional<double>& found, double expected, const char* name) {
    ASSERT_TRUE(found.has_value()) << name;
    EXPECT_NEAR(*found, expected, std::abs(expected) * 1e-12 + 1e-12) << name;
}

// Every value by hand (C30: fc 14.3, ft 1.43, ftk 2.01, Ec 3.0e4; HRB400: fy 360, Es 2e5,
// ξb = 0.8/(1 + 360/660) = 0.5176471, αs,max = 0.3836678; class 一: c_b = 20):
//   p_sw = 1.3·25·250·400/10⁶ = 3.25;  p = 23.456736 + 3.25 + 35 = 61.706736 kN/m
//   M = 61.706736·3.6²/8 = 99.964913 -> "99.96";  V = 61.706736·1.8 = 111.072125 -> "111.07"
//   As,min = max(0.002, 0.45·1.43/360)·250·400 = 200
//   Each diameter at h0 = 400 − 20 − 10 − d/2, αs = M/(14.3·250·h0²), As = 14.3·250·ξ·h0/360:
//     12: h0 364, αs 0.21104, As 866.78 -> 8 bars, clear (250 − 60 − 96)/7 = 13.4: no
//     14: 363, 869.93 -> 6, clear 21.2: no;   16: 362, 873.10 -> 5 (1005.31), clear 27.5
//     18: 361, 876.30 -> 4 (1017.88);  20: 360, αs 0.2157578, ξ 0.2460210, As 879.53 ->
//     3 (942.48);  22: 359, 882.78 -> 3 (1140.40);  25: 357.5, 887.71 -> 2 (981.75)
//     -> by area 3C20, 2C25, 5C16, 4C18, 3C22; the values are the 20 mm bars'
//   Shear at h0 360: limit 0.25·14.3·250·360 = 321.75 kN (h0/b 1.44) ≥ V;
//     Vc = 0.7·1.43·250·360 = 90.09 < V;  (V − Vc)·1000/(360·360) = 0.16190 below the least
//     0.24·1.43/360·250 = 0.2383333 -> "0.238";  smax 200 (300 < h ≤ 500, V > Vc)
//     8 mm: 100.53/s ≥ 0.2383 up to s = 421 -> 200 (0.503);  10 mm: 200 (0.785)
//   Top bars (span < 4 m, 8 mm or more): a quarter of 879.53 is 219.88; two of 10 give 157.08,
//     two of 12 give 226.19 -> "2C12".  No side bars: h0 360 < 450.
//   Checks of 3C20 under Mq = 99.964913/1.3 = 76.896087:
//     σsq = 76.896087e6/(0.87·360·942.48) = 260.502;  ρte = 942.48/(0.5·250·400) = 0.0188496
//     ψ = 1.1 − 0.65·2.01/(0.0188496·260.502) = 0.833929
//     w = 1.9·0.833929·260.502/2e5·(1.9·30 + 0.08·20/0.0188496) = 0.29282 -> "0.293"
//     αE = 6.6667, ρ = 942.48/(250·360) = 0.0104720
//     Bs = 2e5·942.48·360²/(1.15·0.833929 + 0.2 + 6·6.6667·0.010472) = 1.5482007e13, B = Bs/2
//     f = 5/48·76.896087e6·3600²/B = 13.410 -> "13.41" ≤ 3600/200 = "18.00"
TEST(LandingBeam, WorkedExample) {
    MemoryBeamForm form = beamWith();
    std::optional<BeamDesign> v;
    ASSERT_EQ(design(form, v), BeamOutcome::Completed);

    const std::vector<std::pair<BeamField, std::string>> shown{
        {BeamField::Moment, "99.96"},
        {BeamField::RequiredArea, "879.53"},
        {BeamField::Bars, "3C20"},
        {BeamField::Shear, "111.07"},
        {BeamField::StirrupArea, "0.238"},
        {BeamField::Stirrups, "C8@200(2)"},
        {BeamField::TopBars, "2C12"},
        {BeamField::SideBars, ""},
        {BeamField::CrackWidth, "0.293"},
        {BeamField::Deflection, "13.41"},
        {BeamField::DeflectionLimit, "18.00"},
    };
    for (const auto& [field, text] : shown) EXPECT_EQ(form.text(field), text) << name(field);
    EXPECT_EQ(form.items(BeamField::Bars),
              (std::vector<std::string>{"3C20", "2C25", "5C16", "4C18", "3C22"}));
    EXPECT_EQ(form.items(BeamField::Stirrups),
              (std::vector<std::string>{"C8@200(2)", "C10@200(2)"}));
    EXPECT_EQ(form.hint(BeamField::Bars), "   平台梁跨中实配钢筋面积As= 942.48(mm^2)");
    EXPECT_EQ(form.hint(BeamField::Stirrups), "   平台梁实配箍筋Asv/s= 0.503(mm^2/mm)");
    EXPECT_EQ(form.hint(BeamField::Moment),
              "   平台梁跨中弯矩设计值(kN-m),已自动计入平台梁自重 3.25(kN/m)");
    for (const BeamField check :
         {BeamField::RequiredArea, BeamField::CrackWidth, BeamField::Deflection}) {
        EXPECT_EQ(form.colour(check), kBlack) << name(check);
    }
    EXPECT_TRUE(form.warnings().empty());
    EXPECT_TRUE(form.focusMoves().empty());

    expectClose(v->p_sw, 3.25, "p_sw");
    expectClose(v->M, 99.96491291687161, "M");
    expectClose(v->V, 111.07212546319067, "V");
    expectClose(v->c, 20.0, "c");
    expectClose(v->h0, 360.0, "h0");
    expectClose(v->alpha_s, 0.21575781947006736, "alpha_s");
    expectClose(v->xi, 0.2460209810214442, "xi");
    expectClose(v->As, 879.5250071516631, "As");
    expectClose(v->As_min, 200.0, "As_min");
    expectClose(v->sectionLimit, 321.75, "section limit");
    expectClose(v->Vc, 90.09, "Vc");
    expectClose(v->Asv_s, 0.23833333333333329, "Asv_s");
    expectClose(v->smax, 200.0, "smax");
    expectClose(v->Mq, 76.89608685913201, "Mq");
    ASSERT_TRUE(v->chosenBars && v->chosenBars->service);
    EXPECT_NEAR(v->chosenBars->service->w, 0.29281511088, 1e-9);
    EXPECT_NEAR(v->chosenBars->service->f, 13.41036967, 1e-7);
    expectClose(v->f_limit, 18.0, "f_limit");
}

TEST(LandingBeam, TextsUseTheGivenSeparator) {
    MemoryBeamForm form = beamWith();
    std::optional<BeamDesign> v;
    ASSERT_EQ(design(form, v, sheetSide(), '?'), BeamOutcome::Completed);
    EXPECT_EQ(form.text(BeamField::Moment), "99?96");
    EXPECT_EQ(form.text(BeamField::StirrupArea), "0?238");
    EXPECT_EQ(form.text(BeamField::CrackWidth), "0?293");
    EXPECT_EQ(form.hint(BeamField::Bars), "   平台梁跨中实配钢筋面积As= 942?48(mm^2)");
}

// A number shows as a reader rounds its decimal value, in the window as in the book: a 200 × 450
// beam weighs 1.3 × 25 × 0.2 × 0.45 = 2.925 kN/m (2.92499999999999982 in binary), shown 2.93.
TEST(LandingBeam, TextsRoundTheDecimalValue) {
    MemoryBeamForm form = beamWith({{BeamField::Width, "200"}, {BeamField::Depth, "450"}});
    std::optional<BeamDesign> v;
    design(form, v);
    ASSERT_TRUE(v && v->p_sw);
    EXPECT_EQ(form.hint(BeamField::Moment),
              "   平台梁跨中弯矩设计值(kN-m),已自动计入平台梁自重 2.93(kN/m)");
}

// The beam's own inputs read "." and the locale's separator alike.
TEST(LandingBeam, InputsReadEitherPoint) {
    MemoryBeamForm form = beamWith({{BeamField::FlightLoad, "23,45673636843926"}});
    std::optional<BeamDesign> v;
    ASSERT_EQ(design(form, v, sheetSide(), ','), BeamOutcome::Completed);
    expectClose(v->M, 99.96491291687161, "M");
    EXPECT_EQ(form.text(BeamField::Moment), "99,96");
}

// The worked beam under each landing-load shape, and under a light load (least steel). With
// g = 23.456736 + 3.25 = 26.706736: g·1.62 = 43.264913, g·1.8 = 48.072125.
//   trapezoid a 900, α = 0.25: M = 43.264913 + 35·3.6²·(3 − 4·0.25²)/24 = 95.239913;
//     V = 48.072125 + 35·2.7/2 = 95.322125;  the 20 mm bars need 831.60 -> 3C20 still first
//   triangle: M = 43.264913 + 35·3.6²/12 = 81.064913;  V = 48.072125 + 35·3.6/4 = 79.572125;
//     at h0 359 the 22 mm bars need 694.98: 2C22 (760.27) before 3C18 (763.41)
//   p_f 0.1, q 0.1: M = 3.45·1.62 = 5.589;  V = 6.21;  every diameter needs As,min = 200 ->
//     "#200.00", 2C12 (226.19), the least count even where one bar would do
TEST(LandingBeam, LoadShapes) {
    struct Case {
        const char* name;
        BeamTexts inputs;
        double M, V;
        std::string moment, shear, area, bars;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"uniform", {}, 99.96491291687161, 111.07212546319067, "99.96", "111.07", "879.53", "3C20"},
        {"trapezoid", {{BeamField::LoadShape, "1"}, {BeamField::RiseLength, "900"}},
         95.2399129168716, 95.32212546319067, "95.24", "95.32", "831.60", "3C20"},
        {"triangle", {{BeamField::LoadShape, "2"}, {BeamField::RiseLength, "-5"}},
         81.0649129168716, 79.57212546319067, "81.06", "79.57", "694.98", "2C22"},
        {"light", {{BeamField::FlightLoad, "0.1"}, {BeamField::SlabLoad, "0.1"}},
         5.589, 6.21, "5.59", "6.21", "#200.00", "2C12"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryBeamForm form = beamWith(c.inputs);
        std::optional<BeamDesign> v;
        ASSERT_EQ(design(form, v), BeamOutcome::Completed);
        expectClose(v->M, c.M, "M");
        expectClose(v->V, c.V, "V");
        EXPECT_EQ(form.text(BeamField::Moment), c.moment);
        EXPECT_EQ(form.text(BeamField::Shear), c.shear);
        EXPECT_EQ(form.text(BeamField::RequiredArea), c.area);
        EXPECT_EQ(form.text(BeamField::Bars), c.bars);
    }
}

// A trapezoid rising over half the span on each side is the triangle.
TEST(LandingBeam, TrapezoidOfHalfTheSpanIsTheTriangle) {
    std::optional<BeamDesign> trapezoid;
    std::optional<BeamDesign> triangle;
    MemoryBeamForm a = beamWith({{BeamField::LoadShape, "1"}, {BeamField::RiseLength, "1800"}});
    MemoryBeamForm b = beamWith({{BeamField::LoadShape, "2"}});
    ASSERT_EQ(design(a, trapezoid), BeamOutcome::Completed);
    ASSERT_EQ(design(b, triangle), BeamOutcome::Completed);
    EXPECT_NEAR(*trapezoid->M, *triangle->M, 1e-12);
    EXPECT_NEAR(*trapezoid->V, *triangle->V, 1e-12);
}

// What the main sheet gives the beam: the cover by class and grade, γ0 on the actions only.
//   γ0 1.1: M = 109.961404, V = 122.179338, Mq = M/(1.3·1.1) = 76.896087 as with γ0 1.0
TEST(LandingBeam, TheSheetsClassGradeAndImportance) {
    struct Case {
        const char* environment;
        const char* concrete;
        const char* gamma0;
        double cover;
        double M;
    };
    const std::vector<Case> cases{
        {"一", "C30", "1.0", 20.0, 99.96491291687161},
        {"一", "C25", "1.0", 25.0, 99.96491291687161},
        {"二a", "C30", "1.0", 25.0, 99.96491291687161},
        {"二b", "C30", "1.0", 35.0, 99.96491291687161},
        {"三a", "C35", "1.0", 40.0, 99.96491291687161},
        {"三b", "C40", "1.0", 50.0, 99.96491291687161},
        {"一", "C30", "1.1", 20.0, 109.96140420855878},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.environment) + " " + c.concrete + " " + c.gamma0);
        SheetSide side = sheetSide();
        side.environment = c.environment;
        side.concreteGrade = c.concrete;
        side.importanceFactor = c.gamma0;
        side.crackLimit = "0.2";
        MemoryBeamForm form = beamWith();
        std::optional<BeamDesign> v;
        design(form, v, side);
        expectClose(v->c, c.cover, "c");
        expectClose(v->M, c.M, "M");
        expectClose(v->Mq, 76.89608685913201, "Mq");
    }
}

// Each stop: its warning, the focus and exactly the results written before it.
//   q 400: M = 426.706736·1.62 = 691.26, αs = 1.46 at the shallowest 25 mm bars: every
//     diameter over αs,max
//   l0 600, q 1500: V = 1526.706736·0.3 = 458.01 over 0.25·14.3·250·362 = 323.54 (the first
//     bars 3C16 at h0 362) while αs = 0.147
TEST(LandingBeam, StopsWarnAndFocus) {
    using enum BeamField;
    struct Case {
        const char* name;
        BeamTexts inputs;
        SheetSide side;
        std::string warning;
        std::optional<BeamField> focus;
        std::set<BeamField> written;
    };
    const auto side = [](auto member, const char* text) {
        SheetSide s = sheetSide();
        s.*member = text;
        return s;
    };
    const SheetSide start = sheetSide();
    const std::set<BeamField> actions{Moment, Shear};
    const std::set<BeamField> flexure{Moment, Shear, RequiredArea, Bars};
    // clang-format off
    const std::vector<Case> cases{
        {"zero width", {{Width, "0"}}, start, "平台梁尺寸有错", Width, {}},
        {"width no number", {{Width, "25O"}}, start, "平台梁宽度输入有错", Width, {}},
        {"blank depth", {{Depth, ""}}, start, "平台梁高度输入有错", Depth, {}},
        {"negative span", {{Span, "-3600"}}, start, "平台梁尺寸有错", Span, {}},
        {"negative flight load", {{FlightLoad, "-1"}}, start, "荷载不能为负", FlightLoad, {}},
        {"negative landing load", {{SlabLoad, "-0.5"}}, start, "荷载不能为负", SlabLoad, {}},
        {"trapezoid without a", {{LoadShape, "1"}, {RiseLength, "0"}}, start, "梯形荷载a值有错", RiseLength, {}},
        {"trapezoid past mid-span", {{LoadShape, "1"}, {RiseLength, "1801"}}, start, "梯形荷载a值有错", RiseLength, {}},
        {"concrete of the old tables", {}, side(&SheetSide::concreteGrade, "C20"), "混凝土强度等级有错", std::nullopt, {}},
        {"steel of the old tables", {}, side(&SheetSide::steelGrade, "2"), "钢筋级别有错", std::nullopt, {}},
        {"C25 with 500 MPa bars", {}, [&] { SheetSide s = side(&SheetSide::concreteGrade, "C25"); s.steelGrade = "HRB500"; return s; }(), "采用500MPa级钢筋时混凝土强度等级不应低于C30", std::nullopt, {}},
        {"no such class", {}, side(&SheetSide::environment, "四"), "环境类别有错", std::nullopt, {}},
        {"importance below 0.9", {}, side(&SheetSide::importanceFactor, "0.8"), "结构重要性系数不应小于0.9", std::nullopt, {}},
        {"crack limit over the class's", {}, side(&SheetSide::crackLimit, "0.4"), "裂缝宽度限值大于规范限值", std::nullopt, {}},
        {"no effective depth", {{Depth, "35"}}, start, "平台梁有效高度不足", Depth, actions},
        {"over-reinforced", {{SlabLoad, "400"}}, start, "超筋", Depth, actions},
        {"section too small for the shear", {{Span, "600"}, {SlabLoad, "1500"}}, start, "截面尺寸不足", Depth, flexure},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryBeamForm form = beamWith(c.inputs);
        for (const sheet::BeamFieldInfo& row : sheet::beamFields()) {
            if (row.kind != sheet::Kind::Input) form.setText(row.field, "old");
        }
        std::optional<BeamDesign> v;
        EXPECT_EQ(design(form, v, c.side), BeamOutcome::Stopped);
        EXPECT_EQ(form.warnings(), std::vector<std::string>{c.warning});
        if (c.focus) {
            EXPECT_EQ(form.focusMoves(), std::vector<BeamField>{*c.focus});
        } else {
            EXPECT_TRUE(form.focusMoves().empty());
        }
        std::set<BeamField> written;
        for (const sheet::BeamFieldInfo& row : sheet::beamFields()) {
            if (row.kind == sheet::Kind::Input) continue;
            // The design blanks every result first; the stop leaves the later ones blank.
            EXPECT_NE(form.text(row.field), "old") << row.name;
            if (!form.text(row.field).empty()) written.insert(row.field);
        }
        EXPECT_EQ(written, c.written);
    }
}

TEST(LandingBeam, AStopBlanksTheResultsOfTheRunBefore) {
    MemoryBeamForm form = beamWith();
    std::optional<BeamDesign> v;
    ASSERT_EQ(design(form, v), BeamOutcome::Completed);
    form.setText(BeamField::Width, "0");
    ASSERT_EQ(design(form, v), BeamOutcome::Stopped);
    for (const BeamField list : {BeamField::Bars, BeamField::Stirrups}) {
        EXPECT_TRUE(form.items(list).empty());
        EXPECT_EQ(form.hint(list), " ");
    }
    EXPECT_EQ(form.text(BeamField::CrackWidth), "");
    EXPECT_EQ(form.hint(BeamField::Moment), sheet::info(BeamField::Moment).hint);
    EXPECT_FALSE(v->p_sw.has_value());
}

TEST(LandingBeam, FailuresAreTheUsersErrors) {
    struct Case {
        BeamTexts inputs;
        std::string message;
    };
    const std::vector<Case> cases{
        {{{BeamField::LoadShape, "3"}}, "'3' is not a valid load shape"},
        // A number the design cannot carry names its input and its text: b·h·25 overflows
        // with both at 1e308; with the width put back (the first of the two) the design runs.
        {{{BeamField::Width, "1e308"}, {BeamField::Depth, "1e308"}},
         "平台梁宽度 1e308 超出可计算范围"},
        {{{BeamField::SlabLoad, "1e308"}}, "平台板传来荷载 1e308 超出可计算范围"},
        {{{BeamField::Span, "1e200"}}, "平台梁跨度 1e200 超出可计算范围"},  // M ∝ l0²
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        MemoryBeamForm form = beamWith(c.inputs);
        std::optional<BeamDesign> v;
        try {
            design(form, v);
            ADD_FAILURE() << c.message;
        } catch (const UserError& error) {
            EXPECT_EQ(error.message(), c.message);
        }
    }
    // The sheet's γ0 is one of the beam's inputs too.
    SheetSide side = sheetSide();
    side.importanceFactor = "1e308";
    MemoryBeamForm form = beamWith();
    std::optional<BeamDesign> v;
    try {
        design(form, v, side);
        ADD_FAILURE() << "no error";
    } catch (const UserError& error) {
        EXPECT_EQ(error.message(), "结构重要性系数 1e308 超出可计算范围");
    }
}

// A diameter whose own, smaller h0 over-reinforces the section is left out, and the design
// goes on with those left; bars that fit no layer warn and the shear design follows.
//   q 80, HRB500 (fy 435, ξb = 0.8/(1 + 435/660) = 0.48219, αs,max = 0.36594):
//     M = 106.706736·1.62 = 172.864913;  αs at h0 364 (12 mm) = 0.36495 stays,
//     at h0 363 (14 mm) = 0.36696 is over: only 12 mm is left
//     ξ = 1 − √(1 − 2·0.36495) = 0.48028, As = 14.3·250·0.48028·364/435 = 1436.75: 13 bars of
//     12 mm, clear spacing below zero -> no bars, "梁宽不足,请加大截面"
//   shear at h0 364: V = 106.706736·1.8 = 192.072125, Vc = 0.7·1.43·250·364 = 91.091,
//     fyv = min(435, 360) = 360: (192.072 − 91.091)·1000/(360·364) = 0.77061
//     8 mm: 100.53/0.77061 = 130 -> 100 (1.005);  10 mm: 157.08/0.77061 = 204 -> 200 (0.785)
TEST(LandingBeam, OverReinforcedDiametersLeftOutAndTooNarrowGoesOn) {
    MemoryBeamForm form = beamWith({{BeamField::SlabLoad, "80"}});
    std::optional<BeamDesign> v;
    ASSERT_EQ(design(form, v, sheetSide("HRB500")), BeamOutcome::Completed);
    ASSERT_EQ(v->diameters.size(), 1u);
    EXPECT_EQ(v->diameters.front().diameter, 12);
    expectClose(v->h0, 364.0, "h0");
    expectClose(v->As, 1436.754632616175, "As");
    EXPECT_EQ(form.warnings(), std::vector<std::string>{"梁宽不足,请加大截面"});
    EXPECT_EQ(form.text(BeamField::RequiredArea), "1436.75");
    EXPECT_TRUE(form.items(BeamField::Bars).empty());
    EXPECT_EQ(form.text(BeamField::Bars), "");
    EXPECT_EQ(form.hint(BeamField::Bars), " ");
    EXPECT_EQ(form.text(BeamField::CrackWidth), "");  // no bars to check
    expectClose(v->Vc, 91.091, "Vc");
    expectClose(v->Asv_s, 0.7706129843039583, "Asv_s");
    EXPECT_EQ(form.items(BeamField::Stirrups),
              (std::vector<std::string>{"E10@200(2)", "E8@100(2)"}));
}

// The shear design at the first bars' h0.
//   q 8.5: V = 35.206736·1.8 = 63.37 ≤ Vc = 0.7·1.43·250·361 = 90.34 (2C18) -> Asv/s 0,
//     smax 300: 8 and 10 mm at 300
//   q 35 (worked example): the least ratio 0.2383 governs.
//   l0 600, q 1000: V = 1026.706736·0.3 = 308.01 ≤ 323.54 (2C16, h0 362); Vc = 90.5905:
//     (308.01 − 90.59)·1000/(360·362) = 1.66837 > two legs of 10 mm at 100 (1.571): none
TEST(LandingBeam, ShearCases) {
    struct Case {
        const char* name;
        BeamTexts inputs;
        double Vc;
        double AsvS;
        double smax;
        std::string area;
        std::vector<std::string> stirrups;
    };
    const std::vector<Case> cases{
        {"concrete alone",
         {{BeamField::SlabLoad, "8.5"}},
         90.34025,
         0.0,
         300.0,
         "0.000",
         {"C8@300(2)", "C10@300(2)"}},
        {"least ratio",
         {},
         90.09,
         0.23833333333333329,
         200.0,
         "0.238",
         {"C8@200(2)", "C10@200(2)"}},
        {"beyond two legs",
         {{BeamField::Span, "600"}, {BeamField::SlabLoad, "1000"}},
         90.5905,
         1.6683664894914962,
         200.0,
         "1.668",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryBeamForm form = beamWith(c.inputs);
        std::optional<BeamDesign> v;
        ASSERT_EQ(design(form, v), BeamOutcome::Completed);
        expectClose(v->Vc, c.Vc, "Vc");
        expectClose(v->Asv_s, c.AsvS, "Asv_s");
        expectClose(v->smax, c.smax, "smax");
        EXPECT_EQ(form.text(BeamField::StirrupArea), c.area);
        EXPECT_EQ(form.items(BeamField::Stirrups), c.stirrups);
        EXPECT_EQ(form.text(BeamField::Stirrups), c.stirrups.empty() ? "" : c.stirrups.front());
        const auto& w = form.warnings();
        EXPECT_EQ(std::count(w.begin(), w.end(), "箍筋面积过大,请加大截面"),
                  c.stirrups.empty() ? 1 : 0);
    }
}

// The section limit by h0/b: 0.25 up to 4, 0.20 from 6, straight between.
//   b 150, h 1000, l0 2000, q 1000: M = 1028.33·2²/8 = 514.17 needs some 1750 mm² that no
//   count fits in one layer 150 wide, so the values are the largest bars': h0 = 1000 − 30 −
//   12.5 = 957.5, h0/b = 6.38 -> 0.20·14.3·150·957.5 = 410.77 kN against
//   V = (23.456736 + 4.875 + 1000)·1 = 1028.33: stops
TEST(LandingBeam, SectionLimitByDepthOverWidth) {
    EXPECT_EQ(sectionLimitFactor(1.44), 0.25);
    EXPECT_EQ(sectionLimitFactor(4.0), 0.25);
    EXPECT_DOUBLE_EQ(sectionLimitFactor(5.0), 0.225);
    EXPECT_EQ(sectionLimitFactor(6.0), 0.20);
    EXPECT_EQ(sectionLimitFactor(9.0), 0.20);

    MemoryBeamForm form = beamWith({{BeamField::Width, "150"},
                                    {BeamField::Depth, "1000"},
                                    {BeamField::Span, "2000"},
                                    {BeamField::SlabLoad, "1000"}});
    std::optional<BeamDesign> v;
    EXPECT_EQ(design(form, v), BeamOutcome::Stopped);
    EXPECT_EQ(form.warnings().back(), "截面尺寸不足");
    expectClose(v->h0, 957.5, "h0");
    expectClose(v->sectionLimit, 410.76750000000004, "section limit");
}

// The detailing bars of deeper and longer beams.
//   h 600 (p_sw 4.875): M = 63.331736·1.62 = 102.597, the 12 mm bars first (5C12, h0 564):
//     strength area 530.42 -> a quarter 132.6: two of 8 give 100.5, two of 10 give 157.1 ->
//     "2C10";  h0 564 ≥ 450: ⌈564/200⌉ − 1 = 2 a side, 0.1 %·250·564 = 141 ≤ 2·78.54 ->
//     "G4C10"
TEST(LandingBeam, TopAndSideBars) {
    MemoryBeamForm form = beamWith({{BeamField::Depth, "600"}});
    std::optional<BeamDesign> v;
    ASSERT_EQ(design(form, v), BeamOutcome::Completed);
    EXPECT_EQ(form.text(BeamField::Bars), "5C12");
    EXPECT_EQ(form.text(BeamField::TopBars), "2C10");
    EXPECT_EQ(form.text(BeamField::SideBars), "G4C10");

    struct TopCase {
        double span;
        double area;
        int largest;
        int diameter;
    };
    // The least diameter by span (8 below 4 m, 10 up to 6 m, 12 beyond), then by a quarter
    // of the bottom steel: 879.53/4 = 219.9 -> 12 (226.2); 5000/4 = 1250 beyond 2C25 (981.7)
    // and 2C22 -> the largest.
    const std::vector<TopCase> tops{
        {3600, 100, 25, 8},  {3999, 100, 25, 8},     {4000, 100, 25, 10},  {6000, 100, 25, 10},
        {6001, 100, 25, 12}, {3600, 879.53, 25, 12}, {3600, 5000, 25, 25}, {3600, 5000, 22, 22},
    };
    for (const TopCase& c : tops) {
        EXPECT_EQ(topBarDiameter(c.span, c.area, c.largest), c.diameter) << c.span << " " << c.area;
    }

    struct SideCase {
        double h0;
        double width;
        std::optional<std::tuple<int, int, bool>> bars;
    };
    // n = ⌈h0/200⌉ − 1 a side reaching 0.1 %·b·h0:
    //   450, 250: 2 bars, 112.5 -> 10 (157.1);  1000, 600: 4 bars, 600 -> 14 (615.8)
    //   1000, 2000: 2000 beyond 4 of 20 (1256.6) -> 20, not enough
    const std::vector<SideCase> sides{
        {449.9, 250, std::nullopt},
        {450, 250, std::tuple(2, 10, true)},
        {1000, 600, std::tuple(4, 14, true)},
        {1000, 2000, std::tuple(4, 20, false)},
        {5e21, 250, std::tuple(9999, 20, false)},  // a depth no beam has
    };
    for (const SideCase& c : sides) {
        const auto found = sideBars(c.h0, c.width);
        ASSERT_EQ(found.has_value(), c.bars.has_value()) << c.h0;
        if (found) {
            EXPECT_EQ(std::tuple(found->perSide, found->diameter, found->enough), *c.bars)
                << c.h0 << " " << c.width;
        }
    }
}

// The crack width and deflection of the first bars against the sheet's limits, red and
// warned over them; a pick works them out again.
//   the worked beam with a crack width limit of 0.2: 0.293 over it
//   l0 6000, q 10: M = 36.706736·4.5 = 165.18, only 4C25 fits (h0 357.5); Mq = 127.062:
//     w = 0.2006 passes;  f = 41.01 over 6000/200 = 30.00
//   p_f 20 below the flight's R of 23.46 carried by the sheet's design
TEST(LandingBeam, ChecksOverTheirLimits) {
    struct Case {
        const char* name;
        BeamTexts inputs;
        const char* crackLimit;
        std::optional<double> flightLoad;
        std::string crack, deflection, limit;
        sheet::Colour crackColour, deflectionColour;
        std::vector<std::string> warnings;
    };
    const std::vector<Case> cases{
        {"crack width",
         {},
         "0.2",
         std::nullopt,
         "0.293",
         "13.41",
         "18.00",
         kRed,
         kBlack,
         {"平台梁裂缝宽度不满足"}},
        {"deflection",
         {{BeamField::Span, "6000"}, {BeamField::SlabLoad, "10"}},
         "0.3",
         std::nullopt,
         "0.201",
         "41.01",
         "30.00",
         kBlack,
         kRed,
         {"平台梁挠度不满足"}},
        {"lighter than the flight",
         {{BeamField::FlightLoad, "20"}},
         "0.3",
         23.45673636843926,
         "0.271",
         "12.51",
         "18.00",
         kBlack,
         kBlack,
         {"平台梁荷载小于梯板传来荷载"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SheetSide side = sheetSide();
        side.crackLimit = c.crackLimit;
        side.flightLoad = c.flightLoad;
        MemoryBeamForm form = beamWith(c.inputs);
        std::optional<BeamDesign> v;
        ASSERT_EQ(design(form, v, side), BeamOutcome::Completed);
        EXPECT_EQ(form.text(BeamField::CrackWidth), c.crack);
        EXPECT_EQ(form.text(BeamField::Deflection), c.deflection);
        EXPECT_EQ(form.text(BeamField::DeflectionLimit), c.limit);
        EXPECT_EQ(form.colour(BeamField::CrackWidth), c.crackColour);
        EXPECT_EQ(form.colour(BeamField::Deflection), c.deflectionColour);
        EXPECT_EQ(form.warnings(), c.warnings);
    }

    // Picking 4C18 (1017.88, h0 361) for the worked beam under the 0.2 limit:
    //   σsq = 76.896087e6/(0.87·361·1017.88) = 240.54;  ρte = 0.0203575
    //   ψ = 1.1 − 0.65·2.01/(0.0203575·240.54) = 0.83319
    //   w = 1.9·0.83319·240.54/2e5·(57 + 0.08·18/0.0203575) = 0.24320 -> still red
    SheetSide side = sheetSide();
    side.crackLimit = "0.2";
    MemoryBeamForm form = beamWith();
    std::optional<BeamDesign> v;
    ASSERT_EQ(design(form, v, side), BeamOutcome::Completed);
    form.setText(BeamField::Bars, "4C18");
    reevaluateLandingBeamList(form, BeamField::Bars, '.', &*v);
    EXPECT_EQ(form.text(BeamField::CrackWidth), "0.243");
    EXPECT_EQ(form.colour(BeamField::CrackWidth), kRed);
    EXPECT_EQ(v->chosenBars->text, "4C18");
    form.setText(BeamField::Bars, "4C");
    reevaluateLandingBeamList(form, BeamField::Bars, '.', &*v);
    EXPECT_EQ(form.text(BeamField::CrackWidth), "");
}

// A pick of longitudinal bars works again what depends on them, as the main window's pick of
// the flight's bars does. The worked beam 490 deep: p_sw = 1.3·25·250·490/10⁶ = 3.98125,
// p = 23.456736 + 3.98125 + 35 = 62.437986, M = p·3.6²/8 = 101.149538, V = p·1.8 = 112.388375,
// As,min = 0.002·250·490 = 245.
//   Listed first 2C22 at h0 = 490 − 30 − 11 = 449: αs = 101.149538e6/(14.3·250·449²) = 0.140344,
//     ξ = 0.151878, As = 14.3·250·ξ·449/360 = 677.20; Vc = 0.7·1.43·250·449 = 112.362 < V, so
//     the least Asv/s 0.24·1.43/360·250 = 0.238 and smax 200; no side bars (449 < 450).
//   Picked 4C16 at h0 = 452: αs = 0.138488, ξ = 0.149691, As = 671.91; Vc = 113.113 ≥ V: no
//     stirrups by calculation (0.000), smax 300; side bars ⌈452/200⌉ − 1 = 2 a side of 10 mm
//     (157.08 ≥ 0.1 %·250·452 = 113): G4C10; the top bars still 2C12 (671.91/4 = 167.98 > two
//     of 10, 157.08).
TEST(LandingBeam, APickWorksAgainWhatDependsOnTheBars) {
    MemoryBeamForm form = beamWith({{BeamField::Depth, "490"}});
    std::optional<BeamDesign> v;
    ASSERT_EQ(design(form, v), BeamOutcome::Completed);
    const auto expectShown = [&](const std::vector<std::pair<BeamField, std::string>>& shown) {
        for (const auto& [field, text] : shown) EXPECT_EQ(form.text(field), text) << name(field);
    };
    expectShown({{BeamField::Bars, "2C22"},
                 {BeamField::RequiredArea, "677.20"},
                 {BeamField::StirrupArea, "0.238"},
                 {BeamField::Stirrups, "C8@200(2)"},
                 {BeamField::TopBars, "2C12"},
                 {BeamField::SideBars, ""}});

    form.setText(BeamField::Bars, "4C16");
    reevaluateLandingBeamList(form, BeamField::Bars, '.', &*v);
    expectShown({{BeamField::Moment, "101.15"},
                 {BeamField::RequiredArea, "671.91"},
                 {BeamField::Bars, "4C16"},
                 {BeamField::Shear, "112.39"},
                 {BeamField::StirrupArea, "0.000"},
                 {BeamField::Stirrups, "C8@300(2)"},
                 {BeamField::TopBars, "2C12"},
                 {BeamField::SideBars, "G4C10"}});
    EXPECT_EQ(form.items(BeamField::Stirrups),
              (std::vector<std::string>{"C8@300(2)", "C10@300(2)"}));
    EXPECT_EQ(form.hint(BeamField::Stirrups), "   平台梁实配箍筋Asv/s= 0.335(mm^2/mm)");
    // The bars' list keeps its entries and the user's text.
    EXPECT_EQ(form.items(BeamField::Bars).front(), "2C22");
    ASSERT_TRUE(v->at.has_value());
    EXPECT_EQ(v->at->diameter, 16);
    expectClose(v->h0, 452.0, "h0");
    EXPECT_NEAR(*v->As, 671.9064231, 1e-6);
    EXPECT_NEAR(*v->Vc, 113.113, 1e-9);
    EXPECT_EQ(v->chosenBars->text, "4C16");
    EXPECT_EQ(v->chosenStirrups, "C8@300(2)");
    EXPECT_TRUE(v->completed);
    // The window shows the design the book would print.
    EXPECT_TRUE(isShownOn(*v, form, sheetSide(), '.'));

    // No bars in the text: no required area or checks of its own; the rest at the listed bars'
    // depth again.
    form.setText(BeamField::Bars, "4C");
    reevaluateLandingBeamList(form, BeamField::Bars, '.', &*v);
    expectShown({{BeamField::RequiredArea, ""},
                 {BeamField::StirrupArea, "0.238"},
                 {BeamField::Stirrups, "C8@200(2)"},
                 {BeamField::SideBars, ""},
                 {BeamField::CrackWidth, ""},
                 {BeamField::Deflection, ""}});
    EXPECT_EQ(v->at->diameter, 22);
    EXPECT_TRUE(isShownOn(*v, form, sheetSide(), '.'));

    // Back to the first listed: as 计算 showed it.
    form.setText(BeamField::Bars, "2C22");
    reevaluateLandingBeamList(form, BeamField::Bars, '.', &*v);
    expectShown({{BeamField::RequiredArea, "677.20"}, {BeamField::StirrupArea, "0.238"}});
}

TEST(LandingBeamBars, OneLayerFit) {
    struct Case {
        double width;
        int count;
        int diameter;
        bool fits;
    };
    // Clear distance (b − 2·30 − n·d)/(n − 1) against 25 mm and d.
    const std::vector<Case> cases{
        {158, 3, 16, true},
        {157, 3, 16, false},
        {135, 2, 25, true},
        {134, 2, 25, false},
        {156, 2, 32, true},  // a typed 32 mm bar: 32 clear
        {155, 2, 32, false},
        {250, 7, 12, false},
        {250, 4, 16, true},
        // A typed arrangement: n·d beyond any int.
        {1.0e12, 999999, 999999, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fitsOneLayer(c.width, 30.0, c.count, c.diameter), c.fits)
            << c.width << " " << c.count << "x" << c.diameter;
    }
    const auto every = [](double area) {
        std::vector<BeamCandidate> list;
        for (const int d : kBeamDiameters) list.push_back({d, area});
        return list;
    };
    // 3000 mm² in a 150 mm beam: 25 mm needs 7 bars, far beyond one layer.
    EXPECT_TRUE(longitudinalBars(every(3000.0), 150.0, 30.0).empty());
    // 600 mm² in 158: 3 of 16 (603.19) just fit, 4 of 14 (clear 14) and 6 of 12 do not.
    const auto narrow = longitudinalBars(every(600.0), 158.0, 30.0);
    ASSERT_FALSE(narrow.empty());
    EXPECT_EQ(std::pair(narrow.front().count, narrow.front().diameter), std::pair(3, 16));
    // One millimetre less and the three 16 mm bars are 24.5 apart: 2C20 (628.32) comes first.
    EXPECT_EQ(longitudinalBars(every(600.0), 157.0, 30.0).front().diameter, 20);
    // Each diameter counts to its own area: 16 mm needing 610 takes 4 (804.25), after 2C20.
    const std::vector<BeamCandidate> own{{16, 610.0}, {20, 600.0}};
    const auto listed = longitudinalBars(own, 250.0, 30.0);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(std::pair(listed[0].count, listed[0].diameter), std::pair(2, 20));
    EXPECT_EQ(std::pair(listed[1].count, listed[1].diameter), std::pair(4, 16));
}

TEST(LandingBeamBars, StirrupSpacingBands) {
    struct Case {
        double depth;
        double above;  // V > Vc
        double below;
    };
    const std::vector<Case> cases{
        {150, 150, 200}, {300, 150, 200}, {301, 200, 300}, {500, 200, 300},
        {501, 250, 350}, {800, 250, 350}, {801, 300, 400}, {1500, 300, 400},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stirrupSpacingLimit(c.depth, true), c.above) << c.depth;
        EXPECT_EQ(stirrupSpacingLimit(c.depth, false), c.below) << c.depth;
    }
    // The widest spacing within smax that provides Asv/s: 0.6 with smax 300 -> 10 mm at 250
    // (0.628) before 8 mm at 150 (0.670).
    const auto six = stirrups(0.6, 300.0);
    ASSERT_EQ(six.size(), 2u);
    EXPECT_EQ(std::pair(six[0].diameter, six[0].spacing), std::pair(10, 250));
    EXPECT_EQ(std::pair(six[1].diameter, six[1].spacing), std::pair(8, 150));
    // Nothing needed: the widest allowed.
    const auto none = stirrups(0.0, 400.0);
    ASSERT_EQ(none.size(), 2u);
    EXPECT_EQ(std::pair(none[0].diameter, none[0].spacing), std::pair(8, 400));
}

TEST(LandingBeamBars, PickedOrTypedTextsGetTheirArea) {
    struct Case {
        BeamField list;
        const char* text;
        std::string hint;
    };
    const std::vector<Case> cases{
        {BeamField::Bars, "3C18", "   平台梁跨中实配钢筋面积As= 763.41(mm^2)"},
        {BeamField::Bars, "2Φ20", "   平台梁跨中实配钢筋面积As= 628.32(mm^2)"},
        {BeamField::Bars, "1C16", "   平台梁跨中实配钢筋面积As= 201.06(mm^2)"},
        {BeamField::Bars, "C16", " "},
        {BeamField::Bars, "3C", " "},
        {BeamField::Bars, "0C16", " "},
        {BeamField::Bars, "3C-16", " "},
        {BeamField::Bars, "3C16 ", " "},
        {BeamField::Stirrups, "A8@150(2)", "   平台梁实配箍筋Asv/s= 0.670(mm^2/mm)"},
        {BeamField::Stirrups, "C10@100(4)", "   平台梁实配箍筋Asv/s= 3.142(mm^2/mm)"},
        {BeamField::Stirrups, "A8@200", "   平台梁实配箍筋Asv/s= 0.503(mm^2/mm)"},
        {BeamField::Stirrups, "A8@200(", " "},
        {BeamField::Stirrups, "A8@200()", " "},
        {BeamField::Stirrups, "8@200(2)", " "},
        {BeamField::Stirrups, "A8@0(2)", " "},
    };
    for (const Case& c : cases) {
        MemoryBeamForm form;
        form.setText(c.list, c.text);
        reevaluateLandingBeamList(form, c.list, '.');
        EXPECT_EQ(form.hint(c.list), c.hint) << c.text;
        EXPECT_EQ(form.text(c.list), c.text);
    }
    // The stirrups read back whole, for the book's checks of diameter and spacing.
    const auto four = parseStirrupText("C10@100(4)");
    ASSERT_TRUE(four.has_value());
    EXPECT_EQ(std::tuple(four->diameter, four->spacing, four->legs), std::tuple(10, 100, 4));
    EXPECT_EQ(parseStirrupText("A8@200")->legs, 2);
    EXPECT_FALSE(parseStirrupText("A8@").has_value());
    EXPECT_EQ(leastStirrupDiameter(800.0), 6);
    EXPECT_EQ(leastStirrupDiameter(801.0), 8);
}

// A calculation book puts the beam's full-precision numbers beside its results only when the
// window shows that design: of its inputs as they stand, with the sheet's texts.
TEST(LandingBeam, DesignShownOnTheWindow) {
    const auto shown = [](const std::optional<BeamDesign>& design, const MemoryBeamForm& form,
                          const char* concrete = "C30") {
        SheetSide side = sheetSide();
        side.concreteGrade = concrete;
        return design && isShownOn(*design, form, side, '.');
    };

    MemoryBeamForm form = beamWith();
    std::optional<BeamDesign> v;
    design(form, v);
    ASSERT_TRUE(shown(v, form));
    expectClose(v->M, 99.96491291687161, "M");
    expectClose(v->As, 879.5250071516631, "As");
    expectClose(v->smax, 200.0, "smax");
    form.setText(BeamField::Bars, "3C22");  // the user's pick is no result
    EXPECT_TRUE(shown(v, form));

    // A design that stops after the moment has the values it reached.
    MemoryBeamForm shortBeam = beamWith({{BeamField::Span, "600"}, {BeamField::SlabLoad, "1500"}});
    std::optional<BeamDesign> stopped;
    design(shortBeam, stopped);
    ASSERT_EQ(shortBeam.warnings().back(), "截面尺寸不足");
    ASSERT_TRUE(shown(stopped, shortBeam));
    EXPECT_TRUE(stopped->As.has_value());
    EXPECT_FALSE(stopped->Vc.has_value());

    MemoryBeamForm noBeam = beamWith({{BeamField::Width, "0"}});
    std::optional<BeamDesign> none;
    design(noBeam, none);
    EXPECT_FALSE(shown(none, noBeam));  // stopped before the moment

    form.setText(BeamField::SlabLoad, "36");
    EXPECT_FALSE(shown(v, form));  // an input edited since
    form.setText(BeamField::SlabLoad, "35");
    ASSERT_TRUE(shown(v, form));
    EXPECT_FALSE(shown(v, form, "C35"));  // the sheet's grade changed since
    form.setText(BeamField::Moment, "99.97");
    EXPECT_FALSE(shown(v, form));  // a result that is not the design's
}

// The flight's load on the beam follows the flight's R until the user types a load of their
// own; it comes over as the sheet shows it, with the locale's separator.
TEST(LandingBeam, FlightLoadOnOpening) {
    using Text = std::optional<std::string>;
    struct Case {
        const char* name;
        const char* shown;
        Text lastTaken;
        const char* lineLoad;
        Text taken;
    };
    const std::vector<Case> cases{
        {"start text", "0.1", std::nullopt, "18.66", "18.66"},
        {"the R taken before", "18.66", "18.66", "20.10", "20.10"},
        {"start text again after a taken R", "0.1", "18.66", "20.10", "20.10"},
        {"typed by the user", "25", "18.66", "20.10", std::nullopt},
        {"typed before any R was taken", "25", std::nullopt, "18.66", std::nullopt},
        {"emptied by the user", "", "18.66", "20.10", std::nullopt},
        {"flight results cleared", "0.1", std::nullopt, " ", std::nullopt},
        {"flight results emptied", "18.66", "18.66", "", std::nullopt},
        {"comma locale", "0.1", std::nullopt, "18,66", "18,66"},
        {"comma locale, taken before", "18,66", "18,66", "20,10", "20,10"},
        {"already R's text, as a design file kept it", "18.66", std::nullopt, "18.66", "18.66"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(flightLoadOnOpening(c.shown, c.lastTaken, c.lineLoad), c.taken) << c.name;
    }
}

// The field shows the flight's R to two decimals; the beam carries R itself, so it is never
// "lighter than the flight" by that rounding (R = 23.4567… shown 23.46 would warn were the
// beam designed with a field that rounds down: 23.45 here). A load typed below R still warns.
TEST(LandingBeam, CarriesTheFlightsLoadItself) {
    SheetSide side = sheetSide();
    side.flightLoad = 23.454;
    MemoryBeamForm form = beamWith({{BeamField::FlightLoad, "23.45"}});
    std::optional<BeamDesign> v;
    design(form, v, side);
    ASSERT_TRUE(v && v->pf);
    EXPECT_EQ(*v->pf, 23.45);
    EXPECT_TRUE(v->lighterThanFlight);

    side.carriesFlightLoad = true;
    design(form, v, side);
    ASSERT_TRUE(v && v->pf);
    EXPECT_EQ(*v->pf, 23.454);
    EXPECT_FALSE(v->lighterThanFlight);
    EXPECT_EQ(std::count(v->warnings.begin(), v->warnings.end(), "平台梁荷载小于梯板传来荷载"), 0);
}

// The load field follows R while it shows R as the sheet writes it, held and rounded.
TEST(LandingBeam, ShowsFlightLoad) {
    EXPECT_TRUE(showsFlightLoad("23.46", 23.45673636843926, '.'));
    EXPECT_TRUE(showsFlightLoad("2.93", 2.925, '.'));  // 2.92499999999999982 in binary
    EXPECT_TRUE(showsFlightLoad("23,46", 23.45673636843926, ','));
    EXPECT_TRUE(showsFlightLoad("23.46", 23.45673636843926, ','));
    EXPECT_FALSE(showsFlightLoad("23.45", 23.45673636843926, '.'));
    EXPECT_FALSE(showsFlightLoad("23.460", 23.45673636843926, '.'));
    EXPECT_FALSE(showsFlightLoad("23,46", 23.45673636843926, '.'));
}

// The landing loads a beam of the codes in force starts with: none, and a trapezoid's rise of a
// quarter of the span as the span's text stands, read with either point.
TEST(LandingBeam, LandingLoadsOfTheCodesInForce) {
    using Text = std::optional<std::string>;
    struct Case {
        BeamField field;
        const char* span;
        char separator;
        Text start;
    };
    const std::vector<Case> cases{
        {BeamField::SlabLoad, "3200", '.', "0"},
        {BeamField::SlabLoad, "abc", '.', "0"},
        {BeamField::RiseLength, "3200", '.', "800"},
        {BeamField::RiseLength, "3250", '.', "812.5"},
        {BeamField::RiseLength, "3300,4", ',', "825.1"},
        {BeamField::RiseLength, "3300.4", ',', "825.1"},
        {BeamField::RiseLength, "4000000", '.', "1000000"},  // never in exponent form
        {BeamField::RiseLength, "abc", '.', std::nullopt},
        {BeamField::RiseLength, "0", '.', std::nullopt},
        {BeamField::RiseLength, "-3200", '.', std::nullopt},
        {BeamField::RiseLength, "", '.', std::nullopt},
        {BeamField::Width, "3200", '.', std::nullopt},
        {BeamField::Span, "3200", '.', std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(currentCodeLandingLoad(c.field, c.span, c.separator), c.start)
            << name(c.field) << " " << c.span;
    }
}

TEST(LandingBeamForm, StartsWithTheWindowsTexts) {
    const MemoryBeamForm form;
    const std::vector<std::pair<const char*, const char*>> start{
        {"Edit1", "300"},   {"Edit2", "150"},   {"Edit5", "3200"},       {"TBBH", "PTL-1"},
        {"Edit6", "0.1"},   {"radPTHZLX", "0"}, {"Edit3", "0.1"},        {"Edit4", "0.1"},
        {"Edit13", ""},     {"Edit14", ""},     {"ComboBox5", ""},       {"Edit16", ""},
        {"Edit17", ""},     {"ComboBox6", ""},  {"TopBars", ""},         {"SideBars", ""},
        {"CrackWidth", ""}, {"Deflection", ""}, {"DeflectionLimit", ""},
    };
    ASSERT_EQ(start.size(), sheet::beamFields().size());
    for (const auto& [componentName, text] : start) {
        const auto field = sheet::beamFieldByName(componentName);
        ASSERT_TRUE(field.has_value()) << componentName;
        EXPECT_EQ(form.text(*field), text) << componentName;
    }
    EXPECT_FALSE(sheet::beamFieldByName("Edit7").has_value());
}

}  // namespace
}  // namespace quendral::engine::beam
