#include "sheet/design_file.h"

#include <algorithm>
#include <climits>

#include "numeric/error.h"

namespace quendral::sheet {

namespace {

constexpr std::string_view kHeaderLead = "# Quendral design sheet ";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Whether the bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing past
// U+10FFFF.
bool isUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80;  // the range of the second byte
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (bytes.size() - i < length) return false;
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        if (second < low || second > high) return false;
        for (std::size_t k = 2; k < length; ++k) {
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

// A text that reads back as written: one line, not ending in the CR that a reader drops, no
// NUL, UTF-8.
bool fitsOnALine(std::string_view text) {
    return text.find_first_of(std::string_view("\n\0", 2)) == std::string_view::npos &&
           !text.ends_with('\r') && isUtf8(text);
}

void appendLine(std::string& out, std::string_view name, std::string_view text) {
    if (!fitsOnALine(text)) {
        throw UserError("“" + std::string(name) +
                        "”的内容含有换行符、NUL字节或无效的UTF-8字节,不能存入设计文件");
    }
    out += name;
    out += '=';
    out += text;
    out += '\n';
}

std::string onLine(std::size_t lineNumber, std::string_view message) {
    return "设计文件第" + std::to_string(lineNumber) + "行有错:" + std::string(message);
}

// The next line of `bytes` from `at` without its "\n" and a CR before it; moves `at` past it.
std::string_view nextLine(std::string_view bytes, std::size_t& at) {
    const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
    std::string_view line = bytes.substr(at, end - at);
    at = end + 1;
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

// At most `limit` bytes of the name, cut before a whole UTF-8 character, "…" after a cut.
std::string shortened(std::string_view name, std::size_t limit) {
    if (name.size() <= limit) return std::string(name);
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    return std::string(name.substr(0, cut)) + "…";
}

}  // namespace

void checkDesignFileSize(std::uintmax_t bytes) {
    if (bytes > kMaxDesignFileBytes) throw UserError("设计文件过大(超过64 MiB),无法打开");
}

std::optional<int> designFileFormatOf(std::string_view firstLine) {
    if (!firstLine.starts_with(kHeaderLead)) return std::nullopt;
    const std::string_view digits = firstLine.substr(kHeaderLead.size());
    if (digits.empty()) return std::nullopt;
    long long format = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        format = std::min<long long>(format * 10 + (c - '0'), INT_MAX);
    }
    if (format == 0) return std::nullopt;
    return static_cast<int>(format);
}

std::string beamNameInFile(BeamField field) {
    return std::string(kBeamNamePrefix) + std::string(name(field));
}

std::optional<BeamField> beamFieldInFile(std::string_view name) {
    if (!name.starts_with(kBeamNamePrefix)) return std::nullopt;
    return beamFieldByName(name.substr(kBeamNamePrefix.size()));
}

std::string writeDesignFile(const SheetTexts& sheet, const BeamTexts* beam) {
    std::string out(kDesignFileHeader);
    out += '\n';
    for (const Field field : inputsInTabOrder()) appendLine(out, name(field), sheet.text(field));
    if (beam) {
        for (const BeamField field : beamInputsInTabOrder()) {
            appendLine(out, beamNameInFile(field), beam->text(field));
        }
    }
    if (out.size() > kMaxDesignFileBytes) throw UserError("设计文件将超过64 MiB,不能保存");
    return out;
}

DesignFile readDesignFile(std::string_view bytes) {
    checkDesignFileSize(bytes.size());
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    std::size_t at = 0;
    const std::optional<int> format = designFileFormatOf(nextLine(bytes, at));
    // A newer format may hold what this program cannot tell from text; its number says more
    // than any other complaint.
    if (format && *format > kDesignFileFormat) {
        throw UserError("设计文件格式版本过新(版本" + std::to_string(*format) +
                        "),本程序只能读取版本" + std::to_string(kDesignFileFormat) + ",请升级程序");
    }
    if (bytes.find('\0') != std::string_view::npos || !isUtf8(bytes)) {
        throw UserError("设计文件含有NUL字节或无效的UTF-8字节,不是文本文件,无法打开");
    }
    if (!format) {
        throw UserError("不是设计文件:首行应为“" + std::string(kDesignFileHeader) + "”");
    }

    DesignFile file;
    for (std::size_t lineNumber = 2; at < bytes.size(); ++lineNumber) {
        const std::string_view line = nextLine(bytes, at);
        if (line.empty() || line.starts_with('#')) continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            throw UserError(onLine(lineNumber, "应为“名称=内容”"));
        const std::string_view name = line.substr(0, equals);
        const std::string_view text = line.substr(equals + 1);
        // No field could be saved with it: the CR would be taken for the line end.
        if (text.ends_with('\r')) throw UserError(onLine(lineNumber, "行尾有多余的回车符"));
        if (const auto field = fieldByName(name); field && info(*field).kind == Kind::Input) {
            if (*field == Field::DesignCode && !designBasisOf(text)) {
                throw UserError(onLine(lineNumber, "“" + std::string(text) +
                                                       "”不是设计规范(GBJ 10-89 或 "
                                                       "GB 50010-2010)"));
            }
            file.sheet.push_back({*field, std::string(text)});
        } else if (const auto beam = beamFieldInFile(name);
                   beam && info(*beam).kind == Kind::Input) {
            if (*beam == BeamField::LoadShape && text != "0" && text != "1" && text != "2") {
                throw UserError(onLine(lineNumber, "平台板传来荷载“" + std::string(text) +
                                                       "”应为0(均布)、1(梯形)或2(三角形)"));
            }
            file.beam.push_back({*beam, std::string(text)});
        } else {
            file.unknown.push_back({lineNumber, std::string(name)});
        }
    }
    return file;
}

std::string unknownNamesMessage(std::span<const UnknownName> unknown) {
    if (unknown.empty()) return "";
    constexpr std::size_t kNamed = 5;
    std::string message = "设计文件中以下各行不是本程序的输入项,已略去:";
    for (std::size_t i = 0; i < unknown.size() && i < kNamed; ++i) {
        if (i > 0) message += "、";
        message +=
            "第" + std::to_string(unknown[i].lineNumber) + "行 " + shortened(unknown[i].name, 32);
    }
    if (unknown.size() > kNamed) message += " 等" + std::to_string(unknown.size()) + "行";
    return message;
}

}  // namespace quendral::sheet
