#include "sheet/field_lines.h"

#include <algorithm>
#include <string>

namespace quendral::sheet {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string fallbackMessage(LineFault fault, std::size_t lineNumber) {
    if (fault == LineFault::TooLarge) return "the input is longer than 64 MiB";
    return "line " + std::to_string(lineNumber) + ": no '='";
}

}  // namespace

FieldLineProblem::FieldLineProblem(LineFault fault, std::size_t lineNumber)
    : std::runtime_error(fallbackMessage(fault, lineNumber)),
      fault(fault),
      lineNumber(lineNumber) {}

std::string_view firstLineOf(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    return bytes.substr(0, std::min(bytes.find_first_of("\r\n"), bytes.size()));
}

FieldLineScan::FieldLineScan(std::string_view bytes)
    : bytes_(bytes), firstLine_(firstLineOf(bytes)) {
    if (bytes_.size() > kMaxFieldLinesBytes) throw FieldLineProblem(LineFault::TooLarge, 0);
    if (bytes_.starts_with(kByteOrderMark)) bytes_.remove_prefix(kByteOrderMark.size());
}

std::string_view FieldLineScan::nextLine() {
    const std::size_t start = at_;
    std::size_t end = start;
    while (end < bytes_.size() && bytes_[end] != '\n' && bytes_[end] != '\r') ++end;
    at_ = end + 1;
    if (end + 1 < bytes_.size() && bytes_[end] == '\r' && bytes_[end + 1] == '\n') ++at_;
    ++lineNumber_;
    return bytes_.substr(start, end - start);
}

bool FieldLineScan::next(FieldLine& line) {
    while (at_ < bytes_.size()) {
        const std::string_view text = nextLine();
        if (text.empty() || text.starts_with('#')) continue;
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos) {
            throw FieldLineProblem(LineFault::NoEquals, lineNumber_);
        }
        line = {text.substr(0, equals), text.substr(equals + 1), lineNumber_};
        return true;
    }
    return false;
}

}  // namespace quendral::sheet
