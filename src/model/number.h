#pragma once

#include <optional>
#include <string>
#include <string_view>

// The stair as the design reads it: its inputs read once from the texts of the forms into typed
// values, by field. The design takes these values; no decimal separator goes past this layer.
namespace quendral::model {

// The number a numeric input of the codes in force reads as: numeric::decimalNumber ("." and
// the locale's separator alike), and nullopt for a text that is no number or beyond a double.
//   inputNumber("3,5", ',') -> 3.5   inputNumber("3.5", ',') -> 3.5   inputNumber("", '.') ->
//   nullopt
std::optional<double> inputNumber(std::string_view text, char decimalSeparator);

// An input as read: its number (nullopt for a text that is no number) and its text as it
// stands, by which a message names it.
//   numberOf(" 1e308", '.') -> {1e308, " 1e308"}   numberOf("abc", '.') -> {nullopt, "abc"}
struct Number {
    std::optional<double> value;
    std::string text;
};
Number numberOf(std::string_view text, char decimalSeparator);

}  // namespace quendral::model
