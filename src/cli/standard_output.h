#pragma once

#include <stdexcept>
#include <string_view>

namespace quendral::cli {

// Standard output failed: a full disk, a closed descriptor, an I/O error. Ends the program
// with status 2; what() names the cause.
//   "cannot write to standard output: No space left on device"
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes all of text to standard output (descriptor 1) at once, unbuffered, resuming after
// interruptions and partial writes. Throws OutputError when the system refuses a write.
void writeOutput(std::string_view text);

// Closes standard output, which is where some systems (network file systems) first report a
// failed write. Throws OutputError when the close fails; a standard output that was closed
// from the start is no error when nothing was written to it.
void closeOutput();

}  // namespace quendral::cli
