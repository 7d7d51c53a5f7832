#include "cli/beam_output.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

#include "cli/json_output.h"
#include "numeric/digits.h"

namespace quendral::cli {

using sheet::BeamField;

namespace {

using Json = nlohmann::ordered_json;

constexpr std::array kListFields{BeamField::Bars, BeamField::Stirrups};
constexpr std::array kHintFields{BeamField::Moment, BeamField::Bars, BeamField::Stirrups};

Json optionalString(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
}

}  // namespace

std::string beamHumanReport(const BeamRun& run) {
    struct Line {
        BeamField field;
        std::string_view label;
    };
    static constexpr std::array<Line, 6> kLines{{
        {BeamField::Moment, "跨中弯矩"},
        {BeamField::RequiredArea, "跨中配筋"},
        {BeamField::Bars, "跨中选筋"},
        {BeamField::Shear, "支座剪力"},
        {BeamField::StirrupArea, "配箍"},
        {BeamField::Stirrups, "选箍"},
    }};
    const sheet::MemoryBeamForm& form = run.form;
    std::string out = "平台梁 " + form.text(BeamField::Mark) + "\n";
    for (const Line& line : kLines) {
        const std::string text = form.text(line.field);
        out += std::string(line.label) + " (" + std::string(sheet::name(line.field)) + "): " + text;
        const std::string_view unit = sheet::info(line.field).unit;
        if (!unit.empty() && numeric::hasDigit(text)) out += " " + std::string(unit);
        const auto& items = form.items(line.field);
        for (std::size_t i = 0; i < items.size(); ++i) {
            out += i == 0 ? "   可选: " : ", ";
            out += items[i];
        }
        out += '\n';
        // The hints the design wrote: the self weight in the moment, the provided areas.
        const auto hint = form.hint(line.field);
        if (hint && hint->find_first_not_of(' ') != std::string::npos) {
            out += "  " + hint->substr(hint->find_first_not_of(' ')) + "\n";
        }
    }
    for (const std::string& warning : form.warnings()) out += "警告: " + warning + "\n";
    if (run.error) out += "错误: " + *run.error + "\n";
    out += run.completed ? "计算完成\n" : "计算未完成\n";
    return out;
}

std::string beamJson(const BeamRun& run) {
    const sheet::MemoryBeamForm& form = run.form;
    Json j;
    j["completed"] = run.completed;
    j["error"] = optionalString(run.error);
    j["warnings"] = form.warnings();
    j["focus"] = form.focusMoves().empty() ? Json(nullptr) : Json(sheet::name(form.focus()));
    Json& fields = j["fields"] = Json::object();
    for (const sheet::BeamFieldInfo& row : sheet::beamFields()) {
        fields[std::string(row.name)] = form.text(row.field);
    }
    Json& items = j["items"] = Json::object();
    for (const BeamField list : kListFields)
        items[std::string(sheet::name(list))] = form.items(list);
    Json& hints = j["hints"] = Json::object();
    for (const BeamField field : kHintFields) {
        hints[std::string(sheet::name(field))] = optionalString(form.hint(field));
    }
    Json& colours = j["colours"] = Json::object();
    for (const BeamField field :
         {BeamField::RequiredArea, BeamField::CrackWidth, BeamField::Deflection}) {
        const auto colour = form.colour(field);
        colours[std::string(sheet::name(field))] =
            colour ? Json(colourNumber(*colour)) : Json(nullptr);
    }
    Json& values = j["values"] = Json::object();
    if (run.design) {
        engine::beam::forEachReportedValue(*run.design, [&](std::string_view name, double value) {
            values[std::string(name)] = value;
        });
    }
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace quendral::cli
