#include "engine/design_basis.h"

#include <string>

#include "numeric/error.h"

namespace quendral::engine {

sheet::DesignBasis designBasis(const sheet::SheetTexts& sheet) {
    const std::string text = sheet.text(sheet::Field::DesignCode);
    if (const auto basis = sheet::designBasisOf(text)) return *basis;
    throw UserError("'" + text + "' is not a valid design code");
}

}  // namespace quendral::engine
