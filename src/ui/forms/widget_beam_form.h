#pragma once

#include "sheet/beam_form.h"
#include "ui/forms/widget_form.h"

namespace quendral::ui {

// The landing-beam window's fields over its controls, as the landing-beam design sees them.
// The load shape is the frame of its radio group: its text is the id of the checked item,
// "0" .. "2".
using WidgetBeamForm = WidgetForm<sheet::BeamField>;

}  // namespace quendral::ui
