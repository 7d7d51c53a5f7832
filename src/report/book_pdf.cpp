#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QHashSeed>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>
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

// Where the layout must not break a line: between a number and its unit (the blank becomes a
// no-break space), and after the "/" of a unit or a formula (a word joiner follows it).
QString unbreakable(QString text) {
    static const QRegularExpression numberAndUnit(
        QStringLiteral("([0-9⁰¹²³⁴⁵⁶⁷⁸⁹]) (?=kN|N/|N·|mm|m\\b|m$|°)"));
    text.replace(numberAndUnit, QStringLiteral("\\1\u00A0"));
    static const QRegularExpression slash(QStringLiteral("/(?=[^ \u00A0])"));
    text.replace(slash, QStringLiteral("/\u2060"));
    return text;
}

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

// Inserts a text of the book at the cursor in the format given, its "_{…}" as subscripts.
void insertMarked(QTextCursor& cursor, const std::string& marked, const QTextCharFormat& format) {
    QTextCharFormat lowered = format;
    lowered.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    const QString text = unbreakable(qs(marked));
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype open = text.indexOf(QStringLiteral("_{"), at);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'}', open + 2);
        if (open < 0 || close < 0) {
            cursor.insertText(text.mid(at), format);
            return;
        }
        if (open > at) cursor.insertText(text.mid(at, open - at), format);
        cursor.insertText(text.mid(open + 2, close - open - 2), lowered);
        at = close + 1;
    }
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
        centred.setBottomMargin(points(6));
        block(centred, charFormat(18, true));
        insertMarked(cursor_, content.title, charFormat(18, true));
        if (!content.banner.empty()) banner(content.banner);
        particulars(content.particulars);
        for (const BookSection& section : content.sections) compose(section);
        signOff(content.signOff);
    }

    // The paragraphs that hold the section titles.
    const std::vector<int>& titles() const { return titles_; }

private:
    void compose(const BookSection& section) {
        QTextBlockFormat heading;
        heading.setTopMargin(points(10));
        heading.setBottomMargin(points(4));
        if (section.newPage) heading.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        block(heading, charFormat(12.5, true));
        insertMarked(cursor_, section.title, charFormat(12.5, true));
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
        insertMarked(cursor_, paragraph.text, charFormat(10.5));
        ending(paragraph.clause, paragraph.verdict);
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
        insertMarked(cursor_, line, plain);
        ending(step.clause, step.verdict);
    }

    QTextTableFormat tableFormat() const {
        QTextTableFormat format;
        // Separate cell borders meet as one rule of twice this width; collapsing them instead
        // makes the layout several times slower.
        format.setBorder(pixels(0.3));
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(Qt::black);
        format.setCellSpacing(0);
        format.setCellPadding(pixels(2));
        format.setTopMargin(pixels(3));
        format.setBottomMargin(pixels(6));
        // Its borders lie outside this width: a little room keeps the right one on the page.
        format.setWidth(QTextLength(QTextLength::PercentageLength, 99));
        return format;
    }

    static void shade(QTextTableCell cell) {
        QTextCharFormat format = cell.format();
        format.setBackground(QColor(235, 235, 235));
        cell.setFormat(format);
    }

    void compose(const BookTable& content) {
        const int columns = static_cast<int>(content.heading.size());
        if (columns == 0) return;
        QTextTableFormat format = tableFormat();
        format.setHeaderRowCount(1);
        QTextTable* table = insertTable(static_cast<int>(content.rows.size()) + 1, columns, format);
        const QTextCharFormat heading = charFormat(10, true);
        const QTextCharFormat body = charFormat(10);
        for (int c = 0; c < columns; ++c) {
            QTextTableCell cell = table->cellAt(0, c);
            shade(cell);
            QTextCursor at = cell.firstCursorPosition();
            insertMarked(at, content.heading[static_cast<std::size_t>(c)], heading);
        }
        for (std::size_t r = 0; r < content.rows.size(); ++r) {
            const auto& row = content.rows[r];
            for (int c = 0; c < columns && static_cast<std::size_t>(c) < row.size(); ++c) {
                const BookCell& cell = row[static_cast<std::size_t>(c)];
                QTextCursor at = table->cellAt(static_cast<int>(r) + 1, c).firstCursorPosition();
                insertMarked(at, cell.text, verdictFormat(cell.verdict, body));
            }
        }
        leaveTable();
    }

    // The first page's particulars, two to a row: label and text.
    void particulars(const std::vector<BookParticular>& lines) {
        if (lines.empty()) return;
        QTextTableFormat format = tableFormat();
        format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 16),
                                          QTextLength(QTextLength::PercentageLength, 34),
                                          QTextLength(QTextLength::PercentageLength, 16),
                                          QTextLength(QTextLength::PercentageLength, 34)});
        const int rows = static_cast<int>((lines.size() + 1) / 2);
        QTextTable* table = insertTable(rows, 4, format);
        const QTextCharFormat label = charFormat(10, true);
        const QTextCharFormat text = charFormat(10);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int row = static_cast<int>(i / 2);
            const int column = static_cast<int>(i % 2) * 2;
            QTextTableCell labelCell = table->cellAt(row, column);
            shade(labelCell);
            QTextCursor at = labelCell.firstCursorPosition();
            insertMarked(at, lines[i].label, label);
            at = table->cellAt(row, column + 1).firstCursorPosition();
            insertMarked(at, lines[i].value, text);
        }
        leaveTable();
    }

    // A line in a red frame under the title.
    void banner(const std::string& text) {
        QTextTableFormat format = tableFormat();
        format.setBorder(pixels(1.2));
        format.setBorderBrush(kRed);
        format.setCellPadding(pixels(4));
        QTextTable* table = insertTable(1, 1, format);
        QTextCursor at = table->cellAt(0, 0).firstCursorPosition();
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        at.setBlockFormat(centred);
        QTextCharFormat red = charFormat(11.5, true);
        red.setForeground(kRed);
        insertMarked(at, text, red);
        leaveTable();
    }

    // 设计 / 校对 / 审核 with the names, a line to sign on where none is given, and a date line:
    // one paragraph, so that it is never split between pages.
    void signOff(const BookSignOff& names) {
        QTextBlockFormat format;
        format.setTopMargin(points(18));
        format.setLineHeight(180, QTextBlockFormat::ProportionalHeight);
        const QTextCharFormat plain = charFormat(11);
        block(format, plain);
        const auto signer = [](const std::string& name) {
            return name.empty() ? std::string("______________") : name;
        };
        const std::string text = "设计：" + signer(names.designer) + "　　　　校对：" +
                                 signer(names.checker) + "　　　　审核：" + signer(names.approver) +
                                 "\u2028日期：________年____月____日";
        insertMarked(cursor_, text, plain);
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
        object.setProperty(BookSketchObject::kHeight, width * 0.46);
        cursor_.insertText(QString(QChar::ObjectReplacementCharacter), object);
    }

    // The clause in brackets, then "，满足" or "，不满足", the latter in red.
    void ending(const std::string& clause, Verdict verdict) {
        const QTextCharFormat plain = charFormat(10.5);
        if (!clause.empty()) insertMarked(cursor_, "（" + clause + "）", plain);
        if (verdict == Verdict::None) return;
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

// Where the layout would break pages badly, a paragraph moves to the next page: one split
// between two pages (a step reads as one, and a page must not carry lines drawn for another),
// a section title at the foot of a page without what follows it (at least the first row of its
// table), and a title whose short table (a third of a page at most, such as the table of
// checks) would be split. A title keeps with what follows it: when that moves, the title moves
// with it. Each move only pushes later text down, so one move at a time, from the top,
// settles it.
void keepTogether(QTextDocument& document, const std::vector<int>& titles, double pageHeight) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    const auto page = [&](double y) { return static_cast<int>(std::floor(y / pageHeight)); };
    const auto isTitle = [&](const QTextBlock& block) {
        return std::find(titles.begin(), titles.end(), block.blockNumber()) != titles.end();
    };
    const auto movable = [](const QTextBlock& block) {
        return QTextCursor(block).currentTable() == nullptr &&
               block.blockFormat().pageBreakPolicy() == QTextFormat::PageBreak_Auto;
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
            if (tableBox.height() <= pageHeight / 3.0 &&
                page(tableBox.bottom()) > page(box.top())) {
                return true;
            }
            // The heading row alone at the foot of the page.
            if (table->rows() > 1) {
                const QTextBlock firstRow = table->cellAt(1, 0).firstCursorPosition().block();
                const QRectF row = layout->blockBoundingRect(firstRow);
                return page(row.bottom() - 1.0) > page(box.top());
            }
        }
        return false;
    };
    for (int moves = 0; moves < document.blockCount(); ++moves) {
        bool moved = false;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            if (!movable(block) || !badlyBroken(block)) continue;
            // The title before it goes with it.
            QTextBlock target = block;
            while (target.previous().isValid() && isTitle(target.previous()) &&
                   movable(target.previous())) {
                target = target.previous();
            }
            QTextBlockFormat format = target.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(target).setBlockFormat(format);
            // The layout redoes a changed paragraph and only part of what follows it: the rest
            // would keep paragraphs of no height, drawn nowhere, whole chapters gone from the
            // book. Everything from the moved paragraph on is laid out again.
            document.markContentsDirty(target.position(),
                                       document.characterCount() - target.position());
            moved = true;
            break;
        }
        if (!moved) return;
    }
}

// Whether every paragraph that holds text has its place on a page: laid out with a height.
bool everyParagraphPlaced(QTextDocument& document) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.length() > 1 && !(layout->blockBoundingRect(block).height() > 0)) return false;
    }
    return true;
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
        writer.setTitle(qs(plainText(content.title)));
        writer.setCreator(QStringLiteral("Quendral"));

        const double width = writer.width();
        const double footer = points(22);
        const double body = writer.height() - footer;

        // The text goes in before the document has a layout: with one, each insertion would
        // lay out again what it changed, and the tables' cells again and again.
        QTextDocument document;
        document.setDefaultFont(bookFont(10.5));
        document.setDocumentMargin(0);
        Composer composer(document, width);
        composer.compose(content);
        document.documentLayout()->setPaintDevice(&writer);
        auto* sketches = new BookSketchObject(sketchesOf(content), bookFont(8.5), &document);
        document.documentLayout()->registerHandler(BookSketchObject::kObjectType, sketches);
        document.setPageSize(QSizeF(width, body));
        keepTogether(document, composer.titles(), body);
        // A book that leaves out any part of the design is never written: laid out whole once
        // more, or refused.
        if (!everyParagraphPlaced(document)) {
            document.markContentsDirty(0, document.characterCount());
            if (!everyParagraphPlaced(document)) {
                throw UserError("计算书排版失败：部分内容未能排入页面，计算书未保存");
            }
        }

        QPainter painter;
        if (!painter.begin(&writer)) throw UserError("计算书无法生成PDF页面，计算书未保存");
        const int pages = document.pageCount();
        // The footer cut in its middle where it would leave no room on the line for the page
        // number (a long project name or slab mark).
        const QString pageOf = QStringLiteral("    第 %1 页 共 %2 页");
        const QFont footerFont = bookFont(9);
        const QFontMetricsF metrics(footerFont, &writer);
        const QString footerText =
            metrics.elidedText(qs(plainText(content.footer)), Qt::ElideMiddle,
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
                             footerText + pageOf.arg(page + 1).arg(pages));
        }
        painter.end();
    }
    buffer.close();
    return withCreationDate(std::move(bytes), when);
}

}  // namespace quendral::report
