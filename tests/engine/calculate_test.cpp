/*
 * Tests calculate on a MemorySheet. Each test builds a sheet from field texts with sheetWith, runs
 * calculate with a decimal separator, and checks what it writes: texts, drop-down items, hints,
 * colours, warnings, focus moves and command states. A completed run returns Outcome::Completed. A
 * run that ends early either returns Outcome::Stopped after a warning and a focus move, or throws
 * UserError, whose text errorBoxText turns into the error box message. markResults and
 * changedResults let a stop case check exactly which result fields were written before the end.
 */
#include "engine/present/calculate.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "numeric/error.h"
#include "sheet_fixture.h"

namespace quendral::engine {
namespace {

using sheet::Command;
using sheet::Field;
using sheet::MemorySheet;
using testing::sheetWith;
// The colours a completed design gives the area and bar fields; red goes with the "跨中超筋" warning
// in the cases below.
constexpr sheet::Colour kBlack = sheet::Colour::Black;
constexpr sheet::Colour kRed = sheet::Colour::Red;

// An untouched sheet runs on its defaults, so this pins the whole default design; the '#' in
// "#150.00" is the form an area takes when the minimum is used, as the negative-moment case below
// also shows.
TEST(Calculate, DefaultSheetGivesTheWholeDesign) {
    MemorySheet sheet;
    ASSERT_EQ(calculate(sheet, '.'), Outcome::Completed);

    EXPECT_EQ(sheet.text(Field::DesignLoad), "10.79");
    EXPECT_EQ(sheet.text(Field::LandingBeamLoad), "17.26");
    EXPECT_EQ(sheet.text(Field::MidSpanMoment), "11.05");
    EXPECT_EQ(sheet.text(Field::SupportMoment), "0.00");
    EXPECT_EQ(sheet.text(Field::MidSpanArea), "555.42");
    EXPECT_EQ(sheet.text(Field::SupportArea), "#150.00");
    EXPECT_EQ(sheet.text(Field::MidSpanBars), "d10@140");
    EXPECT_EQ(sheet.items(Field::MidSpanBars), (std::vector<std::string>{"d10@140", "d12@200"}));
    // The hint repeats the provided area with the same two decimals that MidSpanProvided holds.
    EXPECT_EQ(sheet.hint(Field::MidSpanBars), "   梯板跨中实配钢筋面积As= 561.00(mm^2/m)");
    EXPECT_EQ(sheet.text(Field::MidSpanProvided), "561.00");
    EXPECT_EQ(sheet.text(Field::SupportBars), "d6@190");
    EXPECT_EQ(sheet.items(Field::SupportBars), (std::vector<std::string>{"d6@190"}));
    EXPECT_EQ(sheet.hint(Field::SupportBars), "   梯板支座实配钢筋面积As= 148.81(mm^2/m)");
    EXPECT_EQ(sheet.text(Field::SupportProvided), "148.81");
    for (Field f :
         {Field::MidSpanArea, Field::MidSpanBars, Field::SupportArea, Field::SupportBars}) {
        EXPECT_EQ(sheet.colour(f), kBlack) << sheet::name(f);
    }
    EXPECT_TRUE(sheet.warnings().empty());
    EXPECT_TRUE(sheet.focusMoves().empty());
    // A completed design disables Calculate and enables Save and LandingBeam; the stop cases check
    // the reverse (Calculate enabled, Save disabled).
    EXPECT_FALSE(sheet.enabled(Command::Calculate));
    EXPECT_TRUE(sheet.enabled(Command::Save));
    EXPECT_TRUE(sheet.enabled(Command::LandingBeam));
}

// On the original basis an input the scan reads otherwise than typed keeps the number read
// (the digits run together) and is named, with that number, among Calculate's warnings, before
// the design's own; the field takes the warning colour.
TEST(Calculate, InputsReadOtherwiseThanTypedAreNamed) {
    struct Case {
        Field field;
        const char* typed;
        const char* same;  // typed as the scan reads it
        const char* warning;
    };
    // Each typed text reads with its digits run together, so "1.0 " gives 10 and "3.5a" gives 35;
    // an empty text reads as 0.
    const Case cases[] = {
        {Field::FinishWeight, "1.0 ", "10", "面层自重(kN/m^2)按 10 读入，输入为“1.0 ”"},
        {Field::LiveLoad, "3.5a", "35", "活荷载(kN/m^2)按 35 读入，输入为“3.5a”"},
        {Field::Span, "3200.5 ", "32005", "楼梯跨度(mm)按 32005 读入，输入为“3200.5 ”"},
        {Field::SlabThickness, "1.2.0", "12", "梯板厚度(mm)按 12 读入，输入为“1.2.0”"},
        {Field::Cover, "", "0", "梯板保护层厚度(mm)按 0 读入，输入为“”"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The second sheet is typed as the scan reads the first, so the two runs may differ only
        // in the leading warning and the field's colour.
        MemorySheet misread = sheetWith({{c.field, c.typed}});
        MemorySheet typed = sheetWith({{c.field, c.same}});
        calculate(misread, '.');
        calculate(typed, '.');
        ASSERT_FALSE(misread.warnings().empty());
        EXPECT_EQ(misread.warnings().front(), c.warning);
        // All warnings after the first must equal the typed sheet's warnings, which places the
        // misread warning ahead of the design's own.
        EXPECT_EQ(
            std::vector<std::string>(misread.warnings().begin() + 1, misread.warnings().end()),
            typed.warnings());
        for (const Field result : {Field::DesignLoad, Field::MidSpanMoment, Field::MidSpanArea}) {
            EXPECT_EQ(misread.text(result), typed.text(result));
        }
        EXPECT_EQ(misread.colour(c.field), sheet::Colour::Warning);
        EXPECT_NE(typed.colour(c.field), sheet::Colour::Warning);
    }
}

// A separator no locale uses, so that a hard-wired "." cannot pass.
TEST(Calculate, WritesAndReadsWithTheLocaleSeparator) {
    // With '?' as the separator, "0?05" is a valid coefficient and every number written uses '?',
    // as the expected texts show.
    MemorySheet sheet =
        sheetWith({{Field::SupportCoefficient, "0?05"}, {Field::RailingWeight, "0.1"}});
    ASSERT_EQ(calculate(sheet, '?'), Outcome::Completed);
    EXPECT_EQ(sheet.text(Field::DesignLoad), "10?79");
    EXPECT_EQ(sheet.text(Field::MidSpanArea), "555?42");
    EXPECT_EQ(sheet.text(Field::SupportMoment), "5?52");
    EXPECT_EQ(sheet.text(Field::MidSpanProvided), "561?00");

    // A coefficient written with '.' is rejected under '?' and ends the run with UserError rather
    // than being read some other way.
    MemorySheet dotted = sheetWith({{Field::SupportCoefficient, "0.05"}});
    EXPECT_THROW(calculate(dotted, '?'), UserError);
}

// Expected texts for a design that completes; warnings is the full list, and midColour applies to
// both MidSpanArea and MidSpanBars.
struct DesignCase {
    const char* name;
    testing::FieldTexts inputs;
    const char* midMoment;
    const char* midArea;
    const char* midList;
    const char* supportMoment;
    const char* supportArea;
    const char* supportList;
    std::vector<std::string> warnings;
    sheet::Colour midColour;
};

// Slab thicknesses 64 and 65 straddle the compression-depth limit: at 64 the design still
// completes, with "跨中超筋" and red, while 60 (a stop case below) ends the run with "超筋".
TEST(Calculate, CompletedDesigns) {
    // clang-format off
    const std::vector<DesignCase> cases{
        {"compression depth past its limit", {{Field::SlabThickness, "64"}},
         "9.12", "1432.28", "d14@110", "0.00", "#66.00", "d6@430", {"跨中超筋"}, kRed},
        {"just within the limit", {{Field::SlabThickness, "65"}},
         "9.16", "1363.01", "d14@110", "0.00", "#67.50", "d6@420", {}, kBlack},
        {"typed mid-span coefficient", {{Field::MidSpanCoefficient, "0.125"}},
         "13.81", "704.90", "d10@110", "0.00", "#150.00", "d6@190", {}, kBlack},
        {"negative moment takes the minimum", {{Field::MidSpanCoefficient, "-0.1"}},
         "-11.05", "#150.00", "d6@190", "0.00", "#150.00", "d6@190", {}, kBlack},
        {"steel grade 2 sits 5 mm higher", {{Field::SteelGrade, "2"}},
         "11.05", "398.63", "D8@125", "0.00", "#142.50", "D6@200", {}, kBlack},
        {"only characters 2 and 3 of the grade count", {{Field::ConcreteGrade, "X25"}},
         "11.05", "549.46", "d10@140", "0.00", "#150.00", "d6@190", {}, kBlack},
        {"grade C100 reads as C10", {{Field::ConcreteGrade, "C100"}},
         "11.05", "593.14", "d10@130", "0.00", "#150.00", "d6@190", {}, kBlack},
        {"listed fractions with six decimals", {{Field::MidSpanCoefficient, "1/12"}, {Field::SupportCoefficient, "1/24"}},
         "9.20", "458.36", "d8@110", "4.60", "223.94", "d6@125", {}, kBlack},
        // M = 55 exactly on a 1 m span: αs is exactly 0.5, so no "超筋", and ξ = 1 > ξb.
        {"moment factor exactly one half",
         {{Field::Span, "1000"}, {Field::MidSpanCoefficient, "5.09892911012191806614"}},
         "55.00", "5238.10", "d26@100", "0.00", "#150.00", "d6@190", {"跨中超筋"}, kRed},
    };
    // clang-format on
    for (const DesignCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemorySheet sheet = sheetWith(c.inputs);
        ASSERT_EQ(calculate(sheet, '.'), Outcome::Completed);
        EXPECT_EQ(sheet.text(Field::MidSpanMoment), c.midMoment);
        EXPECT_EQ(sheet.text(Field::MidSpanArea), c.midArea);
        EXPECT_EQ(sheet.text(Field::MidSpanBars), c.midList);
        EXPECT_EQ(sheet.text(Field::SupportMoment), c.supportMoment);
        EXPECT_EQ(sheet.text(Field::SupportArea), c.supportArea);
        EXPECT_EQ(sheet.text(Field::SupportBars), c.supportList);
        EXPECT_EQ(sheet.warnings(), c.warnings);
        EXPECT_EQ(sheet.colour(Field::MidSpanArea), c.midColour);
        EXPECT_EQ(sheet.colour(Field::MidSpanBars), c.midColour);
        // A completed design always leaves SupportArea black, whatever colour the mid-span takes.
        EXPECT_EQ(sheet.colour(Field::SupportArea), kBlack);
    }
}

// The listed fraction "1/8" and the typed decimal 0.125 must give the same moment and area texts.
TEST(Calculate, SameMomentFromTypedAndListedCoefficient) {
    MemorySheet typed = sheetWith({{Field::MidSpanCoefficient, "0.125"}});
    MemorySheet listed = sheetWith({{Field::MidSpanCoefficient, "1/8"}});
    calculate(typed, '.');
    calculate(listed, '.');
    EXPECT_EQ(typed.text(Field::MidSpanMoment), listed.text(Field::MidSpanMoment));
    EXPECT_EQ(typed.text(Field::MidSpanArea), listed.text(Field::MidSpanArea));
}

// Calculations that end early: the error (or warning and focus) and exactly the fields
// written before the end. Nothing completes, so the commands keep their states.
struct StopCase {
    const char* name;
    testing::FieldTexts inputs;
    // Unset when the run returns Stopped without throwing.
    std::optional<std::string> error;  // the error box text
    std::vector<std::string> warnings;
    // The field focus was moved to, or unset when no focus move happened.
    std::optional<Field> focus;
    // The result fields whose marked values calculate replaced before it ended.
    std::set<Field> written;
};

// loads, moments and midSpan are the result fields written after each stage, so each case shows
// how far the run got. Grade errors stop after the loads, "超筋" or too little effective depth after
// the moments, and support over-reinforcement after the mid-span fields. The 32-bit diameter
// overflow writes MidSpanBars but not MidSpanProvided.
TEST(Calculate, StopsLeaveExactlyTheFieldsWrittenBefore) {
    const std::set<Field> loads{Field::DesignLoad, Field::LandingBeamLoad};
    const std::set<Field> moments{Field::DesignLoad, Field::LandingBeamLoad, Field::MidSpanMoment,
                                  Field::SupportMoment};
    const std::set<Field> midSpan{
        Field::DesignLoad,  Field::LandingBeamLoad, Field::MidSpanMoment,  Field::SupportMoment,
        Field::MidSpanArea, Field::MidSpanBars,     Field::MidSpanProvided};
    // clang-format off
    const std::vector<StopCase> cases{
        {"zero tread width", {{Field::TreadWidth, "0"}},
         "Floating point division by zero.", {}, {}, {}},
        {"zero tread and riser", {{Field::TreadWidth, ""}, {Field::RiserHeight, "abc"}},
         "Invalid floating point operation.",
         {"踏步宽度(mm)按 0 读入，输入为“”", "踏步高度(mm)按 0 读入，输入为“abc”"}, {}, {}},
        {"zero slab width", {{Field::SlabWidth, "0"}},
         "Floating point division by zero.", {}, {}, {}},
        {"input beyond the 48-bit range", {{Field::LiveLoad, "1e39"}},
         "Floating point overflow.", {}, {}, {}},
        {"grade text with no number", {{Field::ConcreteGrade, "C"}},
         "'' is not a valid integer value.", {}, {}, loads},
        {"steel grade no integer", {{Field::SteelGrade, "1.0"}},
         "'1.0' is not a valid integer value.", {}, {}, loads},
        {"concrete grade without a table row", {{Field::ConcreteGrade, "C12"}},
         {}, {"混凝土强度等级有错"}, Field::ConcreteGrade, loads},
        {"concrete grade checked before steel", {{Field::ConcreteGrade, "C65"}, {Field::SteelGrade, "7"}},
         {}, {"混凝土强度等级有错"}, Field::ConcreteGrade, loads},
        {"steel grade outside 1 to 3", {{Field::SteelGrade, "4"}},
         {}, {"钢筋级别有错"}, Field::SteelGrade, loads},
        {"blank before a listed coefficient", {{Field::MidSpanCoefficient, " 1/10"}},
         "' 1/10' is not a valid floating point value.", {}, {}, loads},
        {"fraction in neither list", {{Field::SupportCoefficient, "1/9"}},
         "'1/9' is not a valid floating point value.", {}, {}, loads},
        {"1/24 is no mid-span item", {{Field::MidSpanCoefficient, "1/24"}},
         "'1/24' is not a valid floating point value.", {}, {}, loads},
        {"mid-span over-reinforced", {{Field::SlabThickness, "60"}},
         {}, {"超筋"}, Field::SlabThickness, moments},
        {"negative effective depth", {{Field::SlabThickness, "19"}},
         {}, {"梯板有效高度不足"}, Field::SlabThickness, moments},
        {"zero effective depth", {{Field::SlabThickness, "20"}},
         "Floating point division by zero.", {}, {}, moments},
        {"zero effective depth and moment", {{Field::SlabThickness, "20"}, {Field::MidSpanCoefficient, "0"}},
         "Invalid floating point operation.", {}, {}, moments},
        {"support over-reinforced", {{Field::MidSpanCoefficient, "0"}, {Field::SupportCoefficient, "1"}},
         {}, {"超筋"}, Field::SlabThickness, midSpan},
        {"diameter past the 32-bit range", {{Field::SlabThickness, "1E20"}},
         "Integer overflow.", {}, {},
         {Field::DesignLoad, Field::LandingBeamLoad, Field::MidSpanMoment, Field::SupportMoment, Field::MidSpanArea, Field::MidSpanBars}},
    };
    // clang-format on
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemorySheet sheet = sheetWith(c.inputs);
        // Marking every result field first lets changedResults report only what this run wrote.
        testing::markResults(sheet);
        std::optional<std::string> error;
        // If calculate throws, the EXPECT_EQ inside never completes; the error text is kept
        // instead and compared with the case's expected error.
        try {
            EXPECT_EQ(calculate(sheet, '.'), Outcome::Stopped);
        } catch (const UserError& e) {
            error = errorBoxText(e.what());
        }
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(sheet.warnings(), c.warnings);
        // sheet.focus() alone cannot tell whether focus moved, so it is compared only when a focus
        // move was recorded.
        EXPECT_EQ(sheet.focusMoves().empty() ? std::nullopt : std::optional(sheet.focus()),
                  c.focus);
        EXPECT_EQ(testing::changedResults(sheet), c.written);
        // None of the cases complete, so Calculate stays enabled and Save stays disabled.
        EXPECT_TRUE(sheet.enabled(Command::Calculate));
        EXPECT_FALSE(sheet.enabled(Command::Save));
    }
}

// A stop at the support keeps the mid-span results and their black colour, while SupportArea gets
// no colour at all (nullopt).
TEST(Calculate, SupportStopKeepsTheMidSpanResultsAndItsColours) {
    MemorySheet sheet =
        sheetWith({{Field::MidSpanCoefficient, "0"}, {Field::SupportCoefficient, "1"}});
    ASSERT_EQ(calculate(sheet, '.'), Outcome::Stopped);
    EXPECT_EQ(sheet.text(Field::MidSpanArea), "#150.00");
    EXPECT_EQ(sheet.text(Field::MidSpanBars), "d6@190");
    EXPECT_EQ(sheet.text(Field::MidSpanProvided), "148.81");
    EXPECT_EQ(sheet.colour(Field::MidSpanArea), kBlack);
    EXPECT_EQ(sheet.colour(Field::SupportArea), std::nullopt);
}

// A stop in the mid-span still writes both moments but sets no colour on any of the four area and
// bar fields.
TEST(Calculate, MidSpanStopLeavesAllColoursAlone) {
    MemorySheet sheet = sheetWith({{Field::SlabThickness, "60"}});
    calculate(sheet, '.');
    EXPECT_EQ(sheet.text(Field::MidSpanMoment), "8.98");
    EXPECT_EQ(sheet.text(Field::SupportMoment), "0.00");
    for (Field f :
         {Field::MidSpanArea, Field::MidSpanBars, Field::SupportArea, Field::SupportBars}) {
        EXPECT_EQ(sheet.colour(f), std::nullopt) << sheet::name(f);
    }
}

}  // namespace
}  // namespace quendral::engine
