#include "sheet/design_file.h"

#include <algorithm>
#include <climits>

#include "numeric/error.h"

namespace quendral::sheet {

namespace {

constexpr std::string_view kHeaderLead = "# Quendral design sheet ";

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

// A text that reads back as written: one line (no LF, no CR, each of which ends a line), no
// NUL, UTF-8.
bool fitsOnALine(std::string_view text) {
    return text.find_first_of(std::string_view("\n\r\0", 3)) == std::string_view::npos &&
           isUtf8(text);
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

std::string writeDesignFile(const SheetTexts& sheet, const BeamTexts* beam, char decimalSeparator,
                            const ProjectTexts* project) {
    std::string out(kDesignFileHeader);
    out += '\n';
    const DesignBasis basis =
        designBasisOf(sheet.text(Field::DesignCode)).value_or(DesignBasis::Gbj10_89);
    for (const Field field : inputsInTabOrder()) {
        appendLine(out, name(field), fileText(field, sheet.text(field), decimalSeparator, basis));
    }
    if (beam) {
        for (const BeamField field : beamInputsInTabOrder()) {
            appendLine(out, beamNameInFile(field),
                       fileText(field, beam->text(field), decimalSeparator));
        }
    }
    if (project) {
        for (const ProjectFieldInfo& row : projectFields()) {
            appendLine(out, row.name, project->text(row.field));
        }
    }
    if (out.size() > kMaxDesignFileBytes) throw UserError("设计文件将超过64 MiB,不能保存");
    return out;
}

void UnknownNames::add(std::size_t lineNumber, std::string_view name) {
    if (named.size() < kNamed) named.push_back({lineNumber, std::string(name)});
    ++count;
}

DesignFile readDesignFile(std::string_view bytes) {
    checkDesignFileSize(bytes.size());
    FieldLineScan scan(bytes);
    const std::optional<int> format = designFileFormatOf(scan.firstLine());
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
    FieldLine line;
    try {
        while (scan.next(line)) {
            if (const auto field = fieldByName(line.name);
                field && info(*field).kind == Kind::Input) {
                if (*field == Field::DesignCode && !designBasisOf(line.text)) {
                    throw UserError(onLine(line.lineNumber, "“" + std::string(line.text) +
                                                                "”不是设计规范(GBJ 10-89 或 "
                                                                "GB 50010-2010)"));
                }
                giveText(file.sheet, *field, line.text);
            } else if (const auto beam = beamFieldInFile(line.name);
                       beam && info(*beam).kind == Kind::Input) {
                if (*beam == BeamField::LoadShape && line.text != "0" && line.text != "1" &&
                    line.text != "2") {
                    throw UserError(
                        onLine(line.lineNumber, "平台板传来荷载“" + std::string(line.text) +
                                                    "”应为0(均布)、1(梯形)或2(三角形)"));
                }
                giveText(file.beam, *beam, line.text);
            } else if (const auto project = projectFieldByName(line.name)) {
                file.project.setText(*project, line.text);
            } else {
                file.unknown.add(line.lineNumber, line.name);
            }
        }
    } catch (const FieldLineProblem& problem) {
        // The size was checked above: the one problem left is a line without "=".
        throw UserError(onLine(problem.lineNumber, "应为“名称=内容”"));
    }
    // A number written with either separator is held with ".", by the file's basis.
    const DesignBasis basis = designBasisOf(textOnFreshSheet(file.sheet, Field::DesignCode))
                                  .value_or(DesignBasis::Gbj10_89);
    for (GivenText& text : file.sheet) text.text = fileText(text.field, text.text, ',', basis);
    for (GivenBeamText& text : file.beam) text.text = fileText(text.field, text.text, ',');
    return file;
}

std::string unknownNamesMessage(const UnknownNames& unknown) {
    if (unknown.empty()) return "";
    std::string message = "设计文件中以下各行不是本程序的输入项,已略去:";
    for (std::size_t i = 0; i < unknown.named.size(); ++i) {
        if (i > 0) message += "、";
        message += "第" + std::to_string(unknown.named[i].lineNumber) + "行 " +
                   shortened(unknown.named[i].name, 32);
    }
    if (unknown.count > unknown.named.size()) {
        message += " 等" + std::to_string(unknown.count) + "行";
    }
    return message;
}

}  // namespace quendral::sheet
