#pragma once

#include "sheet/beam_form.h"
#include "sheet/memory_form.h"

namespace quendral::sheet {

// The landing-beam window in memory: its start texts, and a record of everything the design
// did to it. Its focus starts on Edit1.
using MemoryBeamForm = MemoryForm<BeamField>;

}  // namespace quendral::sheet
