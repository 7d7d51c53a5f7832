#pragma once

#include "sheet/fields.h"
#include "sheet/form_texts.h"

namespace quendral::sheet {

// The design sheet's texts and their colours, read only: what the report, the calculation
// book and the proposed file name need. Every Sheet is one; a report test can hold just texts.
using SheetTexts = FormTexts<Field>;

}  // namespace quendral::sheet
