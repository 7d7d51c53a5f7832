#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QHashSeed>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>
#include <cerrno>
#include <cmath>

#include "numeric/error.h"
#include "report/book.h"
#include "report/book_sketch_object.h"
#include "report/pdf_creation_date.h"

namespace quendral::report {

namespace {

// Dots per inch of the layout: fine enough that rounding to whole dots never shows.
constexpr int kResolution = 300;
const QColor kRed(255, 0, 0);

// Lengths of the page, of paragraphs' margins and indents and of drawn objects are in the
// layout's dots; the layout takes those of tables and tab stops in pixels of 1/96 inch and
// scales them itself.
double points(double pt) { return pt * kResolution / 72.0; }
double pixels(double pt) { return pt * 96.0 / 72.0; }
double dotsToPixels(double dots) { return dots * 96.0 / kResolution; }

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The program's CJK font first, so the book looks the same wherever it is printed: the
// fonts it uses are embedded in the PDF.
QFont bookFont(double pointSize, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Source Han Sans SC")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QTextCharFormat charFormat(double pointSize, bool bold = false) {
    QTextCharFormat format;
    format.setFont(bookFont(pointSize, bold));
    return format;
}

std::vector<FlightSketchData> sketchesOf(const BookContent& content) {
    std::vector<FlightSketchData> sketches;
    for (const BookSection& section : content.sections) {
        for (const BookBlock& block : section.blocks) {
            if (const auto* sketch = std::get_if<BookSketch>(&block))
                sketches.push_back(sketch->data);
        }
    }
    return sketches;
}

// Writes the content into the document, block by block, at its end.
class Composer {
public:
    Composer(QTextDocument& document, double textWidth)
        : cursor_(&document), textWidth_(textWidth) {}

    void compose(const BookContent& content) {
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        block(centred, charFormat(18, true));
        cursor_.insertText(qs(content.title));
        centred.setBottomMargin(points(10));
        block(centred, charFormat(10));
        cursor_.insertText(qs(content.writtenAt));
        for (const BookSection& section : content.sections) compose(section);
    }

    // The paragraphs that hold the section titles.
    const std::vector<int>& titles() const { return titles_; }

private:
    void compose(const BookSection& section) {
        QTextBlockFormat heading;
        heading.setTopMargin(points(10));
        heading.setBottomMargin(points(4));
        block(heading, charFormat(12.5, true));
        cursor_.insertText(qs(section.title));
        titles_.push_back(cursor_.block().blockNumber());
        for (const BookBlock& item : section.blocks) {
            if (const auto* step = std::get_if<BookStep>(&item)) {
                compose(*step);
            } else if (const auto* paragraph = std::get_if<BookParagraph>(&item)) {
                compose(*paragraph);
            } else if (const auto* table = std::get_if<BookTable>(&item)) {
                compose(*table);
            } else if (std::holds_alternative<BookSketch>(item)) {
                sketch();
            }
        }
    }

    void compose(const BookParagraph& paragraph) {
        QTextBlockFormat format;
        format.setTopMargin(points(2));
        format.setBottomMargin(points(2));
        block(format, charFormat(10.5));
        cursor_.insertText(qs(paragraph.text));
        verdict(paragraph.verdict);
    }

    // A step as one paragraph: the name, then at a tab stop the formula with its numbers; a
    // formula too long for one line goes on under itself.
    void compose(const BookStep& step) {
        const double column = textWidth_ * 0.3;
        QTextBlockFormat format;
        format.setLeftMargin(column);
        format.setTextIndent(-column);
        format.setTabPositions({QTextOption::Tab(dotsToPixels(column), QTextOption::LeftTab)});
        format.setTopMargin(points(1.5));
        format.setBottomMargin(points(1.5));
        const QTextCharFormat plain = charFormat(10.5);
        block(format, plain);
        std::string line = step.name + "\t" + step.formula;
        if (!step.substituted.empty()) line += " = " + step.substituted;
        if (!step.result.empty()) line += " = " + step.result;
        cursor_.insertText(qs(line), plain);
        verdict(step.verdict);
    }

    void compose(const BookTable& content) {
        const int columns = static_cast<int>(content.heading.size());
        if (columns == 0) return;
        QTextTableFormat format;
        // Separate cell borders meet as one rule of twice this width; collapsing them instead
        // makes the layout several times slower.
        format.setBorder(pixels(0.3));
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(Qt::black);
        format.setCellSpacing(0);
        format.setCellPadding(pixels(2));
        format.setHeaderRowCount(1);
        format.setTopMargin(pixels(3));
        format.setBottomMargin(pixels(6));
        // Its borders lie outside this width: a little room keeps the right one on the page.
        format.setWidth(QTextLength(QTextLength::PercentageLength, 99));
        QTextTable* table = insertTable(static_cast<int>(content.rows.size()) + 1, columns, format);
        const QTextCharFormat heading = charFormat(10, true);
        const QTextCharFormat body = charFormat(10);
        for (int c = 0; c < columns; ++c) {
            QTextTableCell cell = table->cellAt(0, c);
            QTextCharFormat shade = cell.format();
            shade.setBackground(QColor(235, 235, 235));
            cell.setFormat(shade);
            cell.firstCursorPosition().insertText(qs(content.heading[static_cast<std::size_t>(c)]),
                                                  heading);
        }
        for (std::size_t r = 0; r < content.rows.size(); ++r) {
            const auto& row = content.rows[r];
            for (int c = 0; c < columns && static_cast<std::size_t>(c) < row.size(); ++c) {
                const BookCell& cell = row[static_cast<std::size_t>(c)];
                table->cellAt(static_cast<int>(r) + 1, c)
                    .firstCursorPosition()
                    .insertText(qs(cell.text), verdictFormat(cell.verdict, body));
            }
        }
        leaveTable();
    }

    void sketch() {
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        centred.setTopMargin(points(4));
        block(centred, charFormat(10));
        QTextCharFormat object;
        object.setObjectType(BookSketchObject::kObjectType);
        object.setProperty(BookSketchObject::kIndex, sketchCount_++);
        const double width = textWidth_ * 0.9;
        object.setProperty(BookSketchObject::kWidth, width);
        object.setProperty(BookSketchObject::kHeight, width * 0.42);
        cursor_.insertText(QString(QChar::ObjectReplacementCharacter), object);
    }

    // "，满足" or "，不满足" after the text, the latter in red.
    void verdict(Verdict verdict) {
        if (verdict == Verdict::None) return;
        const QTextCharFormat plain = charFormat(10.5);
        cursor_.insertText(QStringLiteral("，"), plain);
        cursor_.insertText(qs(std::string(verdictText(verdict))), verdictFormat(verdict, plain));
    }

    static QTextCharFormat verdictFormat(Verdict verdict, QTextCharFormat format) {
        if (verdict == Verdict::NotMet) format.setForeground(kRed);
        return format;
    }

    // A new paragraph at the end; the empty one the document starts with, or leaves after a
    // table, is taken instead of adding another.
    void block(const QTextBlockFormat& format, const QTextCharFormat& chars) {
        cursor_.movePosition(QTextCursor::End);
        if (cursor_.block().length() <= 1 && reusable_) {
            cursor_.setBlockFormat(format);
            cursor_.setBlockCharFormat(chars);
            cursor_.setCharFormat(chars);
        } else {
            cursor_.insertBlock(format, chars);
        }
        reusable_ = false;
    }

    QTextTable* insertTable(int rows, int columns, const QTextTableFormat& format) {
        cursor_.movePosition(QTextCursor::End);
        return cursor_.insertTable(rows, columns, format);
    }

    void leaveTable() {
        cursor_.movePosition(QTextCursor::End);
        reusable_ = true;
    }

    QTextCursor cursor_;
    double textWidth_;
    int sketchCount_ = 0;
    bool reusable_ = true;
    std::vector<int> titles_;
};

// Where the layout would break pages badly, the paragraph moves to the next page: a paragraph
// split between two pages (a step reads as one, and a page must not carry lines drawn for
// another), a section title at the foot of a page without what follows it, and a title whose
// short table (a third of a page at most, such as the table of checks) would be split. Each
// move only pushes later text down, so one move at a time, from the top, settles it.
void keepTogether(QTextDocument& document, const std::vector<int>& titles, double pageHeight) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    const auto page = [&](double y) { return static_cast<int>(std::floor(y / pageHeight)); };
    const auto isTitle = [&](const QTextBlock& block) {
        return std::find(titles.begin(), titles.end(), block.blockNumber()) != titles.end();
    };
    // Whether the paragraph should start on a new page.
    const auto badlyBroken = [&](const QTextBlock& block) {
        const QRectF box = layout->blockBoundingRect(block);
        if (box.height() < pageHeight && page(box.top()) != page(box.bottom() - 1.0)) return true;
        const QTextBlock next = block.next();
        if (!isTitle(block) || !next.isValid()) return false;
        if (page(layout->blockBoundingRect(next).top()) > page(box.top())) return true;
        if (QTextTable* table = QTextCursor(next).currentTable()) {
            const QRectF tableBox = layout->frameBoundingRect(table);
            return tableBox.height() <= pageHeight / 3.0 &&
                   page(tableBox.bottom()) > page(box.top());
        }
        return false;
    };
    for (int moves = 0; moves < document.blockCount(); ++moves) {
        bool moved = false;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            if (QTextCursor(block).currentTable() != nullptr ||
                block.blockFormat().pageBreakPolicy() != QTextFormat::PageBreak_Auto ||
                !badlyBroken(block)) {
                continue;
            }
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).setBlockFormat(format);
            moved = true;
            break;
        }
        if (!moved) return;
    }
}

// Qt embeds the fonts in the order of a hash table, and a hash table's order follows a seed
// drawn at random for each process: the same book would come out with its fonts in another
// order, as other bytes, from one run to the next. While it lives, hash tables made take a
// fixed seed; those made before or after keep theirs, the random one comes back afterwards.
class FixedHashSeed {
public:
    FixedHashSeed() : wasRandom_(QHashSeed::globalSeed() != 0) {
        QHashSeed::setDeterministicGlobalSeed();
    }
    ~FixedHashSeed() {
        if (wasRandom_) QHashSeed::resetRandomGlobalSeed();
    }
    FixedHashSeed(const FixedHashSeed&) = delete;
    FixedHashSeed& operator=(const FixedHashSeed&) = delete;

private:
    bool wasRandom_;
};

}  // namespace

QByteArray bookPdf(const BookContent& content, const QDateTime& when) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        const FixedHashSeed sameFontOrder;
        QPdfWriter writer(&buffer);
        writer.setResolution(kResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(20, 18, 20, 12), QPageLayout::Millimeter));
        writer.setTitle(qs(content.title));
        writer.setCreator(QStringLiteral("Quendral"));

        const double width = writer.width();
        const double footer = points(22);
        const double body = writer.height() - footer;

        QTextDocument document;
        document.documentLayout()->setPaintDevice(&writer);
        document.setDefaultFont(bookFont(10.5));
        document.setDocumentMargin(0);
        document.setPageSize(QSizeF(width, body));
        auto* sketches = new BookSketchObject(sketchesOf(content), bookFont(8.5), &document);
        document.documentLayout()->registerHandler(BookSketchObject::kObjectType, sketches);
        Composer composer(document, width);
        composer.compose(content);
        keepTogether(document, composer.titles(), body);

        QPainter painter;
        if (!painter.begin(&writer)) throw UserError("I/O error " + std::to_string(EIO));
        const int pages = document.pageCount();
        // The title cut in its middle where it would leave no room on the line for the page
        // number (a long slab mark).
        const QString pageOf = QStringLiteral("    第 %1 页 共 %2 页");
        const QFont footerFont = bookFont(9);
        const QFontMetricsF metrics(footerFont, &writer);
        const QString title =
            metrics.elidedText(qs(content.title), Qt::ElideMiddle,
                               width - metrics.horizontalAdvance(pageOf.arg(pages).arg(pages)));
        for (int page = 0; page < pages; ++page) {
            if (page > 0) writer.newPage();
            painter.save();
            painter.setClipRect(QRectF(0, 0, width, body));
            painter.translate(0, -page * body);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = QRectF(0, page * body, width, body);
            context.palette.setColor(QPalette::Text, Qt::black);
            document.documentLayout()->draw(&painter, context);
            painter.restore();
            painter.setFont(footerFont);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(0, body, width, footer), Qt::AlignHCenter | Qt::AlignBottom,
                             title + pageOf.arg(page + 1).arg(pages));
        }
        painter.end();
    }
    buffer.close();
    return withCreationDate(std::move(bytes), when);
}

}  // namespace quendral::report
