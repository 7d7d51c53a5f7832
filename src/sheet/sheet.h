#pragma once

#include "sheet/fields.h"
#include "sheet/form.h"
#include "sheet/sheet_texts.h"

namespace quendral::sheet {

// What the engine may do to the design sheet, and nothing more: the fields of any form, and
// the enabled state of the commands. The main window implements it over its controls;
// MemorySheet implements it for the command line and the tests.
class Sheet : public Form<Field> {
public:
    virtual void setEnabled(Command command, bool enabled) = 0;
};

}  // namespace quendral::sheet
