#include "cli/run.h"

#include "engine/calculate.h"
#include "engine/section_fields.h"
#include "numeric/error.h"

namespace quendral::cli {

SheetRun runSheet(const GivenSheet& given, std::span<const Pick> picks, char decimalSeparator) {
    SheetRun run;
    // The start texts read with the strict parse show the locale's separator, as in the window.
    for (const sheet::Field field : {sheet::Field::QuasiPermanent, sheet::Field::CrackLimit}) {
        run.sheet.setText(field,
                          sheet::localText(field, sheet::info(field).startText, decimalSeparator));
    }
    for (const GivenText& text : given) run.sheet.setText(text.field, text.text);
    for (const sheet::Field grade : {sheet::Field::ConcreteGrade, sheet::Field::SteelGrade}) {
        run.sheet.setText(grade, sheet::textOnFreshSheet(given, grade));
    }
    try {
        run.completed = engine::calculate(run.sheet, decimalSeparator, run.values) ==
                        engine::Outcome::Completed;
    } catch (const UserError& error) {
        run.error = errorBoxText(error);
    }
    for (const Pick& pick : picks) {
        run.sheet.setText(engine::sectionFields(pick.section).list, pick.text);
        try {
            engine::reevaluate(run.sheet, pick.section, decimalSeparator, &run.values);
        } catch (const UserError& error) {
            run.error = errorBoxText(error);
        }
    }
    return run;
}

}  // namespace quendral::cli
