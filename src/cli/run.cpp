#include "cli/run.h"

#include "engine/calculate.h"
#include "engine/section_fields.h"
#include "numeric/error.h"

namespace quendral::cli {

SheetRun runSheet(const GivenSheet& given, std::span<const Pick> picks, char decimalSeparator) {
    SheetRun run;
    // Every input as the window shows it on a fresh sheet given these texts.
    for (const sheet::Field field : sheet::inputsInTabOrder()) {
        run.sheet.setText(field, sheet::shownOnFreshSheet(given, field, decimalSeparator));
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
