#pragma once

class QLocale;

namespace quendral::ui {

// The decimal separator the numbers of the sheet are written and read with, by the rule of
// numeric::decimalSeparatorFor applied to the locale's decimal point.
//   German -> ',';  English -> '.';  a locale whose point is U+066B -> '.'
char decimalSeparatorOf(const QLocale& locale);

}  // namespace quendral::ui
