#pragma once

#include "sheet/beam_fields.h"
#include "sheet/form_texts.h"

namespace quendral::sheet {

// The landing-beam window's texts, read only: what a design file and the calculation book
// keep of the window. Every BeamForm is one. The load shape's text is the index of the chosen
// radio item: "0", "1" or "2".
using BeamTexts = FormTexts<BeamField>;

}  // namespace quendral::sheet
