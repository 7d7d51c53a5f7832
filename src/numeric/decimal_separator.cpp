/*
 * Picks the decimal separator from the locale's decimal-point text, falling back to '.'.
 */
#include "numeric/decimal_separator.h"

namespace quendral::numeric {

char decimalSeparatorFor(std::string_view localePoint) {
    if (localePoint.size() != 1 || static_cast<unsigned char>(localePoint[0]) > 0x7F) return '.';
    return localePoint[0];
}

}  // namespace quendral::numeric
