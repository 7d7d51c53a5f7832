// Design files through quendral-calc: a file written as the window writes it runs as it is,
// alone, with --landing-beam and in a batch of files.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "calc_run.h"
#include "numeric/error.h"
#include "sheet/design_file.h"
#include "sheet/memory_beam_form.h"
#include "sheet/memory_sheet.h"

namespace {

using namespace quendral::cli::testing;

using nlohmann::json;
using namespace quendral::sheet;
using namespace std::string_literals;

std::filesystem::path writeFile(const std::string& name, const std::string& bytes) {
    const auto path = scratch(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// A design as the window would save it: the sheet's and the beam's texts changed from their
// start texts by `sheetTexts` and `beamTexts`, and the same given as NAME=TEXT lines.
struct Design {
    std::vector<std::pair<Field, std::string>> sheetTexts;
    std::vector<std::pair<BeamField, std::string>> beamTexts;

    MemorySheet sheet() const {
        MemorySheet sheet;
        for (const auto& [field, text] : sheetTexts) sheet.setText(field, text);
        return sheet;
    }
    MemoryBeamForm beam() const {
        MemoryBeamForm beam;
        for (const auto& [field, text] : beamTexts) beam.setText(field, text);
        return beam;
    }
    std::string file() const {
        const MemoryBeamForm beam = this->beam();
        return writeDesignFile(sheet(), &beam, '.');
    }
    std::string sheetLines() const {
        std::string lines;
        for (const auto& [field, text] : sheetTexts) {
            lines += std::string(name(field)) + "=" + text + "\n";
        }
        return lines;
    }
    // The beam's lines with what it takes of the sheet, as --landing-beam takes them: every
    // input of the beam as the file holds it (a landing load the lines left out would take the
    // start texts of the codes in force, which a file's texts never do).
    std::string beamLines() const {
        const MemorySheet sheet = this->sheet();
        std::string lines;
        for (const Field field : {Field::ConcreteGrade, Field::SteelGrade, Field::EnvironmentClass,
                                  Field::ImportanceFactor, Field::CrackLimit}) {
            lines += std::string(name(field)) + "=" + sheet.text(field) + "\n";
        }
        const MemoryBeamForm beam = this->beam();
        for (const BeamField field : beamInputsInTabOrder()) {
            lines += std::string(name(field)) + "=" + beam.text(field) + "\n";
        }
        return lines;
    }
};

const Design kDesigns[] = {
    {{{Field::SlabThickness, "130"}, {Field::SlabMark, "TB-3 一层 = 二层"}},
     {{BeamField::Width, "250"}, {BeamField::Depth, "400"}}},
    {{{Field::DesignCode, "GB 50010-2010"},
      {Field::ConcreteGrade, "C35"},
      {Field::SteelGrade, "HRB500"},
      {Field::LiveLoad, "3.5"},
      {Field::QuasiPermanent, "0.3"},
      {Field::MidSpanCoefficient, " 1/10"},  // a typed coefficient with a blank: an error box
      {Field::CrackLimit, "0.2"}},
     {{BeamField::Width, "250"},
      {BeamField::Depth, "400"},
      {BeamField::LoadShape, "2"},
      {BeamField::SlabLoad, "35"}}},
    // The grades as the window shows them on this basis.
    {{{Field::DesignCode, "GB 50010-2010"},
      {Field::ConcreteGrade, "C30"},
      {Field::SteelGrade, "HRB400"},
      {Field::LiveLoad, "3.5"},
      {Field::Span, "3600"},
      {Field::QuasiPermanent, "0.5"}},
     // A flight load above the flight's R: the file's sheet gives R, the lines do not.
     {{BeamField::Width, "250"},
      {BeamField::Depth, "400"},
      {BeamField::Span, "3600"},
      {BeamField::FlightLoad, "30"},
      {BeamField::Mark, "PTL-3"}}},
};

TEST(QuendralCalcDesignFile, RunsAsTheSameSheetGivenLineByLine) {
    for (const Design& design : kDesigns) {
        const auto file = writeFile("TB.qdsn", design.file());
        const Result fromFile = calc("--json " + quoted(file));
        const Result fromLines = calc("--json", design.sheetLines());
        EXPECT_EQ(fromFile.status, fromLines.status) << fromFile.err;
        EXPECT_EQ(fromFile.err, "");
        EXPECT_EQ(fromFile.out, fromLines.out) << design.sheetLines();

        const Result beamFromFile = calc("--landing-beam --json " + quoted(file));
        const Result beamFromLines = calc("--landing-beam --json", design.beamLines());
        EXPECT_EQ(beamFromFile.status, beamFromLines.status) << beamFromFile.err;
        EXPECT_EQ(beamFromFile.out, beamFromLines.out) << design.beamLines();
    }
}

// The line of --files for a file: its --json result with "file" first.
std::string filesLine(const std::filesystem::path& file, const std::string& jsonResult) {
    return "{\"file\":" + json(file.string()).dump() + "," + jsonResult.substr(1);
}

TEST(QuendralCalcDesignFile, FilesGiveOneResultLineEach) {
    std::string paths;
    std::string expected;
    for (std::size_t i = 0; i < std::size(kDesigns); ++i) {
        const auto file = writeFile("TB-" + std::to_string(i) + ".qdsn", kDesigns[i].file());
        paths += file.string() + "\r\n";
        expected += filesLine(file, calc("--json --pick ComboBox6=d8@150 " + quoted(file)).out);
    }
    // Every design's line, in order, naming its file; the second stops on its error box.
    Result r = calc("--jsonl --files --pick ComboBox6=d8@150", paths);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, expected);

    // A refused file gets its line and the batch goes on; the status tells of it at the end.
    const auto newer = writeFile("newer.qdsn", "# Quendral design sheet 2\nEdit1=300\n");
    const auto missing = scratch("missing.qdsn");
    const auto first = scratch("TB-0.qdsn");
    r = calc("--jsonl --files -",
             newer.string() + "\n" + missing.string() + "\n" + first.string() + "\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              json({{"file", newer.string()},
                    {"input_error", "设计文件格式版本过新(版本2),本程序只能读取版本1,请升级程序"}})
                      .dump() +
                  "\n" +
                  json({{"file", missing.string()},
                        {"input_error", "cannot open '" + missing.string() + "'"}})
                      .dump() +
                  "\n" + filesLine(first, calc("--json " + quoted(first)).out));
}

// What the window refuses, quendral-calc refuses in every mode, with the window's message:
// exit status 2 and the message on standard error, or with --files the file's input_error.
TEST(QuendralCalcDesignFile, RefusesWhatTheWindowRefusesInItsWords) {
    const std::string header = "# Quendral design sheet 1\n";
    const std::string refused[] = {
        header + "TBBH=TB\0-1\n"s,
        header + "TBBH=TB-\xFF\n",
        header + "DesignCode=GB 50010-2010\0\n"s,
        header + "ptljs.radPTHZLX=3\n",
        header + "Edit1=300\nEdit2 150\n",
        header + "DesignCode=GB 50010\n",
        "# Quendral design sheet 2\rEdit1=300\r",
    };
    for (const std::string& bytes : refused) {
        const std::string message = [&] {
            try {
                readDesignFile(bytes);
            } catch (const quendral::UserError& error) {
                return error.message();
            }
            return std::string("(opens in the window)");
        }();
        SCOPED_TRACE(message);
        const auto file = writeFile("refused.qdsn", bytes);
        for (const std::string& mode : {""s, "--json"s, "--book " + quoted(scratch("x.pdf")),
                                        "--landing-beam"s, "--geometry"s}) {
            const Result r = calc(mode + " " + quoted(file));
            EXPECT_EQ(r.status, 2) << mode;
            EXPECT_EQ(r.err, "quendral-calc: " + message + "\n") << mode;
            EXPECT_EQ(r.out, "") << mode;
        }
        const Result files = calc("--jsonl --files", file.string() + "\n");
        EXPECT_EQ(files.status, 2);
        EXPECT_EQ(files.out, json({{"file", file.string()}, {"input_error", message}})
                                     .dump(-1, ' ', false, json::error_handler_t::replace) +
                                 "\n");
    }
    EXPECT_FALSE(std::filesystem::exists(scratch("x.pdf")));
}

// Lines of any system's ends run as the window opens them: a file with CR or CR LF line ends
// is the same design as with LF, and so is one with a byte-order mark.
TEST(QuendralCalcDesignFile, EveryLineEndRunsTheSameDesign) {
    const std::string lf = kDesigns[1].file();
    const auto withEnds = [&](const std::string& end) {
        std::string bytes;
        for (const char c : lf) bytes += c == '\n' ? end : std::string(1, c);
        return bytes;
    };
    const Result expected = calc("--json", lf);
    const Result beam = calc("--landing-beam --json", lf);
    ASSERT_NE(expected.out.find("\"DesignCode\":\"GB 50010-2010\""), std::string::npos);
    for (const std::string& bytes :
         {withEnds("\r"), withEnds("\r\n"), "\xEF\xBB\xBF" + withEnds("\r")}) {
        const Result r = calc("--json", bytes);
        EXPECT_EQ(r.status, expected.status);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, expected.out);
        EXPECT_EQ(calc("--landing-beam --json", bytes).out, beam.out);
    }
}

// Names that are no inputs are passed over with the window's warning, on standard error, and
// the design runs as without them, in every mode that reads the sheet.
TEST(QuendralCalcDesignFile, UnknownNamesAreReportedAndPassedOver) {
    const std::string file = kDesigns[0].file();
    const std::string withUnknown = file + "Edit99=1\nEdit13=11.05\nptljs.Edit13=2\n";
    UnknownNames unknown;
    const std::size_t lines = std::count(file.begin(), file.end(), '\n');
    unknown.add(lines + 1, "Edit99");
    unknown.add(lines + 2, "Edit13");
    unknown.add(lines + 3, "ptljs.Edit13");
    const std::string warning = unknownNamesMessage(unknown);
    for (const char* mode : {"--json", "", "--landing-beam --json"}) {
        const Result r = calc(mode, withUnknown);
        const Result without = calc(mode, file);
        EXPECT_EQ(r.status, without.status) << mode;
        EXPECT_EQ(r.out, without.out) << mode;
        EXPECT_EQ(r.err, "quendral-calc: " + warning + "\n") << mode;
    }
    const auto path = writeFile("unknown.qdsn", withUnknown);
    const Result files = calc("--jsonl --files", path.string() + "\n");
    EXPECT_EQ(files.err, "quendral-calc: " + path.string() + ": " + warning + "\n");
    EXPECT_EQ(files.out, filesLine(path, calc("--json", file).out));
}

// A design file gives the same design in every locale: written with "." or, by a window under
// a comma locale before numbers were held with ".", with ",", it calculates alike under a comma
// locale and under C.UTF-8, each showing the numbers with its own separator.
TEST(QuendralCalcDesignFile, NumbersGiveTheSameDesignInEveryLocale) {
    const std::string comma = commaLocale();
    if (comma.empty()) GTEST_SKIP() << "no de_DE locale source";
    const std::string point =
        "# Quendral design sheet 1\nDesignCode=GB 50010-2010\nQuasiPermanent=0.5\n"
        "CrackLimit=0.2\nImportanceFactor=1.1\nComboBox4=0.05\nEdit9=3.5\n";
    std::string written = point;
    for (const char* number : {"0.5\n", "0.2\n", "1.1\n", "0.05\n"}) {
        std::string withComma = number;
        withComma[1] = ',';
        written.replace(written.find(number), std::string(number).size(), withComma);
    }
    ASSERT_NE(written.find("QuasiPermanent=0,5\n"), std::string::npos);
    std::optional<json> values;
    for (const std::string& bytes : {point, written}) {
        for (const std::string& environment : {comma, std::string("LC_ALL=C.UTF-8")}) {
            SCOPED_TRACE(environment + "\n" + bytes);
            const Result r = calc("--json", bytes, environment);
            EXPECT_EQ(r.status, 0) << r.err;
            const json j = json::parse(r.out);
            const char separator = environment == comma ? ',' : '.';
            EXPECT_EQ(j["fields"]["QuasiPermanent"], std::string("0") + separator + "5");
            EXPECT_EQ(j["fields"]["CrackLimit"], std::string("0") + separator + "2");
            EXPECT_EQ(j["fields"]["ComboBox4"], std::string("0") + separator + "05");
            // On the codes in force every number shows with the locale's separator.
            EXPECT_EQ(j["fields"]["Edit9"], std::string("3") + separator + "5");
            EXPECT_FALSE(j["fields"]["Edit16"].get<std::string>().empty());
            if (!values) values = j["values"];
            EXPECT_EQ(j["values"], *values);
        }
    }
}

// With --book the landing beam a design file gives is designed with the sheet's grades, and
// the book holds it where the sheet's basis designs landing beams and the design reaches the
// moment. The results printed and the exit status are those without the book.
TEST(QuendralCalcDesignFile, BookHoldsTheLandingBeamItGives) {
    // 250 × 400 of span 3600 under the flight's 23.46 and 35 kN/m: M 99.97, 3C20.
    const std::vector<std::pair<BeamField, std::string>> worked{{BeamField::Width, "250"},
                                                                {BeamField::Depth, "400"},
                                                                {BeamField::Span, "3600"},
                                                                {BeamField::FlightLoad, "23.46"},
                                                                {BeamField::SlabLoad, "35"}};
    auto narrow = worked;
    narrow.front().second = "0";
    struct Case {
        const char* name;
        Design design;
        bool beamLines;
        bool section;
    };
    const std::vector<std::pair<Field, std::string>> current{{Field::DesignCode, "GB 50010-2010"},
                                                             {Field::ConcreteGrade, "C30"},
                                                             {Field::SteelGrade, "HRB400"},
                                                             {Field::LiveLoad, "3.5"},
                                                             {Field::QuasiPermanent, "0.3"}};
    const Case cases[] = {
        {"worked beam", {current, worked}, true, true},
        {"original basis", {{}, worked}, true, false},
        {"design stops before the moment", {current, narrow}, true, false},
        {"no beam lines", {current, {}}, false, false},
    };
    const auto book = scratch("TB-1.pdf");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = writeFile(
            "TB.qdsn", c.beamLines ? c.design.file()
                                   : std::string(kDesignFileHeader) + "\n" + c.design.sheetLines());
        std::filesystem::remove(book);
        const Result r = calc("--json --book " + quoted(book) + " " + quoted(file));
        const Result without = calc("--json " + quoted(file));
        EXPECT_EQ(r.status, without.status) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, without.out);
        const std::string text = pdfText(book);
        EXPECT_NE(text.find("验算汇总"), std::string::npos);
        EXPECT_EQ(text.find("、平台梁计算") != std::string::npos, c.section) << text;
        if (c.section) {
            // Its load field shows the flight's R (23.4567 as 23.46): it carries R itself.
            for (const char* piece : {"十二、平台梁计算", "=1.0×(26.71×3.6²/8+35×3.6²/8)=99.96kN·m",
                                      "3C20，As=942.48mm²≥As,req=879.53mm²",
                                      "pf取梯板计算所得R=23.46kN/m", "十三、验算汇总"}) {
                EXPECT_NE(text.find(piece), std::string::npos) << piece;
            }
        }
    }
}

TEST(QuendralCalcDesignFile, InputProblemsExitWithTwo) {
    const auto design = writeFile("TB.qdsn", kDesigns[0].file());
    struct Case {
        std::string arguments;
        std::string input;
        std::string message;
    };
    for (const Case& c : std::vector<Case>{
             {"--geometry " + quoted(design), "", "line 1: a design file holds no fields"},
             // A sheet file has rules of its own: an unknown name is an error there.
             {"", "ptljs.Edit13=2.13\n", "line 1: unknown field 'ptljs.Edit13'"},
             {"--book " + quoted(scratch("x.pdf")), "ptljs.radPTHZLX=3\n",
              "line 1: '3' is not a load shape"},
             {"--files", "", "--files needs --jsonl"},
             {"--jsonl --files --geometry", "", "--geometry cannot go with --jsonl"},
         }) {
        const Result r = calc(c.arguments, c.input);
        EXPECT_EQ(r.status, 2) << c.arguments << " / " << c.input;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

}  // namespace
