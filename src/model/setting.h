#pragma once

#include <string>
#include <string_view>

#include "model/number.h"
#include "sheet/sheet_texts.h"

namespace quendral::model {

// What every member of a stair on the codes in force is designed with, as the main sheet gives
// it: the grades and the environment class as texts, the importance factor γ0 and the crack
// width limit as numbers.
struct DesignSetting {
    std::string concreteGrade;
    std::string steelGrade;
    std::string environment;
    Number importanceFactor;
    Number crackLimit;
};

// The setting of the texts given, the numbers read with "." or decimalSeparator.
//   ("C30", "HRB400", "一", "1,0", "0,3", ',') -> {"C30", "HRB400", "一", {1.0, "1,0"}, {0.3,
//   "0,3"}}
DesignSetting designSettingOf(std::string_view concreteGrade, std::string_view steelGrade,
                              std::string_view environment, std::string_view importanceFactor,
                              std::string_view crackLimit, char decimalSeparator);

// The setting the main sheet gives.
DesignSetting designSettingOf(const sheet::SheetTexts& sheet, char decimalSeparator);

}  // namespace quendral::model
