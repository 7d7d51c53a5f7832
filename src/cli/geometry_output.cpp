#include "cli/geometry_output.h"

#include "cli/field_line_text.h"
#include "cli/json_writer.h"

namespace quendral::cli {

std::string geometryHumanReport(const GeometryRun& run) {
    std::string out;
    // The labels are the captions, the words of the dialog's formula rows, so the total run
    // and the span each appear twice, once as the operand they repeat.
    for (const sheet::GeometryFieldInfo& info : sheet::geometryFields()) {
        appendFieldLine(out, info.caption, info.name, run.fields.text(info.field), info.unit);
    }
    if (run.error) out += "错误: " + *run.error + "\n";
    out += run.error ? "换算未完成\n" : "换算完成\n";
    return out;
}

void appendGeometryJson(std::string& out, const GeometryRun& run) {
    JsonObject result(out);
    appendJsonOptionalString(result.key("error"), run.error);
    JsonObject fields(result.key("fields"));
    for (const sheet::GeometryFieldInfo& info : sheet::geometryFields()) {
        appendJsonString(fields.key(info.name), run.fields.text(info.field));
    }
    fields.close();
    result.close();
}

}  // namespace quendral::cli
