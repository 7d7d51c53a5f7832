#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/beam_fields.h"
#include "sheet/fields.h"

namespace quendral::sheet {

// One input text of the main sheet as a file or a batch line gives it.
struct GivenText {
    Field field;
    std::string text;
};

// One input text of the landing-beam window as a file gives it.
struct GivenBeamText {
    BeamField field;
    std::string text;
};

// Gives the field `text` in place of any earlier text of it, so that a file or a batch line
// that gives a field many times holds one text for it, the last.
//   giveText(given, Span, "3600"); giveText(given, Span, "3900") -> given {{Span, "3900"}}
void giveText(std::vector<GivenText>& given, Field field, std::string_view text);
void giveText(std::vector<GivenBeamText>& given, BeamField field, std::string_view text);

// The text an input field takes on a fresh sheet that is given these texts, a later text of
// a field winning over an earlier one: the field's given text, else its start text on the
// basis the given DesignCode names (startText), so that a GB 50010-2010 sheet without grades
// takes C30 and HRB400 and a live load of 3.5.
//   textOnFreshSheet({}, ConcreteGrade)                              -> "C20"
//   textOnFreshSheet({{DesignCode, "GB 50010-2010"}}, ConcreteGrade) -> "C30"
//   textOnFreshSheet({{DesignCode, "GB 50010-2010"}, {SteelGrade, "HPB300"}}, SteelGrade)
//                                                                    -> "HPB300"
//   textOnFreshSheet({{Span, "3600"}, {Span, "3900"}}, Span)         -> "3900"
// A DesignCode that names no basis leaves the grades at their start texts. The view points
// into `given` or into the field table.
std::string_view textOnFreshSheet(std::span<const GivenText> given, Field field);

// The same as the field shows it under the locale's decimal separator: a start text of the
// quasi-permanent factor or the crack limit takes the separator (localText); a given text
// stays as it is.
//   shownOnFreshSheet({}, CrackLimit, ',') -> "0,3"
//   shownOnFreshSheet({{CrackLimit, "0.2"}}, CrackLimit, ',') -> "0.2"
std::string shownOnFreshSheet(std::span<const GivenText> given, Field field, char decimalSeparator);

// The same for the landing-beam window, whose start texts do not depend on the basis.
//   textOnFreshBeam({{Width, "250"}}, Width) -> "250"   textOnFreshBeam({}, Mark) -> "PTL-1"
std::string_view textOnFreshBeam(std::span<const GivenBeamText> given, BeamField field);

}  // namespace quendral::sheet
