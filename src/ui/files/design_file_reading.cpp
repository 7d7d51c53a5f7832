#include "ui/files/design_file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <string>

#include "numeric/error.h"

namespace quendral::ui {

namespace {

[[noreturn]] void refuse(const QString& path, int errorNumber) {
    QString reason;
    switch (errorNumber) {
        case ENOENT:
        case ENOTDIR:
            reason = QStringLiteral("文件不存在");
            break;
        case EACCES:
        case EPERM:
            reason = QStringLiteral("没有读取权限");
            break;
        case EISDIR:
            reason = QStringLiteral("不是普通文件");
            break;
        default:
            reason = QStringLiteral("读取错误(错误号%1)").arg(errorNumber);
            break;
    }
    throw UserError(QStringLiteral("无法读取设计文件“%1”:%2")
                        .arg(QDir::toNativeSeparators(path), reason)
                        .toStdString());
}

class OpenFile {
public:
    explicit OpenFile(const QString& path) {
        // Not waiting for a writer, should the path name a pipe.
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd_ < 0) refuse(path, errno);
    }
    ~OpenFile() { ::close(fd_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_ = -1;
};

}  // namespace

sheet::DesignFile readDesignFileAt(const QString& path) {
    if (path.isEmpty()) refuse(path, ENOENT);
    const OpenFile file(path);
    struct stat status {};
    if (::fstat(file.fd(), &status) != 0) refuse(path, errno);
    if (!S_ISREG(status.st_mode)) refuse(path, EISDIR);
    sheet::checkDesignFileSize(static_cast<std::uintmax_t>(status.st_size));

    // A file that grows while it is read is read no further than one byte past the bound,
    // which readDesignFile then refuses.
    std::string bytes;
    char buffer[65536];
    while (bytes.size() <= sheet::kMaxDesignFileBytes) {
        const ssize_t got = ::read(file.fd(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            refuse(path, errno);
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return sheet::readDesignFile(bytes);
}

}  // namespace quendral::ui
