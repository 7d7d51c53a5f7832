#pragma once

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

namespace quendral::ui::test {

// While it lives, the program's user settings (the design files used last) are kept in a
// folder of the test's own, so that no test reads or writes the user's.
class ScratchSettings {
public:
    ScratchSettings() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
    }
    QString folder() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};

}  // namespace quendral::ui::test
