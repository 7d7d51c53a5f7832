// End-to-end runs of quendral-calc --landing-beam: the window's fields in, its results, the
// values and the exit codes out.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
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
    "Edit1=250\nEdit2=400\nEdit5=3600\nEdit6=23.45673636843926\nEdit3=35\n";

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
    EXPECT_EQ(j["fields"].size(), 19u);
    EXPECT_EQ(j["fields"]["TBBH"], "PTL-1");
    EXPECT_EQ(j["fields"]["Edit13"], "99.96");
    EXPECT_EQ(j["fields"]["Edit14"], "879.53");
    EXPECT_EQ(j["fields"]["ComboBox5"], "3C20");
    EXPECT_EQ(j["fields"]["Edit16"], "111.07");
    EXPECT_EQ(j["fields"]["Edit17"], "0.238");
    EXPECT_EQ(j["fields"]["ComboBox6"], "C8@200(2)");
    EXPECT_EQ(j["fields"]["TopBars"], "2C12");
    EXPECT_EQ(j["fields"]["SideBars"], "");
    EXPECT_EQ(j["fields"]["CrackWidth"], "0.293");
    EXPECT_EQ(j["fields"]["Deflection"], "13.41");
    EXPECT_EQ(j["fields"]["DeflectionLimit"], "18.00");
    EXPECT_EQ(j["items"]["ComboBox5"], json({"3C20", "2C25", "5C16", "4C18", "3C22"}));
    EXPECT_EQ(j["hints"]["ComboBox6"], "   平台梁实配箍筋Asv/s= 0.503(mm^2/mm)");
    EXPECT_EQ(j["colours"], json({{"Edit14", 0}, {"CrackWidth", 0}, {"Deflection", 0}}));
    // Full precision: the text of a double that reads back as the same double.
    EXPECT_EQ(j["values"]["M"].get<double>(), 99.96491291687161);
    EXPECT_EQ(j["values"]["Vc"].get<double>(), 0.7 * 1.43 * 250 * 360 / 1000);
    std::vector<std::string> names;
    for (const auto& [name, value] : j["values"].items()) names.push_back(name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"As", "As_min", "Asv_s", "M", "Mq", "V", "Vc", "alpha_s",
                                        "c", "f", "f_limit", "h0", "p_sw", "smax", "w", "xi"}));
}

TEST(QuendralCalcLandingBeam, GradesComeFromTheSheetsFields) {
    // HRB500: the letter E, and stirrups at fyv = 360 (a case of the engine's tests: only the
    // 12 mm bars stay under αs,max, and no count of them fits one layer).
    const Result r =
        calc("--landing-beam --json", kWorkedBeam + "Edit3=80\nComboBox1=C30\nComboBox2=HRB500\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const json j = json::parse(r.out);
    EXPECT_EQ(j["fields"]["ComboBox5"], "");
    EXPECT_EQ(j["fields"]["ComboBox6"], "E10@200(2)");
    EXPECT_EQ(j["fields"]["Edit17"], "0.771");
    EXPECT_EQ(j["fields"]["TopBars"], "2E16");

    // The sheet's class, importance factor and crack limit: class 二b gives a cover of 35.
    const Result exposed =
        calc("--landing-beam --json", kWorkedBeam +
                                          "EnvironmentClass=二b\nCrackLimit=0.2\n"
                                          "ImportanceFactor=1.1\n");
    const json e = json::parse(exposed.out);
    EXPECT_EQ(e["values"]["c"], 35);
    EXPECT_NEAR(e["values"]["M"].get<double>(), 1.1 * 99.96491291687161, 1e-9);
    EXPECT_EQ(e["colours"]["CrackWidth"], 255);

    const Result old = calc("--landing-beam --json", kWorkedBeam + "ComboBox1=C20\n");
    EXPECT_EQ(old.status, 1);
    const json k = json::parse(old.out);
    EXPECT_EQ(k["completed"], false);
    EXPECT_EQ(k["warnings"], json({"混凝土强度等级有错"}));
    EXPECT_EQ(k["fields"]["Edit13"], "");  // the sheet's grades come before the actions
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
        {"Edit3=1e308\n", json::array(), nullptr, "平台板传来荷载 1e308 超出可计算范围."},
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
    const Result r =
        calc("--landing-beam -", kWorkedBeam + "Edit3=80\nComboBox2=HRB500\nTBBH=PTL-2\n");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* line : {"平台梁 PTL-2\n", "跨中弯矩 (Edit13): 172.86 kN-m\n",
                             "  平台梁跨中弯矩设计值(kN-m),已自动计入平台梁自重 3.25(kN/m)\n",
                             "跨中配筋 (Edit14): 1436.75 mm^2\n", "跨中选筋 (ComboBox5): \n",
                             "警告: 梁宽不足,请加大截面\n", "计算完成\n"}) {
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

// The landing loads take the start texts the window gives them on the codes in force where the
// input does not give them: q 0, a a quarter of the span; a design file's texts are kept, the
// ones it leaves out start so as well.
TEST(QuendralCalcLandingBeam, LandingLoadsNotGivenStartAsTheCodesInForceMeanThem) {
    struct Case {
        const char* name;
        std::string input;
        const char* slabLoad;
        const char* riseLength;
    };
    const std::string header = "# Quendral design sheet 1\nDesignCode=GB 50010-2010\n";
    const std::vector<Case> cases{
        {"lines without them", "Edit5=3600\n", "0", "900"},
        {"lines with them", "Edit5=3600\nEdit3=0.1\nEdit4=0.1\n", "0.1", "0.1"},
        {"the span given after", "Edit3=5\nEdit5=2900\n", "5", "725"},
        {"design file holding them", header + "ptljs.Edit3=0.1\nptljs.Edit4=0.1\n", "0.1", "0.1"},
        {"design file without them", header + "ptljs.Edit5=3000\n", "0", "750"},
        // The original basis's window offers nothing.
        {"design file of the original basis", "# Quendral design sheet 1\nptljs.Edit5=3000\n",
         "0.1", "0.1"},
    };
    for (const Case& c : cases) {
        const auto file = scratch("beam.txt");
        std::ofstream(file, std::ios::binary) << c.input;
        const Result r = calc("--landing-beam --json '" + file.string() + "'");
        const json j = json::parse(r.out);
        EXPECT_EQ(j["fields"]["Edit3"], c.slabLoad) << c.name;
        EXPECT_EQ(j["fields"]["Edit4"], c.riseLength) << c.name;
        std::filesystem::remove(file);
    }
    // A trapezoid is designed with that rise: the uniform flight load and the trapezoid's
    // peak 20 over 3600 with a = 900, λ = 0.25: M differs from the uniform load's.
    const Result uniform = calc("--landing-beam --json", kWorkedBeam);
    const Result trapezoid = calc("--landing-beam --json", kWorkedBeam + "radPTHZLX=1\n");
    ASSERT_EQ(trapezoid.status, 0) << trapezoid.out;
    // q 35 over 3.6 m: uniform q·L²/8 = 56.70, trapezoid q·L²·(3 − 4λ²)/24 = 51.975 kN·m, so
    // M goes down by 4.725.
    EXPECT_NEAR(json::parse(uniform.out)["values"]["M"].get<double>() -
                    json::parse(trapezoid.out)["values"]["M"].get<double>(),
                4.725, 1e-9);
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
