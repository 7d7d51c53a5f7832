#include "ui/files/recent_designs.h"

#include <QFileInfo>

#include "ui/files/user_settings.h"

namespace quendral::ui {

namespace {

const QString kKey = QStringLiteral("RecentDesigns");

}  // namespace

QStringList withRecentDesign(QStringList recent, const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    recent = withoutRecentDesign(std::move(recent), absolute);
    recent.prepend(absolute);
    while (recent.size() > kRecentDesignCount) recent.removeLast();
    return recent;
}

QStringList withoutRecentDesign(QStringList recent, const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    recent.removeIf(
        [&](const QString& entry) { return QFileInfo(entry).absoluteFilePath() == absolute; });
    return recent;
}

QStringList loadRecentDesigns() {
    QStringList recent = userSettings().value(kKey).toStringList();
    recent.removeAll(QString());
    while (recent.size() > kRecentDesignCount) recent.removeLast();
    return recent;
}

void storeRecentDesigns(const QStringList& recent) { userSettings().setValue(kKey, recent); }

}  // namespace quendral::ui
