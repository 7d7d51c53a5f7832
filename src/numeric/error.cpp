/*
 * Builds the error box text from a message or a caught exception, then applies the full-stop rule.
 */
#include "numeric/error.h"

namespace quendral {

std::string errorBoxText(std::string_view message) {
    std::string text(message);
    if (!text.empty() &&
        static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
        text.push_back('.');
    }
    return text;
}

std::string errorBoxText(const std::exception& error) {
    // A UserError is read through message(), because what() would cut the text at a NUL byte.
    if (const auto* userError = dynamic_cast<const UserError*>(&error)) {
        return errorBoxText(userError->message());
    }
    return errorBoxText(error.what());
}

}  // namespace quendral
