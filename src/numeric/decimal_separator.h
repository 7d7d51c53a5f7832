#pragma once

#include <string_view>

namespace quendral::numeric {

// The decimal separator the sheet's numbers are written and read with, from the locale's
// decimal point as text (UTF-8, or the locale's own bytes): that character when it is one
// ASCII character, otherwise the full stop, since a number text holds one byte for it. The
// window and the command line each ask their locale for the text and both decide here.
//   ","  -> ','    "."  -> '.'    "?" -> '?'
//   "\xD9\xAB" (U+066B, the Arabic decimal separator) -> '.'
//   "\xB7" (one byte, no ASCII character)             -> '.'
//   ""   -> '.'    ",," -> '.'
char decimalSeparatorFor(std::string_view localePoint);

}  // namespace quendral::numeric
