#include "cli/run.h"

#include <algorithm>

#include "engine/calculate.h"
#include "engine/section_fields.h"
#include "numeric/error.h"

namespace quendral::cli {

SheetRun runSheet(const GivenSheet& given, std::span<const Pick> picks, char decimalSeparator) {
    SheetRun run;
    for (const GivenText& text : given) run.sheet.setText(text.field, text.text);
    if (const auto basis = sheet::designBasisOf(run.sheet.text(sheet::Field::DesignCode))) {
        for (const sheet::Field grade : {sheet::Field::ConcreteGrade, sheet::Field::SteelGrade}) {
            const bool givenGrade = std::any_of(
                given.begin(), given.end(), [&](const GivenText& t) { return t.field == grade; });
            if (!givenGrade) run.sheet.setText(grade, sheet::startText(grade, *basis));
        }
    }
    try {
        run.completed = engine::calculate(run.sheet, decimalSeparator, run.values) ==
                        engine::Outcome::Completed;
    } catch (const UserError& error) {
        run.error = errorBoxText(error.message());
    }
    for (const Pick& pick : picks) {
        run.sheet.setText(engine::sectionFields(pick.section).list, pick.text);
        try {
            engine::reevaluate(run.sheet, pick.section, decimalSeparator, &run.values);
        } catch (const UserError& error) {
            run.error = errorBoxText(error.message());
        }
    }
    return run;
}

}  // namespace quendral::cli
