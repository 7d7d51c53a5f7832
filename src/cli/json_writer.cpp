#include "cli/json_writer.h"

#include <array>
#include <charconv>
#include <cstddef>

namespace quendral::cli {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

// Bytes of the well-formed UTF-8 sequence at text[at], or 0 when there is none.
std::size_t utf8SequenceSize(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t size = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (at + size > text.size()) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < size; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    return size;
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
    // Printable ASCII other than the quote and the backslash is copied as it stands, in runs.
    static constexpr auto kPlain = [] {
        std::array<bool, 256> plain{};
        for (int c = 0x20; c < 0x7F; ++c) plain[c] = c != '"' && c != '\\';
        return plain;
    }();
    out += '"';
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t runStart = at;
        while (at < text.size() && kPlain[static_cast<unsigned char>(text[at])]) ++at;
        out.append(text, runStart, at - runStart);
        if (at == text.size()) break;
        const auto c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80) {
            const std::size_t size = utf8SequenceSize(text, at);
            if (size == 0) {
                out += "\\ufffd";
                ++at;
            } else {
                out.append(text, at, size);
                at += size;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += "\\u00";
                out += kHexDigits[c >> 4];
                out += kHexDigits[c & 0xF];
        }
        ++at;
    }
    out += '"';
}

void appendJsonOptionalString(std::string& out, const std::optional<std::string>& text) {
    if (text) {
        appendJsonString(out, *text);
    } else {
        out += "null";
    }
}

void appendJsonStrings(std::string& out, std::span<const std::string> texts) {
    out += '[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) out += ',';
        appendJsonString(out, texts[i]);
    }
    out += ']';
}

void appendJsonBool(std::string& out, bool value) { out += value ? "true" : "false"; }

void appendJsonNumber(std::string& out, double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

JsonObject::JsonObject(std::string& out) : out_(out) { out_ += '{'; }

std::string& JsonObject::key(std::string_view name) {
    if (!first_) out_ += ',';
    first_ = false;
    out_ += '"';
    out_ += name;
    out_ += "\":";
    return out_;
}

void JsonObject::close() { out_ += '}'; }

}  // namespace quendral::cli
