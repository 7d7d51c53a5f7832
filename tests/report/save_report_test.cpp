#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>

#include "numeric/error.h"
#include "report/report.h"
#include "text_sheet.h"

namespace quendral::report {
namespace {

// The whole Save with the locale's own date and time.
TEST(SaveReport, SaveWritesTheReport) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("TB-1.txt");
    const QDateTime when(QDate(2001, 5, 8), QTime(14, 5, 30));
    saveReport(testing::calculatedSheet(), path, QLocale(QLocale::Chinese, QLocale::China), when,
               '.');

    std::string expected = testing::workedExample();
    const std::string oldLast =
        "===================== 2001-5-8 14:05:30 =======================\r\n";
    ASSERT_EQ(expected.substr(expected.size() - oldLast.size()), oldLast);
    expected.replace(expected.size() - oldLast.size(), oldLast.size(),
                     "===================== 2001/5/8 14:05:30 =======================\r\n");
    EXPECT_EQ(testing::readBytes(path.toStdString()), expected);
}

// The report of the codes in force is the same in every locale: its numbers with ".", whatever
// separator the window shows them with, and its date in the book's Chinese form.
TEST(SaveReport, CurrentCodeReportIsTheSameInEveryLocale) {
    const QTemporaryDir folder;
    const QDateTime when(QDate(2001, 5, 8), QTime(14, 5, 30));
    testing::TextSheet sheet = testing::calculatedSheet();
    sheet.setText(sheet::Field::DesignCode, "GB 50010-2010");
    const std::string pointReport = [&] {
        const QString path = folder.filePath("point.txt");
        saveReport(sheet, path, QLocale(QLocale::English, QLocale::UnitedStates), when, '.');
        return testing::readBytes(path.toStdString());
    }();
    // The same sheet as a German window shows it.
    for (const sheet::Field field :
         {sheet::Field::RailingWeight, sheet::Field::FinishWeight, sheet::Field::PlasterWeight,
          sheet::Field::LiveLoad, sheet::Field::DesignLoad, sheet::Field::LandingBeamLoad,
          sheet::Field::MidSpanMoment, sheet::Field::SupportMoment, sheet::Field::MidSpanArea,
          sheet::Field::SupportArea, sheet::Field::MidSpanProvided,
          sheet::Field::SupportProvided}) {
        std::string text = sheet.text(field);
        std::replace(text.begin(), text.end(), '.', ',');
        sheet.setText(field, text);
    }
    const QString path = folder.filePath("comma.txt");
    saveReport(sheet, path, QLocale(QLocale::German, QLocale::Germany), when, ',');
    const std::string commaReport = testing::readBytes(path.toStdString());
    EXPECT_EQ(commaReport, pointReport);
    const std::vector<std::string> lines = testing::crlfLines(commaReport);
    EXPECT_EQ(lines.back(),
              encodeReport("===================== 2001年5月8日 14:05 ======================="));
    EXPECT_NE(commaReport.find(encodeReport("抹灰自重 :0.4kN/m^2")), std::string::npos);
    EXPECT_NE(commaReport.find(encodeReport("(As=561.00)")), std::string::npos);
    EXPECT_EQ(commaReport.find(','), std::string::npos);
}

// A report that cannot be written: in the original program's words on its own basis, naming
// the file and the cause in Chinese on the codes in force. The old file stays either way.
TEST(SaveReport, FailureIsToldAsTheBasisTellsIt) {
    const QTemporaryDir folder;
    const QDateTime when(QDate(2001, 5, 8), QTime(14, 5, 30));
    const QString missing = folder.filePath("no-such-folder/TB-1.txt");
    const QString tooLong = folder.filePath(QString(252, QLatin1Char('n')) + ".txt");
    struct Case {
        const char* basis;
        QString target;
        std::string message;
    };
    const Case cases[] = {
        {"GBJ 10-89", missing, "Invalid filename"},
        {"GBJ 10-89", folder.path(), "File access denied"},
        {"GBJ 10-89", tooLong, "Invalid filename"},
        {"GB 50010-2010", missing, "无法写入文件“" + missing.toStdString() + "”：所在文件夹不存在"},
        {"GB 50010-2010", folder.path(),
         "无法写入文件“" + folder.path().toStdString() + "”：该名称是一个文件夹"},
        {"GB 50010-2010", tooLong, "无法写入文件“" + tooLong.toStdString() + "”：文件名太长"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.basis) + " " + c.target.toStdString());
        testing::TextSheet sheet = testing::calculatedSheet();
        sheet.setText(sheet::Field::DesignCode, c.basis);
        std::string message;
        try {
            saveReport(sheet, c.target, QLocale(QLocale::Chinese, QLocale::China), when, '.');
        } catch (const UserError& error) {
            message = error.what();
        }
        EXPECT_EQ(message, c.message);
    }
}

}  // namespace
}  // namespace quendral::report
