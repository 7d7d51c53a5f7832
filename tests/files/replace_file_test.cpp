#include "files/replace_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "files/file_error.h"
#include "numeric/error.h"

// Folder listings in failure messages as text.
static void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace quendral::files {
namespace {

const std::string kOldReport = "an older report, longer than the new one\r\n";

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReplaceFile : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder_.filePath(name); }

    void put(const QString& name, const std::string& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    std::string bytes(const QString& name) const { return readBytes(path(name).toStdString()); }
    QStringList entries() const {
        QStringList names =
            QDir(folder_.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        names.sort();
        return names;
    }
    mode_t type(const QString& name) const {
        struct stat status {};
        if (::lstat(path(name).toLocal8Bit().constData(), &status) != 0) return 0;
        return status.st_mode & S_IFMT;
    }
    // A listening Unix socket named name in the folder; closed with the test.
    void socketAt(const QString& name) {
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray file = path(name).toLocal8Bit();
        ASSERT_LT(static_cast<std::size_t>(file.size()), sizeof address.sun_path);
        std::memcpy(address.sun_path, file.constData(), static_cast<std::size_t>(file.size()));
        ASSERT_EQ(::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    void TearDown() override {
        if (socket_ >= 0) ::close(socket_);
    }

    // The message of the UserError that writing the report to path throws; empty if none.
    static std::string failure(const QString& target, std::string_view report = "new",
                               Temporary temporary = Temporary::UnnamedWhereAllowed) {
        try {
            replaceFile(target, report, temporary);
        } catch (const UserError& error) {
            return error.what();
        }
        return {};
    }
    // The same, told in Chinese.
    static std::string chineseFailure(const QString& target, std::string_view report = "new") {
        try {
            replaceFile(target, report, FailureText::Chinese);
        } catch (const UserError& error) {
            return error.what();
        }
        return {};
    }
    // The Chinese message of a failure to write target for that cause.
    static std::string cannotWrite(const QString& target, const std::string& cause) {
        return "无法写入文件“" + target.toStdString() + "”：" + cause;
    }

    QTemporaryDir folder_;
    int socket_ = -1;
};

TEST_F(ReplaceFile, CreatesOrReplacesTheWholeFile) {
    EXPECT_EQ(failure(path("new.txt")), "");
    EXPECT_EQ(bytes("new.txt"), "new");

    put("TB-1.txt", kOldReport);
    ::chmod(path("TB-1.txt").toLocal8Bit().constData(), 0600);
    EXPECT_EQ(failure(path("TB-1.txt")), "");
    EXPECT_EQ(bytes("TB-1.txt"), "new");  // nothing of the longer old file is left
    struct stat status {};
    ::stat(path("TB-1.txt").toLocal8Bit().constData(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0600u);  // a private report stays private
    EXPECT_EQ(entries(), QStringList({"TB-1.txt", "new.txt"}));
}

// Targets that must be refused before anything is written; these hold for every user,
// the superuser included. Each is told in the original program's words and, naming the file
// and the cause, in Chinese.
TEST_F(ReplaceFile, RefusedTargetsKeepTheirContent) {
    struct Case {
        const char* what;
        std::function<QString()> target;
        std::string message;
        std::string cause;  // "" for the Chinese message without a file
    };
    const Case cases[] = {
        {"read-only file",
         [&] {
             put("readonly.txt", kOldReport);
             QFile::setPermissions(path("readonly.txt"),
                                   QFileDevice::ReadOwner | QFileDevice::ReadGroup);
             return path("readonly.txt");
         },
         "File access denied", "没有写入权限"},
        {"a folder of that name",
         [&] {
             QDir(folder_.path()).mkdir("folder.txt");
             return path("folder.txt");
         },
         "File access denied", "该名称是一个文件夹"},
        {"a socket",
         [&] {
             socketAt("socket.txt");
             return path("socket.txt");
         },
         "File access denied", "没有写入权限"},
        {"missing folder", [&] { return path("missing/TB-1.txt"); }, "Invalid filename",
         "所在文件夹不存在"},
        {"a name longer than the file system allows", [&] { return path(QString(256, 'n')); },
         "Invalid filename", "文件名太长"},
        {"a file as folder",
         [&] {
             put("plain", kOldReport);
             return path("plain/TB-1.txt");
         },
         "Invalid filename", "路径中有一项不是文件夹"},
        {"no name", [] { return QString(); }, "Invalid filename", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString target = c.target();
        const QStringList before = entries();

        EXPECT_EQ(failure(target), c.message);
        EXPECT_EQ(chineseFailure(target),
                  c.cause.empty() ? "无法写入文件：没有给出文件名" : cannotWrite(target, c.cause));

        EXPECT_EQ(entries(), before);  // no temporary file left, nothing created
    }
    EXPECT_EQ(bytes("readonly.txt"), kOldReport);
    EXPECT_TRUE(QFileInfo(path("folder.txt")).isDir());
    EXPECT_EQ(type("socket.txt"), S_IFSOCK);
}

// The temporary copy has a short name of its own, so a report of the longest name the file
// system takes can be replaced.
TEST_F(ReplaceFile, LongestNamesCanBeReplaced) {
    for (const int length : {249, 250, 255}) {
        SCOPED_TRACE(length);
        const QString name(length, 'r');
        put(name, kOldReport);
        EXPECT_EQ(failure(path(name)), "");
        EXPECT_EQ(bytes(name), "new");
        EXPECT_EQ(entries(), QStringList({name}));
        QFile::remove(path(name));
    }
}

// A link stays a link; the file it leads to gets the report, and is created when missing.
TEST_F(ReplaceFile, SymbolicLinksLeadToTheFile) {
    put("TB-1.txt", kOldReport);
    QFile::link(path("TB-1.txt"), path("link.txt"));
    QFile::link(path("new.txt"), path("dangling.txt"));

    EXPECT_EQ(failure(path("link.txt")), "");
    EXPECT_EQ(failure(path("dangling.txt")), "");

    EXPECT_EQ(type("link.txt"), S_IFLNK);
    EXPECT_EQ(type("dangling.txt"), S_IFLNK);
    EXPECT_EQ(bytes("TB-1.txt"), "new");
    EXPECT_EQ(bytes("new.txt"), "new");
    EXPECT_EQ(entries(), QStringList({"TB-1.txt", "dangling.txt", "link.txt", "new.txt"}));
}

// A pipe is written into, never replaced by a file; a reader that leaves early is an error,
// and the program goes on.
TEST_F(ReplaceFile, PipesAreWrittenIntoAsStreams) {
    const QByteArray fifo = path("pipe.txt").toLocal8Bit();
    ASSERT_EQ(::mkfifo(fifo.constData(), 0644), 0);

    std::string received;
    std::thread reader([&] { received = readBytes(fifo.toStdString()); });
    EXPECT_EQ(failure(path("pipe.txt"), "the report\r\n"), "");
    reader.join();
    EXPECT_EQ(received, "the report\r\n");
    EXPECT_EQ(type("pipe.txt"), S_IFIFO);

    // More than the pipe holds, to a reader that closes at once.
    std::thread leaver([&] { ::close(::open(fifo.constData(), O_RDONLY)); });
    EXPECT_EQ(failure(path("pipe.txt"), std::string(1 << 20, 'x')), "I/O error 32");
    leaver.join();
    EXPECT_EQ(type("pipe.txt"), S_IFIFO);
    EXPECT_EQ(entries(), QStringList({"pipe.txt"}));
}

// Character devices too: the report goes into /dev/null's kind and fails on /dev/full's. The
// tests make their own device nodes, which needs the superuser, so that a fault here cannot
// cost the system its own /dev/null.
TEST_F(ReplaceFile, CharacterDevicesAreWrittenIntoAsStreams) {
    const auto node = [&](const char* name, unsigned minor) {
        return ::mknod(path(name).toLocal8Bit().constData(), S_IFCHR | 0666, makedev(1, minor)) ==
               0;
    };
    if (!node("null.txt", 3) || !node("full.txt", 7)) {
        GTEST_SKIP() << "this user may not make device nodes";
    }

    EXPECT_EQ(failure(path("null.txt")), "");
    EXPECT_EQ(failure(path("full.txt")), "I/O error " + std::to_string(ENOSPC));
    EXPECT_EQ(chineseFailure(path("full.txt")), cannotWrite(path("full.txt"), "磁盘已满"));

    EXPECT_EQ(type("null.txt"), S_IFCHR);
    EXPECT_EQ(type("full.txt"), S_IFCHR);
    EXPECT_EQ(entries(), QStringList({"full.txt", "null.txt"}));
}

// The superuser replacing another user's report leaves it that user's, with its permissions.
TEST_F(ReplaceFile, ReplacedFileKeepsItsOwnerGroupAndPermissions) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file away";
    put("TB-1.txt", kOldReport);
    const QByteArray file = path("TB-1.txt").toLocal8Bit();
    ASSERT_EQ(::chown(file.constData(), 4321, 5432), 0);
    ASSERT_EQ(::chmod(file.constData(), 0640), 0);

    EXPECT_EQ(failure(path("TB-1.txt")), "");

    struct stat status {};
    ASSERT_EQ(::stat(file.constData(), &status), 0);
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 5432u);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(bytes("TB-1.txt"), "new");
}

TEST_F(ReplaceFile, FolderWithoutWritePermission) {
    put("TB-1.txt", kOldReport);
    QFile::setPermissions(folder_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool bites = ::access(folder_.path().toLocal8Bit().constData(), W_OK) != 0;
    if (!bites) {
        QFile::setPermissions(folder_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
        GTEST_SKIP() << "this user may write any folder (superuser)";
    }

    EXPECT_EQ(failure(path("TB-1.txt")), "File access denied");
    EXPECT_EQ(chineseFailure(path("TB-1.txt")), cannotWrite(path("TB-1.txt"), "没有写入权限"));
    EXPECT_EQ(chineseFailure(path("new.txt")), cannotWrite(path("new.txt"), "没有写入权限"));

    QFile::setPermissions(folder_.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(bytes("TB-1.txt"), kOldReport);
    EXPECT_EQ(entries(), QStringList({"TB-1.txt"}));
}

// Sets a resource limit for the life of the guard.
class LimitGuard {
public:
    LimitGuard(int resource, rlim_t soft) : resource_(resource) {
        getrlimit(resource_, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = soft;
        setrlimit(resource_, &lowered);
    }
    ~LimitGuard() { setrlimit(resource_, &saved_); }
    LimitGuard(const LimitGuard&) = delete;
    LimitGuard& operator=(const LimitGuard&) = delete;

private:
    int resource_;
    rlimit saved_{};
};

TEST_F(ReplaceFile, TooManyOpenFiles) {
    put("TB-1.txt", kOldReport);
    std::vector<int> held;
    std::string message;
    std::string chinese;
    {
        const LimitGuard fewFiles(RLIMIT_NOFILE, 64);
        for (int fd; (fd = ::dup(0)) >= 0;) held.push_back(fd);
        message = failure(path("TB-1.txt"));
        chinese = chineseFailure(path("TB-1.txt"));
    }
    for (int fd : held) ::close(fd);

    EXPECT_EQ(message, "Too many open files");
    EXPECT_EQ(chinese, cannotWrite(path("TB-1.txt"), "打开的文件太多"));
    EXPECT_EQ(bytes("TB-1.txt"), kOldReport);
    EXPECT_EQ(entries(), QStringList({"TB-1.txt"}));
}

// The write itself fails part way (the file size limit stands in for a full disk): the old
// report stays whole and the error number reaches the user.
TEST_F(ReplaceFile, FailedWriteKeepsTheOldFile) {
    put("TB-1.txt", kOldReport);
    const std::string report(4096, 'r');  // more than the 100 bytes the limit lets through
    std::string message;
    std::string chinese;
    {
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        const LimitGuard smallFiles(RLIMIT_FSIZE, 100);
        message = failure(path("TB-1.txt"), report);
        chinese = chineseFailure(path("TB-1.txt"), report);
        std::signal(SIGXFSZ, previous);
    }

    EXPECT_EQ(message, "I/O error " + std::to_string(EFBIG));
    EXPECT_EQ(chinese, cannotWrite(path("TB-1.txt"), "文件太大"));
    EXPECT_EQ(bytes("TB-1.txt"), kOldReport);
    EXPECT_EQ(entries(), QStringList({"TB-1.txt"}));
}

// The folder's entries with any temporary's random letters masked: ".quendral-k3v9x0qa" ->
// ".quendral-XXXXXXXX".
QStringList masked(QStringList entries) {
    static const QRegularExpression temporary("^\\.quendral-[a-z0-9]{8}$");
    for (QString& entry : entries) entry.replace(temporary, ".quendral-XXXXXXXX");
    return entries;
}

// Whether the folder's file system has files without a name.
bool hasUnnamedFiles(const QString& folder) {
    const int fd = ::open(folder.toLocal8Bit().constData(), O_TMPFILE | O_WRONLY, 0600);
    if (fd >= 0) ::close(fd);
    return fd >= 0;
}

// Runs replaceFile in a child process that the test holds at its first fsync, the temporary
// file's: every byte written, the target not yet replaced. Calls whileHeld at that moment,
// then kills the child with SIGKILL, as kill -9 would. Returns why it could not be done (this
// system lets no process be held at a system call), or "".
std::string killAtFsync(const QString& target, std::string_view bytes, Temporary temporary,
                        const std::function<void()>& whileHeld) {
    constexpr int kNotHeld = 90;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(kNotHeld);
        ::raise(SIGSTOP);
        try {
            replaceFile(target, bytes, temporary);
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNotHeld) return "ptrace is refused here";
    const auto value = [](long number) { return reinterpret_cast<void*>(number); };
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, value(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
    for (int signal = 0;;) {
        ::ptrace(PTRACE_SYSCALL, child, nullptr, value(signal));
        ::waitpid(child, &status, 0);
        if (!WIFSTOPPED(status)) {
            ADD_FAILURE() << "the child ended before putting the temporary on disk";
            return "";
        }
        signal = WSTOPSIG(status) == (SIGTRAP | 0x80) ? 0 : WSTOPSIG(status);
        __ptrace_syscall_info call{};
        if (signal == 0 &&
            ::ptrace(PTRACE_GET_SYSCALL_INFO, child, value(sizeof call), &call) > 0 &&
            call.op == PTRACE_SYSCALL_INFO_ENTRY && call.entry.nr == SYS_fsync) {
            break;
        }
    }
    whileHeld();
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return "";
}

// A file system with unnamed files: while the report is being written, and after the program
// is killed in the middle of it, the folder holds the old report alone.
TEST_F(ReplaceFile, KilledWhileWritingLeavesNothingBehind) {
    if (!hasUnnamedFiles(folder_.path())) {
        GTEST_SKIP() << "this file system refuses files without a name (O_TMPFILE)";
    }
    for (const bool existing : {true, false}) {
        SCOPED_TRACE(existing ? "replacing TB-1.txt" : "a new TB-1.txt");
        if (existing) put("TB-1.txt", kOldReport);
        const QStringList before = entries();
        QStringList during;
        std::string targetDuring;
        const std::string notHeld =
            killAtFsync(path("TB-1.txt"), "new", Temporary::UnnamedWhereAllowed, [&] {
                during = entries();
                targetDuring = bytes("TB-1.txt");
            });
        if (!notHeld.empty()) GTEST_SKIP() << notHeld;

        EXPECT_EQ(during, before);
        EXPECT_EQ(targetDuring, existing ? kOldReport : "");
        EXPECT_EQ(entries(), before);
        EXPECT_EQ(bytes("TB-1.txt"), existing ? kOldReport : "");
        QFile::remove(path("TB-1.txt"));
    }
}

// Where the file system has no unnamed files, the temporary is named from the start, and a
// killed program leaves it behind; the old report stays whole all the same.
TEST_F(ReplaceFile, KilledWhileWritingLeavesANamedTemporary) {
    put("TB-1.txt", kOldReport);
    QStringList during;
    const std::string notHeld =
        killAtFsync(path("TB-1.txt"), "new", Temporary::Named, [&] { during = masked(entries()); });
    if (!notHeld.empty()) GTEST_SKIP() << notHeld;

    const QStringList leftBehind({".quendral-XXXXXXXX", "TB-1.txt"});
    EXPECT_EQ(during, leftBehind);
    EXPECT_EQ(masked(entries()), leftBehind);
    EXPECT_EQ(bytes("TB-1.txt"), kOldReport);
}

// Either temporary gives the same saves: a new file and a replaced one whole, a private
// report private, nothing left after a failed write. Also by a name relative to the current
// folder, as the command line passes "--report TB-1.txt".
TEST_F(ReplaceFile, EitherTemporaryKeepsTheContract) {
    const QString home = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    for (const Temporary temporary : {Temporary::UnnamedWhereAllowed, Temporary::Named}) {
        SCOPED_TRACE(temporary == Temporary::Named ? "named" : "unnamed where allowed");
        EXPECT_EQ(failure("new.txt", "new", temporary), "");
        EXPECT_EQ(bytes("new.txt"), "new");

        put("TB-1.txt", kOldReport);
        ::chmod(path("TB-1.txt").toLocal8Bit().constData(), 0600);
        EXPECT_EQ(failure(path("TB-1.txt"), "new", temporary), "");
        EXPECT_EQ(bytes("TB-1.txt"), "new");
        struct stat status {};
        ::stat(path("TB-1.txt").toLocal8Bit().constData(), &status);
        EXPECT_EQ(status.st_mode & 0777, 0600u);

        put("TB-1.txt", kOldReport);
        std::string message;
        {
            const auto previous = std::signal(SIGXFSZ, SIG_IGN);
            const LimitGuard smallFiles(RLIMIT_FSIZE, 100);
            message = failure("TB-1.txt", std::string(4096, 'r'), temporary);
            std::signal(SIGXFSZ, previous);
        }
        EXPECT_EQ(message, "I/O error " + std::to_string(EFBIG));
        EXPECT_EQ(bytes("TB-1.txt"), kOldReport);
        EXPECT_EQ(entries(), QStringList({"TB-1.txt", "new.txt"}));
        QFile::remove(path("new.txt"));
    }
    QDir::setCurrent(home);
}

TEST(FileErrorText, ByErrorNumber) {
    const std::pair<int, std::string> cases[] = {
        {EACCES, "File access denied"},
        {EPERM, "File access denied"},
        {EISDIR, "File access denied"},
        {ENOENT, "Invalid filename"},
        {ENOTDIR, "Invalid filename"},
        {EMFILE, "Too many open files"},
        {ENFILE, "Too many open files"},
        {ENOSPC, "I/O error 28"},
        {EIO, "I/O error 5"},
        {EROFS, "I/O error 30"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(fileErrorText(number), text) << number;
}

TEST(WriteFailureText, NamesTheFileAndTheCause) {
    const std::pair<int, std::string> cases[] = {
        {EACCES, "没有写入权限"},
        {EPERM, "没有写入权限"},
        {EISDIR, "该名称是一个文件夹"},
        {ENOENT, "所在文件夹不存在"},
        {ENOTDIR, "路径中有一项不是文件夹"},
        {ENAMETOOLONG, "文件名太长"},
        {ENOSPC, "磁盘已满"},
        {EDQUOT, "磁盘配额已用完"},
        {EROFS, "文件系统只读"},
        {EFBIG, "文件太大"},
        {EMFILE, "打开的文件太多"},
        {ENFILE, "打开的文件太多"},
        {EPIPE, "读取方已关闭"},
        {ELOOP, "符号链接层数过多"},
        {EIO, "磁盘读写错误"},
        {EPROTO, "写入错误(错误号71)"},
    };
    for (const auto& [number, cause] : cases) {
        EXPECT_EQ(writeFailureText("/d/TB-1.pdf", number), "无法写入文件“/d/TB-1.pdf”：" + cause)
            << number;
    }
    EXPECT_EQ(writeFailureText("", ENOENT), "无法写入文件：没有给出文件名");
}

}  // namespace
}  // namespace quendral::files
