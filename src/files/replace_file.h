#pragma once

#include <QString>
#include <string_view>

namespace quendral::files {

// How a failure to write is told.
enum class FailureText {
    // The original program's texts (fileErrorText): "File access denied", "Invalid filename",
    // …; the text report of the original basis keeps them.
    Original,
    // The file and the cause in Chinese (writeFailureText):
    // "无法写入文件“/d/TB-1.pdf”：没有写入权限".
    Chinese,
};

// Where the bytes wait until the file they make is complete.
enum class Temporary {
    // A file without a name in the target's folder, where the file system has such files
    // (ext4, XFS, Btrfs, tmpfs): nothing of it outlives a program killed while writing. It is
    // named, under a short name, only for the moment between being complete and the rename.
    // Elsewhere, a named file as below.
    UnnamedWhereAllowed,
    // A file named ".quendral-" and 8 letters from the start, which a program killed while
    // writing leaves behind. What a file system without unnamed files gets; tests ask for it
    // to try that way on any file system.
    Named,
};

// Writes bytes to the file at path (through symbolic links to the file they lead to): the one
// way the program saves the text report, the calculation book and the design files.
//
// A regular file, or a new one, is replaced only once the bytes are all written and on disk,
// from a temporary file in the same folder (see Temporary); the replaced file's permissions,
// and its owner and group where the system allows, stay. On any failure the old file stays
// as it was and no temporary file is left. A pipe or a character device (/dev/null, a
// terminal) is written into as a stream, never replaced; anything else that exists (a folder,
// a socket, a block device) is refused. A target that exists but is read-only (no write
// permission for anyone, or none for this user) is refused even where the system would let
// the folder's owner replace it. Throws UserError: "File access denied", "Invalid filename"
// (missing folder, name too long), "Too many open files", otherwise "I/O error <errno>"
// ("I/O error 28" for a full disk or /dev/full, "I/O error 32" for a pipe's reader gone).
//
// Not QSaveFile, though it too writes beside the file and renames, because a save here must
// also hold to the following:
//   - The temporary's name is short whatever the file's: ".quendral-k3v9x0qa" (18 bytes), or
//     none at all, never the file's name with a suffix. A report named with the 255 bytes a
//     file system allows ("TB-1 ... .txt") is replaced like "TB-1.txt"; a temporary named
//     after it would be longer than the limit and the save would fail with "Invalid filename".
//   - The replaced file keeps its owner and group as well as its permissions: the superuser
//     saving over a colleague's TB-1.txt (owner 4321, group 5432, mode 0640) leaves it 4321's,
//     5432's and 0640; a private 0600 report stays 0600.
//   - A pipe or a character device is written into, as a program's output would be: a report
//     sent to a named pipe that a viewer reads, to /dev/stdout on a terminal, or to /dev/null
//     leaves the pipe or device where it was; a reader that leaves early is "I/O error 32",
//     not the end of the program.
//   - A file marked read-only (mode 0444) is refused with "File access denied", also for the
//     superuser, who could otherwise rename over anything in a folder he may write.
void replaceFile(const QString& path, std::string_view bytes,
                 Temporary temporary = Temporary::UnnamedWhereAllowed);

// The same, with its failures told as `text` says: FailureText::Chinese gives the UserError
// "无法写入文件“<path>”：<cause>" for the same causes (a read-only file or folder: 没有写入权限;
// a folder of that name: 该名称是一个文件夹; a missing folder: 所在文件夹不存在; a name over the
// file system's limit: 文件名太长; a full disk: 磁盘已满; …).
void replaceFile(const QString& path, std::string_view bytes, FailureText text,
                 Temporary temporary = Temporary::UnnamedWhereAllowed);

}  // namespace quendral::files
