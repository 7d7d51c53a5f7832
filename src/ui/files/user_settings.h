#pragma once

#include <QSettings>

namespace quendral::ui {

// The user's settings of the program: ~/.config/quendral/quendral.conf on Linux.
inline QSettings userSettings() {
    return QSettings(QStringLiteral("quendral"), QStringLiteral("quendral"));
}

}  // namespace quendral::ui
