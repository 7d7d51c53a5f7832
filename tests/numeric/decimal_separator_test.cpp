#include "numeric/decimal_separator.h"

#include <gtest/gtest.h>

#include <string>

#include "numeric/format.h"
#include "numeric/parse.h"

namespace {

using quendral::numeric::decimalSeparatorFor;

struct SeparatorCase {
    std::string localePoint;
    char separator;
};

// Whatever the locale says, the sheet gets a one-byte separator that its number texts can be
// written and read back with.
TEST(DecimalSeparator, OneAsciiCharacterOrTheFullStop) {
    const SeparatorCase cases[] = {
        {".", '.'},         // English
        {",", ','},         // German
        {"?", '?'},         // any other ASCII character serves
        {"'", '\''},        // even a quote
        {"\xD9\xAB", '.'},  // U+066B, the Arabic decimal separator
        {"\xC2\xB7", '.'},  // U+00B7, a middle dot
        {"\xB7", '.'},      // one byte of a legacy 8-bit locale, no ASCII character
        {"\x80", '.'},      // likewise
        {"", '.'},          // a locale without a decimal point
        {",,", '.'},        // more than one character
        {", ", '.'},        // likewise
    };
    for (const SeparatorCase& c : cases) {
        SCOPED_TRACE("locale point \"" + c.localePoint + "\"");
        const char separator = decimalSeparatorFor(c.localePoint);
        EXPECT_EQ(separator, c.separator);
        const std::string written = quendral::numeric::fixedTwo(10.786578674L, separator);
        EXPECT_EQ(written, std::string("10") + c.separator + "79");
        EXPECT_EQ(quendral::numeric::strictNumber(written, separator),
                  quendral::numeric::strictNumber("10.79", '.'));
    }
}

}  // namespace
