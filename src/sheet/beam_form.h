#pragma once

#include "sheet/beam_fields.h"
#include "sheet/beam_texts.h"
#include "sheet/form.h"

namespace quendral::sheet {

// What the landing-beam design may do to the landing-beam window, and nothing more. The
// window implements it over its controls; MemoryBeamForm implements it for the command line
// and the tests. Its lists are ComboBox5 (longitudinal bars) and ComboBox6 (stirrups); the
// required area turns red when its compression depth passes the limit.
using BeamForm = Form<BeamField>;

}  // namespace quendral::sheet
