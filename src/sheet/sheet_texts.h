#pragma once

#include <string>

#include "sheet/fields.h"

namespace quendral::sheet {

// The design sheet's texts, read only: what the report and the proposed file name need.
// Every Sheet is one; a report test can hold just texts.
class SheetTexts {
public:
    virtual ~SheetTexts() = default;

    // The text the field shows as it stands, "" for an empty field.
    virtual std::string text(Field field) const = 0;
};

}  // namespace quendral::sheet
