// Random bytes as a design file: the reader refuses them with a UserError or gives texts
// that, set on fresh windows and written again, read back the same and hold no unknown name.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "numeric/error.h"
#include "sheet/design_file.h"
#include "sheet/memory_beam_form.h"
#include "sheet/memory_sheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendral::sheet;
    DesignFile file;
    try {
        file = readDesignFile(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const quendral::UserError&) {
        return 0;
    }
    MemorySheet sheet;
    MemoryBeamForm beam;
    for (const Field field : inputsInTabOrder()) {
        sheet.setText(field, textOnFreshSheet(file.sheet, field));
    }
    for (const BeamField field : beamInputsInTabOrder()) {
        beam.setText(field, textOnFreshBeam(file.beam, field));
    }
    const DesignFile again = readDesignFile(writeDesignFile(sheet, &beam, '.', &file.project));
    if (!again.unknown.empty()) std::abort();
    if (again.project != file.project) std::abort();
    for (const Field field : inputsInTabOrder()) {
        if (textOnFreshSheet(again.sheet, field) != sheet.text(field)) std::abort();
    }
    for (const BeamField field : beamInputsInTabOrder()) {
        if (textOnFreshBeam(again.beam, field) != beam.text(field)) std::abort();
    }
    return 0;
}
