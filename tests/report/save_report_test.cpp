#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "report/report.h"
#include "text_sheet.h"

namespace quendral::report {
namespace {

// The whole Save with the locale's own date and time.
TEST(SaveReport, SaveWritesTheReport) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("TB-1.txt");
    const QDateTime when(QDate(2001, 5, 8), QTime(14, 5, 30));
    saveReport(testing::calculatedSheet(), path, QLocale(QLocale::Chinese, QLocale::China), when);

    std::string expected = testing::workedExample();
    const std::string oldLast =
        "===================== 2001-5-8 14:05:30 =======================\r\n";
    ASSERT_EQ(expected.substr(expected.size() - oldLast.size()), oldLast);
    expected.replace(expected.size() - oldLast.size(), oldLast.size(),
                     "===================== 2001/5/8 14:05:30 =======================\r\n");
    EXPECT_EQ(testing::readBytes(path.toStdString()), expected);
}

}  // namespace
}  // namespace quendral::report
