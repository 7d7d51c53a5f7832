#pragma once

class QCoreApplication;

namespace quendral::ui {

// Qt's own texts in the program's windows -- the save dialog's "Look in", "File name",
// "Save" and "Cancel", a message box's OK -- in Chinese, whatever the user's locale, like
// every other text of the program. The catalogue comes with the system's Qt translations
// (qtbase_zh_CN from the Debian package qt6-translations-l10n); without it those texts stay
// English. Returns whether the catalogue was found; the translator belongs to application.
bool useChineseQtTexts(QCoreApplication& application);

}  // namespace quendral::ui
