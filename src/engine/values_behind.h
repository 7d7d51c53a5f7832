#pragma once

#include <optional>

#include "engine/design_values.h"
#include "engine/landing_beam/design.h"
#include "sheet/beam_texts.h"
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

// The full-precision quantities behind the landing-beam results the window shows: its design
// run again on a copy of its inputs with the sheet's concrete and steel grades. nullopt on the
// original basis, and unless the window shows results (the moment at least) and they are
// exactly what the inputs and grades give (no 计算 yet, an input edited since, a grade of the
// main sheet changed since, a design that stops before the moment or fails). A design that
// went on after a warning, or stopped after the moment, counts: its values are those it
// reached. The chosen bars and stirrups are the user's and are not compared.
//   the worked beam (250 × 400, l0 3600, uniform q 35) after 计算 on a C30/HRB400 sheet
//     -> values with M 92.188…, As 787.036…
//   the same after the sheet's concrete became C35 -> nullopt
std::optional<gb2010::LandingBeamValues> beamValuesBehind(const sheet::SheetTexts& sheet,
                                                          const sheet::BeamTexts& beam,
                                                          char decimalSeparator);

}  // namespace quendral::engine
