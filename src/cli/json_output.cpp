#include "cli/json_output.h"

#include <array>
#include <optional>

#include "cli/json_writer.h"

namespace quendral::cli {

using sheet::Command;
using sheet::Field;

int colourNumber(sheet::Colour colour) {
    switch (colour) {
        case sheet::Colour::Red:
            return 255;
        case sheet::Colour::Warning:
            return kWarningColourNumber;
        case sheet::Colour::Black:
            break;
    }
    return 0;
}

void appendJsonColour(std::string& out, const std::optional<sheet::Colour>& colour) {
    out += colour ? std::to_string(colourNumber(*colour)) : "null";
}

void appendJson(std::string& out, const SheetRun& run, std::optional<std::string_view> file) {
    const sheet::MemorySheet& sheet = run.sheet;
    // A sheet on the original basis shows none of the fields of the current codes.
    const bool currentCode =
        sheet::designBasisOf(sheet.text(Field::DesignCode)) == sheet::DesignBasis::Gb50010_2010;
    JsonObject result(out);
    if (file) appendJsonString(result.key("file"), *file);
    appendJsonBool(result.key("completed"), run.completed);
    appendJsonOptionalString(result.key("error"), run.error);
    appendJsonStrings(result.key("warnings"), sheet.warnings());
    if (sheet.focusMoves().empty()) {
        result.key("focus") += "null";
    } else {
        appendJsonString(result.key("focus"), sheet::name(sheet.focusMoves().back()));
    }

    JsonObject fields(result.key("fields"));
    for (const sheet::FieldInfo& row : sheet::fields()) {
        if (!currentCode && sheet::belongsToCurrentCode(row.field)) continue;
        appendJsonString(fields.key(row.name), sheet.text(row.field));
    }
    fields.close();
    JsonObject items(result.key("items"));
    appendJsonStrings(items.key("ComboBox5"), sheet.items(Field::MidSpanBars));
    appendJsonStrings(items.key("ComboBox6"), sheet.items(Field::SupportBars));
    items.close();
    JsonObject hints(result.key("hints"));
    appendJsonOptionalString(hints.key("ComboBox5"), sheet.hint(Field::MidSpanBars));
    appendJsonOptionalString(hints.key("ComboBox6"), sheet.hint(Field::SupportBars));
    hints.close();

    JsonObject colours(result.key("colours"));
    constexpr std::array kColoured{Field::MidSpanArea,    Field::MidSpanBars, Field::SupportArea,
                                   Field::SupportBars,    Field::CrackWidth,  Field::Deflection,
                                   Field::ShearResistance};
    for (const Field field : kColoured) {
        if (!currentCode && sheet::belongsToCurrentCode(field)) continue;
        appendJsonColour(colours.key(sheet::name(field)), sheet.colour(field));
    }
    colours.close();
    JsonObject buttons(result.key("buttons"));
    constexpr std::array kCommands{Command::Calculate, Command::Save, Command::LandingBeam};
    for (const Command command : kCommands) {
        appendJsonBool(buttons.key(sheet::commandName(command)), sheet.enabled(command));
    }
    buttons.close();
    if (currentCode) {
        JsonObject values(result.key("values"));
        const auto* design =
            run.record ? std::get_if<engine::flight::FlightDesign>(&*run.record) : nullptr;
        if (design) {
            engine::flight::forEachReportedValue(*design, [&](std::string_view name, double value) {
                appendJsonNumber(values.key(name), value);
            });
        }
        values.close();
    }
    result.close();
}

void appendInputErrorJson(std::string& out, std::string_view file, std::string_view message) {
    JsonObject line(out);
    appendJsonString(line.key("file"), file);
    appendJsonString(line.key("input_error"), message);
    line.close();
}

}  // namespace quendral::cli
