#include "ui/files/last_folder.h"

#include <QDir>
#include <QFileInfo>

#include "ui/files/user_settings.h"

namespace quendral::ui {

namespace {

const QString kKey = QStringLiteral("LastFolder");

}  // namespace

QString loadLastFolder() { return userSettings().value(kKey).toString(); }

void storeFolderOf(const QString& file) {
    userSettings().setValue(kKey, QFileInfo(file).absolutePath());
}

QString startFolder(const QString& lastFolder, const QString& designPath) {
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir()) return lastFolder;
    if (!designPath.isEmpty()) return QFileInfo(designPath).absolutePath();
    return {};
}

QString inFolder(const QString& folder, const QString& name) {
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

}  // namespace quendral::ui
