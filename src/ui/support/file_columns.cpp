#include "ui/support/file_columns.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

namespace quendral::ui {

namespace {

// The columns of QFileSystemModel.
enum Column { Name, Size, Type, Modified };

// The dialog's file-system model, seen through texts of the program's own.
class ChineseColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
            switch (section) {
                case Name:
                    return QStringLiteral("名称");
                case Size:
                    return QStringLiteral("大小");
                case Type:
                    return QStringLiteral("类型");
                case Modified:
                    return QStringLiteral("修改日期");
                default:
                    break;
            }
        }
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() == Name) {
            return QIdentityProxyModel::data(index, role);
        }
        const QModelIndex file = mapToSource(index);
        switch (index.column()) {
            case Size:
                return files->isDir(file) ? QString() : china_.formattedDataSize(files->size(file));
            case Type:
                return fileTypeText(files->fileInfo(file));
            case Modified:
                return china_.toString(files->lastModified(file), QLocale::ShortFormat);
            default:
                return QIdentityProxyModel::data(index, role);
        }
    }

private:
    const QLocale china_{QLocale::Chinese, QLocale::China};
};

}  // namespace

QString fileTypeText(const QFileInfo& file) {
    if (file.isDir()) return QStringLiteral("文件夹");
    const QString extension = file.suffix();
    if (extension.isEmpty()) return QStringLiteral("文件");
    return extension.toUpper() + QStringLiteral(" 文件");
}

void showFileColumnsInChinese(QFileDialog& dialog) {
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!details) return;  // a dialog of the desktop
    dialog.setProxyModel(new ChineseColumns(&dialog));
    for (const Column column : {Size, Type, Modified}) {
        details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

}  // namespace quendral::ui
