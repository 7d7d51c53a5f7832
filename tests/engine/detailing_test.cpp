// The facts the drawing of the flight needs beside its design: the steps the sheet implies,
// the basic anchorage length and the detailing lengths of a plate flight and its landing beam;
// on the original basis, the spacing that does provide the area a rounded list misses.
#include "engine/flight/detailing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/flight_steps.h"
#include "engine/gb50010_2010/anchorage.h"
#include "engine/gb50010_2010/materials.h"
#include "engine/gbj10_89/arrangement_search.h"
#include "engine/gbj10_89/materials.h"
#include "engine/landing_beam/detailing.h"

namespace quendral::engine {
namespace {

TEST(FlightSteps, WholeTreadsInTheSpanAndOneRiserMore) {
    struct Case {
        double span, tread, riser;
        std::optional<FlightSteps> steps;
    };
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        // 3200 between the beams' centres holds ten treads of 300 and a 200 beam.
        {3200, 300, 150, FlightSteps{10, 11, 3000, 1650}},
        {3000, 300, 175, FlightSteps{10, 11, 3000, 1925}},
        {3299, 300, 150, FlightSteps{10, 11, 3000, 1650}},
        {3300, 300, 150, FlightSteps{11, 12, 3300, 1800}},
        {280, 280, 160, FlightSteps{1, 2, 280, 320}},
        {250, 300, 150, std::nullopt},  // no whole tread
        {3200, 0, 150, std::nullopt},
        {3200, 300, 0, std::nullopt},
        {3200, -300, 150, std::nullopt},
        {kNaN, 300, 150, std::nullopt},
        {3200, 300, kInf, std::nullopt},
        {1e9, 1e3, 150, FlightSteps{1'000'000, 1'000'001, 1e9, 1'000'001 * 150.0}},
        {1e9 + 1e3, 1e3, 150, std::nullopt},  // one tread more than any stair has
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.span << " " << c.tread << " " << c.riser);
        const std::optional<FlightSteps> steps = flightSteps(c.span, c.tread, c.riser);
        ASSERT_EQ(steps.has_value(), c.steps.has_value());
        if (!steps) continue;
        EXPECT_EQ(steps->treads, c.steps->treads);
        EXPECT_EQ(steps->steps, c.steps->steps);
        EXPECT_DOUBLE_EQ(steps->run, c.steps->run);
        EXPECT_DOUBLE_EQ(steps->rise, c.steps->rise);
    }
}

// lab = α·fy/ft·d, worked by hand: α 0.16 for the plain HPB300, 0.14 for the ribbed bars.
TEST(Anchorage, BasicLengthOfEachSteel) {
    struct Case {
        const char* concrete;
        const char* steel;
        int diameter;
        double factor;
        double length;
    };
    const Case cases[] = {
        {"C30", "HRB400", 8, 0.14, 281.958},   // 0.14·360/1.43·8
        {"C25", "HPB300", 10, 0.16, 340.157},  // 0.16·270/1.27·10
        {"C40", "HRB500", 12, 0.14, 427.368},  // 0.14·435/1.71·12
        {"C50", "HRB400", 25, 0.14, 666.667},  // 0.14·360/1.89·25
    };
    for (const Case& c : cases) {
        const auto concrete = gb2010::concreteOf(c.concrete);
        const auto steel = gb2010::steelOf(c.steel);
        ASSERT_TRUE(concrete && steel);
        EXPECT_DOUBLE_EQ(gb2010::anchorageFactor(*steel), c.factor) << c.steel;
        EXPECT_NEAR(gb2010::basicAnchorageLength(*steel, *concrete, c.diameter), c.length, 0.001)
            << c.concrete << " " << c.steel;
    }
}

TEST(Detailing, LengthsOnTheDrawingAreWholeMillimetresUp) {
    const std::pair<double, int> lengths[] = {
        {281.958, 282}, {750.0, 750}, {0.2 * 3600.0, 720}, {640.2, 641}, {0.35 * 300.0, 105},
        {98.685, 99},   {0.0, 0},
    };
    for (const auto& [length, drawn] : lengths) EXPECT_EQ(drawnLength(length), drawn);
    EXPECT_EQ(beam::beamTopBarReach(3600), 720);
    EXPECT_EQ(beam::beamTopBarReach(3201), 641);

    EXPECT_TRUE(flight::designedHinged(1.0 / 8.0, 0.0));
    EXPECT_TRUE(flight::designedHinged(0.125, 0.0));  // typed as a number
    EXPECT_FALSE(flight::designedHinged(1.0 / 10.0, 0.0));
    EXPECT_FALSE(flight::designedHinged(1.0 / 8.0, 1.0 / 24.0));
    EXPECT_FALSE(flight::designedHinged(0.13, 0.0));
}

// The default flight: L 3200, ten treads of 300 (ln 3000), C30, HRB400, top bars C8, bottom
// C12. Reach max(⌈3000/4⌉, ⌈3200/4⌉) = max(750, 800) = 800; lab = 281.958 -> 282;
// 0.6·282 = 169.2 -> 170 (0.35·282 = 98.7 -> 99 when hinged); bend 15·8 = 120; bottom
// 5·12 = 60. HPB300 C10 on C25 hinged: lab 340.157 -> 341, 0.35·341 = 119.35 -> 120, bend 150,
// bottom 5·14 = 70; L 2850, 10 treads of 280: reach max(700, ⌈712.5⌉ = 713) = 713. A span of
// whole treads, L = ln = 3000: both 750.
TEST(Detailing, PlateFlightTopAndBottomBars) {
    struct Case {
        FlightSteps steps;
        double span, k1, k2;
        const char* concrete;
        const char* steel;
        int top, bottom;
        int runReach, spanReach, reach, anchorage, straight, bend, embed;
        bool hinged;
    };
    const FlightSteps standard{10, 11, 3000, 1650};
    const Case cases[] = {
        {standard, 3200, 0.1, 0.0, "C30", "HRB400", 8, 12, 750, 800, 800, 282, 170, 120, 60, false},
        {standard, 3200, 0.125, 0.0, "C30", "HRB400", 8, 12, 750, 800, 800, 282, 99, 120, 60, true},
        {{10, 11, 2800, 1650},
         2850,
         0.125,
         0.0,
         "C25",
         "HPB300",
         10,
         14,
         700,
         713,
         713,
         341,
         120,
         150,
         70,
         true},
        {standard, 3200, 0.125, 1.0 / 24.0, "C30", "HRB400", 8, 12, 750, 800, 800, 282, 170, 120,
         60, false},
        {standard, 3000, 0.1, 0.0, "C30", "HRB400", 8, 12, 750, 750, 750, 282, 170, 120, 60, false},
    };
    for (const Case& c : cases) {
        const auto d =
            flight::flightDetailing(c.steps, c.span, c.k1, c.k2, *gb2010::steelOf(c.steel),
                                    *gb2010::concreteOf(c.concrete), c.top, c.bottom);
        SCOPED_TRACE(testing::Message()
                     << c.steel << " L " << c.span << " k1 " << c.k1 << " k2 " << c.k2);
        EXPECT_EQ(d.runReach, c.runReach);
        EXPECT_EQ(d.spanReach, c.spanReach);
        EXPECT_EQ(d.topBarReach, c.reach);
        EXPECT_EQ(d.hinged, c.hinged);
        EXPECT_EQ(d.topAnchorage, c.anchorage);
        EXPECT_EQ(d.topStraight, c.straight);
        EXPECT_EQ(d.topBend, c.bend);
        EXPECT_EQ(d.bottomEmbed, c.embed);
        EXPECT_EQ(d.topDiameter, c.top);
        EXPECT_EQ(d.bottomDiameter, c.bottom);
        EXPECT_EQ(d.steps.steps, 11);
    }
}

// 785.4·d²/s: 6 mm at 190 gives 148.81 < 150, at 180 157.08; 8 mm at 130 gives 386.66 < 390,
// at the band's 125 402.12.
TEST(OriginalBasis, SpacingThatDoesProvideTheArea) {
    using numeric::Ext;
    struct Case {
        int diameter;
        long double required, from;
        std::optional<long double> spacing;
    };
    const Case cases[] = {
        {6, 150.0L, 190.0L, 180.0L},
        {10, 555.42115L, 140.0L, 140.0L},
        {8, 390.0L, 130.0L, 125.0L},
        {8, 420.0L, 130.0L, 110.0L},  // 125: 402.12, 120: 418.88, 110: 456.96
        {6, 1e9L, 190.0L, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Ext> found = gbj::sufficientSpacing(c.diameter, c.required, c.from);
        ASSERT_EQ(found.has_value(), c.spacing.has_value()) << c.diameter;
        if (found) {
            EXPECT_EQ(found->value(), *c.spacing) << c.diameter;
        }
    }
    EXPECT_NEAR(static_cast<double>(gbj::providedArea(6, 180.0L).value()), 157.08, 0.005);
}

TEST(OriginalBasis, SteelGradesInWords) {
    const auto one = gbj::steelGrade(1);
    const auto three = gbj::steelGrade(3);
    ASSERT_TRUE(one && three);
    EXPECT_EQ(one->name, "Ⅰ级钢筋");
    EXPECT_FALSE(one->ownStrength);
    EXPECT_EQ(gbj::steelGrade(2)->name, "Ⅱ级钢筋");
    EXPECT_EQ(three->name, "三级钢筋");
    EXPECT_TRUE(three->ownStrength);
}

}  // namespace
}  // namespace quendral::engine
