#include "cli/beam_run.h"

#include "cli/field_lines.h"
#include "cli/input_error.h"
#include "cli/sheet_input.h"
#include "engine/calculate.h"
#include "engine/landing_beam/loads.h"
#include "numeric/error.h"
#include "sheet/design_file.h"
#include "sheet/memory_sheet.h"

namespace quendral::cli {

namespace {

void checkBeamText(sheet::BeamField field, const FieldLine& line) {
    if (field == sheet::BeamField::LoadShape && !engine::beam::loadShapeOf(line.text)) {
        throw InputError(onLine(line.lineNumber, "'" + line.text +
                                                     "' is not a load shape (0 uniform, "
                                                     "1 trapezoid, 2 triangle)"));
    }
}

// The beam and the grades of a design file: the beam's fields by their ptljs. names, the
// grades as the sheet takes them.
GivenBeam beamOfDesignFile(std::vector<FieldLine>& lines) {
    GivenBeam given;
    GivenSheet sheet;
    for (FieldLine& line : lines) {
        if (const auto beam = sheet::beamFieldInFile(line.name);
            beam && sheet::info(*beam).kind == sheet::Kind::Input) {
            checkBeamText(*beam, line);
            given.texts.emplace_back(*beam, std::move(line.text));
            continue;
        }
        const sheet::Field field = inputField(line.name, line.lineNumber);
        checkGivenText(field, line.text, line.lineNumber);
        sheet.push_back({field, std::move(line.text)});
    }
    given.sheet.concreteGrade = sheet::textOnFreshSheet(sheet, sheet::Field::ConcreteGrade);
    given.sheet.steelGrade = sheet::textOnFreshSheet(sheet, sheet::Field::SteelGrade);
    given.sheet.environment = sheet::textOnFreshSheet(sheet, sheet::Field::EnvironmentClass);
    given.sheet.importanceFactor = sheet::textOnFreshSheet(sheet, sheet::Field::ImportanceFactor);
    given.sheet.crackLimit = sheet::textOnFreshSheet(sheet, sheet::Field::CrackLimit);
    // The flight the file holds, designed as its sheet gives it: the load it puts on the beam.
    sheet::MemorySheet flight;
    for (const sheet::Field field : sheet::inputsInTabOrder()) {
        flight.setText(field, sheet::textOnFreshSheet(sheet, field));
    }
    try {
        const engine::FlightRecord record = engine::designFlight(flight, '.');
        if (const auto* design = std::get_if<engine::gb2010::FlightDesign>(&record)) {
            given.sheet.flightLoad = design->R;
        }
    } catch (const UserError&) {
        // A sheet that gives no flight gives no load to compare.
    }
    return given;
}

}  // namespace

GivenBeam readBeamFile(std::istream& in) {
    FieldLines file = readFieldLines(in);
    if (file.designFile) return beamOfDesignFile(file.lines);
    GivenBeam given;
    for (FieldLine& line : file.lines) {
        // The main sheet's fields the beam takes.
        std::string* side = line.name == "ComboBox1"          ? &given.sheet.concreteGrade
                            : line.name == "ComboBox2"        ? &given.sheet.steelGrade
                            : line.name == "EnvironmentClass" ? &given.sheet.environment
                            : line.name == "ImportanceFactor" ? &given.sheet.importanceFactor
                            : line.name == "CrackLimit"       ? &given.sheet.crackLimit
                                                              : nullptr;
        if (side) {
            *side = std::move(line.text);
            continue;
        }
        const auto field = sheet::beamFieldByName(line.name);
        if (!field) {
            throw InputError(
                onLine(line.lineNumber, "unknown field '" + line.name +
                                            "' (the landing-beam window has Edit1 .. Edit6, TBBH, "
                                            "radPTHZLX; the sheet's are ComboBox1, ComboBox2, "
                                            "EnvironmentClass, ImportanceFactor, CrackLimit)"));
        }
        if (sheet::info(*field).kind != sheet::Kind::Input) {
            throw InputError(
                onLine(line.lineNumber, "'" + line.name + "' is a result, not an input field"));
        }
        checkBeamText(*field, line);
        given.texts.emplace_back(*field, std::move(line.text));
    }
    return given;
}

BeamRun runBeam(const GivenBeam& given, char decimalSeparator) {
    BeamRun run;
    // The beam of the codes in force starts as a section that can carry a flight.
    run.form.setText(sheet::BeamField::Width, "250");
    run.form.setText(sheet::BeamField::Depth, "400");
    for (const auto& [field, text] : given.texts) run.form.setText(field, text);
    try {
        run.completed =
            engine::beam::designLandingBeam(run.form, given.sheet, decimalSeparator, run.design) ==
            engine::beam::BeamOutcome::Completed;
    } catch (const UserError& error) {
        run.error = errorBoxText(error.message());
    }
    return run;
}

BeamRun runBeamOfSheet(std::span<const sheet::GivenBeamText> beam, const sheet::SheetTexts& sheet,
                       std::optional<double> flightLoad, char decimalSeparator) {
    GivenBeam given{{}, engine::beam::sheetSideOf(sheet, flightLoad)};
    for (const sheet::GivenBeamText& entry : beam)
        given.texts.emplace_back(entry.field, entry.text);
    return runBeam(given, decimalSeparator);
}

}  // namespace quendral::cli
