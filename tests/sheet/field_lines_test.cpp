// The one reading of NAME=TEXT lines: line ends of every system, the byte-order mark,
// comments, texts with their blanks and further "=", and the problems it reports by kind and
// line.

#include "sheet/field_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace quendral::sheet;
using namespace std::string_literals;

struct Line {
    std::string name;
    std::string text;
    std::size_t lineNumber;
    bool operator==(const Line&) const = default;
};

std::vector<Line> linesOf(std::string_view bytes) {
    std::vector<Line> lines;
    FieldLineScan scan(bytes);
    FieldLine line;
    while (scan.next(line)) {
        lines.push_back({std::string(line.name), std::string(line.text), line.lineNumber});
    }
    return lines;
}

TEST(FieldLines, LinesOfEverySystem) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<Line> lines;
    };
    const Case cases[] = {
        {"LF",
         "Edit5=3600\n# note\n\nComboBox3= 1/10 \n",
         {{"Edit5", "3600", 1}, {"ComboBox3", " 1/10 ", 4}}},
        {"CR LF",
         "Edit5=3600\r\n# note\r\n\r\nComboBox3= 1/10 \r\n",
         {{"Edit5", "3600", 1}, {"ComboBox3", " 1/10 ", 4}}},
        {"CR alone",
         "Edit5=3600\r# note\r\rComboBox3= 1/10 \r",
         {{"Edit5", "3600", 1}, {"ComboBox3", " 1/10 ", 4}}},
        {"mixed, two CRs, no end",
         "a=1\r\rb=2\n\r\nc=3",
         {{"a", "1", 1}, {"b", "2", 3}, {"c", "3", 5}}},
        {"byte-order mark", "\xEF\xBB\xBFTBBH=TB-1\n", {{"TBBH", "TB-1", 1}}},
        {"a mark later is text", "a=\xEF\xBB\xBF\n", {{"a", "\xEF\xBB\xBF", 1}}},
        {"first = splits", "TBBH= a=b==c \n=\n", {{"TBBH", " a=b==c ", 1}, {"", "", 2}}},
        {"NUL and any byte kept", "TBBH=\0\xFF\n"s, {{"TBBH", "\0\xFF"s, 1}}},
        {"nothing", "", {}},
        {"only comments", "# a\n#b=c", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(linesOf(c.bytes), c.lines) << c.what;
    }
}

TEST(FieldLines, FirstLineWithoutItsEnd) {
    EXPECT_EQ(FieldLineScan("\xEF\xBB\xBF# Quendral design sheet 1\rEdit1=3").firstLine(),
              "# Quendral design sheet 1");
    EXPECT_EQ(FieldLineScan("# Quendral design sheet 1\r\n").firstLine(),
              "# Quendral design sheet 1");
    EXPECT_EQ(FieldLineScan("").firstLine(), "");
    // Whatever the size of the rest.
    EXPECT_EQ(firstLineOf("Edit1=3\n" + std::string(kMaxFieldLinesBytes, 'x')), "Edit1=3");
}

TEST(FieldLines, ProblemsByKindAndLine) {
    const auto problemOf = [](const std::string& bytes) -> std::pair<LineFault, std::size_t> {
        try {
            linesOf(bytes);
        } catch (const FieldLineProblem& problem) {
            return {problem.fault, problem.lineNumber};
        }
        return {LineFault::TooLarge, 999};  // none
    };
    EXPECT_EQ(problemOf("Edit1=300\nEdit2 150\n"), std::make_pair(LineFault::NoEquals, 2ul));
    EXPECT_EQ(problemOf("Edit1=300\r\rEdit2 150"), std::make_pair(LineFault::NoEquals, 3ul));
    EXPECT_EQ(problemOf(" \n"), std::make_pair(LineFault::NoEquals, 1ul));
    EXPECT_EQ(problemOf(std::string(kMaxFieldLinesBytes + 1, '\n')),
              std::make_pair(LineFault::TooLarge, 0ul));
    EXPECT_EQ(problemOf(std::string(kMaxFieldLinesBytes, '\n')).second, 999u);
}

}  // namespace
