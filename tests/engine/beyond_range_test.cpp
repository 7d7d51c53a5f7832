#include "engine/common/beyond_range.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quendral::engine {
namespace {

using Numbers = std::array<std::optional<double>, 3>;
constexpr std::array<double, 3> kStarts{300.0, 120.0, 0.0};

// A design that leaves the range whenever any of `culprits` is away from its start value.
auto leavesWith(std::set<std::size_t> culprits) {
    return [culprits](const Numbers& numbers) {
        for (const std::size_t i : culprits) {
            if (*numbers[i] != kStarts[i]) return false;
        }
        return true;
    };
}

// The inputs tried farthest from 1 first; the first whose start value lets the design run is
// named, otherwise the farthest.
TEST(InputBeyondRange, NamesTheInputWhoseStartLetsTheDesignRun) {
    struct Case {
        const char* what;
        Numbers numbers;
        std::set<std::size_t> culprits;
        std::optional<std::size_t> named;
    };
    const std::vector<Case> cases{
        {"one input far out", {300.0, 1e308, 0.0}, {1}, 1},
        // 1e308 lies farther from 1 than 1e200 but takes the design nowhere.
        {"the farthest is harmless", {1e308, 1e200, 0.0}, {1}, 1},
        // 1e-300 is 300 orders from 1, as far as 1e300.
        {"a tiny number", {1e-300, 130.0, 0.0}, {0}, 0},
        // Both together leave the range, neither put back alone mends it: the farthest.
        {"two at once", {1e200, 1e250, 5.0}, {0, 1}, 1},
        {"tie in their order", {1e250, 1e250, 0.0}, {0, 1}, 0},
        {"every input at its start", {300.0, 120.0, 0.0}, {}, std::nullopt},
        {"no number is never named", {std::nullopt, 120.0, 0.0}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(inputBeyondRange(c.numbers, kStarts, leavesWith(c.culprits)), c.named);
    }
}

TEST(InputBeyondRange, OrdersOfMagnitudeFromOne) {
    EXPECT_DOUBLE_EQ(orders(1e308), 308.0);
    EXPECT_DOUBLE_EQ(orders(-1e-300), 300.0);
    EXPECT_NEAR(orders(120.0), 2.0792, 1e-4);
    EXPECT_EQ(orders(0.0), 0.0);
}

TEST(BeyondRangeMessage, NamesTheInputAndItsText) {
    EXPECT_EQ(beyondRangeMessage("梯板厚度", "1e308"), "梯板厚度 1e308 超出可计算范围");
    EXPECT_EQ(beyondRangeMessage("楼梯跨度", " \t1e200 "), "楼梯跨度 1e200 超出可计算范围");
    // 30 digits: the first 24 and "…".
    EXPECT_EQ(beyondRangeMessage("活荷载", std::string(30, '9')),
              "活荷载 " + std::string(24, '9') + "… 超出可计算范围");
    EXPECT_EQ(beyondRangeMessage("活荷载", std::string(24, '9')),
              "活荷载 " + std::string(24, '9') + " 超出可计算范围");
}

TEST(LeftTheRange, OverflowAndInvalidOperationOnly) {
    EXPECT_TRUE(leftTheRange(UserError(std::string(kFloatOverflow))));
    EXPECT_TRUE(leftTheRange(UserError(std::string(kInvalidOperation))));
    EXPECT_FALSE(leftTheRange(UserError(std::string(kDivisionByZero))));
    EXPECT_FALSE(leftTheRange(UserError("梯板有效高度不足")));
}

}  // namespace
}  // namespace quendral::engine
