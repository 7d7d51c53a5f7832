#pragma once

#include <string>

#include "sheet/fields.h"

namespace quendral::sheet {

// The design sheet's texts and their colours, read only: what the report, the calculation
// book and the proposed file name need. Every Sheet is one; a report test can hold just texts.
class SheetTexts {
public:
    virtual ~SheetTexts() = default;

    // The text the field shows as it stands, "" for an empty field.
    virtual std::string text(Field field) const = 0;
    // Whether the field's text shows in red: the mark Calculate puts on a section past its
    // compression limit and on a failed crack-width or deflection check.
    virtual bool isRed(Field field) const = 0;
};

}  // namespace quendral::sheet
