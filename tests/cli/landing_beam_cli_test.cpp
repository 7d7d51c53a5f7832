// End-to-end runs of quendral-calc --landing-beam: the window's fields in, its results, the
// values and the exit codes out.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "calc_run.h"

namespace {

using namespace quendral::cli::testing;

using nlohmann::json;

// The worked beam of the engine's tests: 250 × 400, span 3600, the flight's R of the start
// sheet on the current codes, a uniform landing load of 35 kN/m.
const std::string kWorkedBeam =
    "Edit1=250\nEdit2=400\nEdit5=3600\nEdit6=18.656736368439258\nEdit3=35\n";

TEST(QuendralCalcLandingBeam, WorkedExampleAsJson) {
    const Result r = calc("--landing-beam --json", kWorkedBeam);
    ASSERT_EQ(r.status, 0) << r.err;
    const json j = json::parse(r.out);
    const nlohmann::ordered_json written = nlohmann::ordered_json::parse(r.out);
    std::vector<std::string> keys;
    for (auto member = written.begin(); member != written.end(); ++member) {
        keys.push_back(member.key());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"completed", "error", "warnings", "focus", "fields",
                                              "items", "hints", "colours", "values"}));
    EXPECT_EQ(j["completed"], true);
    EXPECT_EQ(j["error"], nullptr);
    EXPECT_EQ(j["focus"], nullptr);
    EXPECT_EQ(j["fields"].size(), 14u);
    EXPECT_EQ(j["fields"]["TBBH"], "PTL-1");
    EXPECT_EQ(j["fields"]["Edit13"], "92.19");
    EXPECT_EQ(j["fields"]["Edit14"], "787.04");
    EXPECT_EQ(j["fields"]["ComboBox5"], "4C16");
    EXPECT_EQ(j["fields"]["Edit16"], "102.43");
    EXPECT_EQ(j["fields"]["Edit17"], "0.238");
    EXPECT_EQ(j["fields"]["ComboBox6"], "C6@200(2)");
    EXPECT_EQ(j["items"]["ComboBox5"], json({"4C16", "3C20", "2C25", "4C18", "3C22"}));
    EXPECT_EQ(j["hints"]["ComboBox6"], "   平台梁实配箍筋Asv/s= 0.283(mm^2/mm)");
    EXPECT_EQ(j["colours"], json({{"Edit14", 0}}));
    // Full precision: the text of a double that reads back as the same double.
    EXPECT_EQ(j["values"]["M"].get<double>(), 92.1889129168716);
    EXPECT_EQ(j["values"]["Vc"].get<double>(), 91.34124999999999);
    EXPECT_EQ(j["values"].size(), 11u);
}

TEST(QuendralCalcLandingBeam, GradesComeFromTheSheetsFields) {
    // HRB500: the letter E, and stirrups at fyv = 360 (the formula case of the engine's tests).
    const Result r =
        calc("--landing-beam --json", kWorkedBeam + "Edit3=80\nComboBox1=C30\nComboBox2=HRB500\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const json j = json::parse(r.out);
    EXPECT_EQ(j["fields"]["ComboBox5"], "3E25");
    EXPECT_EQ(j["fields"]["ComboBox6"], "E10@200(2)");
    EXPECT_EQ(j["fields"]["Edit17"], "0.701");

    const Result old = calc("--landing-beam --json", kWorkedBeam + "ComboBox1=C20\n");
    EXPECT_EQ(old.status, 1);
    const json k = json::parse(old.out);
    EXPECT_EQ(k["completed"], false);
    EXPECT_EQ(k["warnings"], json({"混凝土强度等级有错"}));
    EXPECT_EQ(k["fields"]["Edit13"], "92.19");
    EXPECT_EQ(k["fields"]["Edit14"], "");
}

TEST(QuendralCalcLandingBeam, StopsAndErrorsExitWithOne) {
    struct Case {
        std::string input;
        json warnings;
        json focus;
        json error;
    };
    const std::vector<Case> cases{
        {"radPTHZLX=1\nEdit4=1801\n", json({"梯形荷载a值有错"}), "Edit4", nullptr},
        {"Edit6=-1\n", json({"荷载不能为负"}), "Edit6", nullptr},
        {"Edit3=400\n", json({"超筋"}), "Edit2", nullptr},
        {"Edit3=1e308\n", json::array(), nullptr, "Floating point overflow."},
    };
    for (const Case& c : cases) {
        const Result r = calc("--landing-beam --json", kWorkedBeam + c.input);
        EXPECT_EQ(r.status, 1) << c.input;
        const json j = json::parse(r.out);
        EXPECT_EQ(j["completed"], false) << c.input;
        EXPECT_EQ(j["warnings"], c.warnings) << c.input;
        EXPECT_EQ(j["focus"], c.focus) << c.input;
        EXPECT_EQ(j["error"], c.error) << c.input;
    }
}

TEST(QuendralCalcLandingBeam, HumanOutputHasLabelsUnitsAndHints) {
    const Result r = calc("--landing-beam -", kWorkedBeam + "Edit3=100\nTBBH=PTL-2\n");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* line : {"平台梁 PTL-2\n", "跨中弯矩 (Edit13): 197.49 kN-m\n",
                             "  平台梁跨中弯矩设计值(kN-m),已自动计入平台梁自重 3.25(kN/m)\n",
                             "跨中配筋 (Edit14): 2127.09 mm^2\n", "跨中选筋 (ComboBox5): \n",
                             "警告: 跨中超筋\n", "警告: 梁宽不足,请加大截面\n", "计算完成\n"}) {
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    }
}

TEST(QuendralCalcLandingBeam, InputProblemsExitWithTwo) {
    struct Case {
        std::string arguments;
        std::string input;
        std::string message;
    };
    const std::vector<Case> cases{
        {"--landing-beam", "Edit7=1\n", "line 1: unknown field 'Edit7'"},
        {"--landing-beam", "Edit1=250\nEdit13=5\n", "line 2: 'Edit13' is a result"},
        {"--landing-beam", "radPTHZLX=3\n", "line 1: '3' is not a load shape"},
        {"--landing-beam", "Edit1 250\n", "line 1: expected NAME=TEXT"},
        {"--landing-beam --jsonl", "", "--landing-beam cannot go with --jsonl"},
        {"--landing-beam --pick ComboBox5=3C16", "", "--landing-beam cannot go with --pick"},
        {"--landing-beam --report beam.txt", "", "--landing-beam cannot go with --report"},
        {"--landing-beam --geometry", "", "--geometry cannot go with --landing-beam"},
    };
    for (const Case& c : cases) {
        const Result r = calc(c.arguments, c.input);
        EXPECT_EQ(r.status, 2) << c.arguments << " / " << c.input;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

TEST(QuendralCalcLandingBeam, HelpDocumentsTheMode) {
    const Result r = calc("--help");
    EXPECT_EQ(r.status, 0);
    for (const char* word :
         {"--landing-beam", "radPTHZLX", "p_sw", "Asv_s", "截面尺寸不足", "平台梁计算"}) {
        EXPECT_NE(r.out.find(word), std::string::npos) << word;
    }
}

}  // namespace
