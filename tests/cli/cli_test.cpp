// End-to-end runs of the built quendral-calc: sheet files, picks, batch lines, the report,
// the geometry conversion, exit codes.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "calc_run.h"
#include "engine/landing_beam/flight_load.h"
#include "sheet/beam_fields.h"
#include "sheet/fields.h"
#include "sheet/geometry_fields.h"
#include "sheet/project_fields.h"

namespace {

using namespace quendral::cli::testing;

using nlohmann::json;
using namespace std::string_literals;

TEST(QuendralCalc, DefaultSheetAsJson) {
    const Result r = calc("--json");
    ASSERT_EQ(r.status, 0) << r.err;
    const json j = json::parse(r.out);
    EXPECT_EQ(j.size(), 9u);
    EXPECT_EQ(j["completed"], true);
    EXPECT_EQ(j["error"], nullptr);
    EXPECT_EQ(j["warnings"], json::array());
    EXPECT_EQ(j["focus"], nullptr);
    EXPECT_EQ(j["fields"].size(), 25u);
    EXPECT_EQ(j["fields"]["Edit1"], "300");
    EXPECT_EQ(j["fields"]["Edit11"], "10.79");
    EXPECT_EQ(j["fields"]["Edit14"], "555.42");
    EXPECT_EQ(j["fields"]["Edit17"], "#150.00");
    EXPECT_EQ(j["fields"]["KZJ"], "561.00");
    EXPECT_EQ(j["fields"]["ZZJ"], "148.81");
    EXPECT_EQ(j["items"]["ComboBox5"], json({"d10@140", "d12@200"}));
    EXPECT_EQ(j["hints"]["ComboBox6"], "   梯板支座实配钢筋面积As= 148.81(mm^2/m)");
    EXPECT_EQ(j["colours"],
              json({{"Edit14", 0}, {"ComboBox5", 0}, {"Edit17", 0}, {"ComboBox6", 0}}));
    EXPECT_EQ(j["buttons"], json({{"computer", false}, {"Save", true}, {"Ptlpj", true}}));
}

TEST(QuendralCalc, SheetFileLinesKeepTheirBlanks) {
    const Result r = calc("--json -",
                          "# a flight with a typed coefficient\r\n\r\nTBBH=TB-2 = \"\\\t\xFF\r\n"
                          "ComboBox3= 1/10\r\n");
    EXPECT_EQ(r.status, 1);
    const json j = json::parse(r.out);
    EXPECT_EQ(j["completed"], false);
    EXPECT_EQ(j["error"], "' 1/10' is not a valid floating point value.");
    // Quotes, backslashes and tabs escaped; a byte that is no UTF-8 becomes U+FFFD.
    EXPECT_EQ(j["fields"]["TBBH"], "TB-2 = \"\\\t\xEF\xBF\xBD");
    EXPECT_EQ(j["fields"]["Edit11"], "10.79");
    EXPECT_EQ(j["fields"]["Edit13"], "");
    EXPECT_EQ(j["hints"]["ComboBox5"], nullptr);
    EXPECT_EQ(j["colours"]["Edit14"], nullptr);
    EXPECT_EQ(j["buttons"]["computer"], true);

    // A rejected text is quoted whole in the error, NUL bytes included.
    const Result nul = calc("--json", "ComboBox3=1/10\0x\n"s);
    EXPECT_EQ(nul.status, 1);
    EXPECT_EQ(json::parse(nul.out)["error"], "'1/10\0x' is not a valid floating point value."s);
}

TEST(QuendralCalc, PicksRunInOrderAndTheLastErrorCounts) {
    const Result ok = calc("--json --pick ComboBox5=d12@200 --pick=ComboBox6=d8@150");
    ASSERT_EQ(ok.status, 0) << ok.err;
    const json j = json::parse(ok.out);
    EXPECT_EQ(j["fields"]["ComboBox5"], "d12@200");
    EXPECT_EQ(j["fields"]["KZJ"], "565.49");
    EXPECT_EQ(j["fields"]["ZZJ"], "335.10");

    const Result bad = calc("--json --pick ComboBox6=d8@000");
    EXPECT_EQ(bad.status, 1);
    const json k = json::parse(bad.out);
    EXPECT_EQ(k["completed"], true);
    EXPECT_EQ(k["error"], "Floating point division by zero.");
    EXPECT_EQ(k["fields"]["ZZJ"], "148.81");
}

TEST(QuendralCalc, WarningStopShowsWarningAndFocus) {
    const Result r = calc("--json", "Edit3=60\n");
    EXPECT_EQ(r.status, 1);
    const json j = json::parse(r.out);
    EXPECT_EQ(j["warnings"], json({"超筋"}));
    EXPECT_EQ(j["focus"], "Edit3");
    EXPECT_EQ(j["fields"]["Edit13"], "8.98");
    EXPECT_EQ(j["fields"]["Edit14"], "");
}

TEST(QuendralCalc, HumanOutputHasLabelsAndUnits) {
    const Result r = calc("", "Edit3=64\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("梯板承受荷载 (Edit11): 8.91 kN/m\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("跨中配筋 (Edit14): 1432.28 mm^2/m\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("警告: 跨中超筋\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("计算完成\n"), std::string::npos) << r.out;
}

// The first 17 lines of the report of the start sheet after Calculate, in GBK, as written
// independently of the program; line 18 depends on the date, the time and the locale.
std::string workedExampleBeforeTheDate() {
    const std::string example = readBytes(QUENDRAL_REPORT_TEST_DATA "/worked_example.txt");
    return example.substr(0, example.rfind("\r\n", example.size() - 3) + 2);
}

std::string dateLine(const std::string& writtenAt) {
    return "===================== " + writtenAt + " =======================\r\n";
}

TEST(QuendralCalc, ReportIsTheWorkedExampleInTheUsersLocale) {
    struct Case {
        std::string environment;
        std::string at;
        std::string writtenAt;
    };
    const std::string expected = workedExampleBeforeTheDate();
    ASSERT_EQ(std::count(expected.begin(), expected.end(), '\n'), 17);
    const auto report = scratch("TB-1.txt");
    for (const Case& c : std::vector<Case>{
             {"LC_ALL=C", "--at 2001-05-08T14:05:30", "8 May 2001 14:05:30"},
             {"LANG=sv_SE.UTF-8", "--at=2001-05-08T14:05:30", "2001-05-08 14:05:30"},
             {"LANG=C.UTF-8 LC_TIME=sv_SE.UTF-8", "--at 2001-05-08T14:05:30",
              "2001-05-08 14:05:30"},
             {"LANG=sv_SE.UTF-8", "--at 2001-05-08T00:00:00", "2001-05-08"},
             // An hour the clocks skip that night is still written as given.
             {"LANG=sv_SE.UTF-8 TZ=CET-1CEST,M3.5.0,M10.5.0/3", "--at 2021-03-28T02:30:00",
              "2021-03-28 02:30:00"},
         }) {
        const Result r =
            calc("--json --report '" + report.string() + "' " + c.at, "", c.environment);
        ASSERT_EQ(r.status, 0) << c.environment << ": " << r.err;
        EXPECT_EQ(json::parse(r.out)["completed"], true);
        EXPECT_EQ(readBytes(report), expected + dateLine(c.writtenAt)) << c.environment;
    }

    // Without --at the current time is written: only the shape of the line can be known.
    ASSERT_EQ(calc("--report '" + report.string() + "'", "", "LANG=sv_SE.UTF-8").status, 0);
    const std::string written = readBytes(report);
    ASSERT_TRUE(written.starts_with(expected));
    const std::string line = written.substr(expected.size());
    // Exactly at midnight the time is left out.
    EXPECT_TRUE(std::regex_match(
        line,
        std::regex("===================== [0-9]{4}-[0-9]{2}-[0-9]{2}( [0-9]{2}:[0-9]{2}:[0-9]{2})? "
                   "=======================\r\n")))
        << line;
}

// The report shows the sheet after the picks, and after a Calculate that stopped it shows
// the results as far as they were written, with the exit status still telling of the stop.
TEST(QuendralCalc, ReportHoldsTheSheetAsItStands) {
    struct Case {
        std::string arguments;
        std::string input;
        int status;
        std::vector<std::string> pieces;  // ASCII pieces of the report's lines
    };
    const auto report = scratch("report.txt");
    for (const Case& c : std::vector<Case>{
             {"--pick ComboBox5=d12@200", "", 0, {"d12@200(As=565.49)\r\n"}},
             // A warning stop: the mid-span moment written, its area not; the provided areas
             // still their start texts.
             {"", "Edit3=60\n", 1, {"60mm  \r\n", ":8.98kN-m  \r\n", ":mm^2", "(As=KZJ)\r\n"}},
             {"--pick ComboBox6=d8@000", "", 1, {"d8@000(As=148.81)\r\n"}},
         }) {
        const Result r = calc(
            c.arguments + " --report '" + report.string() + "' --at 2001-05-08T14:05:30", c.input);
        EXPECT_EQ(r.status, c.status) << c.arguments << c.input << ": " << r.err;
        const std::string written = readBytes(report);
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 18);
        for (const std::string& piece : c.pieces) {
            EXPECT_NE(written.find(piece), std::string::npos) << c.input << ": " << piece;
        }
    }
}

// The original basis's report says why in the original program's words; the report of the
// codes in force names the file and the cause in Chinese.
TEST(QuendralCalc, FailedReportLeavesTheFileAsItWas) {
    const auto readOnly = scratch("read-only.txt");
    std::filesystem::remove(readOnly);
    std::ofstream(readOnly, std::ios::binary) << "old report\r\n";
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
    const auto missing = scratch("no-such-folder") / "TB-1.txt";
    struct Case {
        std::string sheet;
        std::filesystem::path path;
        std::string message;
    };
    for (const Case& c : std::vector<Case>{
             {"", missing, "quendral-calc: Invalid filename.\n"},
             {"", readOnly, "quendral-calc: File access denied.\n"},
             {"DesignCode=GB 50010-2010\n", missing,
              "quendral-calc: 无法写入文件“" + missing.string() + "”：所在文件夹不存在.\n"},
             {"DesignCode=GB 50010-2010\n", readOnly,
              "quendral-calc: 无法写入文件“" + readOnly.string() + "”：没有写入权限.\n"},
         }) {
        const Result r = calc("--json --report '" + c.path.string() + "'", c.sheet);
        EXPECT_EQ(r.status, 1) << c.path;
        EXPECT_EQ(r.err, c.message);
        // The results are printed all the same; the report's failure is no Calculate error.
        const json j = json::parse(r.out);
        EXPECT_EQ(j["completed"], true);
        EXPECT_EQ(j["error"], nullptr);
    }
    EXPECT_EQ(readBytes(readOnly), "old report\r\n");
    EXPECT_FALSE(std::filesystem::exists(scratch("no-such-folder")));
    std::filesystem::remove(readOnly);
}

// A report to /dev/stdout, or to the very file standard output goes to, follows the results
// instead of replacing what they were written into.
TEST(QuendralCalc, ReportToStandardOutputFollowsTheResults) {
    const std::string report = workedExampleBeforeTheDate() + dateLine("8 May 2001 14:05:30");
    const std::string at = " --at 2001-05-08T14:05:30";
    const std::string results = calc("--json").out;
    ASSERT_FALSE(results.empty());

    const Result piped = calc("--json --report /dev/stdout" + at);
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(piped.out, results + report);

    const auto out = scratch("out.txt");
    for (const std::string& target : {"/dev/stdout"s, "'" + out.string() + "'"}) {
        const Result r = calc("--json --report " + target + at + " > '" + out.string() + "'");
        EXPECT_EQ(r.status, 0) << target << ": " << r.err;
        EXPECT_EQ(readBytes(out), results + report) << target;
    }
    std::filesystem::remove(out);
}

// Standard output that cannot be written (a full disk, closed) is a failure of the command in
// every mode, named on standard error.
TEST(QuendralCalc, FailedOutputExitsWithTwoAndNamesTheCause) {
    struct Case {
        std::string arguments;
        std::string input;
    };
    const Case modes[] = {
        {"--json", ""},
        {"", ""},
        {"--jsonl", "{}\n{}\n"},
        {"--geometry", ""},
        {"--geometry --json", ""},
        {"--help", ""},
    };
    const std::pair<std::string, std::string> outputs[] = {
        {"> /dev/full",
         "quendral-calc: cannot write to standard output: No space left on device\n"},
        {">&-", "quendral-calc: cannot write to standard output: Bad file descriptor\n"},
    };
    const auto report = scratch("TB-1.txt");
    for (const Case& mode : modes) {
        for (const auto& [redirection, message] : outputs) {
            const Result r = calc(mode.arguments + " " + redirection, mode.input);
            EXPECT_EQ(r.status, 2) << mode.arguments << " " << redirection;
            EXPECT_EQ(r.err, message) << mode.arguments << " " << redirection;
        }
    }
    // The results are printed before the report is written: no report then.
    EXPECT_EQ(calc("--report '" + report.string() + "' > /dev/full").status, 2);
    EXPECT_FALSE(std::filesystem::exists(report));
    // A batch with nothing to print has nothing to fail on.
    EXPECT_EQ(calc("--jsonl >&-").status, 0);
}

// An endless input is refused once a sheet or a batch line passes 64 MiB, before it takes
// all memory.
TEST(QuendralCalc, EndlessInputIsRefused) {
    const auto comments = scratch("comments.txt");
    {
        std::ofstream file(comments, std::ios::binary);
        const std::string line = "#" + std::string(1022, ' ') + "\n";
        for (int i = 0; i <= 64 * 1024; ++i) file << line;  // 64 MiB and one line more
    }
    struct Case {
        std::string arguments;
        std::string message;
    };
    // The same size with a design file's first line: the window's message.
    const auto design = scratch("design.qdsn");
    {
        std::ofstream file(design, std::ios::binary);
        file << "# Quendral design sheet 1\n";
        file << std::ifstream(comments, std::ios::binary).rdbuf();
    }
    for (const Case& c : std::vector<Case>{
             {"--json /dev/zero", "quendral-calc: the input is longer than 64 MiB\n"},
             {"--geometry /dev/zero", "quendral-calc: the input is longer than 64 MiB\n"},
             {"--jsonl /dev/zero", "quendral-calc: line 1: longer than 64 MiB\n"},
             {"'" + comments.string() + "'", "quendral-calc: the input is longer than 64 MiB\n"},
             {"'" + design.string() + "'", "quendral-calc: 设计文件过大(超过64 MiB),无法打开\n"},
             {"--landing-beam '" + design.string() + "'",
              "quendral-calc: 设计文件过大(超过64 MiB),无法打开\n"},
         }) {
        const Result r = calc(c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments;
        EXPECT_EQ(r.err, c.message) << c.arguments;
        EXPECT_EQ(r.out, "") << c.arguments;
    }
    std::filesystem::remove(comments);
    std::filesystem::remove(design);
}

// The book beside the report, of a sheet in either basis: the report's bytes as without the
// book, the book a PDF with the same date and time of writing and the sheet's results.
TEST(QuendralCalc, BookBesideTheReport) {
    struct Case {
        std::string input;
        std::size_t reportLines;
        std::vector<std::string> pieces;
    };
    const auto report = scratch("TB-1.txt");
    const auto book = scratch("TB-1.pdf");
    for (const Case& c : std::vector<Case>{
             {"",
              18,
              {"梯板TB-1计算书", "计算时间2001年5月8日14:05", "10.79kN/m", "d10@140", "GBJ10-89",
               "依据已废止规范，仅供复核原程序计算结果，不得用于施工图。"}},
             // The report of the codes in force names its basis in one line more.
             {"DesignCode=GB 50010-2010\n",
              22,
              {"梯板TB-1计算书", "计算时间2001年5月8日14:05", "14.66kN/m", "C12@125",
               "0.061mm≤wlim=0.3mm（第7.1.2条、表3.4.5），满足",
               "17.53mm≤flim=17.89mm（第7.2.1条、第7.2.2条、表3.4.3），满足", "C6@150"}},
         }) {
        std::filesystem::remove(book);
        const Result r = calc("--report '" + report.string() + "' --book '" + book.string() +
                                  "' --at 2001-05-08T14:05:30",
                              c.input);
        EXPECT_EQ(r.status, 0) << c.input;
        EXPECT_EQ(r.err, "") << "only the program's own messages on standard error";
        const std::string written = readBytes(report);
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), c.reportLines);
        EXPECT_TRUE(readBytes(book).starts_with("%PDF-"));
        const std::string text = pdfText(book);
        for (const std::string& piece : c.pieces) {
            EXPECT_NE(text.find(piece), std::string::npos) << c.input << ": " << piece;
        }
    }
    // The report of the original basis is the worked example, book or no book.
    ASSERT_EQ(calc("--book '" + book.string() + "' --report '" + report.string() +
                   "' --at 2001-05-08T14:05:30")
                  .status,
              0);
    EXPECT_EQ(readBytes(report), workedExampleBeforeTheDate() + dateLine("8 May 2001 14:05:30"));
    std::filesystem::remove(report);
    std::filesystem::remove(book);
}

// The same sheet and --at give the same book in every run, in any time zone and at any hour:
// its creation date is the --at time, written as given (without a zone). Each run draws its
// own hash seed, which used to order the two embedded fonts one way or the other: five runs
// agree by chance once in 16 times.
TEST(QuendralCalc, BookSameBytesInEveryRun) {
    const auto book = scratch("TB-1.pdf");
    const std::string sheet = "DesignCode=GB 50010-2010\n";
    const std::string arguments = "--book '" + book.string() + "' --at 2001-05-08T14:05:30";
    ASSERT_EQ(calc(arguments, sheet).status, 0);
    const std::string first = readBytes(book);
    EXPECT_NE(first.find("/CreationDate (D:20010508140530)"), std::string::npos);
    for (const char* environment : {"LC_ALL=C", "LC_ALL=C TZ=UTC", "LC_ALL=C TZ=Asia/Shanghai",
                                    "LC_ALL=C TZ=America/St_Johns"}) {
        std::filesystem::remove(book);
        ASSERT_EQ(calc(arguments, sheet, environment).status, 0) << environment;
        EXPECT_TRUE(readBytes(book) == first) << environment;
    }
    std::filesystem::remove(book);
}

TEST(QuendralCalc, FailedBookLeavesTheFileAsItWas) {
    const auto readOnly = scratch("read-only.pdf");
    std::filesystem::remove(readOnly);
    std::ofstream(readOnly, std::ios::binary) << "old book";
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
    const auto report = scratch("TB-1.txt");
    std::filesystem::remove(report);
    struct Case {
        std::filesystem::path path;
        std::string message;
    };
    // On either basis the book names the file and the cause in Chinese.
    const auto missing = scratch("no-such-folder") / "TB-1.pdf";
    for (const Case& c : std::vector<Case>{
             {missing,
              "quendral-calc: 无法写入文件“" + missing.string() + "”：所在文件夹不存在.\n"},
             {readOnly, "quendral-calc: 无法写入文件“" + readOnly.string() + "”：没有写入权限.\n"},
         }) {
        const Result r =
            calc("--json --book '" + c.path.string() + "' --report '" + report.string() + "'");
        EXPECT_EQ(r.status, 1) << c.path;
        EXPECT_EQ(r.err, c.message);
        EXPECT_EQ(json::parse(r.out)["completed"], true);
        // The report beside it is written all the same.
        EXPECT_TRUE(std::filesystem::exists(report));
        std::filesystem::remove(report);
    }
    EXPECT_EQ(readBytes(readOnly), "old book");
    EXPECT_FALSE(std::filesystem::exists(scratch("no-such-folder")));
    std::filesystem::remove(readOnly);
}

// The dialog's start texts, and the same with some texts replaced.
json geometryFields(const std::vector<std::pair<std::string, std::string>>& changes = {}) {
    json fields{{"Edit1", "300"},  {"Edit2", "3000"}, {"Edit3", "10"},    {"Edit4", "150"},
                {"Edit5", "1650"}, {"Edit6", "11"},   {"Edit7", "3200"},  {"Edit8", "3000"},
                {"Edit9", "200"},  {"Edit10", "120"}, {"Edit11", "3500"}, {"Edit12", "30"}};
    for (const auto& [name, text] : changes) fields[name] = text;
    return fields;
}

TEST(QuendralCalc, GeometryConversionAsJson) {
    struct Case {
        std::string input;
        int status;
        json expected;
    };
    const json converted = {{"Edit3", "10"},   {"Edit1", "300.00"},  {"Edit4", "150.00"},
                            {"Edit8", "3000"}, {"Edit7", "3200.00"}, {"Edit11", "3200.00"},
                            {"Edit10", "110"}};
    json startConverted = geometryFields();
    startConverted.update(converted);
    for (const Case& c : std::vector<Case>{
             {"", 0, {{"error", nullptr}, {"fields", startConverted}}},
             // Only the tread count is written before the division fails.
             {"Edit6=1\n",
              1,
              {{"error", "Floating point division by zero."},
               {"fields", geometryFields({{"Edit6", "1"}, {"Edit3", "0"}})}}},
             // A given result survives when the step that writes it fails; CR, comments and
             // blank lines as in a sheet file.
             {"# ratio\r\n\r\nEdit12=0\r\nEdit10=999\n",
              1,
              {{"error", "Floating point division by zero."},
               {"fields", geometryFields({{"Edit3", "10"},
                                          {"Edit1", "300.00"},
                                          {"Edit4", "150.00"},
                                          {"Edit7", "3200.00"},
                                          {"Edit11", "3200.00"},
                                          {"Edit12", "0"},
                                          {"Edit10", "999"}})}}},
             {"Edit6=1\0 1\n"s,
              1,
              {{"error", "'1\0 1' is not a valid integer value."s},
               {"fields", geometryFields({{"Edit6", "1\0 1"s}})}}},
         }) {
        const Result r = calc("--geometry --json", c.input);
        EXPECT_EQ(r.status, c.status) << c.input << ": " << r.err;
        EXPECT_EQ(json::parse(r.out), c.expected) << c.input;
    }
}

TEST(QuendralCalc, GeometryHumanOutputHasRolesAndUnits) {
    const Result r = calc("--geometry -", "Edit6=1\n");
    EXPECT_EQ(r.status, 1);
    for (const char* line :
         {"踏步宽度 (Edit1): 300 mm\n", "踏步数-1 (Edit3): 0\n", "相关系数 (Edit12): 30\n",
          "错误: Floating point division by zero.\n", "换算未完成\n"}) {
        EXPECT_NE(r.out.find(line), std::string::npos) << r.out;
    }
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 14);
}

TEST(QuendralCalc, BatchGivesOneResultLinePerSheet) {
    const Result r = calc("--jsonl", "{}\n{\"Edit3\": \"60\"}\r\n{\"ComboBox1\": \"C25\"}\n");
    EXPECT_EQ(r.status, 1) << r.err;
    std::vector<json> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = r.out.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(json::parse(r.out.substr(start, end - start)));
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["completed"], true);
    EXPECT_EQ(lines[1]["completed"], false);
    EXPECT_EQ(lines[2]["fields"]["ComboBox1"], "C25");
    EXPECT_EQ(lines[2]["completed"], true);
}

TEST(QuendralCalc, InputProblemsExitWithTwoAndNameTheLine) {
    struct Case {
        std::string arguments;
        std::string input;
        std::string message;
    };
    const auto report = scratch("report.txt");
    const std::string reportTo = "--report '" + report.string() + "' ";
    const std::vector<Case> cases{
        {"", "Edit1=300\nEdit15=3\n", "line 2: unknown field 'Edit15'"},
        {"", "KZJ=561\n", "line 1: 'KZJ' is a result, not an input field"},
        {"", "Edit1 300\n", "line 1: expected NAME=TEXT"},
        {"--jsonl", "{}\n{\"Edit1\": 300}\n", "line 2: the text of 'Edit1' is not a string"},
        {"--jsonl", "{}\n{}\n{\"Edit1\": \n", "line 3: malformed JSON"},
        {"'/nonexistent/sheet.txt'", "", "cannot open '/nonexistent/sheet.txt'"},
        {"--frobnicate", "", "unknown option '--frobnicate'"},
        {"--pick Edit3=60", "", "--pick takes ComboBox5 or ComboBox6"},
        {reportTo + "--at 2001-5-8T14:05:30", "", "--at needs YYYY-MM-DDTHH:MM:SS"},
        {reportTo + "--at=2001-02-29T14:05:30", "", "--at needs YYYY-MM-DDTHH:MM:SS"},
        {reportTo + "--at '2001-05-08 14:05:30'", "", "--at needs YYYY-MM-DDTHH:MM:SS"},
        {"--at 2001-05-08T14:05:30", "", "--at needs --report FILE"},
        {reportTo + "--jsonl", "{}\n", "cannot go with --jsonl"},
        {reportTo, "Edit3 60\n", "line 1: expected NAME=TEXT"},
        {"--geometry --pick ComboBox5=d12@200", "", "--geometry cannot go with --pick"},
        {"--geometry " + reportTo, "", "--geometry cannot go with --report"},
        {"--book", "", "--book needs a FILE name"},
        {"--book=", "", "--book needs a FILE name"},
        {"--book a.pdf --book=b.pdf", "", "--book given twice"},
        {"--book a.pdf --jsonl", "{}\n", "--book writes the book of one sheet"},
        {"--geometry --book a.pdf", "", "--geometry cannot go with --book"},
        {"--book a.pdf", "DesignCode=GB50010\n", "is not a design code"},
        {"--geometry", "Edit12=30\nEdit13=1\n", "line 2: unknown field 'Edit13'"},
        {"--geometry", "Edit1 300\n", "line 1: expected NAME=TEXT"},
    };
    for (const Case& c : cases) {
        const Result r = calc(c.arguments, c.input);
        EXPECT_EQ(r.status, 2) << c.arguments << " / " << c.input;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(report)) << "no report after an input problem";
    EXPECT_FALSE(std::filesystem::exists("a.pdf")) << "no book after an input problem";
    // A batch still gives the results of the lines before the bad one.
    const Result batch = calc("--jsonl", "{}\n{}\nnot json\n{}\n");
    EXPECT_EQ(batch.status, 2);
    EXPECT_EQ(std::count(batch.out.begin(), batch.out.end(), '\n'), 2);
}

// A locale with a decimal comma, built for the test; skipped where the locale sources are
// not installed.
TEST(QuendralCalc, DecimalSeparatorFollowsTheLocale) {
    const std::string comma = commaLocale();
    if (comma.empty()) GTEST_SKIP() << "no de_DE locale source";
    const std::string locpath = comma.substr(0, comma.find(' ') + 1);
    struct Case {
        std::string environment;
        std::string designLoad;
        std::string supportMoment;
    };
    for (const Case& c : std::vector<Case>{
             {"LC_ALL=de_DE.UTF-8", "10,79", "5,52"},
             {"LANG=de_DE.UTF-8", "10,79", "5,52"},
             {"LANG=de_DE.UTF-8 LC_NUMERIC=C", "10.79", ""},
             {"LC_ALL=C LC_NUMERIC=de_DE.UTF-8", "10.79", ""},
         }) {
        const Result r = calc("--json", "ComboBox4=0,05\n", locpath + c.environment);
        const json j = json::parse(r.out);
        EXPECT_EQ(j["fields"]["Edit11"], c.designLoad) << c.environment;
        EXPECT_EQ(j["fields"]["Edit16"], c.supportMoment) << c.environment;
    }
    // The start sheet on the current codes calculates in a comma locale: its quasi-permanent
    // factor and crack limit start as "0,3" and "0,3" there.
    const Result current = calc("--json", "DesignCode=GB 50010-2010\n", comma);
    const json j = json::parse(current.out);
    EXPECT_EQ(j["completed"], true) << current.out;
    EXPECT_EQ(j["fields"]["QuasiPermanent"], "0,3");
    EXPECT_EQ(j["fields"]["CrackWidth"], "0,061");
}

TEST(QuendralCalc, CurrentCodeSheetAddsItsFieldsColoursAndValues) {
    const Result r = calc("--json", "DesignCode=GB 50010-2010\nEdit9=2.5\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const json j = json::parse(r.out);
    EXPECT_EQ(j.size(), 10u);
    EXPECT_EQ(j["fields"].size(), 37u);
    // Without grades the sheet takes the basis's own.
    EXPECT_EQ(j["fields"]["ComboBox1"], "C30");
    EXPECT_EQ(j["fields"]["ComboBox2"], "HRB400");
    EXPECT_EQ(j["fields"]["ComboBox5"], "C10@100");
    EXPECT_EQ(j["fields"]["DistributionBars"], "C6@150");
    EXPECT_EQ(j["colours"]["CrackWidth"], 0);
    EXPECT_EQ(j["colours"]["Deflection"], 0);
    const json& v = j["values"];
    for (const char* name : {"gk",  "q",        "R",        "xi_b",   "alpha_s_max",  "M1",
                             "M2",  "Mq",       "V",        "c_min",  "rho_min",      "As_min",
                             "h0",  "alpha_s1", "xi1",      "As1",    "As1_provided", "Vc",
                             "As2", "As_dist",  "sigma_sq", "psi",    "rho_te",       "w",
                             "Bs",  "B",        "f",        "f_limit"}) {
        EXPECT_TRUE(v.contains(name)) << name;
    }
    EXPECT_TRUE(v["q"].is_number_float());
    EXPECT_NEAR(v["q"].get<double>(), 1.3 * v["gk"].get<double>() + 1.5 * 2.5, 1e-12);
    // Of the inclined span: 3200·√(300² + 150²)/300/200.
    EXPECT_NEAR(v["f_limit"].get<double>(), 17.88854381999832, 1e-12);
    EXPECT_TRUE(j["warnings"].empty());

    // A pick of lighter bars shows their own checks, failed in red: C8@140 (359.04 mm², h0 101)
    // under Mq = 10.61 kN·m sags 44.82 mm.
    const Result picked = calc("--json --pick ComboBox5=C8@140", "DesignCode=GB 50010-2010\n");
    const json p = json::parse(picked.out);
    EXPECT_EQ(p["fields"]["Deflection"], "44.82");
    EXPECT_EQ(p["colours"]["Deflection"], 255);
    EXPECT_NEAR(p["values"]["As1_provided"].get<double>(), 359.03916041026207, 1e-9);

    const Result human = calc("", "DesignCode=GB 50010-2010\n");
    EXPECT_NE(human.out.find("裂缝宽度 (CrackWidth): 0.061 mm (限值 0.3 mm) 满足\n"),
              std::string::npos)
        << human.out;
    EXPECT_NE(human.out.find("挠度 (Deflection): 17.53 mm (限值 17.89 mm) 满足\n"),
              std::string::npos);
}

// A number the design of the codes in force cannot carry names its input and text in the
// error, as the window's error box does; the original basis keeps its own message.
TEST(QuendralCalc, NumberBeyondTheDesignNamesItsInput) {
    const Result current = calc("--json", "DesignCode=GB 50010-2010\nEdit3=1e308\n");
    EXPECT_EQ(current.status, 1);
    const json j = json::parse(current.out);
    EXPECT_EQ(j["completed"], false);
    EXPECT_EQ(j["error"], "梯板厚度 1e308 超出可计算范围.");
    const Result human = calc("", "DesignCode=GB 50010-2010\nEdit3=1e308\n");
    EXPECT_NE(human.out.find("梯板厚度 1e308 超出可计算范围."), std::string::npos) << human.out;
    const Result original = calc("--json", "Edit3=1e308\n");
    EXPECT_EQ(json::parse(original.out)["error"], "Floating point overflow.");
}

TEST(QuendralCalc, DesignCodeMustNameABasis) {
    for (const std::string& code : {"GB 50010"s, "gbj 10-89"s, ""s, "GB 50010-2010\0x"s}) {
        const Result r = calc("--json", "DesignCode=" + code + "\n");
        EXPECT_EQ(r.status, 2) << code;
        // The message is written whole, NUL bytes included.
        EXPECT_EQ(r.err, "quendral-calc: line 1: '" + code +
                             "' is not a design code (GBJ 10-89 or GB 50010-2010)\n");
    }
    const Result batch = calc("--jsonl", "{}\n{\"DesignCode\": \"GB\"}\n");
    EXPECT_EQ(batch.status, 2);
    EXPECT_EQ(std::count(batch.out.begin(), batch.out.end(), '\n'), 1);
}

TEST(QuendralCalc, HelpDocumentsTheOptions) {
    const Result r = calc("--help");
    EXPECT_EQ(r.status, 0);
    for (const char* word : {"--json", "--jsonl", "--pick", "--report", "--book", "--at",
                             "--geometry", "LC_NUMERIC", "LC_TIME", "Exit status"}) {
        EXPECT_NE(r.out.find(word), std::string::npos) << word;
    }
}

// The line of a field list that names the field: in --help "  NAME   text", in the man page
// "NAME<Tab>text" (its "\-" taken as "-"); "" when there is none.
std::string listedLine(const std::string& text, std::string_view name, bool manPage) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (manPage) {
            for (std::size_t at; (at = line.find("\\-")) != std::string::npos;) line.erase(at, 1);
            if (line.starts_with(std::string(name) + "\t")) return line;
        } else if (line.starts_with("  " + std::string(name) + " ")) {
            return line;
        }
    }
    return "";
}

// Every input of the three windows is listed, in --help and in the man page alike, with what
// it is, its unit and its start text, as the field tables hold them.
template <typename F>
void expectInputsListed(const std::string& help, const std::string& manPage) {
    for (const auto& row : quendral::sheet::FieldTable<F>::rows()) {
        if (!row.isInput()) continue;
        SCOPED_TRACE(std::string(row.name));
        std::string described(row.role);
        if (!row.unit.empty()) described += ", " + std::string(row.unit);
        std::string start(row.startText);
        if constexpr (std::is_same_v<F, quendral::sheet::BeamField>) {
            // The section and landing loads the beam of the codes in force starts with.
            using quendral::sheet::BeamField;
            if (row.field == BeamField::Width) start = "250";
            if (row.field == BeamField::Depth) start = "400";
            if (row.field == BeamField::SlabLoad) start = "0";
            if (row.field == BeamField::RiseLength) start = "l0/4";
        }
        described += " [" + start + "]";
        EXPECT_NE(listedLine(help, row.name, false).find(described), std::string::npos) << help;
        EXPECT_NE(listedLine(manPage, row.name, true).find(described), std::string::npos);
    }
}

TEST(QuendralCalc, HelpAndManPageListEveryInputAsTheTablesHoldIt) {
    const Result r = calc("--help");
    ASSERT_EQ(r.status, 0);
    const std::string manPage = readBytes(QUENDRAL_MAN_PAGE_TEMPLATE);
    ASSERT_FALSE(manPage.empty());
    // Each window's list in its own part, for the names they share (Edit1, TBBH, ...).
    const auto part = [](const std::string& text, const char* from, const char* to) {
        const std::size_t start = text.find(from);
        return text.substr(start, text.find(to, start) - start);
    };
    expectInputsListed<quendral::sheet::Field>(part(r.out, "Usage", "Options:"),
                                               part(manPage, ".SH DESCRIPTION", ".SH OPTIONS"));
    expectInputsListed<quendral::sheet::ProjectField>(
        part(r.out, "Usage", "Options:"), part(manPage, ".SH DESCRIPTION", ".SH OPTIONS"));
    expectInputsListed<quendral::sheet::GeometryField>(
        part(r.out, "Geometry dialog fields", "Landing-beam window fields"),
        part(manPage, ".SH GEOMETRY DIALOG", ".SH LANDING BEAM"));
    expectInputsListed<quendral::sheet::BeamField>(
        part(r.out, "Landing-beam window fields", "Exit status"),
        part(manPage, ".SH LANDING BEAM", ".SH EXIT STATUS"));
}

// Every mode writes its JSON with the one writer: a text with a quote, a backslash, control
// characters, DEL and a byte that is no UTF-8 comes out the same in each.
TEST(QuendralCalc, EveryModeEscapesTextsTheSame) {
    const std::string text =
        "a\"b\\c\td\x01"
        "e\x7F\xFF楼";
    const std::string escaped = R"("a\"b\\c\td\u0001e\u007f\ufffd楼")";
    struct Mode {
        std::string arguments;
        std::string input;
        std::string member;
    };
    const auto path = scratch("escaped.txt");
    std::ofstream(path, std::ios::binary) << "TBBH=" + text + "\n";
    for (const Mode& mode : std::vector<Mode>{
             {"--json", "TBBH=" + text + "\n", "\"TBBH\":"},
             {"--jsonl --files", path.string() + "\n", "\"TBBH\":"},
             {"--landing-beam --json", "TBBH=" + text + "\n", "\"TBBH\":"},
             {"--geometry --json", "Edit2=" + text + "\n", "\"Edit2\":"},
         }) {
        const Result r = calc(mode.arguments, mode.input);
        EXPECT_NE(r.out.find(mode.member + escaped), std::string::npos) << mode.arguments << "\n"
                                                                        << r.out;
        EXPECT_TRUE(json::accept(r.out.substr(0, r.out.find('\n')))) << mode.arguments;
    }
    std::filesystem::remove(path);
}

}  // namespace
