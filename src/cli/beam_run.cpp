#include "cli/beam_run.h"

#include <algorithm>

#include "cli/field_lines.h"
#include "cli/input_error.h"
#include "cli/sheet_input.h"
#include "engine/landing_beam/flight_load.h"
#include "engine/present/calculate.h"
#include "numeric/error.h"
#include "sheet/design_file.h"
#include "sheet/memory_sheet.h"

namespace quendral::cli {

namespace {

bool gives(const GivenBeam& given, sheet::BeamField field) {
    return std::any_of(given.texts.begin(), given.texts.end(),
                       [field](const auto& text) { return text.first == field; });
}

// The inputs the texts do not give, as the window opened on a sheet of the codes in force
// shows them: a section that can carry a flight, 250 × 400, no landing load and a trapezoid's
// rise of a quarter of the span the beam shows.
void currentCodeStartsNotGiven(GivenBeam& given, char decimalSeparator) {
    for (const sheet::BeamField field : {sheet::BeamField::Width, sheet::BeamField::Depth}) {
        if (!gives(given, field)) {
            given.texts.emplace_back(
                field, *engine::beam::currentCodeSection(field, sheet::info(field).startText));
        }
    }
    std::string span(sheet::info(sheet::BeamField::Span).startText);
    for (const auto& [field, text] : given.texts) {
        if (field == sheet::BeamField::Span) span = text;
    }
    for (const sheet::BeamField field :
         {sheet::BeamField::SlabLoad, sheet::BeamField::RiseLength}) {
        if (gives(given, field)) continue;
        if (const auto text = engine::beam::currentCodeLandingLoad(field, span, decimalSeparator)) {
            given.texts.emplace_back(field, *text);
        }
    }
}

// The window opens on a sheet of the codes in force with a section that can carry a flight
// where its width and depth still hold their start texts, given or not, and with the landing
// loads of that basis where the texts give none (a given text is the user's, never replaced).
void currentCodeStarts(GivenBeam& given, char decimalSeparator) {
    for (auto& [field, text] : given.texts) {
        if (const auto section = engine::beam::currentCodeSection(field, text)) text = *section;
    }
    currentCodeStartsNotGiven(given, decimalSeparator);
}

// What the beam takes of a design file's sheet, as the window shows it once opened: the texts
// of its basis where the file gives none, and the flight's R where the sheet designs one.
engine::beam::SheetSide sheetSideOfFile(const GivenSheet& given, char decimalSeparator) {
    sheet::MemorySheet flight;
    for (const sheet::Field field : sheet::inputsInTabOrder()) {
        flight.setText(field, std::string(sheet::textOnFreshSheet(given, field)));
    }
    std::optional<double> flightLoad;
    try {
        const engine::FlightRecord record = engine::designFlight(flight, decimalSeparator);
        if (const auto* design = std::get_if<engine::flight::FlightDesign>(&record)) {
            flightLoad = design->R;
        }
    } catch (const UserError&) {
        // A sheet that gives no flight gives no load to compare.
    }
    return engine::beam::sheetSideOf(flight, flightLoad);
}

}  // namespace

GivenBeam readBeamFile(std::string_view bytes, char decimalSeparator) {
    GivenBeam given;
    if (isDesignFile(bytes)) {
        SheetFile file = readSheetFile(bytes, decimalSeparator);
        for (sheet::GivenBeamText& text : file.beam) {
            given.texts.emplace_back(text.field, std::move(text.text));
        }
        given.sheet = sheetSideOfFile(file.sheet, decimalSeparator);
        given.unknown = std::move(file.unknown);
        const auto basis =
            sheet::designBasisOf(sheet::textOnFreshSheet(file.sheet, sheet::Field::DesignCode));
        if (basis == sheet::DesignBasis::Gb50010_2010) currentCodeStarts(given, decimalSeparator);
        return given;
    }
    std::vector<sheet::GivenBeamText> texts;
    forEachFieldLine(bytes, [&](const sheet::FieldLine& line) {
        // The main sheet's fields the beam takes.
        std::string* side = line.name == "ComboBox1"          ? &given.sheet.concreteGrade
                            : line.name == "ComboBox2"        ? &given.sheet.steelGrade
                            : line.name == "EnvironmentClass" ? &given.sheet.environment
                            : line.name == "ImportanceFactor" ? &given.sheet.importanceFactor
                            : line.name == "CrackLimit"       ? &given.sheet.crackLimit
                                                              : nullptr;
        if (side) {
            *side = line.text;
            return;
        }
        const auto field = sheet::beamFieldByName(line.name);
        if (!field) {
            throw InputError(
                onLine(line.lineNumber, "unknown field '" + std::string(line.name) +
                                            "' (the landing-beam window has Edit1 .. Edit6, TBBH, "
                                            "radPTHZLX; the sheet's are ComboBox1, ComboBox2, "
                                            "EnvironmentClass, ImportanceFactor, CrackLimit)"));
        }
        if (sheet::info(*field).kind != sheet::Kind::Input) {
            throw InputError(onLine(line.lineNumber, "'" + std::string(line.name) +
                                                         "' is a result, not an input field"));
        }
        if (*field == sheet::BeamField::LoadShape) checkLoadShape(line.text, line.lineNumber);
        sheet::giveText(texts, *field, line.text);
    });
    for (sheet::GivenBeamText& text : texts)
        given.texts.emplace_back(text.field, std::move(text.text));
    // The inputs not given: those the window starts with on this basis.
    currentCodeStartsNotGiven(given, decimalSeparator);
    return given;
}

BeamRun runBeam(const GivenBeam& given, char decimalSeparator) {
    BeamRun run;
    for (const auto& [field, text] : given.texts) run.form.setText(field, text);
    // A load field that shows the flight's R, as the window takes it over, carries R itself.
    engine::beam::SheetSide side = given.sheet;
    side.carriesFlightLoad = side.flightLoad && engine::beam::showsFlightLoad(
                                                    run.form.text(sheet::BeamField::FlightLoad),
                                                    *side.flightLoad, decimalSeparator);
    try {
        run.completed =
            engine::beam::designLandingBeam(run.form, side, decimalSeparator, run.design) ==
            engine::beam::BeamOutcome::Completed;
    } catch (const UserError& error) {
        run.error = errorBoxText(error.message());
    }
    return run;
}

BeamRun runBeamOfSheet(std::span<const sheet::GivenBeamText> beam, const sheet::SheetTexts& sheet,
                       std::optional<double> flightLoad, char decimalSeparator) {
    GivenBeam given;
    given.sheet = engine::beam::sheetSideOf(sheet, flightLoad);
    for (const sheet::GivenBeamText& entry : beam)
        given.texts.emplace_back(entry.field, entry.text);
    if (sheet::designBasisOf(sheet.text(sheet::Field::DesignCode)) ==
        sheet::DesignBasis::Gb50010_2010) {
        currentCodeStarts(given, decimalSeparator);
    }
    return runBeam(given, decimalSeparator);
}

}  // namespace quendral::cli
