#include "cli/line_reader.h"

#include <cstring>

#include "cli/field_lines.h"
#include "cli/input_error.h"

namespace quendral::cli {

LineReader::LineReader(std::istream& in) : in_(in), buffer_(std::size_t{1} << 16) {}

bool LineReader::next(std::string& line) {
    line.clear();
    for (;;) {
        if (begin_ == end_ && !fill()) {
            if (line.empty()) return false;
            ++lineNumber_;
            return true;
        }
        const char* start = buffer_.data() + begin_;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
        const std::size_t length =
            newline ? static_cast<std::size_t>(newline - start) : end_ - begin_;
        if (line.size() + length > kMaxSheetBytes) {
            throw InputError(onLine(lineNumber_ + 1, "longer than 64 MiB"));
        }
        line.append(start, length);
        begin_ += length;
        if (newline) {
            ++begin_;
            ++lineNumber_;
            return true;
        }
    }
}

// What the input has ready, or, when nothing is, what one read brings.
bool LineReader::fill() {
    begin_ = 0;
    end_ = 0;
    const auto size = static_cast<std::streamsize>(buffer_.size());
    std::streamsize got = in_.readsome(buffer_.data(), size);
    if (got == 0 && in_.peek() != std::istream::traits_type::eof()) {
        got = in_.readsome(buffer_.data(), size);
    }
    end_ = static_cast<std::size_t>(got);
    return end_ > 0;
}

}  // namespace quendral::cli
