#include "cli/geometry_run.h"

#include <string_view>

#include "cli/field_lines.h"
#include "cli/input_error.h"
#include "numeric/error.h"

namespace quendral::cli {

namespace {

const sheet::GeometryFieldInfo* geometryField(std::string_view name) {
    for (const sheet::GeometryFieldInfo& info : sheet::geometryFields()) {
        if (name == info.name) return &info;
    }
    return nullptr;
}

}  // namespace

engine::GeometryFields readGeometryFile(std::istream& in) {
    engine::GeometryFields fields;
    FieldLines file = readFieldLines(in);
    if (file.designFile) {
        throw InputError(onLine(1, "a design file holds no fields of the geometry dialog"));
    }
    for (FieldLine& line : file.lines) {
        const sheet::GeometryFieldInfo* info = geometryField(line.name);
        if (info == nullptr) {
            throw InputError(onLine(line.lineNumber, "unknown field '" + line.name +
                                                         "' (the dialog has Edit1 .. Edit12)"));
        }
        fields.setText(info->field, line.text);
    }
    return fields;
}

GeometryRun runGeometry(engine::GeometryFields fields, char decimalSeparator) {
    GeometryRun run{std::move(fields), std::nullopt};
    try {
        engine::convertGeometry(run.fields, decimalSeparator);
    } catch (const UserError& error) {
        run.error = errorBoxText(error);
    }
    return run;
}

}  // namespace quendral::cli
