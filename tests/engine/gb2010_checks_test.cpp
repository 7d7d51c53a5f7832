#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/flight/inputs.h"
#include "engine/gb50010_2010/bars.h"
#include "engine/gb50010_2010/environment.h"
#include "engine/gb50010_2010/serviceability.h"
#include "engine/present/calculate.h"
#include "engine/present/pick.h"
#include "numeric/format.h"
#include "sheet/memory_sheet.h"

namespace quendral::engine::gb2010 {
namespace {

using sheet::Field;

// The default flight under C10@160 with C30 and HRB400 (see the worked example).
ServiceContext defaultContext() {
    return {8.026947135231637, 120.0, 100.0, 15.0, 3200.0, 2.01, 3.0e4, 2.0e5, 1.0};
}

// The least concrete grade of a class is the durability table's, but never below C25, the
// least of any reinforced member: only class 一's C20 gives way.
TEST(Durability, LeastGradeIsTheTablesAndNeverBelowC25) {
    const struct {
        Environment environment;
        int table;
        int least;
    } cases[] = {
        {Environment::I, 20, 25},    {Environment::IIa, 25, 25},  {Environment::IIb, 30, 30},
        {Environment::IIIa, 35, 35}, {Environment::IIIb, 40, 40},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(durabilityTableStrength(c.environment), c.table)
            << environmentText(c.environment);
        EXPECT_EQ(leastConcreteStrength(c.environment), c.least) << environmentText(c.environment);
    }
}

// The importance factors of the three safety classes name their class; another γ0 none.
TEST(SafetyClass, ImportanceFactorNamesItsClass) {
    EXPECT_EQ(safetyClassOf(1.1), "一级");
    EXPECT_EQ(safetyClassOf(1.0), "二级");
    EXPECT_EQ(safetyClassOf(0.9), "三级");
    EXPECT_EQ(safetyClassOf(1.05), std::nullopt);
}

TEST(Serviceability, CrackFactorAndCoverAreHeldToTheirBands) {
    struct Case {
        const char* name;
        double moment;
        double cover;
        double psi;
        double w;
    };
    // ψ = 1.1 − 0.65·2.01/(0.01·σsq): σsq = Mq·1e6/(0.87·100·490.87).
    //   Mq 2: σsq 46.83, ψ = −1.69 -> 0.2;  w = 1.9·0.2·46.83/2e5·(1.9·20 + 80) = 0.01050
    //   Mq 40: σsq 936.6, ψ = 0.9605 (inside);  Mq 80: ψ = 1.0302 -> 1.0
    //   cover 10 counts as 20, cover 80 as 65.
    const std::vector<Case> cases{
        {"psi floor", 2.0, 15.0, 0.2, 1.9 * 0.2 * 46.832083 / 2e5 * (1.9 * 20 + 80)},
        {"psi inside", 40.0, 15.0, 1.1 - 0.65 * 2.01 / (0.01 * 936.64166), 0.0},
        {"psi ceiling", 80.0, 15.0, 1.0, 0.0},
        {"thin cover", 8.026947135231637, 10.0, 0.4048986009433486, 0.08531259261099326},
        {"thick cover", 8.026947135231637, 80.0, 0.4048986009433486,
         1.9 * 0.4048986009433486 * 187.95818880138938 / 2e5 * (1.9 * 65 + 80)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServiceContext context = defaultContext();
        context.quasiPermanentMoment = c.moment;
        context.cover = c.cover;
        const Service s = serviceability(context, 10, barArea(10, 160));
        EXPECT_NEAR(s.psi, c.psi, 1e-6);
        if (c.w > 0) {
            EXPECT_NEAR(s.w, c.w, 1e-6);
        }
    }
}

TEST(Serviceability, NoQuasiPermanentMomentStressesNothing) {
    ServiceContext context = defaultContext();
    context.quasiPermanentMoment = 0.0;
    const Service s = serviceability(context, 10, barArea(10, 160));
    EXPECT_EQ(s.sigmaSq, 0.0);
    EXPECT_EQ(s.psi, 0.2);
    EXPECT_EQ(s.w, 0.0);
    EXPECT_EQ(s.f, 0.0);
    EXPECT_GT(s.B, 0.0);
}

TEST(Serviceability, PlainBarsCountAsThickerBars) {
    ServiceContext ribbed = defaultContext();
    ServiceContext plain = ribbed;
    plain.bond = 0.7;
    const Service r = serviceability(ribbed, 10, barArea(10, 160));
    const Service p = serviceability(plain, 10, barArea(10, 160));
    // Only deq = d/ν changes: 1.9·cs + 0.08·deq/ρte goes from 38 + 80 to 38 + 114.29.
    EXPECT_NEAR(p.w / r.w, (38.0 + 0.08 * (10 / 0.7) / 0.01) / (38.0 + 80.0), 1e-12);
    EXPECT_EQ(p.f, r.f);
}

TEST(Serviceability, DeflectionLimitBands) {
    for (const auto& [span, limit] : std::vector<std::pair<double, double>>{
             {3200, 16}, {6999, 6999 / 200.0}, {7000, 28}, {9000, 36}, {9001, 9001 / 300.0}}) {
        EXPECT_DOUBLE_EQ(deflectionLimit(span), limit) << span;
    }
}

TEST(SlabBars, TextsAndPieces) {
    EXPECT_EQ(barText("C", 12, 200), "C12@200");
    struct Case {
        const char* text;
        std::optional<std::pair<int, int>> pieces;
    };
    const std::vector<Case> cases{
        {"C12@200", std::pair{12, 200}},
        {"Φ8@150", std::pair{8, 150}},
        {"A6@100", std::pair{6, 100}},
        {"C12@", std::nullopt},
        {"12@200", std::nullopt},
        {"C0@200", std::nullopt},
        {"C12@0", std::nullopt},
        {"C+12@200", std::nullopt},
        {"C12@200 ", std::nullopt},
        {"C1234567@200", std::nullopt},
        {"", std::nullopt},
        {"C12@20@0", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto found = parseBarText(c.text);
        ASSERT_EQ(found.has_value(), c.pieces.has_value()) << c.text;
        if (found) {
            EXPECT_EQ(std::pair(found->diameter, found->spacing), *c.pieces) << c.text;
        }
    }
}

TEST(SlabBars, WidestSpacingPerDiameterThenByArea) {
    EXPECT_EQ(midSpanSpacingLimit(150), 200.0);
    EXPECT_EQ(midSpanSpacingLimit(160), 240.0);
    EXPECT_EQ(midSpanSpacingLimit(200), 250.0);
    // Without a check: each diameter at its widest spacing reaching 346.8, lightest first.
    const auto all = slabBars(346.8, 200.0, [](int, double) { return true; });
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(std::pair(all[0].diameter, all[0].spacing), std::pair(8, 140));
    EXPECT_EQ(std::pair(all[1].diameter, all[1].spacing), std::pair(10, 200));
    // A wider spacing limit lets 12 mm bars go to 220 (514.1), after 8 mm at 100 (502.7).
    const auto wide = slabBars(500.0, 240.0, [](int, double) { return true; });
    EXPECT_EQ(std::pair(wide[0].diameter, wide[0].spacing), std::pair(8, 100));
    EXPECT_EQ(std::pair(wide[1].diameter, wide[1].spacing), std::pair(12, 220));
    // Nothing reaches an area beyond 25 mm bars at 100.
    EXPECT_TRUE(slabBars(5000.0, 200.0, [](int, double) { return true; }).empty());
}

TEST(SlabBars, DistributionBarsTakeTheLeastAreaThatReaches) {
    const std::vector<std::pair<double, std::optional<std::pair<int, int>>>> cases{
        {100.0, std::pair{6, 250}},   // 113.10
        {180.0, std::pair{6, 150}},   // 188.50
        {200.0, std::pair{8, 250}},   // 201.06
        {523.0, std::pair{10, 150}},  // 523.60
        {600.0, std::nullopt},
    };
    for (const auto& [area, expected] : cases) {
        const auto found = distributionBars(area);
        ASSERT_EQ(found.has_value(), expected.has_value()) << area;
        if (found) {
            EXPECT_EQ(std::pair(found->diameter, found->spacing), *expected) << area;
        }
    }
}

TEST(NumberTexts, CrackWidthsTakeThreeDecimals) {
    EXPECT_EQ(numeric::fixedThree(0.0853126, '.'), "0.085");
    EXPECT_EQ(numeric::fixedThree(0.0625, ','), "0,063");
    EXPECT_EQ(numeric::fixedThree(0.0, '.'), "0.000");
    EXPECT_EQ(numeric::fixedThree(12.3456, '.'), "12.346");
}

// Random flights that a designer might enter, within the ranges of real stairs.
sheet::MemorySheet randomFlight(std::mt19937& random) {
    auto pick = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    auto number = [](double x) { return numeric::general(x, 6, '.'); };
    const char* concretes[] = {"C25", "C30", "C35", "C40", "C45", "C50"};
    const char* steels[] = {"HPB300", "HRB400", "HRB500"};
    const char* crackLimits[] = {"0.3", "0.2"};
    sheet::MemorySheet sheet;
    sheet.setText(Field::DesignCode, "GB 50010-2010");
    sheet.setText(Field::TreadWidth, number(pick(250, 320)));
    sheet.setText(Field::RiserHeight, number(pick(140, 180)));
    sheet.setText(Field::SlabThickness, number(pick(90, 220)));
    sheet.setText(Field::Span, number(pick(2400, 6500)));
    sheet.setText(Field::LiveLoad, number(pick(2.0, 4.0)));
    sheet.setText(Field::FinishWeight, number(pick(0.5, 2.0)));
    sheet.setText(Field::Cover, number(pick(15, 30)));
    sheet.setText(Field::ConcreteGrade, concretes[random() % 6]);
    sheet.setText(Field::SteelGrade, steels[random() % 3]);
    sheet.setText(Field::CrackLimit, crackLimits[random() % 2]);
    sheet.setText(Field::QuasiPermanent, number(pick(0.3, 0.6)));
    return sheet;
}

bool checksPass(const sheet::MemorySheet& sheet) {
    return !sheet.text(Field::CrackWidth).empty() &&
           sheet.colour(Field::CrackWidth) == sheet::Colour::Black &&
           sheet.colour(Field::Deflection) == sheet::Colour::Black;
}

TEST(CurrentCodeProperties, TheDefaultPickPassesWheneverAnyArrangementDoes) {
    std::mt19937 random(20261212);
    int passing = 0;
    int failing = 0;
    for (int round = 0; round < 300; ++round) {
        sheet::MemorySheet sheet = randomFlight(random);
        if (engine::calculate(sheet, '.') != Outcome::Completed) continue;
        const bool defaultPasses = checksPass(sheet);
        bool anyPasses = false;
        for (const std::string& item : sheet.items(Field::MidSpanBars)) {
            sheet::MemorySheet tried = sheet;
            tried.setText(Field::MidSpanBars, item);
            engine::reevaluate(tried, Section::MidSpan, '.');
            anyPasses = anyPasses || checksPass(tried);
        }
        EXPECT_EQ(defaultPasses, anyPasses) << "round " << round;
        (defaultPasses ? passing : failing)++;
    }
    // Both sides of the rule are exercised.
    EXPECT_GT(passing, 50);
    EXPECT_GT(failing, 0);
}

TEST(CurrentCodeProperties, MoreSteelNeverWidensCracksOrDeepensSag) {
    std::mt19937 random(7);
    auto pick = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    for (int round = 0; round < 2000; ++round) {
        const ServiceContext context{pick(0.0, 60.0),
                                     pick(80, 250),
                                     0,
                                     pick(10, 70),
                                     pick(2000, 9000),
                                     pick(1.78, 2.64),
                                     pick(2.8e4, 3.45e4),
                                     2.0e5,
                                     round % 3 == 0 ? 0.7 : 1.0};
        ServiceContext c = context;
        c.effectiveDepth = c.thickness - pick(20, 40);
        const int d = 8 + 2 * static_cast<int>(random() % 9);
        const double less = pick(100, 3000);
        const double more = less * pick(1.0, 2.0);
        const Service a = serviceability(c, d, less);
        const Service b = serviceability(c, d, more);
        EXPECT_LE(b.w, a.w * (1 + 1e-12)) << round;
        EXPECT_LE(b.f, a.f * (1 + 1e-12)) << round;
    }
}

}  // namespace
}  // namespace quendral::engine::gb2010
