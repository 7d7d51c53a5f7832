#include "cli/geometry_run.h"

#include <string_view>

#include "cli/field_lines.h"
#include "cli/input_error.h"
#include "numeric/error.h"
#include "sheet/design_file.h"

namespace quendral::cli {

engine::GeometryFields readGeometryFile(std::string_view bytes) {
    if (isDesignFile(bytes)) {
        sheet::readDesignFile(bytes);
        throw InputError(onLine(1, "a design file holds no fields of the geometry dialog"));
    }
    engine::GeometryFields fields;
    forEachFieldLine(bytes, [&](const sheet::FieldLine& line) {
        const auto field = sheet::geometryFieldByName(line.name);
        if (!field) {
            throw InputError(onLine(line.lineNumber, "unknown field '" + std::string(line.name) +
                                                         "' (the dialog has Edit1 .. Edit12)"));
        }
        fields.setText(*field, line.text);
    });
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
