// quendral-calc's writer modules (quendral-calc-report.so, quendral-calc-book.so): a run loads
// Qt and a module only for --report or --book, and Qt Gui only for --book; the modules are
// found beside the program or where the installation puts them; a module that is missing,
// cannot be loaded or was built from other sources is named, and everything else the command
// does stands.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "calc_run.h"
#include "cli/writer_modules.h"

namespace {

using namespace quendral::cli::testing;
namespace fs = std::filesystem;
using namespace std::string_literals;

// The files the dynamic loader opened in a run under LD_DEBUG=files, from its lines
// "file=libQt6Core.so.6 [0];  needed by ..." and "file=/x/quendral-calc-book.so [0];
// dynamically loaded by ...", which it writes to standard error.
std::set<std::string> loadedFiles(const std::string& debugOutput) {
    static const std::regex line(R"(file=(\S+) \[\d+\];)");
    std::set<std::string> files;
    for (auto it = std::sregex_iterator(debugOutput.begin(), debugOutput.end(), line);
         it != std::sregex_iterator(); ++it) {
        files.insert((*it)[1]);
    }
    return files;
}

bool anyNames(const std::set<std::string>& files, const std::string& piece) {
    return std::any_of(files.begin(), files.end(),
                       [&](const std::string& file) { return file.find(piece) != file.npos; });
}

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// A copy of the built program in a folder of its own, with no module beside it.
fs::path programCopyIn(const fs::path& folder) {
    fs::create_directories(folder);
    const fs::path program = fs::canonical(folder) / "quendral-calc";
    fs::copy_file(QUENDRAL_CALC, program, fs::copy_options::overwrite_existing);
    return program;
}

// Every mode, each run as it is used, and what it loads: Qt Core and the report module only
// for --report, Qt Gui and the book module only for --book. The loader did report what it
// loaded (the C library), so no check passes unseen.
TEST(QuendralCalcWriterModules, EachRunLoadsOnlyWhatItWrites) {
    const auto sheet = scratch("TB-1.txt");
    std::ofstream(sheet, std::ios::binary) << "DesignCode=GB 50010-2010\n";
    const auto report = scratch("report.txt");
    const auto book = scratch("book.pdf");
    const std::string at = " --at 2001-05-08T14:05:30 ";
    struct Case {
        std::string arguments;
        std::string input;
        bool report;  // loads Qt Core and the report module
        bool book;    // loads Qt Core, Qt Gui and the book module
    };
    for (const Case& c : std::vector<Case>{
             {quoted(sheet), "", false, false},
             {"--json " + quoted(sheet), "", false, false},
             {"--json --pick ComboBox5=d12@200", "", false, false},
             {"--jsonl", "{}\n{\"DesignCode\":\"GB 50010-2010\"}\n", false, false},
             {"--jsonl --files", sheet.string() + "\n", false, false},
             {"--geometry --json", "", false, false},
             {"--landing-beam --json", "", false, false},
             {"--help", "", false, false},
             {"--report " + quoted(report) + at + quoted(sheet), "", true, false},
             {"--book " + quoted(book) + at + quoted(sheet), "", false, true},
             {"--report " + quoted(report) + " --book " + quoted(book) + at, "", true, true},
         }) {
        fs::remove(report);
        fs::remove(book);
        const Result r = calc(c.arguments, c.input, "LC_ALL=C LD_DEBUG=files");
        EXPECT_EQ(r.status, 0) << c.arguments;
        const auto files = loadedFiles(r.err);
        ASSERT_TRUE(anyNames(files, "libc.so")) << c.arguments << ": no loader report\n" << r.err;
        EXPECT_EQ(anyNames(files, "libQt6Core"), c.report || c.book) << c.arguments;
        EXPECT_EQ(anyNames(files, "quendral-calc-report.so"), c.report) << c.arguments;
        EXPECT_EQ(anyNames(files, "libQt6Gui"), c.book) << c.arguments;
        EXPECT_EQ(anyNames(files, "quendral-calc-book.so"), c.book) << c.arguments;
        if (c.report) {
            EXPECT_TRUE(files.contains(fs::canonical(QUENDRAL_REPORT_MODULE).string())) << r.err;
            EXPECT_FALSE(readBytes(report).empty()) << c.arguments;
        }
        if (c.book) {
            EXPECT_TRUE(files.contains(fs::canonical(QUENDRAL_BOOK_MODULE).string())) << r.err;
            EXPECT_TRUE(readBytes(book).starts_with("%PDF-")) << c.arguments;
        }
    }
    fs::remove(report);
    fs::remove(book);
    fs::remove(sheet);
}

// Installed, the program finds its modules in the library folder beside its own
// (QUENDRAL_MODULE_FROM_PROGRAMS from it), and writes the same report and book as in the
// build tree.
TEST(QuendralCalcWriterModules, ModulesFoundWhereInstalled) {
    const auto root = scratch("root");
    const auto program = programCopyIn(root / "bin");
    const auto modules = root / "bin" / QUENDRAL_MODULE_FROM_PROGRAMS;
    fs::create_directories(modules);
    for (const fs::path module : {QUENDRAL_REPORT_MODULE, QUENDRAL_BOOK_MODULE}) {
        fs::copy_file(module, modules / module.filename());
    }
    const std::string sheet = "DesignCode=GB 50010-2010\nProjectName=某住宅楼\n";
    const auto written = [&](const std::string& name) {
        return " --report " + quoted(scratch(name + ".txt")) + " --book " +
               quoted(scratch(name + ".pdf")) + " --at 2001-05-08T14:05:30";
    };
    const Result r = calcProgram(program, "--json" + written("installed"), sheet);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const Result built = calc("--json" + written("built"), sheet);
    ASSERT_EQ(built.status, 0);
    EXPECT_EQ(r.out, built.out);
    for (const char* kind : {".txt", ".pdf"}) {
        const std::string bytes = readBytes(scratch("installed"s + kind));
        EXPECT_FALSE(bytes.empty()) << kind;
        EXPECT_TRUE(bytes == readBytes(scratch("built"s + kind))) << kind;
        fs::remove(scratch("installed"s + kind));
        fs::remove(scratch("built"s + kind));
    }
    fs::remove_all(root);
}

// Without a usable module, --report or --book fails as a file that cannot be written does:
// exit status 1, one message naming the file and the cause, no such file; the results printed
// and the other file are those of the run without it. A module of other sources is never
// entered (the stand-ins end the run if it is).
TEST(QuendralCalcWriterModules, MissingOrForeignModuleIsNamedAndTheRestStands) {
    const std::string sheet = "DesignCode=GB 50010-2010\n";
    const auto report = scratch("report.txt");
    const auto book = scratch("book.pdf");
    const std::string arguments =
        "--json --at 2001-05-08T14:05:30 --report " + quoted(report) + " --book " + quoted(book);
    const Result plain = calc(arguments, sheet);
    ASSERT_EQ(plain.status, 0);
    const std::string plainReport = readBytes(report);
    const std::string plainBook = readBytes(book);
    struct Module {
        std::string name;    // the file name
        std::string writes;  // what the messages call what it writes
        fs::path written;    // the file it would write
        fs::path other;      // the file the other module writes all the same
    };
    struct Case {
        std::string name;
        // Beside the program: "" none, "-" a text file, else the stand-in in this folder.
        std::string module;
        std::string cause;  // the message after the module's “file”
    };
    for (const Module& m : std::vector<Module>{
             {"quendral-calc-report.so", "计算报告", report, book},
             {"quendral-calc-book.so", "计算书", book, report},
         }) {
        for (const Case& c : std::vector<Case>{
                 {"missing", "", ""},
                 {"text", "-", "：invalid ELF header"},
                 {"stale", QUENDRAL_STALE_FOLDER, "与本程序版本不符（模块 0.0.0-stale，程序 "},
                 {"unstamped", QUENDRAL_UNSTAMPED_FOLDER,
                  "与本程序版本不符（模块 无版本标记，程序 "},
             }) {
            const std::string label = m.name + " " + c.name;
            const auto folder = scratch(c.name);
            const auto program = programCopyIn(folder);
            // The other module works.
            const fs::path otherModule =
                m.written == report ? QUENDRAL_BOOK_MODULE : QUENDRAL_REPORT_MODULE;
            fs::copy_file(otherModule, folder / otherModule.filename());
            const auto beside = program.parent_path() / m.name;
            if (c.module == "-") {
                std::ofstream(beside, std::ios::binary) << std::string(200, 'x');
            } else if (!c.module.empty()) {
                fs::copy_file(fs::path(c.module) / m.name, beside);
            }
            fs::remove(report);
            fs::remove(book);
            const Result r = calcProgram(program, arguments, sheet);
            EXPECT_EQ(r.status, 1) << label;
            EXPECT_EQ(r.out, plain.out) << label;
            EXPECT_FALSE(fs::exists(m.written)) << label;
            EXPECT_TRUE(readBytes(m.other) == (m.other == report ? plainReport : plainBook))
                << label;
            std::string expected =
                "quendral-calc: 无法生成" + m.writes + "“" + m.written.string() + "”：";
            if (c.module.empty()) {
                const auto installed =
                    (program.parent_path() / QUENDRAL_MODULE_FROM_PROGRAMS / m.name)
                        .lexically_normal();
                expected += "找不到" + m.writes + "模块“" + beside.string() + "”或“" +
                            installed.string() + "”.\n";
                EXPECT_EQ(r.err, expected) << label;
            } else {
                expected += (c.module == "-" ? "无法载入" : "") + m.writes + "模块“" +
                            beside.string() + "”" + c.cause;
                EXPECT_TRUE(r.err.starts_with(expected)) << label << ": " << r.err;
                EXPECT_TRUE(r.err.ends_with(".\n")) << label << ": " << r.err;
                EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << label;
            }
            fs::remove_all(folder);
        }
    }
    fs::remove(report);
    fs::remove(book);
}

// Where a module is looked for: beside the program, then the installed folder relative to
// the program's (or as given, when absolute), each lexically normal.
TEST(QuendralCalcWriterModules, CandidatesBesideTheProgramThenWhereInstalled) {
    struct Case {
        fs::path program;
        fs::path fromPrograms;
        std::vector<fs::path> expected;
    };
    for (const Case& c : std::vector<Case>{
             {"/usr/bin/quendral-calc",
              "../lib/quendral",
              {"/usr/bin/quendral-calc-book.so", "/usr/lib/quendral/quendral-calc-book.so"}},
             {"/usr/bin/quendral-calc",
              "../lib/x86_64-linux-gnu/quendral",
              {"/usr/bin/quendral-calc-book.so",
               "/usr/lib/x86_64-linux-gnu/quendral/quendral-calc-book.so"}},
             {"/home/user/build/src/cli/quendral-calc",
              "../lib/quendral",
              {"/home/user/build/src/cli/quendral-calc-book.so",
               "/home/user/build/src/lib/quendral/quendral-calc-book.so"}},
             {"/opt/q/bin/quendral-calc",
              "/usr/lib/quendral",
              {"/opt/q/bin/quendral-calc-book.so", "/usr/lib/quendral/quendral-calc-book.so"}},
         }) {
        EXPECT_EQ(quendral::cli::moduleCandidates(c.program, c.fromPrograms,
                                                  quendral::cli::kBookModuleName),
                  c.expected)
            << c.program << " " << c.fromPrograms;
    }
}

}  // namespace
