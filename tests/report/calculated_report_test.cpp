#include <gtest/gtest.h>

#include "engine/present/calculate.h"
#include "report/report.h"
#include "sheet/memory_sheet.h"
#include "text_sheet.h"

namespace quendral::report {
namespace {

// The Save after one Calculate on the start texts, as the window and quendral-calc run it:
// the sheet's own texts must give the worked example byte for byte.
TEST(CalculatedReport, StartSheetAfterCalculateGivesTheWorkedExample) {
    sheet::MemorySheet sheet;
    ASSERT_EQ(engine::calculate(sheet, '.'), engine::Outcome::Completed);

    const std::string report = encodeReport(reportText(sheet, "2001-5-8 14:05:30"));

    const std::vector<std::string> lines = testing::crlfLines(report);
    const std::vector<std::string> expected = testing::crlfLines(testing::workedExample());
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    }
}

// Before any calculation the report carries the start texts: a blank for each load, nothing
// for moments and areas, and the hidden fields' own names as provided areas.
TEST(CalculatedReport, StartSheetBeforeCalculate) {
    const sheet::MemorySheet sheet;

    const std::vector<std::string> lines = testing::crlfLines(reportText(sheet, "2001-5-8"));

    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[1], "一、 输入数据(TB-1) :");
    EXPECT_EQ(lines[12], "     跨中配筋面积 :mm^2   跨中选配钢筋 :(As=KZJ)");
    EXPECT_EQ(lines[14], "     支座配筋面积 :mm^2   支座选配钢筋 :(As=ZZJ)");
    EXPECT_EQ(lines[15], "  3. 单位板宽(1m)梯板承受的水平荷载设计值(含梯板自重) : kN/m  ");
    EXPECT_EQ(lines[16], "     梯板传给梯梁线荷载设计值 : kN/m  ");
}

// A design to the codes in force: the basis named after the materials, the distribution bars,
// the crack width and the deflection with the verdicts of the design after the results, and
// the closing line of the date last, in GBK with CR LF.
TEST(CalculatedReport, CurrentCodeNamesItsBasisAndEndsWithTheDate) {
    struct Case {
        const char* span;
        std::vector<std::string> lastLines;
    };
    const Case cases[] = {
        {"3200",
         {"分布筋 C6@150", "裂缝宽度 w=0.058 mm (限值 0.3 mm) 满足",
          "挠度 f=16.99 mm (限值 17.89 mm) 满足"}},
        // The limit is of the inclined span, 6000·√(300² + 150²)/300/200 = 33.54.
        {"6000",
         {"分布筋 C8@200", "裂缝宽度 w=0.190 mm (限值 0.3 mm) 满足",
          "挠度 f=209.75 mm (限值 33.54 mm) 不满足"}},
    };
    for (const Case& c : cases) {
        sheet::MemorySheet sheet;
        sheet.setText(sheet::Field::DesignCode, "GB 50010-2010");
        sheet.setText(sheet::Field::ConcreteGrade, "C30");
        sheet.setText(sheet::Field::SteelGrade, "HRB400");
        sheet.setText(sheet::Field::Span, c.span);
        ASSERT_EQ(engine::calculate(sheet, '.'), engine::Outcome::Completed);

        const std::string utf8 = reportText(sheet, "2001-5-8 14:05:30");
        const std::vector<std::string> lines = testing::crlfLines(utf8);
        ASSERT_EQ(lines.size(), 22u) << c.span;
        EXPECT_EQ(lines[9], "     混凝土强度等级 :C30   梯板保护层厚度 :15mm    钢筋级别 :HRB400");
        EXPECT_EQ(lines[10], "     设计规范 :GB 50010-2010");
        EXPECT_EQ(lines[11], "二、 计算结果 :");
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 18, lines.begin() + 21), c.lastLines);
        EXPECT_EQ(lines[21], "===================== 2001-5-8 14:05:30 =======================");
        EXPECT_TRUE(utf8.ends_with("2001-5-8 14:05:30 =======================\r\n"));
    }
}

}  // namespace
}  // namespace quendral::report
