#pragma once

#include <optional>

#include "engine/design_values.h"
#include "sheet/sheet_texts.h"

namespace quendral::engine {

// The full-precision quantities behind the results a GB 50010-2010 sheet shows: Calculate run
// again on a copy of its inputs, then its chosen bars picked as they stand. nullopt on the
// original basis, and when the results shown are not what the inputs give (an input edited
// since, no Calculate yet, a Calculate that stopped or failed): a calculation book must not
// put one design's numbers beside another's results.
//   the default sheet on GB 50010-2010 after Calculate -> values with As1_provided 490.87…
//   the same after the span was edited (results cleared) -> nullopt
std::optional<DesignValues> valuesBehind(const sheet::SheetTexts& sheet, char decimalSeparator);

}  // namespace quendral::engine
