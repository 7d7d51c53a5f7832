#pragma once

#include "sheet/fields.h"
#include "sheet/sheet.h"

namespace quendral::engine {

// The basis the sheet is designed on, by the text of DesignCode.
//   "GBJ 10-89" -> Gbj10_89   "GB 50010-2010" -> Gb50010_2010
// Throws UserError "'<text>' is not a valid design code" for any other text (the window's
// selector offers only the two; the command line refuses other texts as it reads them).
sheet::DesignBasis designBasis(const sheet::SheetTexts& sheet);

}  // namespace quendral::engine
