#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/present/calculate.h"
#include "engine/present/input_change.h"
#include "engine/present/pick.h"
#include "numeric/error.h"
#include "sheet_fixture.h"

namespace quendral::engine {
namespace {

using sheet::Command;
using sheet::Field;
constexpr sheet::Colour kBlack = sheet::Colour::Black;
constexpr sheet::Colour kRed = sheet::Colour::Red;
using sheet::MemorySheet;
using testing::FieldTexts;

// The start sheet switched to the codes in force as the window shows it: C30, HRB400, a live
// load of 3.5, ψq 0.3, environment class 一, γ0 1.0, crack limit 0.3; then `more`.
MemorySheet currentSheet(const FieldTexts& more = {}) {
    MemorySheet sheet = testing::sheetWith({{Field::DesignCode, "GB 50010-2010"},
                                            {Field::ConcreteGrade, "C30"},
                                            {Field::SteelGrade, "HRB400"},
                                            {Field::LiveLoad, "3.5"},
                                            {Field::QuasiPermanent, "0.3"}});
    for (const auto& [field, text] : more) sheet.setText(field, text);
    return sheet;
}

const flight::FlightDesign& designOf(const std::optional<FlightRecord>& record) {
    return std::get<flight::FlightDesign>(*record);
}

void expectClose(double found, double expected, const char* name) {
    EXPECT_NEAR(found, expected, std::abs(expected) * 1e-9 + 1e-9) << name;
}

// The start sheet designed to the codes in force, every step by hand (b 300, h 150, t 120,
// B 1600, L 3200, gr 0.1, gf 1.0, gp 0.4, qk 3.5, c 15, k1 1/10, k2 0):
//   α = atan(150/300) = 0.4636476, cos α = 0.8944272
//   gk = 0.0625 + 1.5 + (134.16408 + 75)·0.025 + 0.4472136 = 7.2388156
//   q = 1.3·7.2388156 + 1.5·3.5 = 14.6604602 -> "14.66";  R = q·3.2/2 = 23.4567364 -> "23.46"
//   class 一, C30: cmin = 15 ≤ c = 15; C30 ≥ C20; wlim 0.3 ≤ 0.3
//   k1 + max(k2, k1/3) = 0.1 + 0.0333 ≥ 1/8
//   M1 = 1.0·0.1·14.6604602·3.2² = 15.0123113 -> "15.01";  M2 = 0;  V = 14.6604602·1.6 = 23.4567
//   Mq = (7.2388156 + 0.3·3.5)·3.2²/8 = 8.2888156·1.28 = 10.6096839 (simply supported)
//   Ls = 3200/0.8944272 = 3577.709;  flim = Ls/200 = 17.888544 -> "17.89"
//   ξb = 0.8/(1 + 360/660) = 0.5176471;  αs,max = ξb(1 − ξb/2) = 0.3836678
//   ρmin = max(0.002, 0.45·1.43/360) = 0.002;  As,min = 240
//   diameters up to the cover, 15 mm: 8, 10, 12, 14 at h0 = 101, 100, 99, 98
//     d 12: αs = 15.0123113e6/(14.3e3·99²) = 0.1071127, ξ = 0.1135608,
//           As = 14.3e3·0.1135608·99/360 = 446.578 (above As,min)
//   Every arrangement at Mq: ρte·σsq = Mq/(0.5·1000·t·0.87·h0) (ρte above 0.01), so ψ does
//   not follow the area; the deflection falls as the area grows:
//     C12@125 (904.78): σsq = 10.6096839e6/(0.87·99·904.78) = 136.146, ρte = 0.015080,
//       ψ = 1.1 − 0.65·2.01/(0.015080·136.146) = 0.463626, ρ = 0.0091392,
//       Bs = 2e5·904.78·99²/(1.15·0.463626 + 0.2 + 6·6.6667·0.0091392) = 1.614169e12,
//       B = 8.07085e11, f = 5/48·10.6096839e6·3577.709²/B = 17.528 ≤ 17.89;
//       w = 1.9·0.463626·136.146/2e5·(1.9·20 + 0.08·12/0.015080) = 0.06096 -> "0.061"
//     C12@130 (869.99) gives f = 18.00 > 17.89: the widest 12 mm spacing that passes is 125
//     C14@160 (962.11, h0 98) f = 17.35 passes, C14@170 f = 18.06 fails
//     10 mm at 100 (785.40) f = 18.11 and 8 mm at 100 fail: they offer their widest spacing
//     reaching their areas, 10@170 (462.00 ≥ 441.55) and 8@110 (456.96 ≥ 436.64), after the
//     passing ones
//   lightest for strength alone: C8@110 (456.96) -> the deflection moved the pick
//   Vc = 0.7·1.43·1000·99/1000 = 99.099 ≥ V;  L/t = 26.7 ≤ 30
//   support: M2 = 0, As2 = 904.78/3 = 301.593 at every diameter -> C8@160 (314.16) first
//   distribution: max(0.15·904.78, 0.0015·1000·120) = 180 -> C6@150 (188.50)
TEST(CurrentCode, WorkedExampleOfTheStartSheet) {
    MemorySheet sheet = currentSheet();
    std::optional<FlightRecord> record;
    ASSERT_EQ(calculate(sheet, '.', record), Outcome::Completed);
    const flight::FlightDesign& v = designOf(record);

    const std::vector<std::pair<Field, std::string>> shown{
        {Field::DesignLoad, "14.66"},        {Field::LandingBeamLoad, "23.46"},
        {Field::MidSpanMoment, "15.01"},     {Field::MidSpanArea, "446.58"},
        {Field::MidSpanBars, "C12@125"},     {Field::MidSpanProvided, "904.78"},
        {Field::SupportMoment, "0.00"},      {Field::SupportArea, "#301.59"},
        {Field::SupportBars, "C8@160"},      {Field::SupportProvided, "314.16"},
        {Field::CrackWidth, "0.061"},        {Field::Deflection, "17.53"},
        {Field::DeflectionLimit, "17.89"},   {Field::ShearResistance, "99.10"},
        {Field::DistributionBars, "C6@150"}, {Field::GoverningCheck, "挠度控制选筋"},
        {Field::SuggestedThickness, ""},
    };
    for (const auto& [field, text] : shown)
        EXPECT_EQ(sheet.text(field), text) << sheet::name(field);
    EXPECT_EQ(sheet.items(Field::MidSpanBars),
              (std::vector<std::string>{"C12@125", "C14@160", "C8@110", "C10@170"}));
    EXPECT_EQ(sheet.items(Field::SupportBars),
              (std::vector<std::string>{"C8@160", "C10@200", "C12@200", "C14@200"}));
    EXPECT_TRUE(sheet.warnings().empty());
    for (const Field field : {Field::CrackWidth, Field::Deflection, Field::ShearResistance}) {
        EXPECT_EQ(sheet.colour(field), kBlack) << sheet::name(field);
    }

    expectClose(*v.q, 14.660460230274536, "q");
    expectClose(*v.M1, 15.012311275801128, "M1");
    expectClose(*v.V, 23.45673636843926, "V");
    expectClose(*v.Mq, 10.609683919039545, "Mq");
    expectClose(*v.alpha_s_max, 0.3836678200692042, "alpha_s_max");
    expectClose(v.setting->inclinedSpan, 3577.708763999664, "Ls");
    ASSERT_TRUE(v.chosen && v.chosen->design && v.chosen->service);
    EXPECT_EQ(v.chosen->design->h0, 99.0);
    expectClose(v.chosen->design->requiredArea, 446.57770817674316, "As1");
    expectClose(v.chosen->service->f, 17.52758336487164, "f");
    expectClose(v.chosen->service->w, 0.060961444797855216, "w");
    expectClose(*v.chosen->Vc, 99.099, "Vc");
    expectClose(v.supportChosen->design->requiredArea, 904.7786842338604 / 3.0, "As2");
    EXPECT_EQ(v.governing, flight::Governing::Serviceability);
}

// A 14 mm bar sits 2 mm higher than a 10 mm one: at its own h0 = 98, C14@170 (905.52 mm²)
// sags f = 18.06 mm over Ls/200 = 17.89, where the 10 mm bar's h0 = 100 would have given
// 17.00 mm and passed (ψ = 0.4572, Bs = 2e5·905.52·100²/(1.15·0.4572 + 0.2 + 6·6.667·0.009055)
// = 1.665e12).
// Its required area is its own: αs = 15.0123e6/(14.3e3·98²) = 0.1093098, As = 451.73.
TEST(CurrentCode, ThickerBarsAreCheckedAtTheirOwnDepth) {
    MemorySheet sheet = currentSheet();
    std::optional<FlightRecord> record;
    calculate(sheet, '.', record);
    sheet.setText(Field::MidSpanBars, "C14@170");
    reevaluate(sheet, Section::MidSpan, '.', &*record);
    EXPECT_EQ(sheet.text(Field::MidSpanProvided), "905.52");
    EXPECT_EQ(sheet.text(Field::MidSpanArea), "451.73");
    EXPECT_EQ(sheet.text(Field::Deflection), "18.06");
    EXPECT_EQ(sheet.colour(Field::Deflection), kRed);
    EXPECT_EQ(sheet.text(Field::ShearResistance), "98.10");  // 0.7·1.43·98
    EXPECT_EQ(designOf(record).chosen->design->h0, 98.0);
    EXPECT_TRUE(sheet.warnings().empty());  // a pick warns of nothing
}

TEST(CurrentCode, ResultsUseTheLocaleSeparator) {
    MemorySheet sheet = currentSheet({{Field::LiveLoad, "3?5"},
                                      {Field::QuasiPermanent, "0?3"},
                                      {Field::CrackLimit, "0?3"},
                                      {Field::ImportanceFactor, "1?0"}});
    ASSERT_EQ(calculate(sheet, '?'), Outcome::Completed);
    EXPECT_EQ(sheet.text(Field::DesignLoad), "14?66");
    EXPECT_EQ(sheet.text(Field::CrackWidth), "0?061");
    EXPECT_EQ(sheet.text(Field::MidSpanProvided), "904?78");
}

// Every numeric input reads "." and the locale's separator alike; a text that is no number
// stops on its field, named in Chinese.
TEST(CurrentCode, NumbersReadWithEitherPoint) {
    for (const char* live : {"3.5", "3,5"}) {
        MemorySheet sheet = currentSheet({{Field::LiveLoad, live}});
        ASSERT_EQ(calculate(sheet, ','), Outcome::Completed) << live;
        EXPECT_EQ(sheet.text(Field::DesignLoad), "14,66") << live;
    }
    struct Case {
        Field field;
        const char* text;
        const char* warning;
    };
    const Case cases[] = {
        {Field::LiveLoad, "abc", "活荷载输入有错"},
        {Field::LiveLoad, "", "活荷载输入有错"},
        {Field::Span, "3,200.5", "楼梯跨度输入有错"},  // no grouping separators
        {Field::QuasiPermanent, "0.4x", "准永久值系数输入有错"},
        {Field::ImportanceFactor, "", "结构重要性系数输入有错"},
        {Field::MidSpanCoefficient, "1/9", "跨中弯矩系数输入有错"},
        {Field::CrackLimit, "1e999", "裂缝宽度限值输入有错"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        MemorySheet sheet = currentSheet({{c.field, c.text}});
        EXPECT_EQ(calculate(sheet, ','), Outcome::Stopped);
        EXPECT_EQ(sheet.warnings(), std::vector<std::string>{c.warning});
        EXPECT_EQ(sheet.focus(), c.field);
        EXPECT_EQ(sheet.text(Field::DesignLoad), " ");  // cleared
    }
}

struct StopCase {
    const char* name;
    FieldTexts inputs;
    std::vector<std::string> warnings;
    std::optional<Field> focus;
    Outcome outcome;
    const char* suggested;  // the suggested thickness written, "" for none
};

// Each check of the codes in force, in the order Calculate makes them: the warnings, the
// field the focus goes to, how Calculate ends and the suggested thickness it writes.
TEST(CurrentCode, StopsAndWarnings) {
    const std::string live = "活荷载小于2.0kN/m^2";
    // clang-format off
    const std::vector<StopCase> cases{
        {"zero thickness", {{Field::SlabThickness, "0"}}, {"梯段几何尺寸有错"}, Field::SlabThickness, Outcome::Stopped, ""},
        {"negative cover", {{Field::Cover, "-5"}}, {"荷载或保护层不能为负"}, Field::Cover, Outcome::Stopped, ""},
        {"factor above one", {{Field::QuasiPermanent, "1.5"}}, {"准永久值系数有错"}, Field::QuasiPermanent, Outcome::Stopped, ""},
        {"zero crack limit", {{Field::CrackLimit, "0"}}, {"裂缝宽度限值有错"}, Field::CrackLimit, Outcome::Stopped, ""},
        {"concrete below the list", {{Field::ConcreteGrade, "C20"}}, {"混凝土强度等级有错"}, Field::ConcreteGrade, Outcome::Stopped, ""},
        {"grade of the original basis", {{Field::SteelGrade, "2"}}, {"钢筋级别有错"}, Field::SteelGrade, Outcome::Stopped, ""},
        // 500 MPa bars ask C30 at least (GB 55008-2021 2.0.2).
        {"C25 with 500 MPa bars", {{Field::ConcreteGrade, "C25"}, {Field::SteelGrade, "HRB500"}}, {"采用500MPa级钢筋时混凝土强度等级不应低于C30"}, Field::ConcreteGrade, Outcome::Stopped, ""},
        {"no such class", {{Field::EnvironmentClass, "四"}}, {"环境类别有错"}, Field::EnvironmentClass, Outcome::Stopped, ""},
        {"importance below 0.9", {{Field::ImportanceFactor, "0.8"}}, {"结构重要性系数不应小于0.9"}, Field::ImportanceFactor, Outcome::Stopped, ""},
        {"crack limit above the class's", {{Field::EnvironmentClass, "二a"}, {Field::Cover, "20"}}, {"裂缝宽度限值大于规范限值"}, Field::CrackLimit, Outcome::Stopped, ""},
        // Class 二a asks 20 mm of cover; C25 and below 5 mm more.
        {"cover of class 二a", {{Field::EnvironmentClass, "二a"}, {Field::CrackLimit, "0.2"}}, {"保护层厚度小于最小值20mm"}, Field::Cover, Outcome::Stopped, ""},
        {"cover of C25", {{Field::ConcreteGrade, "C25"}}, {"保护层厚度小于最小值20mm"}, Field::Cover, Outcome::Stopped, ""},
        // Class 二b asks C30: C25 warns and the design goes on (its cover 25 + 5).
        {"durability", {{Field::EnvironmentClass, "二b"}, {Field::CrackLimit, "0.2"}, {Field::ConcreteGrade, "C25"}, {Field::Cover, "30"}}, {"混凝土强度等级低于环境类别要求", "分布筋面积过大"}, std::nullopt, Outcome::Completed, ""},
        {"mid-span coefficient", {{Field::MidSpanCoefficient, "0"}}, {"弯矩系数有错"}, Field::MidSpanCoefficient, Outcome::Stopped, ""},
        {"negative support coefficient", {{Field::SupportCoefficient, "-0.1"}}, {"弯矩系数有错"}, Field::SupportCoefficient, Outcome::Stopped, ""},
        // 1/12 + max(0, 1/36) = 0.111 < 1/8; 1/12 with 1/24 makes an eighth exactly.
        {"coefficients below an eighth", {{Field::MidSpanCoefficient, "1/12"}}, {"跨中与支座弯矩系数之和小于1/8"}, Field::SupportCoefficient, Outcome::Stopped, ""},
        {"coefficients of an eighth", {{Field::MidSpanCoefficient, "1/12"}, {Field::SupportCoefficient, "1/24"}}, {}, std::nullopt, Outcome::Completed, ""},
        // 18 mm of slab under 15 of cover: h0 = 18 − 15 − d/2 ≤ 0 for every bar.
        {"no depth", {{Field::SlabThickness, "18"}}, {"梯板有效高度不足"}, Field::SlabThickness, Outcome::Stopped, "110"},
        // 60 mm: αs = 12.78e6/(14.3e3·41²) = 0.532 > 0.384 even for 8 mm bars.
        {"mid-span over-reinforced", {{Field::SlabThickness, "60"}}, {"跨中超筋,请加大板厚"}, Field::SlabThickness, Outcome::Stopped, "110"},
        // k2 1/8 over k1 1/12 in 70 mm, h0 51 at 8 mm: αs = 10.96e6/(14.3e3·51²) = 0.295 at
        // mid-span, 16.44e6/(14.3e3·51²) = 0.442 > 0.384 at the support. The mid-span's checks
        // come first: it sags and 3200/70 = 45.7 > 30.
        {"support over-reinforced", {{Field::SlabThickness, "70"}, {Field::MidSpanCoefficient, "1/12"}, {Field::SupportCoefficient, "1/8"}}, {"挠度或裂缝宽度不满足,请加大板厚", "跨厚比大于30,宜加大板厚", "支座超筋,请加大板厚"}, Field::SlabThickness, Outcome::Stopped, "110"},
        // 250 kN/m² over 1.5 m: V = 290.49 kN against Vc = 0.7·1.43·178 = 178.18.
        {"shear", {{Field::LiveLoad, "250"}, {Field::Span, "1500"}, {Field::SlabThickness, "200"}}, {"梯板受剪承载力不足,请加大板厚"}, std::nullopt, Outcome::Completed, "320"},
        // 3900/120 = 32.5: the flight also sags 56.67 mm of 21.80 allowed.
        {"slender", {{Field::Span, "3900"}}, {"挠度或裂缝宽度不满足,请加大板厚", "跨厚比大于30,宜加大板厚"}, std::nullopt, Outcome::Completed, "140"},
        {"light live load", {{Field::LiveLoad, "1.5"}}, {live}, std::nullopt, Outcome::Completed, ""},
    };
    // clang-format on
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemorySheet sheet = currentSheet(c.inputs);
        testing::markResults(sheet);
        EXPECT_EQ(calculate(sheet, '.'), c.outcome);
        EXPECT_EQ(sheet.warnings(), c.warnings);
        EXPECT_EQ(c.focus.has_value(), !sheet.focusMoves().empty());
        if (c.focus && !sheet.focusMoves().empty()) {
            EXPECT_EQ(sheet.focus(), *c.focus);
        }
        EXPECT_EQ(sheet.text(Field::SuggestedThickness), c.suggested);
        EXPECT_EQ(sheet.enabled(Command::Save), c.outcome == Outcome::Completed);
        if (c.outcome == Outcome::Stopped) {
            // The support comes last: a stop leaves it without bars.
            EXPECT_TRUE(sheet.items(Field::SupportBars).empty());
        }
    }
}

// The shear the slab carries is red when below the shear; a pick works it out again at the
// picked bars' depth.
TEST(CurrentCode, ShearResistanceIsRedBelowTheShear) {
    MemorySheet sheet = currentSheet(
        {{Field::LiveLoad, "250"}, {Field::Span, "1500"}, {Field::SlabThickness, "200"}});
    calculate(sheet, '.');
    EXPECT_EQ(sheet.text(Field::ShearResistance), "178.18");
    EXPECT_EQ(sheet.colour(Field::ShearResistance), kRed);
}

// The suggested thickness is the least at which the same sheet passes every check; a pick
// leaves it; nothing fails, nothing is suggested; no thickness up to 400 mm, nothing either.
TEST(CurrentCode, SuggestedThickness) {
    MemorySheet slender = currentSheet({{Field::Span, "3900"}});
    std::optional<FlightRecord> record;
    calculate(slender, '.', record);
    EXPECT_EQ(slender.text(Field::SuggestedThickness), "140");
    slender.setText(Field::MidSpanBars, "C14@100");
    reevaluate(slender, Section::MidSpan, '.', &*record);
    EXPECT_EQ(slender.text(Field::SuggestedThickness), "140");

    // At 140 mm the same flight passes: 3900/140 = 27.9, and its default bars meet the checks.
    MemorySheet thicker = currentSheet({{Field::Span, "3900"}, {Field::SlabThickness, "140"}});
    ASSERT_EQ(calculate(thicker, '.'), Outcome::Completed);
    EXPECT_TRUE(thicker.warnings().empty());
    EXPECT_EQ(thicker.colour(Field::Deflection), kBlack);
    MemorySheet between = currentSheet({{Field::Span, "3900"}, {Field::SlabThickness, "130"}});
    calculate(between, '.');
    EXPECT_FALSE(between.warnings().empty());  // 130 mm still fails: 140 is the least

    // A crack limit of 0.001 mm no slab meets; a 20 m flight no slab up to 400 mm spans.
    for (const FieldTexts& hopeless :
         {FieldTexts{{Field::CrackLimit, "0.001"}}, FieldTexts{{Field::Span, "20000"}}}) {
        MemorySheet sheet = currentSheet(hopeless);
        testing::markResults(sheet);
        calculate(sheet, '.');
        EXPECT_EQ(sheet.text(Field::SuggestedThickness), "");
    }
}

// The support's top bars carry a third of the mid-span's provided bars (M2 = 0): a pick of
// heavier mid-span bars works the support out again.
//   C14@160 = 962.11 mm² -> As2 = 320.70 -> C8@150 (335.10), no longer C8@160 (314.16 < 320.70)
TEST(CurrentCode, SupportFollowsTheMidSpanPick) {
    MemorySheet sheet = currentSheet();
    std::optional<FlightRecord> record;
    calculate(sheet, '.', record);
    sheet.setText(Field::SupportBars, "C10@200");
    reevaluate(sheet, Section::Support, '.', &*record);
    EXPECT_EQ(sheet.text(Field::SupportProvided), "392.70");

    sheet.setText(Field::MidSpanBars, "C14@160");
    reevaluate(sheet, Section::MidSpan, '.', &*record);
    EXPECT_EQ(sheet.text(Field::SupportArea), "#320.70");
    EXPECT_EQ(sheet.text(Field::SupportBars), "C8@150");
    EXPECT_EQ(sheet.text(Field::SupportProvided), "335.10");
    EXPECT_EQ(sheet.items(Field::SupportBars).front(), "C8@150");
    expectClose(designOf(record).supportChosen->design->requiredArea, 962.1127501618877 / 3.0,
                "As2");

    // With a support moment the support is designed for it at each depth, but never below a
    // third of the mid-span's bars: k2 = 1/12 gives M2 = 12.51 kN·m, As2 = 367.3 at d = 8.
    MemorySheet moment = currentSheet({{Field::SupportCoefficient, "1/12"}});
    calculate(moment, '.');
    EXPECT_EQ(moment.text(Field::SupportMoment), "12.51");
    EXPECT_FALSE(moment.text(Field::SupportArea).starts_with('#'));
}

// HPB300: bars up to 22 mm with the letter "A"; plain bars bond less (ν = 0.7).
TEST(CurrentCode, PlainBarsStopAt22Millimetres) {
    MemorySheet sheet = currentSheet(
        {{Field::ConcreteGrade, "C25"}, {Field::SteelGrade, "HPB300"}, {Field::Cover, "25"}});
    ASSERT_EQ(calculate(sheet, '.'), Outcome::Completed);
    EXPECT_EQ(sheet.text(Field::MidSpanBars), "A16@100");
    for (const std::string& item : sheet.items(Field::MidSpanBars)) {
        EXPECT_TRUE(item.starts_with('A')) << item;
        EXPECT_EQ(item.find("A25"), std::string::npos) << item;
    }
    EXPECT_EQ(sheet.text(Field::DistributionBars), "A10@250");
}

TEST(CurrentCode, ChosenBarsCarryTheirChecks) {
    MemorySheet sheet = currentSheet();
    std::optional<FlightRecord> record;
    calculate(sheet, '.', record);
    sheet.setText(Field::MidSpanBars, "C12@200");
    reevaluate(sheet, Section::MidSpan, '.', &*record);
    EXPECT_EQ(sheet.text(Field::MidSpanProvided), "565.49");
    EXPECT_EQ(sheet.colour(Field::Deflection), kRed);  // lighter than the passing pick

    // A text that is no arrangement blanks the area and everything that follows it.
    for (const char* text : {"C12@", "C12", "", "C0@200", "C12@200mm"}) {
        SCOPED_TRACE(text);
        sheet.setText(Field::MidSpanBars, text);
        reevaluate(sheet, Section::MidSpan, '.', &*record);
        EXPECT_EQ(sheet.hint(Field::MidSpanBars), " ");
        for (const Field field :
             {Field::MidSpanProvided, Field::MidSpanArea, Field::CrackWidth, Field::Deflection,
              Field::ShearResistance, Field::DistributionBars, Field::GoverningCheck,
              Field::SupportArea, Field::SupportBars, Field::SupportProvided}) {
            EXPECT_EQ(sheet.text(field), "") << sheet::name(field);
        }
        EXPECT_FALSE(designOf(record).chosen.has_value());
    }

    // Before a calculation of these inputs a pick shows its area and nothing it cannot know.
    MemorySheet fresh = currentSheet();
    fresh.setText(Field::MidSpanBars, "C12@200");
    reevaluate(fresh, Section::MidSpan, '.');
    EXPECT_EQ(fresh.text(Field::MidSpanProvided), "565.49");
    EXPECT_EQ(fresh.text(Field::CrackWidth), "");
}

TEST(CurrentCode, EveryInputClearsEveryResult) {
    for (const Field field :
         {Field::SupportCoefficient, Field::QuasiPermanent, Field::CrackLimit, Field::ConcreteGrade,
          Field::Span, Field::ImportanceFactor, Field::EnvironmentClass, Field::DesignCode}) {
        SCOPED_TRACE(sheet::name(field));
        MemorySheet sheet = currentSheet();
        calculate(sheet, '.');
        sheet.setText(field, field == Field::DesignCode ? "GBJ 10-89" : "0.9");
        inputChanged(sheet, field);
        EXPECT_TRUE(sheet.enabled(Command::Calculate));
        for (const sheet::FieldInfo& row : sheet::fields()) {
            if (row.kind == sheet::Kind::Input || row.kind == sheet::Kind::Hidden) continue;
            EXPECT_EQ(sheet.text(row.field), "") << row.name;
        }
    }
}

// The crack width limit that holds a class's limit follows the class; a typed one stays.
TEST(CurrentCode, CrackLimitFollowsTheClass) {
    MemorySheet sheet = currentSheet({{Field::CrackLimit, "0,3"}});
    sheet.setText(Field::EnvironmentClass, "二a");
    inputChanged(sheet, Field::EnvironmentClass);
    EXPECT_EQ(sheet.text(Field::CrackLimit), "0,2");
    sheet.setText(Field::EnvironmentClass, "一");
    inputChanged(sheet, Field::EnvironmentClass);
    EXPECT_EQ(sheet.text(Field::CrackLimit), "0,3");
    sheet.setText(Field::CrackLimit, "0.25");
    sheet.setText(Field::EnvironmentClass, "二b");
    inputChanged(sheet, Field::EnvironmentClass);
    EXPECT_EQ(sheet.text(Field::CrackLimit), "0.25");
}

TEST(CurrentCode, AnotherBasisBringsItsGradeListsAndLiveLoad) {
    MemorySheet sheet;  // C20 and 1, the original start grades; live load 1.5, ψq 0.4
    sheet.setText(Field::QuasiPermanent, "0,4");  // as a window of a comma locale shows it
    sheet.setText(Field::DesignCode, "GB 50010-2010");
    inputChanged(sheet, Field::DesignCode);
    EXPECT_EQ(sheet.text(Field::ConcreteGrade), "C30");
    EXPECT_EQ(sheet.text(Field::SteelGrade), "HRB400");
    EXPECT_EQ(sheet.text(Field::LiveLoad), "3.5");
    EXPECT_EQ(sheet.text(Field::QuasiPermanent), "0,3");
    EXPECT_EQ(sheet.items(Field::SteelGrade),
              (std::vector<std::string>{"HPB300", "HRB400", "HRB500"}));
    EXPECT_TRUE(sheet.enabled(Command::Calculate));

    // A grade both bases list stays; the other goes back to the original start text; a live
    // load the user typed stays.
    sheet.setText(Field::ConcreteGrade, "C35");
    sheet.setText(Field::LiveLoad, "2.5");
    sheet.setText(Field::DesignCode, "GBJ 10-89");
    inputChanged(sheet, Field::DesignCode);
    EXPECT_EQ(sheet.text(Field::ConcreteGrade), "C35");
    EXPECT_EQ(sheet.text(Field::SteelGrade), "1");
    EXPECT_EQ(sheet.text(Field::LiveLoad), "2.5");
    EXPECT_EQ(sheet.text(Field::QuasiPermanent), "0,4");
    EXPECT_EQ(sheet.items(Field::ConcreteGrade).size(), 11u);
    EXPECT_TRUE(sheet.warnings().empty());
}

TEST(CurrentCode, SaysWhichRuleFixedTheBars) {
    const std::vector<std::pair<FieldTexts, std::string>> cases{
        {{}, "挠度控制选筋"},
        {{{Field::Span, "2000"}}, "最小配筋率控制选筋"},
        {{{Field::Span, "2000"}, {Field::MidSpanCoefficient, "1/8"}, {Field::LiveLoad, "8"}},
         "承载力控制选筋"},
        {{{Field::CrackLimit, "0.03"}}, "挠度和裂缝宽度控制选筋"},
        // A short flight: C8@200 sags little but opens cracks over 0.05 mm; C8@170 does not.
        {{{Field::Span, "2000"}, {Field::CrackLimit, "0.05"}}, "裂缝宽度控制选筋"},
        // The default bars failing a check say which.
        {{{Field::CrackLimit, "0.001"}}, "挠度和裂缝宽度不满足"},
        {{{Field::Span, "3900"}}, "挠度不满足"},
    };
    for (const auto& [inputs, text] : cases) {
        MemorySheet sheet = currentSheet(inputs);
        calculate(sheet, '.');
        EXPECT_EQ(sheet.text(Field::GoverningCheck), text);
    }
}

// The record of a Calculate holds the quantities behind the results shown, and follows the
// user's picks.
TEST(CurrentCode, RecordFollowsThePicks) {
    MemorySheet sheet = currentSheet();
    std::optional<FlightRecord> record;
    calculate(sheet, '.', record);
    const flight::FlightDesign& design = designOf(record);
    expectClose(design.chosen->area, 904.7786842338604, "As1_provided");

    sheet.setText(Field::MidSpanBars, "C12@200");
    reevaluate(sheet, Section::MidSpan, '.', &*record);
    expectClose(design.chosen->area, 565.4866776461628, "picked");
    EXPECT_EQ(design.chosen->text, "C12@200");

    sheet.setText(Field::SupportBars, "C10@200");
    reevaluate(sheet, Section::Support, '.', &*record);
    expectClose(design.supportChosen->area, 392.69908169872417, "support picked");
    EXPECT_EQ(design.supportChosen->text, "C10@200");
}

// A number the design cannot carry to its end names its input and the text typed there, in
// the error that ends Calculate:
//   t 1e308: the self weight t·√(b² + h²)·25/10⁶ ≈ 8.4e306 per mm of width, times 1000 of it,
//     passes the largest double (1.8e308)
//   L 1e200: M1 = 0.1·q·L² ≈ 1.5e400; blanks around the text are not shown
//   qk 1e308: 1.5·qk; γ0 1e308: M1 = γ0·0.1·14.66·3.2² ≈ 1.5e309; k1 1e308 likewise
//   tread 1e308 alone completes (a flat flight) and is farther from 1 than the span's 1e200:
//     put back, the span still overflows; the span put back, the design runs: the span
// The original basis keeps its own message.
TEST(CurrentCode, NumberBeyondTheDesignNamesItsInput) {
    struct Case {
        FieldTexts inputs;
        std::string message;
    };
    const std::vector<Case> cases{
        {{{Field::SlabThickness, "1e308"}}, "梯板厚度 1e308 超出可计算范围"},
        {{{Field::Span, " 1e200 "}}, "楼梯跨度 1e200 超出可计算范围"},
        {{{Field::LiveLoad, "1e308"}}, "活荷载 1e308 超出可计算范围"},
        {{{Field::ImportanceFactor, "1E308"}}, "结构重要性系数 1E308 超出可计算范围"},
        {{{Field::MidSpanCoefficient, "1e308"}}, "跨中弯矩系数 1e308 超出可计算范围"},
        {{{Field::TreadWidth, "1e308"}, {Field::Span, "1e200"}}, "楼梯跨度 1e200 超出可计算范围"},
        {{{Field::DesignCode, "GBJ 10-89"}, {Field::SlabThickness, "1e308"}},
         std::string(kFloatOverflow)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        MemorySheet sheet = currentSheet(c.inputs);
        std::optional<FlightRecord> record;
        std::string message;
        try {
            calculate(sheet, '.', record);
        } catch (const UserError& error) {
            message = error.message();
        }
        EXPECT_EQ(message, c.message);
        EXPECT_FALSE(sheet.enabled(Command::Save));
    }
    // A flat flight of 1e308 alone is no error.
    MemorySheet flat = currentSheet({{Field::TreadWidth, "1e308"}});
    EXPECT_EQ(calculate(flat, '.'), Outcome::Completed);
}

TEST(CurrentCode, DesignCodeOtherThanTheTwoIsAnError) {
    MemorySheet sheet = testing::sheetWith({{Field::DesignCode, "GB 50010"}});
    EXPECT_THROW(calculate(sheet, '.'), UserError);
}

}  // namespace
}  // namespace quendral::engine
