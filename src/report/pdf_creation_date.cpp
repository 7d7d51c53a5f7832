#include "report/pdf_creation_date.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace quendral::report {

namespace {

// One entry of the cross-reference table: "0000012345 00000 n \n".
constexpr qsizetype kEntrySize = 20;
constexpr qsizetype kOffsetDigits = 10;

std::optional<qsizetype> number(std::string_view text) {
    qsizetype value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string_view view(const QByteArray& bytes, qsizetype from, qsizetype size) {
    return {bytes.constData() + from, static_cast<std::size_t>(size)};
}

// Where the digits after the last "startxref" begin and end, and their value.
struct StartXref {
    qsizetype begin;
    qsizetype end;
    qsizetype value;
};

std::optional<StartXref> startXref(const QByteArray& pdf) {
    static constexpr std::string_view kKeyword = "startxref\n";
    const qsizetype keyword = pdf.lastIndexOf(kKeyword.data());
    if (keyword < 0) return std::nullopt;
    const qsizetype begin = keyword + static_cast<qsizetype>(kKeyword.size());
    qsizetype end = begin;
    while (end < pdf.size() && pdf[end] >= '0' && pdf[end] <= '9') ++end;
    const std::optional<qsizetype> value = number(view(pdf, begin, end - begin));
    if (!value) return std::nullopt;
    return StartXref{begin, end, *value};
}

}  // namespace

std::string pdfDate(const QDateTime& when) {
    const QDate date = when.date();
    const QTime time = when.time();
    char text[32];
    std::snprintf(text, sizeof text, "D:%04d%02d%02d%02d%02d%02d", date.year(), date.month(),
                  date.day(), time.hour(), time.minute(), time.second());
    std::string out = text;
    const int offset = when.offsetFromUtc() / 60;
    if (offset == 0) return when.timeSpec() == Qt::LocalTime ? out + "Z" : out;
    std::snprintf(text, sizeof text, "%c%02d'%02d'", offset < 0 ? '-' : '+', std::abs(offset) / 60,
                  std::abs(offset) % 60);
    return out + text;
}

QByteArray withCreationDate(QByteArray pdf, const QDateTime& when) {
    // Qt writes the document information first, right after the header. Its title before the
    // date is a string whose every "(" is escaped, so the first "/CreationDate (" is the key.
    static constexpr std::string_view kKey = "/CreationDate (";
    const qsizetype key = pdf.indexOf(kKey.data());
    if (key < 0) return pdf;
    const qsizetype dateBegin = key + static_cast<qsizetype>(kKey.size());
    const qsizetype dateEnd = pdf.indexOf(')', dateBegin);
    if (dateEnd < 0 || !view(pdf, dateBegin, dateEnd - dateBegin).starts_with("D:")) return pdf;
    const QByteArray date = QByteArray::fromStdString(pdfDate(when));
    const qsizetype shift = date.size() - (dateEnd - dateBegin);

    const std::optional<StartXref> start = startXref(pdf);
    // "xref\n0 N\n" and N entries of 20 bytes, all before "startxref".
    if (!start || start->value <= dateEnd || start->value + 7 >= start->begin ||
        !view(pdf, start->value, 7).starts_with("xref\n0 ")) {
        return pdf;
    }
    const qsizetype header = pdf.indexOf('\n', start->value + 7);
    if (header < 0) return pdf;
    const std::optional<qsizetype> count =
        number(view(pdf, start->value + 7, header - (start->value + 7)));
    const qsizetype first = header + 1;
    if (!count || first + *count * kEntrySize > start->begin) return pdf;
    for (qsizetype i = 0; i < *count; ++i) {
        const qsizetype entry = first + i * kEntrySize;
        const char kind = pdf[entry + 17];
        if (pdf[entry + kOffsetDigits] != ' ' || (kind != 'n' && kind != 'f')) return pdf;
        if (!number(view(pdf, entry, kOffsetDigits))) return pdf;
    }

    // Edits from the end of the file forward, so that each leaves the places of the next alone.
    pdf.replace(start->begin, start->end - start->begin, QByteArray::number(start->value + shift));
    for (qsizetype i = 0; i < *count; ++i) {
        const qsizetype entry = first + i * kEntrySize;
        const qsizetype offset = *number(view(pdf, entry, kOffsetDigits));
        if (pdf[entry + 17] != 'n' || offset <= dateEnd) continue;
        char digits[24];  // ten digits: a file of less than 10 GB
        std::snprintf(digits, sizeof digits, "%010lld", static_cast<long long>(offset + shift));
        pdf.replace(entry, kOffsetDigits, digits, kOffsetDigits);
    }
    pdf.replace(dateBegin, dateEnd - dateBegin, date);
    return pdf;
}

}  // namespace quendral::report
