#pragma once

#include "engine/common/warnings.h"
#include "sheet/sheet.h"

namespace quendral::engine {

// How Calculate ends on the sheet, the same on both bases, for a design record that holds
// `warnings` (shown in order), `stop` (the warning it stopped on), `completed` and `error`:
// the warnings, then the stop's warning and focus; on completion Calculate is disabled and
// Save and 平台梁 are enabled; the design's error is thrown last.
//   a design that completed with the warning "活荷载小于2.0kN/m^2" -> that warning shown,
//   Calculate off, Save and LandingBeam on
template <typename Design>
void showEnding(sheet::Sheet& sheet, const Design& d) {
    for (const auto warning : d.warnings) sheet.warn(warning);
    if (d.stop) stopWith(sheet, *d.stop);
    if (d.completed) {
        sheet.setEnabled(sheet::Command::Calculate, false);
        sheet.setEnabled(sheet::Command::Save, true);
        sheet.setEnabled(sheet::Command::LandingBeam, true);
    }
    if (d.error) throw *d.error;
}

}  // namespace quendral::engine
