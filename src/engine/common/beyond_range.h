#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "numeric/error.h"

namespace quendral::engine {

// Whether an error is that of arithmetic that left the range of its numbers: an overflow, or an
// operation without a result (an infinity less an infinity) that only such numbers reach.
//   UserError("Floating point overflow") -> true   UserError("梯板有效高度不足") -> false
bool leftTheRange(const UserError& error);

// The message of a design that left the range of its numbers, naming the input that took it
// there by its name and its text as it stands (blanks around it dropped; past 24 bytes, cut
// with "…").
//   beyondRangeMessage("梯板厚度", " 1e308 ") -> "梯板厚度 1e308 超出可计算范围"
std::string beyondRangeMessage(std::string_view name, std::string_view text);

// How far a number lies from 1, in orders of magnitude: |log10 |x||; 0 for 0.
//   orders(1e308) -> 308   orders(1e-300) -> 300   orders(120) -> 2.08   orders(0) -> 0
inline double orders(double x) { return x == 0.0 ? 0.0 : std::fabs(std::log10(std::fabs(x))); }

// Which of the inputs `numbers` takes a design out of the range of its numbers, found by trying
// the design again (`runs(numbers)`: whether it ends without leaving the range). The inputs
// whose number differs from its start value in `starts` are tried farthest from 1 first (ties
// in their order), each put back to its start value alone; the first after which the design
// runs is the one. When none does alone, the farthest; nullopt when every input has its start
// value (or no number).
//   thickness 1e308, the rest as they start -> the thickness
//   span 1e160, live load 1e9 -> the span (put back, the design runs)
template <std::size_t N, typename Runs>
std::optional<std::size_t> inputBeyondRange(const std::array<std::optional<double>, N>& numbers,
                                            const std::array<double, N>& starts, Runs&& runs) {
    std::array<std::size_t, N> order{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (numbers[i] && *numbers[i] != starts[i]) order[count++] = i;
    }
    if (count == 0) return std::nullopt;
    std::stable_sort(
        order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count),
        [&](std::size_t a, std::size_t b) { return orders(*numbers[a]) > orders(*numbers[b]); });
    for (std::size_t k = 0; k < count; ++k) {
        std::array<std::optional<double>, N> tried = numbers;
        tried[order[k]] = starts[order[k]];
        if (runs(tried)) return order[k];
    }
    return order[0];
}

}  // namespace quendral::engine
