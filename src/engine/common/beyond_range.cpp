#include "engine/common/beyond_range.h"

namespace quendral::engine {

bool leftTheRange(const UserError& error) {
    return error.message() == kFloatOverflow || error.message() == kInvalidOperation;
}

std::string beyondRangeMessage(std::string_view name, std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    const std::size_t first = text.find_first_not_of(kBlanks);
    text = first == std::string_view::npos
               ? std::string_view()
               : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    constexpr std::size_t kLongest = 24;
    std::string shown(text);
    if (shown.size() > kLongest) {
        std::size_t cut = kLongest;
        // Never inside a character.
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
        shown = shown.substr(0, cut) + "…";
    }
    return std::string(name) + " " + shown + " 超出可计算范围";
}

}  // namespace quendral::engine
