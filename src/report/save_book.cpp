#include "files/replace_file.h"
#include "report/book.h"

namespace quendral::report {

void saveBook(const BookSource& source, const QString& path) {
    const QByteArray pdf = bookPdf(bookContent(source), source.when);
    // The program's one way to a file: a temporary beside it that replaces it only when whole.
    files::replaceFile(path,
                       std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())),
                       files::FailureText::Chinese);
}

}  // namespace quendral::report
