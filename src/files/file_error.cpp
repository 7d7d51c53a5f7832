#include "files/file_error.h"

#include <cerrno>

namespace quendral::files {

std::string fileErrorText(int errorNumber) {
    switch (errorNumber) {
        case EACCES:
        case EPERM:
        case EISDIR:  // a folder where the report should go cannot be replaced by it
            return "File access denied";
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG:
            return "Invalid filename";
        case EMFILE:
        case ENFILE:
            return "Too many open files";
        default:
            return "I/O error " + std::to_string(errorNumber);
    }
}

namespace {

// Why a file could not be written, as the user can act on it.
std::string causeOf(int errorNumber) {
    switch (errorNumber) {
        case EACCES:
        case EPERM:
            return "没有写入权限";
        case EISDIR:
            return "该名称是一个文件夹";
        case ENOENT:
            return "所在文件夹不存在";
        case ENOTDIR:
            return "路径中有一项不是文件夹";
        case ENAMETOOLONG:
            return "文件名太长";
        case ENOSPC:
            return "磁盘已满";
        case EDQUOT:
            return "磁盘配额已用完";
        case EROFS:
            return "文件系统只读";
        case EFBIG:
            return "文件太大";
        case EMFILE:
        case ENFILE:
            return "打开的文件太多";
        case EPIPE:
            return "读取方已关闭";
        case ELOOP:
            return "符号链接层数过多";
        case EIO:
            return "磁盘读写错误";
        default:
            return "写入错误(错误号" + std::to_string(errorNumber) + ")";
    }
}

}  // namespace

std::string writeFailureText(std::string_view path, int errorNumber) {
    if (path.empty()) return "无法写入文件：没有给出文件名";
    return "无法写入文件“" + std::string(path) + "”：" + causeOf(errorNumber);
}

}  // namespace quendral::files
