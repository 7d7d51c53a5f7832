#pragma once

#include <QString>

#include "sheet/design_file.h"

namespace quendral::ui {

// Reads the design file at path and gives what it holds (sheet::readDesignFile). Only a
// regular file is read, and its size is checked before its bytes are, so that neither a huge
// file nor a pipe or device that never ends holds the window up. Throws UserError:
//   a missing file or folder   -> "无法读取设计文件“/d/TB-1.qdsn”:文件不存在"
//   no permission to read      -> "无法读取设计文件“/d/TB-1.qdsn”:没有读取权限"
//   a folder, a pipe, a device -> "无法读取设计文件“/d”:不是普通文件"
//   any other failure, errno N -> "无法读取设计文件“/d/TB-1.qdsn”:读取错误(错误号N)"
// and the messages of a file that is too large, of a newer format or no text, as
// readDesignFile gives them.
sheet::DesignFile readDesignFileAt(const QString& path);

}  // namespace quendral::ui
