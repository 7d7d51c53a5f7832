#pragma once

// Runs the built quendral-calc as a whole process, for the end-to-end tests.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quendral::cli::testing {

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// The temporary folder of this test process, removed when the process ends: the same test of
// another build may run beside this one, so the folder is named after the process.
inline const std::filesystem::path& scratchFolder() {
    struct Folder {
        std::filesystem::path path = std::filesystem::path(::testing::TempDir()) /
                                     ("quendral_tests_" + std::to_string(getpid()));
        Folder() { std::filesystem::create_directories(path); }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    return folder.path;
}

// A file of the running test's own: CTest runs the tests of this program side by side.
inline std::filesystem::path scratch(const std::string& name) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return scratchFolder() /
           (std::string(test->test_suite_name()) + "_" + test->name() + "_" + name);
}

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the quendral-calc program at `program` with `arguments` (shell words), `input` on
// standard input and the locale variables (and time zone) of `environment`.
inline Result calcProgram(const std::filesystem::path& program, const std::string& arguments,
                          const std::string& input = "",
                          const std::string& environment = "LC_ALL=C") {
    const auto in = scratch("in");
    const auto err = scratch("err");
    std::ofstream(in, std::ios::binary) << input;
    const std::string command = "env -u LC_ALL -u LC_NUMERIC -u LC_TIME -u LANG -u TZ " +
                                environment + " '" + program.string() + "' " + arguments + " < '" +
                                in.string() + "' 2> '" + err.string() + "'";
    Result result;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        result.out.append(buffer, n);
    }
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.err = readBytes(err);
    return result;
}

// Runs the built quendral-calc (see calcProgram).
inline Result calc(const std::string& arguments, const std::string& input = "",
                   const std::string& environment = "LC_ALL=C") {
    return calcProgram(QUENDRAL_CALC, arguments, input, environment);
}

// The environment of a locale whose decimal separator is the comma, "LOCPATH=... LC_ALL=
// de_DE.UTF-8", built for the running test; "" where the locale sources are not installed.
inline std::string commaLocale() {
    const auto locales = scratch("locales");
    std::filesystem::create_directories(locales);
    const std::string build =
        "localedef -i de_DE -f UTF-8 '" + (locales / "de_DE.UTF-8").string() + "' > /dev/null 2>&1";
    if (std::system(build.c_str()) != 0 || !std::filesystem::exists(locales / "de_DE.UTF-8")) {
        return "";
    }
    return "LOCPATH='" + locales.string() + "' LC_ALL=de_DE.UTF-8";
}

// The text of a PDF file as pdftotext gives it, without blanks and line breaks (its text runs
// are cut where the page layout put them).
inline std::string pdfText(const std::filesystem::path& pdf) {
    const std::string command = "pdftotext '" + pdf.string() + "' - 2>&1";
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << "pdftotext (poppler-utils) failed: " << text;
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '\f' || c == '\t'; });
    return text;
}

}  // namespace quendral::cli::testing
