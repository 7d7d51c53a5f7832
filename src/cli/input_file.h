#pragma once

#include <string>

namespace quendral::cli {

// The whole of one input of NAME=TEXT lines in one buffer, which the readers then scan
// (sheet/field_lines.h): the file at `path`, or standard input. The bound is the scan's,
// sheet::kMaxFieldLinesBytes (64 MiB): a regular file past it is refused by its size before its
// bytes are read; any other input (a pipe, /dev/zero) is read no further than one byte past it. The
// buffer takes the input's size, and no more than twice that while a pipe of unknown length comes
// in. Throws InputError:
//   a file that cannot be opened                 -> "cannot open 'TB-1.qdsn'"
//   a read that fails (a folder, an I/O error)   -> "cannot read 'TB-1.qdsn'"
//                                                   ("cannot read the input" for standard input)
//   an input past the bound                      -> "the input is longer than 64 MiB"
// and, for an input past the bound whose first line is a design file's, the window's
// UserError "设计文件过大(超过64 MiB),无法打开".
std::string readInputFile(const std::string& path);
std::string readStandardInput();

}  // namespace quendral::cli
