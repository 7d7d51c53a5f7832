/*
 * Builds the design setting from five texts. It copies the grade and class texts, and parses the
 * importance factor and the crack limit with numberOf, which keeps each text beside its value.
 */
#include "model/setting.h"

namespace quendral::model {

DesignSetting designSettingOf(std::string_view concreteGrade, std::string_view steelGrade,
                              std::string_view environment, std::string_view importanceFactor,
                              std::string_view crackLimit, char sep) {
    return {std::string(concreteGrade), std::string(steelGrade), std::string(environment),
            numberOf(importanceFactor, sep), numberOf(crackLimit, sep)};
}

DesignSetting designSettingOf(const sheet::SheetTexts& sheet, char sep) {
    using sheet::Field;
    // The sheet overload only fetches the five fields' texts and passes them on in the same order.
    return designSettingOf(sheet.text(Field::ConcreteGrade), sheet.text(Field::SteelGrade),
                           sheet.text(Field::EnvironmentClass), sheet.text(Field::ImportanceFactor),
                           sheet.text(Field::CrackLimit), sep);
}

}  // namespace quendral::model
