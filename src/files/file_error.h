#pragma once

#include <string>

namespace quendral::files {

// The user's text for a failed file operation with the system's error number.
//   EACCES, EPERM, EISDIR      -> "File access denied"
//   ENOENT, ENOTDIR, ENAMETOOLONG -> "Invalid filename"
//   EMFILE, ENFILE             -> "Too many open files"
//   any other n, e.g. ENOSPC   -> "I/O error 28"
std::string fileErrorText(int errorNumber);

}  // namespace quendral::files
