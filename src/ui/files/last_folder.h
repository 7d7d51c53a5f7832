#pragma once

#include <QString>

namespace quendral::ui {

// The folder the file dialogs start in: the folder of the file used last, as the user's
// settings keep it (QSettings of organisation and application "quendral", key "LastFolder").
// A design file opened or saved, a report or book written, each makes its folder the last.
QString loadLastFolder();
void storeFolderOf(const QString& file);

// Where a file dialog starts: the last folder while it is still there; else the folder of the
// open design's file (designPath, "" for none); else "", the dialog's own choice.
//   ("/d/jobs", "/e/TB-1.qdsn") -> "/d/jobs"   (a gone "/d/jobs", "/e/TB-1.qdsn") -> "/e"
//   ("", "") -> ""
QString startFolder(const QString& lastFolder, const QString& designPath);

// The name in folder, for a dialog to propose; the name alone without a folder.
//   ("/d/jobs", "TB-1.txt") -> "/d/jobs/TB-1.txt"   ("", "TB-1.txt") -> "TB-1.txt"
QString inFolder(const QString& folder, const QString& name);

}  // namespace quendral::ui
