// The calculation book as a file, read back with the PDF tools of poppler-utils (pdftotext,
// pdfinfo, pdffonts, pdftoppm), which scripts/setup.sh installs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHashSeed>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <iostream>
#include <map>
#include <random>

#include "engine/landing_beam/design.h"
#include "engine/present/calculate.h"
#include "numeric/error.h"
#include "qt_messages.h"
#include "report/book.h"
#include "report/report.h"
#include "sheet/memory_beam_form.h"
#include "sheet/memory_sheet.h"

namespace quendral::report {
namespace {

using sheet::Field;

const QDateTime kWhen(QDate(2001, 5, 8), QTime(14, 5, 30));

struct Designed {
    sheet::MemorySheet sheet;
    std::optional<engine::FlightRecord> record;
};

Designed designed(bool currentCode) {
    Designed d;
    if (currentCode) {
        d.sheet.setText(Field::DesignCode, "GB 50010-2010");
        d.sheet.setText(Field::ConcreteGrade, "C30");
        d.sheet.setText(Field::SteelGrade, "HRB400");
        d.sheet.setText(Field::LiveLoad, "3.5");
        d.sheet.setText(Field::QuasiPermanent, "0.3");
    }
    engine::calculate(d.sheet, '.', d.record);
    return d;
}

// The standard output of a poppler tool run on the file; the test fails if it cannot run.
QString tool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed (poppler-utils missing? scripts/setup.sh installs it): "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Text without any blank or line break: the PDF's text runs are cut where the layout put them.
QString squeezed(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

// Pixels of the page images that are clearly red, as the verdict "不满足" is printed.
int redPixels(const QString& pdf, const QString& folder) {
    const QString prefix = QDir(folder).filePath(QStringLiteral("page"));
    tool(QStringLiteral("pdftoppm"),
         {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), pdf, prefix});
    int red = 0;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("page*.png")})) {
        const QImage image(QDir(folder).filePath(name));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                red += c.red() > 200 && c.green() < 90 && c.blue() < 90;
            }
        }
    }
    return red;
}

class BookFile : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder_.filePath(name); }
    QByteArray bytes(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList entries() const {
        return QDir(folder_.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    // The message of the UserError that saving the book throws; empty if none.
    static std::string failure(const QString& target, bool currentCode = false) {
        const Designed d = designed(currentCode);
        try {
            saveBook({.sheet = d.sheet, .record = d.record ? &*d.record : nullptr, .when = kWhen},
                     target);
        } catch (const UserError& error) {
            return error.what();
        }
        return {};
    }

    // The sheet with `texts` (on the codes in force with C30 and HRB400), calculated, its book
    // written to `file`; the book's content.
    static BookContent writtenBook(const std::vector<std::pair<Field, const char*>>& texts,
                                   const QString& file) {
        Designed d;
        for (const auto& [field, text] : texts) d.sheet.setText(field, text);
        if (d.sheet.text(Field::DesignCode) == "GB 50010-2010") {
            d.sheet.setText(Field::ConcreteGrade, "C30");
            d.sheet.setText(Field::SteelGrade, "HRB400");
        }
        engine::calculate(d.sheet, '.', d.record);
        BookContent content = bookContent(
            {.sheet = d.sheet, .record = d.record ? &*d.record : nullptr, .when = kWhen});
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bookPdf(content, kWhen));
        return content;
    }

    QTemporaryDir folder_;
};

TEST_F(BookFile, DefaultSheetInBothBasesReadsBack) {
    struct Case {
        bool currentCode;
        std::vector<const char*> pieces;
        std::vector<const char*> chapters;  // in their order
        bool red;                           // a check not met
    };
    const Case cases[] = {
        {true,
         {"GB55001-2021",
          "GB50010-2010",
          "GB55008-2021",
          "L=3200",
          "14.66kN/m",
          "23.46kN/m",
          "15.01kN·m",
          "446.58mm²",
          "C12@125，h0=99mm，As=904.78mm²",
          "C8@160，As=314.16mm²",
          "136.15N/mm²",
          "0.061mm≤wlim=0.3mm（第7.1.2条、表3.4.5），满足",
          "17.53mm≤flim=17.89mm（第7.2.1条、第7.2.2条、表3.4.3），满足",
          "99.10kN≥V=23.46kN（第6.3.3条），满足",
          "C6@150，As=188.50mm²",
          "挠度控制选筋",
          "结论：各项验算均满足要求。",
          "第1页共",
          "设计：",
          "日期："},
         {"一、设计依据", "二、计算简图", "三、输入数据", "四、荷载计算", "五、内力计算",
          "六、材料与耐久性", "七、正截面受弯承载力计算", "八、配筋选择",
          "九、斜截面受剪承载力及跨厚比", "十、正常使用极限状态验算", "十一、构造要求",
          "十二、验算汇总"},
         false},
        {false,
         {"GBJ10-89", "γG=1.2", "L=3200", "10.79kN/m", "17.26kN/m", "11.05kN·m",
          "0.1060≤ξb=0.614，满足", "555.42mm²", "d10@140，As=561.00mm²",
          "d6@190，As=148.81mm²<As2=150.00mm²（差0.8%），不满足", "原程序未作正常使用极限状态验算",
          "结论：以下1项不满足要求：支座实配钢筋。"},
         {"一、设计依据", "二、计算简图", "三、输入数据", "四、荷载计算", "五、内力计算",
          "六、正截面受弯承载力计算", "七、配筋选择", "八、验算汇总"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currentCode ? "GB 50010-2010" : "GBJ 10-89");
        const QString file = path(QStringLiteral("TB-1.pdf"));
        const Designed d = designed(c.currentCode);
        saveBook({.sheet = d.sheet, .record = d.record ? &*d.record : nullptr, .when = kWhen},
                 file);
        ASSERT_TRUE(bytes(QStringLiteral("TB-1.pdf")).startsWith("%PDF-"));

        const QString info = tool(QStringLiteral("pdfinfo"), {file});
        EXPECT_TRUE(info.contains(
            QRegularExpression(QStringLiteral("Page size:\\s+595 x 842 pts \\(A4\\)"))))
            << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+[2-6]\\n"))))
            << info.toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("梯板 TB-1 计算书"))) << info.toStdString();

        // Every font is embedded: the book prints the same on a machine without them.
        const QStringList fonts =
            tool(QStringLiteral("pdffonts"), {file}).split('\n', Qt::SkipEmptyParts);
        ASSERT_GE(fonts.size(), 3) << "no fonts listed";
        for (qsizetype i = 2; i < fonts.size(); ++i) {
            const QStringList columns = fonts[i].split(' ', Qt::SkipEmptyParts);
            ASSERT_GE(columns.size(), 5) << fonts[i].toStdString();
            EXPECT_EQ(columns[columns.size() - 5], "yes")
                << "not embedded: " << fonts[i].toStdString();
        }
        EXPECT_TRUE(fonts.join('\n').contains(QStringLiteral("WenQuanYi")))
            << fonts.join('\n').toStdString();

        const QString text =
            squeezed(tool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}));
        // The first page: the title, on the original basis its banner, the particulars with
        // the calculation time in Chinese form.
        EXPECT_TRUE(text.startsWith(
            QStringLiteral("梯板TB-1计算书") +
            (c.currentCode
                 ? QString()
                 : QStringLiteral("依据已废止规范，仅供复核原程序计算结果，不得用于施工图。")) +
            QStringLiteral("工程名称工程编号子项梯板编号TB-1设计依据")))
            << text.left(120).toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("计算时间2001年5月8日14:05输入校验码")));
        for (const char* piece : c.pieces) {
            EXPECT_TRUE(text.contains(squeezed(QString::fromUtf8(piece)))) << piece;
        }
        // The order of the chapters.
        qsizetype at = 0;
        for (const char* title : c.chapters) {
            const qsizetype found = text.indexOf(QString::fromUtf8(title), at);
            EXPECT_GE(found, at) << title;
            at = std::max(found, at);
        }

        QTemporaryDir pages;
        EXPECT_EQ(redPixels(file, pages.path()) > 0, c.red);
    }
}

// The landing beam designed in its window: its section and checks read back from the file,
// "不满足" in red where a pick is too light; on the original basis the book is as without it.
TEST_F(BookFile, LandingBeamReadsBack) {
    // The worked beam, 250 × 400 of span 3600 under the flight's 23.46 and 35 kN/m, designed.
    const auto workedBeam = [] {
        std::pair<sheet::MemoryBeamForm, std::optional<engine::beam::BeamDesign>> designed;
        sheet::MemoryBeamForm& beam = designed.first;
        for (const auto& [field, text] :
             {std::pair(sheet::BeamField::Width, "250"), std::pair(sheet::BeamField::Depth, "400"),
              std::pair(sheet::BeamField::Span, "3600"),
              std::pair(sheet::BeamField::FlightLoad, "23.46"),
              std::pair(sheet::BeamField::SlabLoad, "35")}) {
            beam.setText(field, text);
        }
        // For the flight of the start sheet on the codes in force, whose R it carries.
        engine::beam::SheetSide side;
        side.flightLoad = 23.45673636843926;
        engine::beam::designLandingBeam(beam, side, '.', designed.second);
        return designed;
    };
    const QString file = path(QStringLiteral("TB-1.pdf"));
    using Beam = std::pair<sheet::MemoryBeamForm, std::optional<engine::beam::BeamDesign>>;
    const auto textOf = [&](const Designed& d, const Beam* beam) {
        std::optional<BookBeam> bookBeam;
        if (beam) bookBeam.emplace(BookBeam{beam->first, &*beam->second});
        saveBook({.sheet = d.sheet,
                  .record = d.record ? &*d.record : nullptr,
                  .when = kWhen,
                  .beam = bookBeam ? &*bookBeam : nullptr},
                 file);
        return squeezed(tool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}));
    };

    const Designed current = designed(true);
    Beam beam = workedBeam();
    {
        const testing::QtMessages messages;
        const BookBeam bookBeam{beam.first, &*beam.second};
        const QByteArray pdf = bookPdf(bookContent({.sheet = current.sheet,
                                                    .record = &*current.record,
                                                    .when = kWhen,
                                                    .beam = &bookBeam}),
                                       kWhen);
        EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join('\n').toStdString();
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
    }
    const QString text = textOf(current, &beam);
    for (const char* piece :
         {"十二、平台梁计算", "pf23.46kN/m", "=1.0×(26.71×3.6²/8+35×3.6²/8)=99.97kN·m",
          "3C20，As=942.48mm²≥As,req=879.58mm²", "321.75kN≥V=111.08kN（第6.3.1条），满足",
          "C8@200(2)，Asv/s=0.503mm²/mm≥0.238mm²/mm（第6.3.4条、第9.2.9条），满足",
          "平台梁箍筋直径、间距", "0.293mm≤wlim=0.3mm（第7.1.2条、表3.4.5），满足",
          "十三、验算汇总"}) {
        EXPECT_TRUE(text.contains(squeezed(QString::fromUtf8(piece)))) << piece;
    }
    EXPECT_LT(text.indexOf(QStringLiteral("十、正常使用极限状态验算")),
              text.indexOf(QStringLiteral("十二、平台梁计算")));
    QTemporaryDir met;
    EXPECT_EQ(redPixels(file, met.path()), 0);

    beam.first.setText(sheet::BeamField::Bars, "2C12");
    engine::beam::reevaluateLandingBeamList(beam.first, sheet::BeamField::Bars, '.', &*beam.second);
    // Against what 12 mm bars need at their h0 of 364: 866.83 mm².
    EXPECT_TRUE(textOf(current, &beam).contains(QStringLiteral("226.19mm²<As,req=866.83mm²")));
    QTemporaryDir notMet;
    EXPECT_GT(redPixels(file, notMet.path()), 0);

    // On the original basis one line says where the beam is designed, and no chapter of it.
    const Designed original = designed(false);
    const Beam designedBeam = workedBeam();
    const QString withBeam = textOf(original, &designedBeam);
    EXPECT_TRUE(withBeam.contains(QStringLiteral("平台梁按GB50010-2010设计")));
    EXPECT_FALSE(withBeam.contains(QStringLiteral("、平台梁计算")));
}

// A book that cannot be written names the file and the cause in Chinese, on either basis, and
// leaves the old file as it was.
TEST_F(BookFile, FailureLeavesTheOldFile) {
    QFile old(path(QStringLiteral("TB-1.pdf")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older book");
    old.close();
    ::chmod(path(QStringLiteral("TB-1.pdf")).toLocal8Bit().constData(), 0444);

    const auto cannotWrite = [](const QString& target, const std::string& cause) {
        return "无法写入文件“" + target.toStdString() + "”：" + cause;
    };
    for (const bool currentCode : {false, true}) {
        SCOPED_TRACE(currentCode ? "GB 50010-2010" : "GBJ 10-89");
        const QString readOnly = path(QStringLiteral("TB-1.pdf"));
        EXPECT_EQ(failure(readOnly, currentCode), cannotWrite(readOnly, "没有写入权限"));
        EXPECT_EQ(bytes(QStringLiteral("TB-1.pdf")), "an older book");
        const QString missing = path(QStringLiteral("no-such-folder/TB-1.pdf"));
        EXPECT_EQ(failure(missing, currentCode), cannotWrite(missing, "所在文件夹不存在"));
        EXPECT_EQ(failure(folder_.path(), currentCode),
                  cannotWrite(folder_.path(), "该名称是一个文件夹"));
        const QString tooLong = path(QString(252, QLatin1Char('n')) + QStringLiteral(".pdf"));
        EXPECT_EQ(failure(tooLong, currentCode), cannotWrite(tooLong, "文件名太长"));
    }
    EXPECT_EQ(entries(), QStringList{QStringLiteral("TB-1.pdf")}) << "no temporary file left";

    ::chmod(path(QStringLiteral("TB-1.pdf")).toLocal8Bit().constData(), 0644);
    EXPECT_EQ(failure(path(QStringLiteral("TB-1.pdf"))), "");
    EXPECT_TRUE(bytes(QStringLiteral("TB-1.pdf")).startsWith("%PDF-"));
}

// Every step is printed once, whole, on one page: a step the layout would split between two
// pages moves to the next (else its lines would also be drawn, clipped away but still there
// for a search or a copy, on the page they do not belong to).
TEST_F(BookFile, EachStepOnceOnOnePage) {
    const std::vector<std::pair<Field, const char*>> sheets[] = {
        {{Field::DesignCode, "GB 50010-2010"}},
        {{Field::DesignCode, "GB 50010-2010"},
         {Field::SlabThickness, "200"},
         {Field::SupportCoefficient, "1/12"}},
        {{Field::SupportCoefficient, "1/12"}},
    };
    for (const auto& texts : sheets) {
        const QString file = path(QStringLiteral("TB-1.pdf"));
        const BookContent content = writtenBook(texts, file);
        const QStringList pages = tool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")})
                                      .split(QChar('\f'), Qt::SkipEmptyParts);
        std::map<QString, int> expected;
        for (const BookSection& section : content.sections) {
            for (const BookBlock& block : section.blocks) {
                if (const auto* step = std::get_if<BookStep>(&block)) {
                    ++expected[squeezed(QString::fromStdString(
                        plainText(step->formula + "=" + step->substituted)))];
                }
            }
        }
        for (const auto& [line, count] : expected) {
            int found = 0;
            for (const QString& page : pages) found += squeezed(page).count(line) > 0;
            EXPECT_EQ(found, count) << line.toStdString();
        }
    }
}

// A word of a page as pdftotext -bbox gives it: its text and its top and bottom in points.
struct PageWord {
    QString text;
    double top = 0;
    double bottom = 0;
};

// The words of each page of the file.
std::vector<std::vector<PageWord>> pageWords(const QString& file) {
    const QString html =
        tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    static const QRegularExpression page(QStringLiteral("<page [^>]*>"));
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"[-0-9.]+\" yMin=\"([-0-9.]+)\" xMax=\"[-0-9.]+\" "
                       "yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    std::vector<std::vector<PageWord>> pages;
    for (const QString& part : html.split(page).mid(1)) {
        std::vector<PageWord>& words = pages.emplace_back();
        for (auto it = word.globalMatch(part); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            words.push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
        }
    }
    return pages;
}

// Random texts of up to 300 characters, Chinese, ASCII or both, for the project and the mark.
class RandomTexts {
public:
    explicit RandomTexts(unsigned seed) : random_(seed) {}
    std::string next() {
        const int length = static_cast<int>(random_() % 301);
        const unsigned kind = random_() % 3;
        QString text;
        for (int i = 0; i < length; ++i) {
            const bool chinese = kind == 0 || (kind == 2 && random_() % 2 == 0);
            text.append(chinese ? QChar(static_cast<char16_t>(0x4E00 + random_() % 0x5000))
                                : QChar(static_cast<char16_t>(0x21 + random_() % 0x5E)));
        }
        return text.toStdString();
    }

private:
    std::mt19937 random_;
};

// However long the project's texts and the slab mark, every part of the book is on a page,
// once: each section title and each step, read back page by page, is there exactly once, and
// nothing but the footer is printed in the footer's band. (Long texts made the page layout
// leave whole chapters out: a first page one line longer pushed the break of a later title,
// and the paragraphs after it kept no height.)
TEST_F(BookFile, EveryPartOnAPageOnceWhateverTheProjectTexts) {
    // A4 with a top margin of 18 mm: the body ends 22 pt above the bottom margin of 12 mm.
    const double bodyBottom = 841.89 - 12 / 25.4 * 72 - 22;
    RandomTexts random(20261213);
    const std::string fixed[] = {"杭州市滨江区滨江花园二期3号住宅楼", std::string(213, 'M')};
    const QString file = path(QStringLiteral("TB-1.pdf"));
    for (int trial = 0; trial < 24; ++trial) {
        Designed d = designed(trial % 4 != 3);
        sheet::ProjectTexts project;
        if (trial < 2) {
            project.setText(sheet::ProjectField::ProjectName, fixed[trial]);
            d.sheet.setText(Field::SlabMark, trial == 1 ? fixed[1] : "TB-1");
        } else {
            for (const auto& row : sheet::projectFields())
                project.setText(row.field, random.next());
            d.sheet.setText(Field::SlabMark, random.next());
        }
        std::pair<sheet::MemoryBeamForm, std::optional<engine::beam::BeamDesign>> beam;
        std::optional<BookBeam> bookBeam;
        if (trial % 2 == 1) {
            for (const auto& [field, text] : {std::pair(sheet::BeamField::Span, "3600"),
                                              std::pair(sheet::BeamField::FlightLoad, "23.46"),
                                              std::pair(sheet::BeamField::SlabLoad, "35")}) {
                beam.first.setText(field, text);
            }
            engine::beam::SheetSide side;
            if (const auto* flight = std::get_if<engine::flight::FlightDesign>(&*d.record)) {
                side.flightLoad = flight->R;
            }
            engine::beam::designLandingBeam(beam.first, side, '.', beam.second);
            bookBeam.emplace(BookBeam{beam.first, beam.second ? &*beam.second : nullptr});
        }
        const BookContent content = bookContent({.sheet = d.sheet,
                                                 .record = &*d.record,
                                                 .when = kWhen,
                                                 .beam = bookBeam ? &*bookBeam : nullptr,
                                                 .project = &project});
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bookPdf(content, kWhen));
        out.close();
        SCOPED_TRACE("trial " + std::to_string(trial) + ", mark of " +
                     std::to_string(d.sheet.text(Field::SlabMark).size()) + " bytes");

        const std::vector<std::vector<PageWord>> pages = pageWords(file);
        for (std::size_t n = 0; n < pages.size(); ++n) {
            QString band;
            for (const PageWord& word : pages[n]) {
                EXPECT_FALSE(word.top < bodyBottom - 0.5 && word.bottom > bodyBottom + 0.5)
                    << "across the footer's edge on page " << n + 1 << ": "
                    << word.text.toStdString();
                if (word.top >= bodyBottom - 0.5) band += word.text;
            }
            const QString pageOf = QStringLiteral("第%1页共%2页").arg(n + 1).arg(pages.size());
            EXPECT_TRUE(band.endsWith(pageOf)) << "page " << n + 1 << ": " << band.toStdString();
        }
        // In the order the lines are printed: a step's long name puts its formula after it on
        // the line, where a reader finds it.
        std::vector<QString> bodies;
        for (const QString& page : tool(QStringLiteral("pdftotext"),
                                        {QStringLiteral("-layout"), file, QStringLiteral("-")})
                                       .split(QChar('\f'), Qt::SkipEmptyParts)) {
            bodies.push_back(squeezed(page));
        }
        EXPECT_EQ(bodies.size(), pages.size());
        std::map<QString, int> expected;
        for (const BookSection& section : content.sections) {
            ++expected[squeezed(QString::fromStdString(plainText(section.title)))];
            for (const BookBlock& block : section.blocks) {
                if (const auto* step = std::get_if<BookStep>(&block)) {
                    ++expected[squeezed(QString::fromStdString(
                        plainText(step->name + step->formula + "=" + step->substituted)))];
                }
            }
        }
        for (const auto& [wanted, count] : expected) {
            int found = 0;
            for (const QString& body : bodies) found += static_cast<int>(body.count(wanted));
            EXPECT_EQ(found, count) << wanted.toStdString();
        }
    }
}

// A section title is printed on one page only, with its first lines after it on that page (a
// title alone at the foot of a page, its section on the next, sends a reader searching), and a
// unit never starts a line that follows a number: "17.53" and "mm" stay together.
TEST_F(BookFile, TitlesKeepWithTheirSectionAndUnitsWithTheirNumbers) {
    const std::vector<std::pair<Field, const char*>> sheets[] = {
        {},
        {{Field::SupportCoefficient, "1/12"}},
        {{Field::DesignCode, "GB 50010-2010"}},
        {{Field::DesignCode, "GB 50010-2010"}, {Field::Span, "4500"}},
    };
    const QRegularExpression unitFirst(QStringLiteral("^(mm|kN|N/mm|N·mm|kN/m|kN·m|%)"));
    for (const auto& texts : sheets) {
        const QString file = path(QStringLiteral("TB-1.pdf"));
        const BookContent content = writtenBook(texts, file);
        const QString text = tool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        const QStringList pages = text.split(QChar('\f'), Qt::SkipEmptyParts);
        const QString footer = squeezed(QString::fromStdString(plainText(content.footer)));
        for (const BookSection& section : content.sections) {
            const QString title = squeezed(QString::fromStdString(plainText(section.title)));
            int onPages = 0;
            for (const QString& page : pages) {
                QString body = squeezed(page);
                body.truncate(body.lastIndexOf(footer));
                const qsizetype at = body.indexOf(title);
                if (at < 0) continue;
                ++onPages;
                EXPECT_GT(body.size(), at + title.size()) << title.toStdString() << " ends a page";
            }
            EXPECT_EQ(onPages, 1) << title.toStdString();
        }
        // Laid out as on the page, so that a table's unit column stays on its row.
        const QString laidOut = tool(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-layout"), file, QStringLiteral("-")});
        QString previous;
        for (const QString& line : laidOut.split(QChar('\n'))) {
            const QString trimmed = line.trimmed();
            if (!previous.isEmpty() && previous.back().isDigit()) {
                EXPECT_FALSE(unitFirst.match(trimmed).hasMatch())
                    << previous.toStdString() << " | " << trimmed.toStdString();
            }
            if (!trimmed.isEmpty()) previous = trimmed;
        }
    }
}

// The in-use objects of a PDF whose cross-reference table does not give the place where
// "N 0 obj" begins, as text ("7"); "xref" when startxref does not point at the table.
QStringList misplacedObjects(const QByteArray& pdf) {
    const QRegularExpressionMatch start =
        QRegularExpression(QStringLiteral("startxref\\n(\\d+)")).match(QString::fromLatin1(pdf));
    if (!start.hasMatch()) return {QStringLiteral("xref")};
    const qsizetype table = start.captured(1).toLongLong();
    if (pdf.mid(table, 7) != "xref\n0 ") return {QStringLiteral("xref")};
    const qsizetype header = pdf.indexOf('\n', table + 7);
    const int count = pdf.mid(table + 7, header - table - 7).toInt();
    QStringList misplaced;
    for (int object = 0; object < count; ++object) {
        const QByteArray entry = pdf.mid(header + 1 + object * 20, 20);
        if (entry[17] != 'n') continue;
        const QByteArray expected = QByteArray::number(object) + " 0 obj\n";
        if (pdf.mid(entry.left(10).toLongLong(), expected.size()) != expected) {
            misplaced.append(QString::number(object));
        }
    }
    return misplaced;
}

// The same book of the same time has the same bytes, whatever the process's hash seed (which
// orders the embedded fonts) and the clock; its creation date is that time with its offset,
// none for a time in UTC (the command line's --at, given without a zone); every object is where
// the cross-reference table says after the date is written in.
TEST(BookPdf, SameBytesWithTheCalculationTimeAsCreationDate) {
    const Designed d = designed(true);
    const BookContent content =
        bookContent({.sheet = d.sheet, .record = &*d.record, .when = kWhen});
    const QDate date(2001, 5, 8);
    const QTime time(14, 5, 30);
    const std::pair<QDateTime, QByteArray> cases[] = {
        {QDateTime(date, time, QTimeZone::utc()), "(D:20010508140530)"},
        {QDateTime(date, time, QTimeZone(8 * 3600)), "(D:20010508140530+08'00')"},
        {QDateTime(date, time, QTimeZone(-(3 * 3600 + 30 * 60))), "(D:20010508140530-03'30')"},
    };
    for (const auto& [when, date] : cases) {
        const QByteArray pdf = bookPdf(content, when);
        EXPECT_TRUE(pdf.contains("/CreationDate " + date)) << date.toStdString();
        EXPECT_EQ(misplacedObjects(pdf), QStringList()) << date.toStdString();
    }
    // Each new seed orders the two fonts one way or the other: five agreeing by chance would
    // happen once in 32 times.
    const QByteArray first = bookPdf(content, cases[0].first);
    for (int again = 0; again < 5; ++again) {
        QHashSeed::resetRandomGlobalSeed();
        EXPECT_EQ(bookPdf(content, cases[0].first), first);
    }

    // A reader takes the date as written.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("TB-1.pdf"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bookPdf(content, cases[1].first));
    out.close();
    EXPECT_TRUE(tool(QStringLiteral("pdfinfo"), {QStringLiteral("-isodates"), file})
                    .contains(QRegularExpression(
                        QStringLiteral("CreationDate:\\s+2001-05-08T14:05:30\\+08"))));
}

// Texts of a million characters in the slab mark and the railing weight (a million zeros
// before its 0.1, which the design reads): the book is written at once, a few pages, the
// texts shown by their start, their end and their length.
TEST(BookPdf, MillionCharacterTextsWrittenAtOnce) {
    for (const bool currentCode : {false, true}) {
        SCOPED_TRACE(currentCode ? "GB 50010-2010" : "GBJ 10-89");
        sheet::MemorySheet sheet;
        if (currentCode) sheet.setText(Field::DesignCode, "GB 50010-2010");
        sheet.setText(Field::SlabMark, std::string(1'000'000, 'A'));
        sheet.setText(Field::RailingWeight, std::string(1'000'000, '0') + "0.1");
        std::optional<engine::FlightRecord> record;
        engine::calculate(sheet, '.', record);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("long.pdf"));
        QElapsedTimer timer;
        timer.start();
        saveBook({.sheet = sheet, .record = &*record, .when = kWhen}, file);
        std::cout << "book of two million-character texts: " << timer.elapsed() << " ms\n";
        const QString text =
            squeezed(tool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}));
        EXPECT_TRUE(text.startsWith(QStringLiteral("梯板") + QString(50, u'A') +
                                    QStringLiteral("…〔共1000000个字符，中间999930个从略〕…") +
                                    QString(20, u'A') + QStringLiteral("计算书")))
            << text.left(200).toStdString();
        EXPECT_TRUE(text.contains(QString(50, u'0') +
                                  QStringLiteral("…〔共1000003个字符，中间999933个从略〕…") +
                                  QString(17, u'0') + QStringLiteral("0.1")));
        EXPECT_TRUE(text.contains(QStringLiteral("g1=gr×1000/W=0.1×1000/1600=0.06kN/m")));
        EXPECT_TRUE(tool(QStringLiteral("pdfinfo"), {file})
                        .contains(QRegularExpression(QStringLiteral("Pages:\\s+[2-6]\\n"))));
    }
}

TEST(BookPdf, LaysOutWithoutMessages) {
    for (const bool currentCode : {false, true}) {
        const Designed d = designed(currentCode);
        const testing::QtMessages messages;
        const QByteArray pdf = bookPdf(
            bookContent(
                {.sheet = d.sheet, .record = d.record ? &*d.record : nullptr, .when = kWhen}),
            kWhen);
        EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join('\n').toStdString();
        EXPECT_TRUE(pdf.startsWith("%PDF-1.4"));
        EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    }
}

}  // namespace
}  // namespace quendral::report
