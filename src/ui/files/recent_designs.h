#pragma once

#include <QString>
#include <QStringList>

namespace quendral::ui {

// How many design files the 文件 menu offers as opened or saved last.
inline constexpr int kRecentDesignCount = 5;

// The list with path first, as an absolute path: an earlier entry of the same file goes, and
// the list keeps the newest kRecentDesignCount.
//   ({"/d/1.qdsn", "/d/2.qdsn"}, "/d/2.qdsn") -> {"/d/2.qdsn", "/d/1.qdsn"}
//   five entries, "/d/6.qdsn" -> {"/d/6.qdsn", the first four}
QStringList withRecentDesign(QStringList recent, const QString& path);

// The list without path.   ({"/d/1.qdsn", "/d/2.qdsn"}, "/d/1.qdsn") -> {"/d/2.qdsn"}
QStringList withoutRecentDesign(QStringList recent, const QString& path);

// The list as the user's settings keep it (QSettings of organisation and application
// "quendral", key "RecentDesigns"), newest first: at most kRecentDesignCount entries, no empty
// one.
QStringList loadRecentDesigns();
void storeRecentDesigns(const QStringList& recent);

}  // namespace quendral::ui
