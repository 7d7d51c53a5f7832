#include "cli/beam_output.h"

#include <array>
#include <string_view>

#include "cli/field_line_text.h"
#include "cli/json_output.h"
#include "cli/json_writer.h"

namespace quendral::cli {

using sheet::BeamField;

namespace {

constexpr std::array kListFields{BeamField::Bars, BeamField::Stirrups};
constexpr std::array kHintFields{BeamField::Moment, BeamField::Bars, BeamField::Stirrups};

}  // namespace

std::string beamHumanReport(const BeamRun& run) {
    struct Line {
        BeamField field;
        std::string_view label;
    };
    static constexpr std::array<Line, 8> kLines{{
        {BeamField::Moment, "跨中弯矩"},
        {BeamField::RequiredArea, "跨中配筋"},
        {BeamField::Bars, "跨中选筋"},
        {BeamField::Shear, "支座剪力"},
        {BeamField::StirrupArea, "配箍"},
        {BeamField::Stirrups, "选箍"},
        {BeamField::TopBars, "架立筋"},
        {BeamField::SideBars, "腰筋"},
    }};
    const sheet::MemoryBeamForm& form = run.form;
    std::string out = "平台梁 " + form.text(BeamField::Mark) + "\n";
    for (const Line& line : kLines) {
        appendFieldLine(out, line.label, sheet::name(line.field), form.text(line.field),
                        sheet::info(line.field).unit, form.items(line.field));
        // The hints the design wrote: the self weight in the moment, the provided areas.
        const auto hint = form.hint(line.field);
        if (hint && hint->find_first_not_of(' ') != std::string::npos) {
            out += "  " + hint->substr(hint->find_first_not_of(' ')) + "\n";
        }
    }
    // The checks of the chosen bars, against the sheet's crack width limit and l0/n.
    const std::string crackLimit = run.design ? run.design->sheet.crackLimit : std::string();
    appendCheckLine(out, "裂缝宽度", sheet::name(BeamField::CrackWidth),
                    form.text(BeamField::CrackWidth), "mm", crackLimit,
                    form.colour(BeamField::CrackWidth) == sheet::Colour::Red);
    appendCheckLine(out, "挠度", sheet::name(BeamField::Deflection),
                    form.text(BeamField::Deflection), "mm", form.text(BeamField::DeflectionLimit),
                    form.colour(BeamField::Deflection) == sheet::Colour::Red);
    for (const std::string& warning : form.warnings()) out += "警告: " + warning + "\n";
    if (run.error) out += "错误: " + *run.error + "\n";
    out += run.completed ? "计算完成\n" : "计算未完成\n";
    return out;
}

std::string beamJson(const BeamRun& run) {
    const sheet::MemoryBeamForm& form = run.form;
    std::string out;
    JsonObject result(out);
    appendJsonBool(result.key("completed"), run.completed);
    appendJsonOptionalString(result.key("error"), run.error);
    appendJsonStrings(result.key("warnings"), form.warnings());
    if (form.focusMoves().empty()) {
        result.key("focus") += "null";
    } else {
        appendJsonString(result.key("focus"), sheet::name(form.focus()));
    }
    JsonObject fields(result.key("fields"));
    for (const sheet::BeamFieldInfo& row : sheet::beamFields()) {
        appendJsonString(fields.key(row.name), form.text(row.field));
    }
    fields.close();
    JsonObject items(result.key("items"));
    for (const BeamField list : kListFields) {
        appendJsonStrings(items.key(sheet::name(list)), form.items(list));
    }
    items.close();
    JsonObject hints(result.key("hints"));
    for (const BeamField field : kHintFields) {
        appendJsonOptionalString(hints.key(sheet::name(field)), form.hint(field));
    }
    hints.close();
    JsonObject colours(result.key("colours"));
    for (const BeamField field :
         {BeamField::RequiredArea, BeamField::CrackWidth, BeamField::Deflection}) {
        appendJsonColour(colours.key(sheet::name(field)), form.colour(field));
    }
    colours.close();
    JsonObject values(result.key("values"));
    if (run.design) {
        engine::beam::forEachReportedValue(*run.design, [&](std::string_view name, double value) {
            appendJsonNumber(values.key(name), value);
        });
    }
    values.close();
    result.close();
    return out;
}

}  // namespace quendral::cli
