#include "files/replace_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include "files/file_error.h"
#include "numeric/error.h"

namespace quendral::files {

namespace {

// A failure on the way, with the system's error number; replaceFile tells it to the user.
struct WriteFailure {
    int errorNumber;
};

[[noreturn]] void fail(int errorNumber) { throw WriteFailure{errorNumber}; }

// The reason, as an error number, why the file at path must not be written; 0 when there is
// none known before trying. Checked first because replacing a file goes through a rename,
// which the system allows for a read-only file in a writable folder, and because a missing
// folder should be named as such rather than as whatever the temporary file's creation says.
int refusalBeforeWriting(const QString& path) {
    if (path.isEmpty()) return ENOENT;
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists()) return ENOENT;
    if (!folder.isDir()) return ENOTDIR;
    if (!target.exists()) return 0;
    if (target.isDir()) return EISDIR;
    // A file nobody may write is one the user marked read-only: it stays, even for a user
    // whom the system would let write anything.
    const auto anyoneWrites =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!target.isWritable() || !(target.permissions() & anyoneWrites)) return EACCES;
    return 0;
}

// A symbolic link stays a link: the file it leads to is the one written. This finds where a
// link leads that leads nowhere yet; a loop of links is left to the system to refuse.
QString linkedFile(const QString& path) {
    QFileInfo file(path);
    for (int depth = 0; depth < 40 && file.isSymLink(); ++depth) {
        file.setFile(file.symLinkTarget());
    }
    return file.isSymLink() ? path : file.filePath();
}

// Writes all of bytes, resuming after interruptions and partial writes; 0 or the error number.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// While it lives, a write into a pipe whose reader has gone fails with EPIPE instead of ending
// the program (the window would go with it); the signal such a write raises is taken back.
class PipeSignalHeld {
public:
    PipeSignalHeld() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_, &saved_);
        sigset_t pending;
        sigpending(&pending);
        pendingBefore_ = sigismember(&pending, SIGPIPE) == 1;
    }
    ~PipeSignalHeld() {
        sigset_t pending;
        sigpending(&pending);
        if (!pendingBefore_ && sigismember(&pending, SIGPIPE) == 1) {
            const timespec noWait{};
            (void)sigtimedwait(&pipe_, nullptr, &noWait);
        }
        pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
    }
    PipeSignalHeld(const PipeSignalHeld&) = delete;
    PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

private:
    sigset_t pipe_;
    sigset_t saved_;
    bool pendingBefore_ = false;
};

// A pipe or a device (a terminal, /dev/null) is no file to replace: the bytes are written
// into it, as a program's output would be. Opening a pipe waits for its reader.
void writeStream(const QByteArray& name, std::string_view bytes) {
    const int fd = ::open(name.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) fail(errno);
    int error = 0;
    {
        const PipeSignalHeld held;  // a reader that leaves early is an error, not the end
        error = writeAll(fd, bytes);
    }
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error != 0) fail(error);
}

// A new file in the target's folder that becomes the target once complete; closed when it
// goes and, unless it replaced the target, removed. Its name, while it has one, is short
// (".quendral-" and 8 letters), so that a target whose name is as long as the file system
// allows can still be replaced.
class TemporaryFile {
public:
    explicit TemporaryFile(QByteArray folder) : folder_(std::move(folder)) {}
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!name_.isEmpty() && !kept_) ::unlink(name_.constData());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }

    // Opens it without a name; false where the file system has no unnamed files (an older
    // kernel refuses with EISDIR, some file systems with EOPNOTSUPP or EINVAL).
    // mode: the permissions asked for at creation (the user's umask applies).
    bool openUnnamed(mode_t mode) {
        const QByteArray folder = folder_.isEmpty() ? QByteArray(".") : folder_;
        fd_ = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (fd_ >= 0) return true;
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) return false;
        fail(errno);
    }

    // Opens it under a short name of its own.
    void openNamed(mode_t mode) {
        const int error = takeName([&](const QByteArray& name) {
            fd_ = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            return fd_ >= 0;
        });
        if (error != 0) fail(error);
    }

    // Gives the complete unnamed file a short name; false, the file still unnamed, where the
    // system offers no way: no /proc to name it through, and no right to name a descriptor
    // directly (that needs CAP_DAC_READ_SEARCH), or a hard link refused.
    bool giveName() {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
        const int error = takeName([&](const QByteArray& name) {
            return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(),
                            AT_SYMLINK_FOLLOW) == 0 ||
                   (errno == ENOENT &&
                    ::linkat(fd_, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH) == 0);
        });
        if (error == 0) return true;
        if (error == ENOENT || error == EPERM) return false;
        fail(error);
    }

    // Closes the named file, then renames it to target and puts the folder's new entry on
    // disk, so that a power cut after the save keeps the new file under its name. A folder that
    // cannot be opened or synced (some network file systems) leaves the rename to the system.
    void replace(const QByteArray& target) {
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0 && errno != EINTR) fail(errno);
        if (::rename(name_.constData(), target.constData()) != 0) fail(errno);
        kept_ = true;
        const int folder = ::open(folder_.isEmpty() ? "." : folder_.constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
    }

private:
    // Tries create with new short names until one is free: 0, the name taken, or the error
    // number.
    template <class Create>
    int takeName(Create create) {
        std::random_device random;
        constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        for (int attempt = 0;; ++attempt) {
            QByteArray name = folder_ + ".quendral-";
            for (int i = 0; i < 8; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
            if (create(name)) {
                name_ = std::move(name);
                return 0;
            }
            if (errno != EEXIST || attempt == 100) return errno;
        }
    }

    QByteArray folder_;  // with its trailing slash; empty for the current folder
    QByteArray name_;    // empty while unnamed
    int fd_ = -1;
    bool kept_ = false;
};

// The folder part of a file name with its slash: "/home/u/TB-1.txt" -> "/home/u/";
// "TB-1.txt" -> "".
QByteArray folderOf(const QByteArray& target) {
    const qsizetype slash = target.lastIndexOf('/');
    return slash < 0 ? QByteArray() : target.left(slash + 1);
}

// Gives the temporary what the replaced file had, then the bytes, then puts it on disk.
// existing: the target's status, or null for a new file.
void fill(int fd, std::string_view bytes, const struct stat* existing) {
    if (existing) {
        // Its owner and group too, where the system lets us (the superuser replacing another
        // user's report; a member of the file's group): the owner first, since a change of
        // owner may clear the set-id bits. Where neither is allowed the report still goes in.
        if (::fchown(fd, existing->st_uid, existing->st_gid) != 0) {
            (void)::fchown(fd, static_cast<uid_t>(-1), existing->st_gid);
        }
        (void)::fchmod(fd, existing->st_mode & 07777);
    }
    if (const int error = writeAll(fd, bytes)) fail(error);
    if (::fsync(fd) != 0) fail(errno);
}

// Through an unnamed temporary; false, leaving nothing in the folder, where the file system
// has no unnamed files or the system gives no way to name one.
bool replaceThroughUnnamed(const QByteArray& target, std::string_view bytes,
                           const struct stat* existing, mode_t mode) {
    TemporaryFile file(folderOf(target));
    if (!file.openUnnamed(mode)) return false;
    fill(file.fd(), bytes, existing);
    if (!file.giveName()) return false;
    file.replace(target);
    return true;
}

// The bytes go to a temporary file beside the target, which replaces the target only once it
// is complete and on disk. existing: the target's status, or null for a new file.
void replaceRegularFile(const QByteArray& target, std::string_view bytes,
                        const struct stat* existing, Temporary temporary) {
    // A replaced file keeps its permissions; until they are set, nobody else may read it.
    const mode_t mode = existing ? 0600 : 0666;
    if (temporary == Temporary::UnnamedWhereAllowed &&
        replaceThroughUnnamed(target, bytes, existing, mode)) {
        return;
    }
    TemporaryFile file(folderOf(target));
    file.openNamed(mode);
    fill(file.fd(), bytes, existing);
    file.replace(target);
}

// The replacement itself; throws WriteFailure.
void replaceWithoutTelling(const QString& path, std::string_view bytes, Temporary temporary) {
    if (const int refusal = refusalBeforeWriting(path)) fail(refusal);

    // The system follows links to find what is there, /dev/stdout's included.
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        if (errno != ENOENT) fail(errno);
        replaceRegularFile(QFile::encodeName(linkedFile(path)), bytes, nullptr, temporary);
    } else if (S_ISREG(status.st_mode)) {
        const std::unique_ptr<char, decltype(&std::free)> real(
            ::realpath(name.constData(), nullptr), &std::free);
        if (!real) fail(errno);
        replaceRegularFile(QByteArray(real.get()), bytes, &status, temporary);
    } else if (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode)) {
        writeStream(name, bytes);
    } else {
        fail(EACCES);  // a folder, a socket, a block device: nothing a save may replace
    }
}

}  // namespace

void replaceFile(const QString& path, std::string_view bytes, Temporary temporary) {
    replaceFile(path, bytes, FailureText::Original, temporary);
}

void replaceFile(const QString& path, std::string_view bytes, FailureText text,
                 Temporary temporary) {
    try {
        replaceWithoutTelling(path, bytes, temporary);
    } catch (const WriteFailure& failure) {
        throw UserError(text == FailureText::Original
                            ? fileErrorText(failure.errorNumber)
                            : writeFailureText(path.toStdString(), failure.errorNumber));
    }
}

}  // namespace quendral::files
