#include "cli/beam_run.h"

#include "cli/field_lines.h"
#include "cli/input_error.h"
#include "cli/sheet_input.h"
#include "numeric/error.h"
#include "sheet/design_file.h"

namespace quendral::cli {

GivenBeam readBeamFile(std::string_view bytes, char decimalSeparator) {
    GivenBeam given;
    if (isDesignFile(bytes)) {
        SheetFile file = readSheetFile(bytes, decimalSeparator);
        for (sheet::GivenBeamText& text : file.beam) {
            given.texts.emplace_back(text.field, std::move(text.text));
        }
        given.concreteGrade = sheet::textOnFreshSheet(file.sheet, sheet::Field::ConcreteGrade);
        given.steelGrade = sheet::textOnFreshSheet(file.sheet, sheet::Field::SteelGrade);
        given.unknown = std::move(file.unknown);
        return given;
    }
    std::vector<sheet::GivenBeamText> texts;
    forEachFieldLine(bytes, [&](const sheet::FieldLine& line) {
        if (line.name == "ComboBox1") {
            given.concreteGrade = line.text;
            return;
        }
        if (line.name == "ComboBox2") {
            given.steelGrade = line.text;
            return;
        }
        const auto field = sheet::beamFieldByName(line.name);
        if (!field) {
            throw InputError(
                onLine(line.lineNumber, "unknown field '" + std::string(line.name) +
                                            "' (the landing-beam window has Edit1 .. Edit6, TBBH, "
                                            "radPTHZLX; the grades are ComboBox1, ComboBox2)"));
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
    return given;
}

BeamRun runBeam(const GivenBeam& given, char decimalSeparator) {
    BeamRun run;
    for (const auto& [field, text] : given.texts) run.form.setText(field, text);
    try {
        run.completed = engine::beam::designLandingBeam(
                            run.form, given.concreteGrade, given.steelGrade, decimalSeparator,
                            run.design) == engine::beam::BeamOutcome::Completed;
    } catch (const UserError& error) {
        run.error = errorBoxText(error.message());
    }
    return run;
}

BeamRun runBeamOfSheet(std::span<const sheet::GivenBeamText> beam, const sheet::SheetTexts& sheet,
                       char decimalSeparator) {
    GivenBeam given;
    given.concreteGrade = sheet.text(sheet::Field::ConcreteGrade);
    given.steelGrade = sheet.text(sheet::Field::SteelGrade);
    for (const sheet::GivenBeamText& entry : beam)
        given.texts.emplace_back(entry.field, entry.text);
    return runBeam(given, decimalSeparator);
}

}  // namespace quendral::cli
