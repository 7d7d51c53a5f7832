#pragma once

#include <string>

#include "sheet/beam_fields.h"

namespace quendral::sheet {

// The landing-beam window's texts, read only: what a design file keeps of the window. Every
// BeamForm is one.
class BeamTexts {
public:
    virtual ~BeamTexts() = default;

    // The text the field shows as it stands, "" for an empty field; the load shape's text is
    // the index of the chosen radio item: "0", "1" or "2".
    virtual std::string text(BeamField field) const = 0;
};

}  // namespace quendral::sheet
