#include "cli/run.h"

#include <algorithm>

#include "engine/gb50010_2010/environment.h"
#include "engine/present/calculate.h"
#include "engine/present/section_fields.h"
#include "numeric/error.h"

namespace quendral::cli {

SheetRun runSheet(const GivenSheet& given, std::span<const Pick> picks, char decimalSeparator) {
    SheetRun run;
    // Every input as the window shows it on a fresh sheet given these texts.
    for (const sheet::Field field : sheet::inputsInTabOrder()) {
        run.sheet.setText(field, sheet::shownOnFreshSheet(given, field, decimalSeparator));
    }
    // A crack width limit not given is the environment class's, as the window sets it.
    const bool crackLimitGiven = std::any_of(given.begin(), given.end(), [](const auto& text) {
        return text.field == sheet::Field::CrackLimit;
    });
    if (!crackLimitGiven) {
        if (const auto environment =
                engine::gb2010::environmentOf(run.sheet.text(sheet::Field::EnvironmentClass))) {
            run.sheet.setText(sheet::Field::CrackLimit,
                              engine::gb2010::crackLimitText(*environment, decimalSeparator));
        }
    }
    try {
        run.completed = engine::calculate(run.sheet, decimalSeparator, run.record) ==
                        engine::Outcome::Completed;
    } catch (const UserError& error) {
        run.error = errorBoxText(error);
    }
    for (const Pick& pick : picks) {
        run.sheet.setText(engine::sectionFields(pick.section).list, pick.text);
        try {
            engine::reevaluate(run.sheet, pick.section, decimalSeparator,
                               run.record ? &*run.record : nullptr);
        } catch (const UserError& error) {
            run.error = errorBoxText(error);
        }
    }
    return run;
}

}  // namespace quendral::cli
