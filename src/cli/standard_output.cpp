#include "cli/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace quendral::cli {

namespace {

[[noreturn]] void fail(const char* action, int errorNumber) {
    throw OutputError(std::string("cannot ") + action +
                      " standard output: " + std::strerror(errorNumber));
}

}  // namespace

void writeOutput(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            fail("write to", errno);
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

void closeOutput() {
    if (::close(STDOUT_FILENO) != 0 && errno != EBADF && errno != EINTR) fail("close", errno);
}

}  // namespace quendral::cli
