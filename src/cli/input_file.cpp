#include "cli/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <optional>

#include "cli/field_lines.h"
#include "cli/input_error.h"
#include "sheet/design_file.h"
#include "sheet/field_lines.h"

namespace quendral::cli {

namespace {

class InputDescriptor {
public:
    explicit InputDescriptor(const std::optional<std::string>& path) {
        if (!path) return;
        fd_ = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) throw InputError("cannot open '" + *path + "'");
        owned_ = true;
    }
    ~InputDescriptor() {
        if (owned_) ::close(fd_);
    }
    InputDescriptor(const InputDescriptor&) = delete;
    InputDescriptor& operator=(const InputDescriptor&) = delete;

    int fd() const { return fd_; }

private:
    int fd_ = 0;  // standard input
    bool owned_ = false;
};

[[noreturn]] void cannotRead(const std::optional<std::string>& path) {
    if (!path) throw InputError("cannot read the input");
    throw InputError("cannot read '" + *path + "'");
}

// Appends what the descriptor gives until its end or until `bytes` holds `limit` bytes.
void readUpTo(int fd, std::string& bytes, std::size_t limit,
              const std::optional<std::string>& path) {
    while (bytes.size() < limit) {
        if (bytes.size() == bytes.capacity()) {
            bytes.reserve(std::min(limit, std::max<std::size_t>(bytes.capacity() * 2, 1 << 16)));
        }
        const std::size_t room = std::min(bytes.capacity(), limit) - bytes.size();
        const std::size_t before = bytes.size();
        bytes.resize(before + room);
        const ssize_t got = ::read(fd, bytes.data() + before, room);
        bytes.resize(before + (got > 0 ? static_cast<std::size_t>(got) : 0));
        if (got == 0) return;
        if (got < 0 && errno != EINTR) cannotRead(path);
    }
}

// An input past the bound: the window's message when it starts as a design file does.
[[noreturn]] void refuseTooLarge(std::string_view head) {
    if (isDesignFile(head)) sheet::checkDesignFileSize(sheet::kMaxFieldLinesBytes + 1);
    throw InputError("the input is longer than 64 MiB");
}

// The input at `path`, or standard input for none.
std::string readInput(const std::optional<std::string>& path) {
    const InputDescriptor input(path);
    constexpr std::size_t kHead = 256;  // enough for the first line of a design file
    std::string bytes;
    struct stat status {};
    if (::fstat(input.fd(), &status) == 0 && S_ISREG(status.st_mode)) {
        const auto size = static_cast<std::uintmax_t>(status.st_size);
        if (size > sheet::kMaxFieldLinesBytes) {
            readUpTo(input.fd(), bytes, kHead, path);
            refuseTooLarge(bytes);
        }
        // One byte more than the file has: a file that grows while it is read is read no
        // further than the bound.
        bytes.reserve(static_cast<std::size_t>(size) + 1);
    }
    readUpTo(input.fd(), bytes, sheet::kMaxFieldLinesBytes + 1, path);
    if (bytes.size() > sheet::kMaxFieldLinesBytes) {
        bytes.resize(kHead);
        refuseTooLarge(bytes);
    }
    return bytes;
}

}  // namespace

std::string readInputFile(const std::string& path) { return readInput(path); }

std::string readStandardInput() { return readInput(std::nullopt); }

}  // namespace quendral::cli
