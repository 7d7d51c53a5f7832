#pragma once

class QFileDialog;
class QFileInfo;
class QString;

namespace quendral::ui {

// The type column's text of a file: "文件夹" for a folder, the extension in capitals before
// "文件" for a file, "文件" alone for one without an extension.
//   folder "TB" -> "文件夹"   "TB-1.pdf" -> "PDF 文件"   "TB-1.qdsn" -> "QDSN 文件"   "TB" ->
//   "文件"
QString fileTypeText(const QFileInfo& file);

// The detail columns of Qt's own file dialog in Chinese, whatever the system's language, and
// wide enough for their texts. Left to itself the dialog shows the folder type in English (Qt 6
// moved that text to a context its Chinese catalogue does not have), the file types, sizes and
// dates in the system's language, and cuts the date at the width of an English one. Here the
// headers read 名称, 大小, 类型, 修改日期; the type is fileTypeText, the size and the date are
// written as in China (“12 字节”, “2026/1/21 21:33”), and the size, type and date columns take
// the width of their longest text. A dialog of the desktop keeps its own columns.
void showFileColumnsInChinese(QFileDialog& dialog);

}  // namespace quendral::ui
