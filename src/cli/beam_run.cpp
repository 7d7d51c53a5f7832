#include "cli/beam_run.h"

#include "cli/field_lines.h"
#include "cli/input_error.h"
#include "engine/landing_beam_loads.h"
#include "numeric/error.h"

namespace quendral::cli {

GivenBeam readBeamFile(std::istream& in) {
    GivenBeam given;
    for (FieldLine& line : readFieldLines(in)) {
        if (line.name == "ComboBox1") {
            given.concreteGrade = std::move(line.text);
            continue;
        }
        if (line.name == "ComboBox2") {
            given.steelGrade = std::move(line.text);
            continue;
        }
        const auto field = sheet::beamFieldByName(line.name);
        if (!field) {
            throw InputError(
                onLine(line.lineNumber, "unknown field '" + line.name +
                                            "' (the landing-beam window has Edit1 .. Edit6, TBBH, "
                                            "radPTHZLX; the grades are ComboBox1, ComboBox2)"));
        }
        if (sheet::info(*field).kind != sheet::Kind::Input) {
            throw InputError(
                onLine(line.lineNumber, "'" + line.name + "' is a result, not an input field"));
        }
        if (*field == sheet::BeamField::LoadShape && !engine::gb2010::loadShapeOf(line.text)) {
            throw InputError(onLine(line.lineNumber, "'" + line.text +
                                                         "' is not a load shape (0 uniform, "
                                                         "1 trapezoid, 2 triangle)"));
        }
        given.texts.emplace_back(*field, std::move(line.text));
    }
    return given;
}

BeamRun runBeam(const GivenBeam& given, char decimalSeparator) {
    BeamRun run;
    for (const auto& [field, text] : given.texts) run.form.setText(field, text);
    try {
        run.completed = engine::gb2010::designLandingBeam(
                            run.form, given.concreteGrade, given.steelGrade, decimalSeparator,
                            run.values) == engine::gb2010::BeamOutcome::Completed;
    } catch (const UserError& error) {
        run.error = errorBoxText(error.message());
    }
    return run;
}

}  // namespace quendral::cli
