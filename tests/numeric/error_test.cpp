#include "numeric/error.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

namespace {

using quendral::errorBoxText;

struct BoxCase {
    std::string message;
    std::string box;
};

TEST(ErrorBoxText, FullStopRule) {
    const BoxCase cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
        {"I/O error 28)", "I/O error 28)"},
        {"", ""},
        {"ends with a stop.", "ends with a stop."},
        {"ends with a blank ", "ends with a blank "},
        {"ends with a slash/", "ends with a slash/."},   // '/' (0x2F) sorts after '.' (0x2E)
        {"ends with a hyphen-", "ends with a hyphen-"},  // '-' (0x2D) does not
        {"9", "9."},
        {std::string("\xD6\xD0", 2), std::string("\xD6\xD0.", 3)},  // a GBK character
        {std::string("\x80", 1), std::string("\x80.", 2)},
        {std::string("a\0", 2), std::string("a\0", 2)},
    };
    for (const BoxCase& c : cases) {
        EXPECT_EQ(errorBoxText(c.message), c.box) << c.message;
    }
}

// The window and the command line both show this text, so a message with a NUL byte (a parse
// quotes the whole rejected text) is shown whole, also when caught as a std::exception.
TEST(ErrorBoxText, OfACaughtException) {
    using namespace std::string_literals;
    const quendral::UserError nul("'1\0' is not a valid floating point value"s);
    const std::exception& caught = nul;
    EXPECT_EQ(errorBoxText(caught), "'1\0' is not a valid floating point value."s);
    EXPECT_EQ(errorBoxText(quendral::UserError("ends in NUL\0"s)), "ends in NUL\0"s);
    EXPECT_EQ(errorBoxText(quendral::UserError(std::string(quendral::kDivisionByZero))),
              "Floating point division by zero.");
    EXPECT_EQ(errorBoxText(std::runtime_error("Integer overflow")), "Integer overflow.");
    EXPECT_EQ(errorBoxText(std::bad_alloc()), "std::bad_alloc.");
}

TEST(UserError, CarriesItsMessage) {
    const quendral::UserError e("text");
    EXPECT_STREQ(e.what(), "text");
    EXPECT_EQ(quendral::kInvalidOperation, "Invalid floating point operation");
    EXPECT_EQ(quendral::kDivisionByZero, "Floating point division by zero");
    EXPECT_EQ(quendral::kFloatOverflow, "Floating point overflow");
}

}  // namespace
