#include "engine/present/input_change.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/present/calculate.h"
#include "numeric/error.h"
#include "sheet_fixture.h"

namespace quendral::engine {
namespace {

using sheet::Command;
using sheet::Field;
using sheet::MemorySheet;

// A completed default calculation, so every result is shown and computer is disabled.
MemorySheet calculated() {
    MemorySheet sheet;
    calculate(sheet, '.');
    return sheet;
}

std::set<Field> emptiedResults(const MemorySheet& sheet) {
    std::set<Field> emptied;
    for (const sheet::FieldInfo& row : sheet::fields()) {
        if (row.kind != sheet::Kind::Input && !sheet::belongsToCurrentCode(row.field) &&
            sheet.text(row.field).empty())
            emptied.insert(row.field);
    }
    return emptied;
}

struct ChangeCase {
    Field field;
    std::string text;
    std::set<Field> cleared;  // empty: rejected, nothing enabled or cleared
    std::optional<std::string> warning;
};

TEST(InputChanged, ClearsExactlyTheDependentResults) {
    const std::set<Field> all{Field::DesignLoad,  Field::LandingBeamLoad, Field::MidSpanMoment,
                              Field::MidSpanArea, Field::MidSpanBars,     Field::SupportMoment,
                              Field::SupportArea, Field::SupportBars};
    const std::set<Field> areas{Field::MidSpanArea, Field::MidSpanBars, Field::SupportArea,
                                Field::SupportBars};
    const std::vector<ChangeCase> cases{
        {Field::TreadWidth, "280", all, {}},
        {Field::Span, "", all, {}},
        {Field::LiveLoad, "2.0", all, {}},
        {Field::Cover, "20", areas, {}},
        {Field::ConcreteGrade, "C64", areas, {}},
        {Field::ConcreteGrade, "C100", areas, {}},  // characters 2 and 3 read 10
        {Field::ConcreteGrade, "C65", {}, "混凝土强度等级有错"},
        {Field::ConcreteGrade, "C9", {}, "混凝土强度等级有错"},
        {Field::SteelGrade, "3", areas, {}},
        {Field::SteelGrade, "0", {}, "钢筋级别有错"},
        {Field::SteelGrade, "4", {}, "钢筋级别有错"},
        {Field::MidSpanCoefficient,
         "1/8",
         {Field::MidSpanMoment, Field::MidSpanArea, Field::MidSpanBars},
         {}},
        {Field::SupportCoefficient,
         "1/24",
         {Field::SupportMoment, Field::SupportArea, Field::SupportBars},
         {}},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(std::string(sheet::name(c.field)) + "=" + c.text);
        MemorySheet sheet = calculated();
        sheet.setText(c.field, c.text);
        inputChanged(sheet, c.field);
        EXPECT_EQ(emptiedResults(sheet), c.cleared);
        EXPECT_EQ(sheet.enabled(Command::Calculate), !c.cleared.empty());
        EXPECT_TRUE(sheet.enabled(Command::Save));
        EXPECT_TRUE(sheet.enabled(Command::LandingBeam));
        if (c.cleared.contains(Field::MidSpanBars)) {
            EXPECT_TRUE(sheet.items(Field::MidSpanBars).empty());
            EXPECT_EQ(sheet.hint(Field::MidSpanBars), " ");
        }
        EXPECT_EQ(sheet.text(Field::MidSpanProvided), "561.00");
        EXPECT_EQ(sheet.text(Field::SupportProvided), "148.81");
        if (c.warning) {
            EXPECT_EQ(sheet.warnings(), std::vector<std::string>{*c.warning});
            EXPECT_EQ(sheet.focusMoves(), std::vector<Field>{c.field});
        } else {
            EXPECT_TRUE(sheet.warnings().empty());
        }
    }
}

TEST(InputChanged, GradeTextThatIsNoIntegerOnlyRaises) {
    for (const auto& [field, text, message] :
         std::vector<std::tuple<Field, std::string, std::string>>{
             {Field::ConcreteGrade, "C", "'' is not a valid integer value"},
             {Field::ConcreteGrade, "C2x", "'2x' is not a valid integer value"},
             // Positions count GBK bytes: 中 takes the first two, so "2" is the third.
             {Field::ConcreteGrade, "中20", "'中2' is not a valid integer value"},
             {Field::SteelGrade, "", "'' is not a valid integer value"}}) {
        MemorySheet sheet = calculated();
        sheet.setText(field, text);
        try {
            inputChanged(sheet, field);
            ADD_FAILURE() << text << ": no error";
        } catch (const UserError& e) {
            EXPECT_EQ(e.what(), message);
        }
        EXPECT_TRUE(emptiedResults(sheet).empty()) << text;
        EXPECT_FALSE(sheet.enabled(Command::Calculate)) << text;
        EXPECT_TRUE(sheet.warnings().empty()) << text;
    }
}

TEST(InputChanged, SlabMarkAndResultsHaveNoHandler) {
    MemorySheet sheet = calculated();
    for (Field f : {Field::SlabMark, Field::MidSpanArea, Field::MidSpanProvided})
        inputChanged(sheet, f);
    EXPECT_TRUE(emptiedResults(sheet).empty());
    EXPECT_FALSE(sheet.enabled(Command::Calculate));
}

TEST(GuardZeroGeometry, DisablesOnlyForAZeroGeometryValue) {
    const std::vector<std::pair<std::string, bool>> spanTexts{
        {"3200", true},   {"3a", true},  {"", false},    {"0", false},
        {"abc", false},   {"-", false},  {".", false},   {"0.0", false},
        {"1e-40", false}, {"0a", false}, {"1e39", true},  // too large to store: not zero, and never
                                                          // an error
    };
    for (const auto& [text, stillEnabled] : spanTexts) {
        MemorySheet sheet;
        sheet.setText(Field::Span, text);
        guardZeroGeometry(sheet);
        EXPECT_EQ(sheet.enabled(Command::Calculate), stillEnabled) << text;
    }
    // A huge value in one field does not hide a zero in a later one.
    MemorySheet sheet;
    sheet.setText(Field::TreadWidth, "1e39");
    sheet.setText(Field::Span, "0");
    guardZeroGeometry(sheet);
    EXPECT_FALSE(sheet.enabled(Command::Calculate));
}

}  // namespace
}  // namespace quendral::engine

namespace quendral::engine {
namespace {

// A number the window shows changes its point with the basis: the codes in force show every
// number with the locale's separator, the original basis's scan reads the geometry, the loads
// and the cover with "." only ("3,5" would be read as 3 there). Factors keep the locale's,
// texts that are no numbers stay as typed.
TEST(InputChanged, NumbersTakeThePointOfTheBasis) {
    sheet::MemorySheet sheet;
    sheet.setText(sheet::Field::FinishWeight, "1.25");
    sheet.setText(sheet::Field::SlabMark, "TB-1.5");
    sheet.setText(sheet::Field::Cover, "15a");
    sheet.setText(sheet::Field::DesignCode, "GB 50010-2010");
    inputChanged(sheet, sheet::Field::DesignCode, ',');
    EXPECT_EQ(sheet.text(sheet::Field::RailingWeight), "0,1");
    EXPECT_EQ(sheet.text(sheet::Field::FinishWeight), "1,25");
    EXPECT_EQ(sheet.text(sheet::Field::PlasterWeight), "0,4");
    EXPECT_EQ(sheet.text(sheet::Field::LiveLoad), "3,5");
    EXPECT_EQ(sheet.text(sheet::Field::TreadWidth), "300");
    EXPECT_EQ(sheet.text(sheet::Field::SlabMark), "TB-1.5");
    EXPECT_EQ(sheet.text(sheet::Field::Cover), "15a");

    sheet.setText(sheet::Field::LiveLoad, "4,5");
    sheet.setText(sheet::Field::DesignCode, "GBJ 10-89");
    inputChanged(sheet, sheet::Field::DesignCode, ',');
    EXPECT_EQ(sheet.text(sheet::Field::FinishWeight), "1.25");
    EXPECT_EQ(sheet.text(sheet::Field::LiveLoad), "4.5");
    EXPECT_EQ(sheet.text(sheet::Field::RailingWeight), "0.1");
    EXPECT_EQ(sheet.text(sheet::Field::SlabMark), "TB-1.5");

    // Under "." nothing moves.
    sheet.setText(sheet::Field::DesignCode, "GB 50010-2010");
    inputChanged(sheet, sheet::Field::DesignCode, '.');
    EXPECT_EQ(sheet.text(sheet::Field::FinishWeight), "1.25");
}

}  // namespace
}  // namespace quendral::engine
