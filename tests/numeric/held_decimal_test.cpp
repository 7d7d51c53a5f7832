#include "numeric/held_decimal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace n = quendral::numeric;

struct HeldCase {
    double value;
    int decimals;
    const char* text;  // with '.'
};

// Values worked by hand whose binary double lies just below (or above) the decimal tie: the
// text is that of the decimal value, rounded half away from zero.
const HeldCase kHeldFixed[] = {
    {61.175, 2, "61.18"},                           // 61.17499999999999716 in binary
    {1.3 * 25 * 0.2 * 0.45, 2, "2.93"},             // a beam's self weight, exactly 2.925
    {0.25 * 14.3 * 250 * 364 / 1000, 2, "325.33"},  // exactly 325.325
    {2.675, 2, "2.68"},  // 2.67499999999999982236431605997495353221893310546875
    {-2.675, 2, "-2.68"},
    {0.0625, 3, "0.063"},
    {0.0605, 3, "0.061"},
    {2.5, 0, "3"},
    {-2.5, 0, "-3"},
    {9.995, 2, "10.00"},
    {0.004, 2, "0.00"},
    {-0.004, 2, "0.00"},  // nothing but zeros: no sign
    {-0.005, 2, "-0.01"},
    {0.0, 2, "0.00"},
    {1234567.891, 2, "1234567.89"},
    {1e-300, 2, "0.00"},
};

TEST(HeldFixed, RoundsTheDecimalValueHalfAwayFromZero) {
    for (const HeldCase& c : kHeldFixed) {
        EXPECT_EQ(n::heldFixed(c.value, c.decimals, '.'), c.text) << c.value;
    }
}

TEST(HeldFixed, WritesTheSeparatorGiven) {
    EXPECT_EQ(n::heldFixed(61.175, 2, ','), "61,18");
    EXPECT_EQ(n::heldFixed(-0.005, 2, '?'), "-0?01");
    EXPECT_EQ(n::heldFixed(2.5, 0, ','), "3");
}

// A window's field keeps seven whole digits at most, as fixedTwo writes larger values.
TEST(FieldFixed, HeldUpToSevenWholeDigitsThenGeneral) {
    const HeldCase cases[] = {
        {61.175, 2, "61.18"},    {0.0605, 3, "0.061"},          {9999999.994, 2, "9999999.99"},
        {9999999.996, 2, "1E7"}, {12345678.0, 2, "1.234568E7"}, {-12345678.0, 2, "-1.234568E7"},
        {1e300, 2, "1E300"},
    };
    for (const HeldCase& c : cases) {
        EXPECT_EQ(n::fieldFixed(c.value, c.decimals, '.'), c.text) << c.value;
    }
    EXPECT_EQ(n::fieldFixed(61.175, 2, ','), "61,18");
}

}  // namespace
