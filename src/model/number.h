#pragma once

#include <optional>
#include <string_view>

// The stair as the design reads it: its inputs as typed values, read once from the texts.
namespace quendral::model {

// The number a numeric input of the codes in force reads as: numeric::decimalNumber, and
// nullopt beyond a double.   inputNumber("3,5", ',') -> 3.5   inputNumber("", '.') -> nullopt
std::optional<double> inputNumber(std::string_view text, char decimalSeparator);

}  // namespace quendral::model
