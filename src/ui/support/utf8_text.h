#pragma once

#include <QString>
#include <string_view>

namespace quendral::ui {

// A UTF-8 text of the sheet or the engine as Qt holds it: toQString("梯板") -> u"梯板".
inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace quendral::ui
