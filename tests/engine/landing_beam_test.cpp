#include <gtest/gtest.h>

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
constexpr const char* kFlightR = "18.656736368439258";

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

BeamOutcome design(MemoryBeamForm& form, std::optional<BeamDesign>& v, const char* steel = "HRB400",
                   char sep = '.') {
    return designLandingBeam(form, "C30", steel, sep, v);
}

void expectClose(const std::optional<double>& found, double expected, const char* name) {
    ASSERT_TRUE(found.has_value()) << name;
    EXPECT_NEAR(*found, expected, std::abs(expected) * 1e-12 + 1e-12) << name;
}

// Every value by hand (C30: fc 14.3, ft 1.43; HRB400: fy 360, ξb 0.5176471, letter "C"):
//   p_sw = 1.3·25·250·400/10⁶ = 3.25 kN/m;  p = 18.656736 + 3.25 = 21.906736 kN/m
//   L = 3.6 m:  M = (21.906736 + 35)·3.6²/8 = 56.906736·1.62 = 92.188913 -> "92.19"
//               V = 56.906736·3.6/2 = 102.432125 -> "102.43"
//   h0 = 400 − 35 = 365;  αs = 92.188913e6/(14.3·250·365²) = 92.188913e6/476279375 = 0.1935606
//   ξ = 1 − √(1 − 2·0.1935606) = 1 − √0.6128788 = 0.2171342 < ξb
//   As = 14.3·250·0.2171342·365/360 = 787.0361;  As,min = max(0.002, 0.45·1.43/360 =
//   0.0017875)·250·400 = 200 -> As governs: "787.04", black
//   Bars, least n ≥ 2 reaching 787.04 and its clear distance (250 − 56 − n·d)/(n − 1) ≥ 25:
//     12: 7 (791.68), clear 18.3 -> no;  14: 6 (923.63), clear 22.0 -> no
//     16: 4 (804.25), 43.3;  18: 4 (1017.88), 40.7;  20: 3 (942.48), 67;  22: 3 (1140.40), 64
//     25: 2 (981.75), 144  -> by area 4C16, 3C20, 2C25, 4C18, 3C22; hint 804.25
//   Shear: 0.25·14.3·250·365/1000 = 326.22 ≥ V;  Vc = 0.7·1.43·250·365/1000 = 91.34125 < V
//     (V − Vc)·1000/(360·365) = 11.09088e3/131400 = 0.0844054
//     least 0.24·1.43/360·250 = 0.2383333 governs -> "0.238"
//   smax: 300 < h ≤ 500 with V > Vc -> 200
//   Stirrups, two legs, widest s ≤ 200 with 2·π·d²/4/s ≥ 0.2383333:
//     6: 56.549/s -> s ≤ 237 -> 200 (0.2827);  8: 200 (0.5027);  10: 200 (0.7854)
//     -> C6@200(2), C8@200(2), C10@200(2); hint 0.283
TEST(LandingBeam, WorkedExample) {
    MemoryBeamForm form = beamWith();
    std::optional<BeamDesign> v;
    ASSERT_EQ(design(form, v), BeamOutcome::Completed);

    const std::vector<std::pair<BeamField, std::string>> shown{
        {BeamField::Moment, "92.19"},      {BeamField::RequiredArea, "787.04"},
        {BeamField::Bars, "4C16"},         {BeamField::Shear, "102.43"},
        {BeamField::StirrupArea, "0.238"}, {BeamField::Stirrups, "C6@200(2)"},
    };
    for (const auto& [field, text] : shown) EXPECT_EQ(form.text(field), text) << name(field);
    EXPECT_EQ(form.items(BeamField::Bars),
              (std::vector<std::string>{"4C16", "3C20", "2C25", "4C18", "3C22"}));
    EXPECT_EQ(form.items(BeamField::Stirrups),
              (std::vector<std::string>{"C6@200(2)", "C8@200(2)", "C10@200(2)"}));
    EXPECT_EQ(form.hint(BeamField::Bars), "   平台梁跨中实配钢筋面积As= 804.25(mm^2)");
    EXPECT_EQ(form.hint(BeamField::Stirrups), "   平台梁实配箍筋Asv/s= 0.283(mm^2/mm)");
    EXPECT_EQ(form.hint(BeamField::Moment),
              "   平台梁跨中弯矩设计值(kN-m),已自动计入平台梁自重 3.25(kN/m)");
    EXPECT_EQ(form.colour(BeamField::RequiredArea), kBlack);
    EXPECT_TRUE(form.warnings().empty());
    EXPECT_TRUE(form.focusMoves().empty());

    expectClose(v->p_sw, 3.25, "p_sw");
    expectClose(v->M, 92.1889129168716, "M");
    expectClose(v->V, 102.43212546319066, "V");
    expectClose(v->h0, 365.0, "h0");
    expectClose(v->alpha_s, 0.1935605817843185, "alpha_s");
    expectClose(v->xi, 0.21713421556989543, "xi");
    expectClose(v->As, 787.0361376160203, "As");
    expectClose(v->As_min, 200.0, "As_min");
    expectClose(v->Vc, 91.34125, "Vc");
    expectClose(v->Asv_s, 0.23833333333333329, "Asv_s");
    expectClose(v->smax, 200.0, "smax");
}

TEST(LandingBeam, TextsUseTheGivenSeparator) {
    MemoryBeamForm form = beamWith();
    std::optional<BeamDesign> v;
    ASSERT_EQ(design(form, v, "HRB400", '?'), BeamOutcome::Completed);
    EXPECT_EQ(form.text(BeamField::Moment), "92?19");
    EXPECT_EQ(form.text(BeamField::StirrupArea), "0?238");
    EXPECT_EQ(form.hint(BeamField::Bars), "   平台梁跨中实配钢筋面积As= 804?25(mm^2)");
}

// The worked beam under each landing-load shape, and under a light load (least steel).
//   trapezoid a 900, α = 0.25: M = 21.906736·1.62 + 35·12.96·(3 − 0.25)/24 = 35.488913 + 51.975
//     = 87.463913;  V = 21.906736·1.8 + 35·3.6·0.75/2 = 39.432125 + 47.25 = 86.682125
//   triangle: M = 35.488913 + 35·12.96/12 = 73.288913;  V = 39.432125 + 35·3.6/4 = 70.932125
//   The bars of the trapezoid (As 741.47): 2C22 (760.27) before 3C18 (763.41); of the
//   triangle (As 608.90): 4C14 (615.75) fits (clear 46), 6C12 (clear 24.4) does not.
//   p_f 0.1, q 0.1: M = (0.1 + 3.25 + 0.1)·1.62 = 5.589;  V = 3.45·1.8 = 6.21;
//     As = 43.2 < As,min 200 -> "#200.00", 2C12 (226.19) the least count even where one bar
//     would do.
TEST(LandingBeam, LoadShapes) {
    struct Case {
        const char* name;
        BeamTexts inputs;
        double M, V;
        std::string moment, shear, area, bars;
    };
    const std::vector<Case> cases{
        {"uniform", {}, 92.1889129168716, 102.43212546319066, "92.19", "102.43", "787.04", "4C16"},
        {"trapezoid",
         {{BeamField::LoadShape, "1"}, {BeamField::RiseLength, "900"}},
         87.4639129168716,
         86.68212546319066,
         "87.46",
         "86.68",
         "741.47",
         "2C22"},
        {"triangle",
         {{BeamField::LoadShape, "2"}, {BeamField::RiseLength, "-5"}},
         73.2889129168716,
         70.93212546319066,
         "73.29",
         "70.93",
         "608.90",
         "4C14"},
        {"light",
         {{BeamField::FlightLoad, "0.1"}, {BeamField::SlabLoad, "0.1"}},
         5.589,
         6.21,
         "5.59",
         "6.21",
         "#200.00",
         "2C12"},
    };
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

// Each stop: its warning, the focus and exactly the results written before it.
//   q 400: M = 421.906736·1.62 = 683.49, αs = 1.435 -> 1 − 2αs < 0
//   l0 600, q 1500: V = 1521.906736·0.3 = 456.57 > 326.22 while αs = 0.144
TEST(LandingBeam, StopsWarnAndFocus) {
    using enum BeamField;
    struct Case {
        const char* name;
        BeamTexts inputs;
        const char* concrete;
        std::string warning;
        std::optional<BeamField> focus;
        std::set<BeamField> written;
    };
    const std::set<BeamField> actions{Moment, Shear};
    const std::set<BeamField> flexure{Moment, Shear, RequiredArea, Bars};
    // clang-format off
    const std::vector<Case> cases{
        {"zero width", {{Width, "0"}}, "C30", "平台梁尺寸有错", Width, {}},
        {"blank depth", {{Depth, ""}}, "C30", "平台梁尺寸有错", Depth, {}},
        {"negative span", {{Span, "-3600"}}, "C30", "平台梁尺寸有错", Span, {}},
        {"negative flight load", {{FlightLoad, "-1"}}, "C30", "荷载不能为负", FlightLoad, {}},
        {"negative landing load", {{SlabLoad, "-0.5"}}, "C30", "荷载不能为负", SlabLoad, {}},
        {"trapezoid without a", {{LoadShape, "1"}, {RiseLength, "0"}}, "C30", "梯形荷载a值有错", RiseLength, {}},
        {"trapezoid past mid-span", {{LoadShape, "1"}, {RiseLength, "1801"}}, "C30", "梯形荷载a值有错", RiseLength, {}},
        {"concrete of the old tables", {}, "C20", "混凝土强度等级有错", std::nullopt, actions},
        {"no effective depth", {{Depth, "35"}}, "C30", "平台梁有效高度不足", Depth, actions},
        {"over-reinforced", {{SlabLoad, "400"}}, "C30", "超筋", Depth, actions},
        {"section too small for the shear", {{Span, "600"}, {SlabLoad, "1500"}}, "C30", "截面尺寸不足", Depth, flexure},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryBeamForm form = beamWith(c.inputs);
        for (const sheet::BeamFieldInfo& row : sheet::beamFields()) {
            if (row.kind != sheet::Kind::Input) form.setText(row.field, "old");
        }
        std::optional<BeamDesign> v;
        EXPECT_EQ(designLandingBeam(form, c.concrete, "HRB400", '.', v), BeamOutcome::Stopped);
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
    MemoryBeamForm steel = beamWith();
    std::optional<BeamDesign> v;
    EXPECT_EQ(design(steel, v, "2"), BeamOutcome::Stopped);
    EXPECT_EQ(steel.warnings(), std::vector<std::string>{"钢筋级别有错"});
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
        {{{BeamField::Width, "1e308"}, {BeamField::Depth, "1e308"}}, "Floating point overflow"},
        {{{BeamField::SlabLoad, "1e308"}}, "Floating point overflow"},
    };
    for (const Case& c : cases) {
        MemoryBeamForm form = beamWith(c.inputs);
        std::optional<BeamDesign> v;
        try {
            design(form, v);
            ADD_FAILURE() << c.message;
        } catch (const UserError& error) {
            EXPECT_EQ(error.message(), c.message);
        }
    }
}

// The compression depth past its limit is shown in red and the design goes on.
//   q 100: M = 121.906736·1.62 = 197.489, αs = 0.41465, ξ = 0.58684 > 0.5176
//   As = 14.3·250·0.58684·365/360 = 2127.09: 25 mm needs 5 (clear 17.25), 22 mm 6, ... none
//   fits one layer -> "梁宽不足,请加大截面", ComboBox5 empty; the shear design follows.
TEST(LandingBeam, OverLimitAndTooNarrowGoOn) {
    MemoryBeamForm form = beamWith({{BeamField::SlabLoad, "100"}});
    std::optional<BeamDesign> v;
    ASSERT_EQ(design(form, v), BeamOutcome::Completed);
    EXPECT_EQ(form.warnings(), (std::vector<std::string>{"跨中超筋", "梁宽不足,请加大截面"}));
    EXPECT_EQ(form.colour(BeamField::RequiredArea), kRed);
    EXPECT_EQ(form.text(BeamField::RequiredArea), "2127.09");
    EXPECT_TRUE(form.items(BeamField::Bars).empty());
    EXPECT_EQ(form.text(BeamField::Bars), "");
    EXPECT_EQ(form.hint(BeamField::Bars), " ");
    EXPECT_FALSE(form.text(BeamField::Stirrups).empty());
}

// The shear design (Vc = 91.34125 for the worked beam with C30).
//   q 8.5: V = 30.406736·1.8 = 54.73 ≤ Vc -> Asv/s 0, smax 300, C6@300(2) (0.188)
//   q 35 (worked example): the least ratio 0.2383 governs.
//   q 80, HRB500: V = 101.906736·1.8 = 183.43; fyv = min(435, 360) = 360:
//     (183.43 − 91.34)·1000/(360·365) = 0.70084 > 0.2383; smax 200: 6 mm would need 80.7,
//     8 mm at 100 (1.005), 10 mm at 200 (0.785) -> E10@200(2) first
//   l0 600, q 1000: V = 1021.906736·0.3 = 306.57 ≤ 326.22; (306.57 − 91.34)·1000/131400 =
//     1.638 > 10 mm at 100 (1.571): no stirrups
TEST(LandingBeam, ShearCases) {
    struct Case {
        const char* name;
        BeamTexts inputs;
        const char* steel;
        double AsvS;
        double smax;
        std::string area;
        std::vector<std::string> stirrups;
        std::vector<std::string> warnings;
    };
    const std::vector<Case> cases{
        {"concrete alone",
         {{BeamField::SlabLoad, "8.5"}},
         "HRB400",
         0.0,
         300.0,
         "0.000",
         {"C6@300(2)", "C8@300(2)", "C10@300(2)"},
         {}},
        {"least ratio",
         {},
         "HRB400",
         0.23833333333333329,
         200.0,
         "0.238",
         {"C6@200(2)", "C8@200(2)", "C10@200(2)"},
         {}},
        {"formula",
         {{BeamField::SlabLoad, "80"}},
         "HRB500",
         0.7008438010897311,
         200.0,
         "0.701",
         {"E10@200(2)", "E8@100(2)"},
         {}},
        {"beyond two legs",
         {{BeamField::Span, "600"}, {BeamField::SlabLoad, "1000"}},
         "HRB400",
         1.6379815137787803,
         200.0,
         "1.638",
         {},
         {"箍筋面积过大,请加大截面"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryBeamForm form = beamWith(c.inputs);
        std::optional<BeamDesign> v;
        ASSERT_EQ(design(form, v, c.steel), BeamOutcome::Completed);
        expectClose(v->Vc, 91.34124999999999, "Vc");
        expectClose(v->Asv_s, c.AsvS, "Asv_s");
        expectClose(v->smax, c.smax, "smax");
        EXPECT_EQ(form.text(BeamField::StirrupArea), c.area);
        EXPECT_EQ(form.items(BeamField::Stirrups), c.stirrups);
        EXPECT_EQ(form.text(BeamField::Stirrups), c.stirrups.empty() ? "" : c.stirrups.front());
        EXPECT_EQ(form.warnings(), c.warnings);
    }
}

TEST(LandingBeamBars, OneLayerFit) {
    struct Case {
        double width;
        int count;
        int diameter;
        bool fits;
    };
    // Clear distance (b − 56 − n·d)/(n − 1) against 25 mm.
    const std::vector<Case> cases{
        {154, 3, 16, true},
        {153, 3, 16, false},
        {131, 2, 25, true},
        {130, 2, 25, false},
        {250, 7, 12, false},
        {250, 4, 16, true},
        // A typed arrangement: n·d beyond any int.
        {1.0e12, 999999, 999999, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fitsOneLayer(c.width, c.count, c.diameter), c.fits)
            << c.width << " " << c.count << "x" << c.diameter;
    }
    // 3000 mm² in a 150 mm beam: 25 mm needs 7 bars, far beyond one layer.
    EXPECT_TRUE(longitudinalBars(3000.0, 150.0).empty());
    // 600 mm² in 154 mm: 3 of 16 (603.19) just fit, 4 of 14 (clear 10.7) and 6 of 12 do not.
    const auto narrow = longitudinalBars(600.0, 154.0);
    ASSERT_FALSE(narrow.empty());
    EXPECT_EQ(std::pair(narrow.front().count, narrow.front().diameter), std::pair(3, 16));
    // One millimetre less and the three 16 mm bars are 24.5 apart: 2C20 (628.32) comes first.
    EXPECT_EQ(longitudinalBars(600.0, 153.0).front().diameter, 20);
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
    // Deeper than 800 mm: 8 mm at least.
    const auto deep = stirrups(0.0, 400.0, 801.0);
    ASSERT_EQ(deep.size(), 2u);
    EXPECT_EQ(std::pair(deep[0].diameter, deep[0].spacing), std::pair(8, 400));
    EXPECT_EQ(stirrups(0.0, 400.0, 800.0).front().diameter, 6);
    // The widest spacing within smax that provides Asv/s: 0.6 with smax 300 -> 10 mm at 250
    // (0.628) before 8 mm at 150 (0.670); 6 mm would need 94.
    const auto six = stirrups(0.6, 300.0, 600.0);
    ASSERT_EQ(six.size(), 2u);
    EXPECT_EQ(std::pair(six[0].diameter, six[0].spacing), std::pair(10, 250));
    EXPECT_EQ(std::pair(six[1].diameter, six[1].spacing), std::pair(8, 150));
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
// window shows that design: of its inputs as they stand, with the sheet's grades.
TEST(LandingBeam, DesignShownOnTheWindow) {
    const auto shown = [](const std::optional<BeamDesign>& design, const MemoryBeamForm& form,
                          const char* concrete = "C30") {
        return design && isShownOn(*design, form, concrete, "HRB400", '.');
    };

    MemoryBeamForm form = beamWith();
    std::optional<BeamDesign> v;
    design(form, v);
    ASSERT_TRUE(shown(v, form));
    expectClose(v->M, 92.1889129168716, "M");
    expectClose(v->As, 787.0361376160203, "As");
    expectClose(v->smax, 200.0, "smax");
    form.setText(BeamField::Bars, "3C20");  // the user's pick is no result
    EXPECT_TRUE(shown(v, form));

    // A design that stops after the moment has the values it reached.
    MemoryBeamForm shortBeam = beamWith({{BeamField::Span, "1000"}, {BeamField::SlabLoad, "1500"}});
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
    form.setText(BeamField::Moment, "92.20");
    EXPECT_FALSE(shown(v, form));  // a result that is not the design's
}

// The flight's load on the beam follows the flight's R until the user types a load of their
// own; it comes over with the point the beam's inputs are read with.
TEST(LandingBeam, FlightLoadOnOpening) {
    using Text = std::optional<std::string>;
    struct Case {
        const char* name;
        const char* shown;
        Text lastTaken;
        const char* lineLoad;
        char separator;
        Text taken;
    };
    const std::vector<Case> cases{
        {"start text", "0.1", std::nullopt, "18.66", '.', "18.66"},
        {"the R taken before", "18.66", "18.66", "20.10", '.', "20.10"},
        {"start text again after a taken R", "0.1", "18.66", "20.10", '.', "20.10"},
        {"typed by the user", "25", "18.66", "20.10", '.', std::nullopt},
        {"typed before any R was taken", "25", std::nullopt, "18.66", '.', std::nullopt},
        {"emptied by the user", "", "18.66", "20.10", '.', std::nullopt},
        {"flight results cleared", "0.1", std::nullopt, " ", '.', std::nullopt},
        {"flight results emptied", "18.66", "18.66", "", '.', std::nullopt},
        {"comma locale", "0.1", std::nullopt, "18,66", ',', "18.66"},
        {"comma locale, taken before", "18.66", "18.66", "20,10", ',', "20.10"},
        {"odd separator", "0.1", std::nullopt, "18?66", '?', "18.66"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(flightLoadOnOpening(c.shown, c.lastTaken, c.lineLoad, c.separator), c.taken)
            << c.name;
    }
}

TEST(LandingBeamForm, StartsWithTheWindowsTexts) {
    const MemoryBeamForm form;
    const std::vector<std::pair<const char*, const char*>> start{
        {"Edit1", "300"}, {"Edit2", "150"},   {"Edit5", "3200"}, {"TBBH", "PTL-1"},
        {"Edit6", "0.1"}, {"radPTHZLX", "0"}, {"Edit3", "0.1"},  {"Edit4", "0.1"},
        {"Edit13", ""},   {"Edit14", ""},     {"ComboBox5", ""}, {"Edit16", ""},
        {"Edit17", ""},   {"ComboBox6", ""},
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
