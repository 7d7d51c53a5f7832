#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/book.h"

// Number texts and small pieces that both design bases' chapters of the calculation book use.
// Every number is written with "." whatever the locale.
namespace quendral::report::book {

// The numbers of the book are rounded as a reader rounds the decimal value: the value is first
// held to twelve significant digits, which leaves out the noise a binary value carries far
// down, then rounded half away from zero. So a step whose exact result ends in 5 at the last
// place printed reads as it does worked by hand.

// Fixed with the given decimals (0 to 9); a value that shows as nothing but zeros loses its
// sign; one of kLargestFixed or more as power(x, 4).
//   fixed(0.0625, 4) -> "0.0625"   fixed(-0.00001, 2) -> "0.00"   fixed(26.5651, 2) -> "26.57"
//   fixed(0.25 * 14.3 * 250 * 364 / 1000, 2) -> "325.33" (325.325; its double is just below)
//   fixed(-2.5, 0) -> "-3"   fixed(1.5e300, 2) -> "1.500×10³⁰⁰"
inline constexpr double kLargestFixed = 1e15;
std::string fixed(double x, int decimals);

// An input as read, in up to six significant digits without trailing zeros.
//   plain(1600) -> "1600"   plain(0.1) -> "0.1"   plain(1.0) -> "1"   plain(0.894427191) ->
//   "0.894427"
std::string plain(double x);

// A factor as an engineer writes it, with at least one decimal.
//   factor(1.0) -> "1.0"   factor(0.9) -> "0.9"   factor(1.05) -> "1.05"
std::string factor(double x);

// A large or small number as mantissa and power of ten with superscript digits.
//   power(1.1389e12, 4) -> "1.139×10¹²"   power(2.0e5, 2) -> "2.0×10⁵"   power(0.5, 2) ->
//   "5.0×10⁻¹"
std::string power(double x, int significant);

// The value a reader takes from a number printed with `decimals` decimals (fixed) or with
// `significant` digits (power), to substitute it into the next step.
//   fixedValue(0.894427191, 4) -> 0.8944   powerValue(1.61449e12, 4) -> 1.614e12
double fixedValue(double x, int decimals);
double powerValue(double x, int significant);

// The fewest digits, from `least` up to `most`, with which a quantity printed into a step lets
// the step be worked again to the result it prints (`reproduces` says whether it does with so
// many); `least` when none does, since then the difference lies in another quantity. Every
// step is worked with unrounded values; a quantity carried with a few digits more shows a
// reader the same result by hand.
//   Ls = 3200/cos α, cos α = 0.894427191, Ls printed 3577.7: 3200/0.8944 = 3577.8 but
//   3200/0.89443 = 3577.7 -> 5 decimals of cos α
int reproducingDigits(int least, int most, const std::function<bool(int)>& reproduces);

// The long-term stiffness step B = Bs/θ (GB 50010-2010), Bs carried to the significant
// digits (4 to 6) that give B as printed with four.
//   Bs 1.61445e12, θ 2: 1.614/2 = 0.8070 but B prints 8.072 -> "1.6145×10¹²/2.0"
BookStep longTermStiffness(double Bs, double B, double theta, std::string clause);

// The significant digits (4 to 6) of B in f = 5/48·Mq·l²/B that give f as printed (two
// decimals) from Mq as printed (two decimals) and l as printed (lShown).
int stiffnessDigits(double Mq, double lShown, double B, double f);

// What the first worked chapter of each book says once of its numbers.
inline constexpr const char* kUnroundedNote =
    "各步均以未经修约的数值计算，所列中间结果为修约后的值，以之代入复核时末位可能略有出入；"
    "部分代入值为此多列几位";

// The same as a divisor: in brackets, since it is a product.   over(2.0e5, 2) -> "(2.0×10⁵)"
std::string over(double x, int significant);

// A ratio as a percentage with the given decimals: percent(0.002, 3) -> "0.200%".
std::string percent(double ratio, int decimals);

// The decimals of each kind of quantity, the same wherever the book writes one: loads (kN/m,
// kN/m²), forces (kN), moments (kN·m), stresses (N/mm²) and areas (mm²) with 2; a length worked
// out (mm) with 1, a crack width with 3, a deflection with 2; stirrup area per length (mm²/mm)
// with 3; ratios such as αs, ξ, cos α, ρte with 4 and coefficients such as ψ, αE with 3.
inline constexpr int kLoadDecimals = 2;
inline constexpr int kLengthDecimals = 1;
inline constexpr int kCrackDecimals = 3;
inline constexpr int kPerLengthDecimals = 3;
inline constexpr int kRatioDecimals = 4;
inline constexpr int kCoefficientDecimals = 3;

// A utilisation, demand over capacity, with two decimals; "—" for one that is no number.
//   utilisation(17.53, 17.89) -> "0.98"   utilisation(1, 0) -> "—"
std::string utilisation(double demand, double capacity);

// The number a field's text shows, read strictly after a leading "#" (the minimum-steel mark)
// is dropped; nullopt for a text that is no number.
//   "#150.00" -> 150   "555.42" -> 555.42   "" -> nullopt   "KZJ" -> nullopt
std::optional<double> shownNumber(std::string_view text, char decimalSeparator);

// A field's text without the minimum-steel mark: "#150.00" -> "150.00".
std::string withoutMark(std::string text);

// The most characters (Unicode code points) of a field's text the book prints whole, and how
// many of a longer one it keeps from its start and from its end.
inline constexpr std::size_t kWholeTextLength = 100;
inline constexpr std::size_t kKeptHead = 50;
inline constexpr std::size_t kKeptTail = 20;

// A text typed into the sheet (a field, a list's pick) as the book prints it: whole up to
// kWholeTextLength characters (a "_{" in it kept from reading as a subscript by an invisible
// word joiner after its "_"); a longer one, far past any mark, grade or number, as its first
// kKeptHead and last kKeptTail characters around a note of its whole length and of how many
// characters are left out. So a reviewer still sees how the text begins and ends and how long
// it is, and the book stays a few pages whatever a design file puts into a field: a run of
// characters with no place to break a line costs the page layout time that grows with the
// square of its length.
//   "TB-1" -> "TB-1"
//   "A" × 1000 -> "A" × 50 + "…〔共 1000 个字符，中间 930 个从略〕…" + "A" × 20
// Characters are counted and cut as code points of the UTF-8 text, so no character is split.
std::string printedText(std::string_view text);

// Whether x is finite; every worked number of the book passes this before it is written.
bool usable(double x);

// "不满足" when red, "满足" otherwise.
inline Verdict verdictOf(bool red) { return red ? Verdict::NotMet : Verdict::Met; }

// Met when `value` reaches `least` (a provided area against the required one).
inline Verdict reaches(double value, double least) {
    return value >= least ? Verdict::Met : Verdict::NotMet;
}

// What the chapters of both design bases read off the sheet: field texts and the numbers they
// show, typed with the locale's decimal separator; and numbers written with ".".
class SheetReading {
protected:
    SheetReading(const sheet::SheetTexts& sheet, char decimalSeparator)
        : sheet_(sheet), sep_(decimalSeparator) {}

    static std::string f(double x, int decimals) { return fixed(x, decimals); }
    static std::string p(double x) { return plain(x); }
    // The field's text as the book prints it (printedText).
    std::string text(sheet::Field field) const { return printedText(sheet_.text(field)); }
    // The field's text when it shows a number (the minimum-steel mark dropped), else nothing:
    // a result the sheet does not show is not written.
    std::optional<std::string> shown(sheet::Field field) const {
        const std::string typed = sheet_.text(field);
        if (!shownNumber(typed, sep_)) return std::nullopt;
        return printedText(withoutMark(typed));
    }
    // The coefficient as the list gives it ("1/10"), a typed one as its number.
    std::string coefficient(sheet::Field field, double value) const {
        const std::string typed = sheet_.text(field);
        return typed.find('/') != std::string::npos ? printedText(typed) : p(value);
    }

    const sheet::SheetTexts& sheet_;
    char sep_;  // of the sheet's texts, for reading them
};

}  // namespace quendral::report::book
