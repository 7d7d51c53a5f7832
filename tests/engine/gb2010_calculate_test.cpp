#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/arrangement.h"
#include "engine/calculate.h"
#include "engine/input_change.h"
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

// The start sheet switched to the current codes, with C30 and HRB400, then `more`.
MemorySheet currentSheet(const FieldTexts& more = {}) {
    MemorySheet sheet = testing::sheetWith({{Field::DesignCode, "GB 50010-2010"},
                                            {Field::ConcreteGrade, "C30"},
                                            {Field::SteelGrade, "HRB400"}});
    for (const auto& [field, text] : more) sheet.setText(field, text);
    return sheet;
}

void expectClose(const std::optional<double>& found, double expected, const char* name) {
    ASSERT_TRUE(found.has_value()) << name;
    EXPECT_NEAR(*found, expected, std::abs(expected) * 1e-12 + 1e-12) << name;
}

// The start sheet designed to the current codes, every step by hand:
//   α = atan(150/300) = 0.4636476, cos α = 0.8944272
//   g1 = 0.1·1000/1600 = 0.0625;  g2 = (150/300 + 1)·1.0 = 1.5
//   g3 = (120/0.8944272 + 150/2)·0.025 = (134.16408 + 75)·0.025 = 5.2291020
//   g4 = 0.4/0.8944272 = 0.4472136;  gk = 7.2388156
//   q = 1.3·7.2388156 + 1.5·1.5 = 11.6604602 -> "11.66";  R = q·3200/2000 = 18.6567364 -> "18.66"
//   qk = 1.5 < 2.0: the live-load warning, and on.
//   C30: fc 14.3, ft 1.43, ftk 2.01, Ec 3.0e4; HRB400: fy 360, Es 2.0e5, ν 1.0, "C"
//   ξb = 0.8/(1 + 360/(0.0033·2e5)) = 0.5176471;  h0 = 120 − 15 − 5 = 100
//   M1 = 0.1·11.6604602·3.2² = 11.9403113 -> "11.94";  M2 = 0 -> "0.00"
//   Mq = 0.1·(7.2388156 + 0.4·1.5)·3.2² = 8.0269471
//   ρmin = max(0.002, 0.45·1.43/360 = 0.0017875) = 0.002;  As,min = 0.002·1000·120 = 240
//   αs = 11.9403113e6/(14.3·1000·100²) = 0.0834987;  ξ = 1 − √(1 − 2αs) = 0.0873102 < ξb
//   As1 = 14.3·1000·0.0873102·100/360 = 346.8156 > 240 -> "346.82", black
//   smax = 200 (t ≤ 150). The lightest bars for strength, C8@140 (359.04), crack 0.147 mm
//   but sag 24.4 mm > 3200/200 = 16: deflection moves the pick. For each diameter the widest
//   spacing that passes both checks: C8@100 (502.65, f 14.44), C10@160 (490.87, f 15.04),
//   C12@200 (565.49), then 14 .. 25 at 200. By area: C10@160 first.
//   Support: M2 = 0, so As2 = As1/3 = 115.6052 -> "#115.61"; C8@200 (251.33) first.
//   C10@160: ρte = max(490.87/60000, 0.01) = 0.01;  σsq = 8.0269471e6/(0.87·100·490.87) = 187.958
//   ψ = 1.1 − 0.65·2.01/(0.01·187.958) = 0.404899;  cs = 20 (15 held to 20), deq = 10
//   w = 1.9·0.404899·187.958/2e5·(1.9·20 + 0.08·10/0.01) = 0.0853 -> "0.085" (≤ 0.3)
//   αE = 6.6667, ρ = 0.0049087;  Bs = 2e5·490.87·100²/(1.15·0.404899 + 0.2 + 6·6.6667·0.0049087)
//      = 1.138941e12;  B = 5.694705e11;  f = 5/48·8.0269471e6·3200²/B = 15.035 -> "15.04" (≤ 16)
//   Distribution: As,d = max(0.15·490.87, 0.0015·1000·120) = 180 -> C6@150 (188.50).
TEST(CurrentCode, WorkedExampleOfTheStartSheet) {
    MemorySheet sheet = currentSheet();
    std::optional<FlightRecord> record;
    ASSERT_EQ(calculate(sheet, '.', record), Outcome::Completed);
    const gb2010::FlightDesign& v = std::get<gb2010::FlightDesign>(*record);

    const std::vector<std::pair<Field, std::string>> shown{
        {Field::DesignLoad, "11.66"},
        {Field::LandingBeamLoad, "18.66"},
        {Field::MidSpanMoment, "11.94"},
        {Field::SupportMoment, "0.00"},
        {Field::MidSpanArea, "346.82"},
        {Field::MidSpanBars, "C10@160"},
        {Field::MidSpanProvided, "490.87"},
        {Field::SupportArea, "#115.61"},
        {Field::SupportBars, "C8@200"},
        {Field::SupportProvided, "251.33"},
        {Field::CrackWidth, "0.085"},
        {Field::Deflection, "15.04"},
        {Field::DeflectionLimit, "16.00"},
        {Field::DistributionBars, "C6@150"},
        {Field::GoverningCheck, "挠度控制选筋"},
    };
    for (const auto& [field, text] : shown)
        EXPECT_EQ(sheet.text(field), text) << sheet::name(field);
    EXPECT_EQ(sheet.items(Field::MidSpanBars),
              (std::vector<std::string>{"C10@160", "C8@100", "C12@200", "C14@200", "C16@200",
                                        "C18@200", "C20@200", "C22@200", "C25@200"}));
    EXPECT_EQ(sheet.items(Field::SupportBars).front(), "C8@200");
    EXPECT_EQ(sheet.hint(Field::MidSpanBars), "   梯板跨中实配钢筋面积As= 490.87(mm^2/m)");
    for (const Field f : {Field::MidSpanArea, Field::MidSpanBars, Field::SupportArea,
                          Field::SupportBars, Field::CrackWidth, Field::Deflection}) {
        EXPECT_EQ(sheet.colour(f), kBlack) << sheet::name(f);
    }
    EXPECT_EQ(sheet.warnings(), std::vector<std::string>{"活荷载小于2.0kN/m^2"});
    EXPECT_TRUE(sheet.focusMoves().empty());
    EXPECT_FALSE(sheet.enabled(Command::Calculate));
    EXPECT_TRUE(sheet.enabled(Command::Save));
    EXPECT_TRUE(sheet.enabled(Command::LandingBeam));

    expectClose(v.gk, 7.238815561749643, "gk");
    expectClose(v.q, 11.660460230274536, "q");
    expectClose(v.R, 18.656736368439258, "R");
    expectClose(v.M1, 11.940311275801127, "M1");
    expectClose(v.M2, 0.0, "M2");
    expectClose(v.Mq, 8.026947135231637, "Mq");
    expectClose(v.xi_b, 0.5176470588235295, "xi_b");
    expectClose(v.h0, 100.0, "h0");
    expectClose(v.rho_min, 0.002, "rho_min");
    expectClose(v.As_min, 240.0, "As_min");
    expectClose(v.alpha_s1, 0.08349868025035753, "alpha_s1");
    expectClose(v.xi1, 0.08731021727024635, "xi1");
    expectClose(v.As1, 346.815585267923, "As1");
    expectClose(v.As2, 115.60519508930766, "As2");
    expectClose(v.As_dist, 180.0, "As_dist");
    expectClose(v.As1_provided, 490.87385212340524, "As1_provided");
    expectClose(v.sigma_sq, 187.95818880138938, "sigma_sq");
    expectClose(v.psi, 0.4048986009433486, "psi");
    expectClose(v.rho_te, 0.01, "rho_te");
    expectClose(v.w, 0.08531259261099326, "w");
    expectClose(v.Bs, 1138941002049.607, "Bs");
    expectClose(v.B, 569470501024.8035, "B");
    expectClose(v.f, 15.03515446162532, "f");
    expectClose(v.f_limit, 16.0, "f_limit");
    EXPECT_EQ(v.governing, gb2010::Governing::Serviceability);
}

TEST(CurrentCode, ResultsUseTheLocaleSeparator) {
    MemorySheet sheet = currentSheet({{Field::QuasiPermanent, "0?4"}, {Field::CrackLimit, "0?3"}});
    ASSERT_EQ(calculate(sheet, '?'), Outcome::Completed);
    EXPECT_EQ(sheet.text(Field::DesignLoad), "11?66");
    EXPECT_EQ(sheet.text(Field::CrackWidth), "0?085");
    EXPECT_EQ(sheet.text(Field::MidSpanProvided), "490?87");
}

struct StopCase {
    const char* name;
    FieldTexts inputs;
    std::vector<std::string> warnings;
    std::optional<Field> focus;
    std::set<Field> written;  // results with a new text
    Outcome outcome;
};

TEST(CurrentCode, StopsAndWarningsWriteExactlyTheirFields) {
    const std::set<Field> loads{Field::DesignLoad, Field::LandingBeamLoad};
    const std::set<Field> moments{Field::DesignLoad, Field::LandingBeamLoad, Field::MidSpanMoment,
                                  Field::SupportMoment};
    std::set<Field> midSpan = moments;
    midSpan.insert(
        {Field::MidSpanArea, Field::MidSpanBars, Field::MidSpanProvided, Field::GoverningCheck});
    std::set<Field> all;
    for (const sheet::FieldInfo& row : sheet::fields()) {
        if (row.kind != sheet::Kind::Input && row.field != Field::ShearResistance &&
            row.field != Field::SuggestedThickness) {
            all.insert(row.field);
        }
    }
    const std::string live = "活荷载小于2.0kN/m^2";
    // clang-format off
    const std::vector<StopCase> cases{
        {"zero thickness", {{Field::SlabThickness, "0"}}, {"梯段几何尺寸有错"}, Field::SlabThickness, {}, Outcome::Stopped},
        {"blank span", {{Field::Span, ""}}, {"梯段几何尺寸有错"}, Field::Span, {}, Outcome::Stopped},
        {"negative live load", {{Field::LiveLoad, "-1"}}, {"荷载或保护层不能为负"}, Field::LiveLoad, {}, Outcome::Stopped},
        {"negative cover", {{Field::Cover, "-5"}}, {"荷载或保护层不能为负"}, Field::Cover, {}, Outcome::Stopped},
        {"factor above one", {{Field::QuasiPermanent, "1.5"}}, {"准永久值系数有错"}, Field::QuasiPermanent, {}, Outcome::Stopped},
        {"zero crack limit", {{Field::CrackLimit, "0"}}, {"裂缝宽度限值有错"}, Field::CrackLimit, {}, Outcome::Stopped},
        {"original concrete", {{Field::ConcreteGrade, "C20"}}, {live, "混凝土强度等级有错"}, Field::ConcreteGrade, loads, Outcome::Stopped},
        {"original steel", {{Field::SteelGrade, "2"}}, {live, "钢筋级别有错"}, Field::SteelGrade, loads, Outcome::Stopped},
        {"zero mid-span coefficient", {{Field::MidSpanCoefficient, "0"}}, {live, "弯矩系数有错"}, Field::MidSpanCoefficient, loads, Outcome::Stopped},
        {"negative support coefficient", {{Field::SupportCoefficient, "-0.1"}}, {live, "弯矩系数有错"}, Field::SupportCoefficient, loads, Outcome::Stopped},
        {"cover through the slab", {{Field::Cover, "115"}}, {live, "梯板有效高度不足"}, Field::SlabThickness, moments, Outcome::Stopped},
        {"far too thin", {{Field::SlabThickness, "40"}, {Field::LiveLoad, "2.5"}}, {"超筋"}, Field::SlabThickness, moments, Outcome::Stopped},
        {"support far too thin", {{Field::SlabThickness, "60"}, {Field::SupportCoefficient, "1/8"}, {Field::MidSpanCoefficient, "0.04"}, {Field::LiveLoad, "2.5"}}, {"挠度或裂缝宽度不满足,请加大板厚", "超筋"}, Field::SlabThickness, midSpan, Outcome::Stopped},
        {"thin slab", {{Field::SlabThickness, "80"}, {Field::LiveLoad, "2.5"}}, {"挠度或裂缝宽度不满足,请加大板厚"}, {}, all, Outcome::Completed},
        {"live load in force", {{Field::LiveLoad, "2.5"}}, {}, {}, all, Outcome::Completed},
    };
    // clang-format on
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemorySheet sheet = currentSheet(c.inputs);
        testing::markResults(sheet);
        EXPECT_EQ(calculate(sheet, '.'), c.outcome);
        EXPECT_EQ(sheet.warnings(), c.warnings);
        if (c.focus) {
            EXPECT_EQ(sheet.focusMoves(), std::vector<Field>{*c.focus});
        } else {
            EXPECT_TRUE(sheet.focusMoves().empty());
        }
        EXPECT_EQ(testing::changedResults(sheet), c.written);
        EXPECT_EQ(sheet.enabled(Command::Calculate), c.outcome != Outcome::Completed);
    }
}

TEST(CurrentCode, OverReinforcedMidSpanWarnsInRedAndGoesOn) {
    // t = 62, h0 = 42: ξ = 0.50, below ξb of HRB400 (0.518) but above that of HRB500 (0.482).
    MemorySheet sheet = currentSheet(
        {{Field::SlabThickness, "62"}, {Field::LiveLoad, "2.5"}, {Field::SteelGrade, "HRB500"}});
    calculate(sheet, '.');
    ASSERT_FALSE(sheet.warnings().empty());
    EXPECT_EQ(sheet.warnings().front(), "跨中超筋");
    EXPECT_EQ(sheet.colour(Field::MidSpanArea), kRed);
    EXPECT_EQ(sheet.colour(Field::MidSpanBars), kRed);
    EXPECT_FALSE(sheet.text(Field::MidSpanBars).empty());
}

TEST(CurrentCode, SupportTakesTheMomentOrAThirdOfTheMidSpanSteel) {
    // k2 = 1/12: M2 = 11.6605·3.2²/12 = 9.9503; αs = 0.0695822, ξ = 0.0721878,
    // As = 14.3·1000·0.0721878·100/360 = 286.75, above As,min = 240 and As1/3 = 115.61.
    MemorySheet designed = currentSheet({{Field::SupportCoefficient, "1/12"}});
    std::optional<FlightRecord> record;
    calculate(designed, '.', record);
    const gb2010::FlightDesign& v = std::get<gb2010::FlightDesign>(*record);
    EXPECT_EQ(designed.text(Field::SupportMoment), "9.95");
    EXPECT_EQ(designed.text(Field::SupportArea), "286.75");
    EXPECT_EQ(designed.text(Field::SupportBars), "C8@170");
    expectClose(v.As2, *v.As2_strength, "As2");

    // k2 = 1/24: the strength area 140.6 falls below As,min 240, which governs.
    MemorySheet minimum = currentSheet({{Field::SupportCoefficient, "1/24"}});
    calculate(minimum, '.');
    EXPECT_EQ(minimum.text(Field::SupportArea), "#240.00");
}

TEST(CurrentCode, ListsPassingBarsBeforeFailingOnesEachByArea) {
    // A crack limit of 0.03 mm: 8 mm bars never meet it and come last, as their widest
    // spacing reaching As; the others keep the widest spacing that meets it.
    MemorySheet mixed = currentSheet({{Field::CrackLimit, "0.03"}});
    calculate(mixed, '.');
    EXPECT_EQ(mixed.items(Field::MidSpanBars),
              (std::vector<std::string>{"C10@100", "C12@140", "C14@180", "C16@200", "C18@200",
                                        "C20@200", "C22@200", "C25@200", "C8@140"}));
    EXPECT_EQ(mixed.colour(Field::CrackWidth), kBlack);

    // None meets 0.001 mm: every diameter at its widest spacing reaching As, the lightest
    // chosen and shown red, and a warning.
    MemorySheet none = currentSheet({{Field::CrackLimit, "0.001"}, {Field::LiveLoad, "2"}});
    calculate(none, '.');
    EXPECT_EQ(none.text(Field::MidSpanBars), none.items(Field::MidSpanBars).front());
    EXPECT_EQ(none.colour(Field::CrackWidth), kRed);
    EXPECT_EQ(none.warnings(), std::vector<std::string>{"挠度或裂缝宽度不满足,请加大板厚"});
}

TEST(CurrentCode, PlainBarsBondLessAndGetTheirOwnLetter) {
    // HPB300 with C25: deq = d/0.7 widens the cracks; the letter is "A".
    //   ξb = 0.8/(1 + 270/693) = 0.5757;  ρmin = max(0.002, 0.45·1.27/270) = 0.0021167
    //   As1 = 466.97;  A8@100: ψ = 0.46966, w = 1.9·ψ·183.553/2.1e5·(38 + 0.08·11.4286/0.01)
    //   = 0.10095
    MemorySheet sheet =
        currentSheet({{Field::ConcreteGrade, "C25"}, {Field::SteelGrade, "HPB300"}});
    std::optional<FlightRecord> record;
    calculate(sheet, '.', record);
    const gb2010::FlightDesign& v = std::get<gb2010::FlightDesign>(*record);
    EXPECT_EQ(sheet.text(Field::MidSpanBars), "A8@100");
    EXPECT_EQ(sheet.text(Field::CrackWidth), "0.101");
    expectClose(v.w, 0.10095157399486007, "w");
    expectClose(v.xi_b, 0.5757009345794393, "xi_b");
    EXPECT_EQ(sheet.text(Field::DistributionBars), "A6@150");
}

TEST(CurrentCode, ChosenBarsCarryTheirChecks) {
    MemorySheet sheet = currentSheet();
    calculate(sheet, '.');
    // C8@140 carries the moment but sags 24.42 mm, over the 16 mm limit.
    sheet.setText(Field::MidSpanBars, "C8@140");
    std::optional<FlightRecord> record = designFlight(sheet, '.');
    reevaluate(sheet, Section::MidSpan, '.', &*record);
    const gb2010::FlightDesign& v = std::get<gb2010::FlightDesign>(*record);
    EXPECT_EQ(sheet.text(Field::MidSpanProvided), "359.04");
    EXPECT_EQ(sheet.text(Field::Deflection), "24.42");
    EXPECT_EQ(sheet.colour(Field::Deflection), kRed);
    EXPECT_EQ(sheet.text(Field::CrackWidth), "0.147");
    EXPECT_EQ(sheet.text(Field::DistributionBars), "C6@150");
    expectClose(v.f, 24.418003751817086, "f");

    // Through the engine's change handler, as the window and the command line call it.
    sheet.setText(Field::MidSpanBars, "C12@200");
    reevaluate(sheet, Section::MidSpan, '.');
    EXPECT_EQ(sheet.text(Field::MidSpanProvided), "565.49");
    EXPECT_EQ(sheet.text(Field::CrackWidth), "0.062");
    EXPECT_EQ(sheet.colour(Field::Deflection), kBlack);

    // A text that is no arrangement blanks the area and everything that follows it.
    for (const char* text : {"C12@", "C12", "", "C0@200", "C12@200mm"}) {
        SCOPED_TRACE(text);
        sheet.setText(Field::MidSpanBars, text);
        reevaluate(sheet, Section::MidSpan, '.');
        EXPECT_EQ(sheet.hint(Field::MidSpanBars), " ");
        EXPECT_EQ(sheet.text(Field::MidSpanProvided), "");
        EXPECT_EQ(sheet.text(Field::CrackWidth), "");
        EXPECT_EQ(sheet.text(Field::DistributionBars), "");
    }

    // The support list answers with its area only.
    sheet.setText(Field::SupportBars, "C10@200");
    reevaluate(sheet, Section::Support, '.');
    EXPECT_EQ(sheet.text(Field::SupportProvided), "392.70");
    EXPECT_TRUE(sheet.warnings().size() == 1);  // the live-load warning of Calculate only
}

TEST(CurrentCode, ChangesClearWhatDependsOnThem) {
    const std::set<Field> service{Field::CrackWidth, Field::Deflection, Field::DeflectionLimit,
                                  Field::DistributionBars};
    struct Case {
        Field field;
        std::string text;
        std::set<Field> kept;  // results still shown afterwards
    };
    const std::vector<Case> cases{
        {Field::SupportCoefficient,
         "1/12",
         {Field::DesignLoad, Field::LandingBeamLoad, Field::MidSpanMoment, Field::MidSpanArea,
          Field::MidSpanBars, Field::CrackWidth, Field::Deflection, Field::DeflectionLimit,
          Field::DistributionBars, Field::GoverningCheck}},
        {Field::QuasiPermanent,
         "0.5",
         {Field::DesignLoad, Field::LandingBeamLoad, Field::MidSpanMoment, Field::MidSpanArea,
          Field::SupportMoment, Field::SupportArea, Field::SupportBars}},
        {Field::CrackLimit,
         "0.2",
         {Field::DesignLoad, Field::LandingBeamLoad, Field::MidSpanMoment, Field::MidSpanArea,
          Field::SupportMoment, Field::SupportArea, Field::SupportBars}},
        {Field::ConcreteGrade,
         "C99",  // no check while typing on this basis
         {Field::DesignLoad, Field::LandingBeamLoad, Field::MidSpanMoment, Field::SupportMoment}},
        {Field::MidSpanCoefficient,
         "1/8",
         {Field::DesignLoad, Field::LandingBeamLoad, Field::SupportMoment, Field::SupportArea,
          Field::SupportBars}},
        {Field::Span, "3600", {}},
        {Field::DesignCode, "GBJ 10-89", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(sheet::name(c.field)) + "=" + c.text);
        MemorySheet sheet = currentSheet();
        calculate(sheet, '.');
        sheet.setText(c.field, c.text);
        inputChanged(sheet, c.field);
        EXPECT_TRUE(sheet.enabled(Command::Calculate));
        EXPECT_EQ(sheet.warnings().size(), 1u);  // Calculate's live-load note, nothing new
        for (const sheet::FieldInfo& row : sheet::fields()) {
            if (row.kind == sheet::Kind::Input || row.kind == sheet::Kind::Hidden) continue;
            EXPECT_EQ(sheet.text(row.field).empty(), !c.kept.contains(row.field)) << row.name;
        }
    }
}

TEST(CurrentCode, AnotherBasisBringsItsGradeLists) {
    MemorySheet sheet;  // C20 and 1, the original start grades
    sheet.setText(Field::DesignCode, "GB 50010-2010");
    inputChanged(sheet, Field::DesignCode);
    EXPECT_EQ(sheet.text(Field::ConcreteGrade), "C30");
    EXPECT_EQ(sheet.text(Field::SteelGrade), "HRB400");
    EXPECT_EQ(sheet.items(Field::SteelGrade),
              (std::vector<std::string>{"HPB300", "HRB400", "HRB500"}));
    EXPECT_TRUE(sheet.enabled(Command::Calculate));

    // A grade both bases list stays; the other goes back to the original start text.
    sheet.setText(Field::ConcreteGrade, "C35");
    sheet.setText(Field::DesignCode, "GBJ 10-89");
    inputChanged(sheet, Field::DesignCode);
    EXPECT_EQ(sheet.text(Field::ConcreteGrade), "C35");
    EXPECT_EQ(sheet.text(Field::SteelGrade), "1");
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
        // A short flight: C8@200 sags 10.75 mm of 12 allowed but opens 0.116 mm cracks.
        {{{Field::Span, "2400"}, {Field::LiveLoad, "3.5"}, {Field::CrackLimit, "0.1"}},
         "裂缝宽度控制选筋"},
        {{{Field::CrackLimit, "0.001"}}, "正常使用验算不满足"},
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
    const gb2010::FlightDesign& design = std::get<gb2010::FlightDesign>(*record);
    expectClose(design.As1_provided, 490.87385212340524, "As1_provided");

    sheet.setText(Field::MidSpanBars, "C12@200");
    reevaluate(sheet, Section::MidSpan, '.', &*record);
    expectClose(design.As1_provided, 565.4866776461628, "picked");
    EXPECT_EQ(design.chosen->text, "C12@200");

    sheet.setText(Field::SupportBars, "C10@200");
    reevaluate(sheet, Section::Support, '.', &*record);
    expectClose(design.As2_provided, 392.69908169872417, "support picked");
    EXPECT_EQ(design.supportChosen, "C10@200");

    // A text that is no arrangement leaves no chosen bars to check.
    sheet.setText(Field::MidSpanBars, "C12@");
    reevaluate(sheet, Section::MidSpan, '.', &*record);
    EXPECT_FALSE(design.chosen.has_value());
}

TEST(CurrentCode, DesignCodeOtherThanTheTwoIsAnError) {
    MemorySheet sheet = testing::sheetWith({{Field::DesignCode, "GB 50010"}});
    EXPECT_THROW(calculate(sheet, '.'), UserError);
}

}  // namespace
}  // namespace quendral::engine
