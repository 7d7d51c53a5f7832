#pragma once

#include <string>
#include <string_view>

namespace quendral::files {

// The original program's text for a failed file operation with the system's error number,
// which its text report keeps on the original basis.
//   EACCES, EPERM, EISDIR      -> "File access denied"
//   ENOENT, ENOTDIR, ENAMETOOLONG -> "Invalid filename"
//   EMFILE, ENFILE             -> "Too many open files"
//   any other n, e.g. ENOSPC   -> "I/O error 28"
std::string fileErrorText(int errorNumber);

// The text for a file that could not be written, naming the file as the user gave it (UTF-8)
// and the cause in Chinese: what the book, the design files and the report of the codes in
// force say.
//   ("/d/TB-1.pdf", EACCES) -> "无法写入文件“/d/TB-1.pdf”：没有写入权限"  (EPERM too)
//   EISDIR        -> "…：该名称是一个文件夹"
//   ENOENT        -> "…：所在文件夹不存在"
//   ENOTDIR       -> "…：路径中有一项不是文件夹"
//   ENAMETOOLONG  -> "…：文件名太长"
//   ENOSPC        -> "…：磁盘已满"           EDQUOT -> "…：磁盘配额已用完"
//   EROFS         -> "…：文件系统只读"       EFBIG  -> "…：文件太大"
//   EMFILE, ENFILE -> "…：打开的文件太多"    EPIPE  -> "…：读取方已关闭"
//   ELOOP         -> "…：符号链接层数过多"   EIO    -> "…：磁盘读写错误"
//   any other n, e.g. 71 -> "…：写入错误(错误号71)"
//   ("", ENOENT)  -> "无法写入文件：没有给出文件名"
std::string writeFailureText(std::string_view path, int errorNumber);

}  // namespace quendral::files
