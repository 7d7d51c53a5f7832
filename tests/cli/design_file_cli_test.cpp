// Design files through quendral-calc: a file written as the window writes it runs as it is,
// alone, with --landing-beam and in a batch of files.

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
#include "sheet/design_file.h"
#include "sheet/memory_beam_form.h"
#include "sheet/memory_sheet.h"

namespace {

using namespace quendral::cli::testing;

using nlohmann::json;
using namespace quendral::sheet;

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
        return writeDesignFile(sheet(), &beam);
    }
    std::string sheetLines() const {
        std::string lines;
        for (const auto& [field, text] : sheetTexts) {
            lines += std::string(name(field)) + "=" + text + "\n";
        }
        return lines;
    }
    // The beam's lines with what it takes of the sheet, as --landing-beam takes them.
    std::string beamLines() const {
        const MemorySheet sheet = this->sheet();
        std::string lines;
        for (const Field field : {Field::ConcreteGrade, Field::SteelGrade, Field::EnvironmentClass,
                                  Field::ImportanceFactor, Field::CrackLimit}) {
            lines += std::string(name(field)) + "=" + sheet.text(field) + "\n";
        }
        for (const auto& [field, text] : beamTexts) {
            lines += std::string(name(field)) + "=" + text + "\n";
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

TEST(QuendralCalcDesignFile, FilesGiveOneResultLineEach) {
    std::string paths;
    std::vector<std::string> expected;
    for (const Design& design : kDesigns) {
        const auto file =
            writeFile("TB-" + std::to_string(expected.size()) + ".qdsn", design.file());
        paths += file.string() + "\r\n";
        expected.push_back(calc("--json --pick ComboBox6=d8@150 " + quoted(file)).out);
    }
    // Every design's line, in order; the second stops on its error box.
    Result r = calc("--jsonl --files --pick ComboBox6=d8@150", paths);
    EXPECT_EQ(r.status, 1) << r.err;
    std::string joined;
    for (const std::string& line : expected) joined += line;
    EXPECT_EQ(r.out, joined);

    // A refused file gets its line and the batch goes on; the status tells of it at the end.
    const auto newer = writeFile("newer.qdsn", "# Quendral design sheet 2\nEdit1=300\n");
    const auto missing = scratch("missing.qdsn");
    r = calc("--jsonl --files -", newer.string() + "\n" + missing.string() + "\n" +
                                      paths.substr(0, paths.find('\n') + 1));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, json({{"file", newer.string()},
                           {"input_error",
                            "line 1: a design file of format 2; this quendral-calc reads format 1 "
                            "(upgrade Quendral)"}})
                             .dump() +
                         "\n" +
                         json({{"file", missing.string()},
                               {"input_error", "cannot open '" + missing.string() + "'"}})
                             .dump() +
                         "\n" + calc("--json " + quoted(scratch("TB-0.qdsn"))).out);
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
        EXPECT_EQ(text.find("平台梁计算") != std::string::npos, c.section) << text;
        if (c.section) {
            for (const char* piece :
                 {"十一、平台梁计算", "=1.0×(26.7100×3.6²/8+35×3.6²/8)=99.97kN·m",
                  "3C20，As=942.48mm²≥As,req=879.58mm²", "十二、验算汇总"}) {
                EXPECT_NE(text.find(piece), std::string::npos) << piece;
            }
        }
    }
}

TEST(QuendralCalcDesignFile, InputProblemsExitWithTwo) {
    const auto newer = writeFile("newer.qdsn", "# Quendral design sheet 2\n");
    const auto design = writeFile("TB.qdsn", kDesigns[0].file());
    struct Case {
        std::string arguments;
        std::string input;
        std::string message;
    };
    for (const Case& c : std::vector<Case>{
             {quoted(newer), "", "line 1: a design file of format 2"},
             {"--landing-beam " + quoted(newer), "", "line 1: a design file of format 2"},
             {"--geometry " + quoted(design), "", "line 1: a design file holds no fields"},
             {"", "ptljs.Edit13=2.13\n", "line 1: unknown field 'ptljs.Edit13'"},
             {"--landing-beam", "# Quendral design sheet 1\nEdit1=250\nEdit99=1\n",
              "line 3: unknown field 'Edit99'"},
             {"--landing-beam", "# Quendral design sheet 1\nptljs.radPTHZLX=3\n",
              "line 2: '3' is not a load shape"},
             {"--files", "", "--files needs --jsonl"},
             {"--jsonl --files --geometry", "", "--geometry cannot go with --jsonl"},
         }) {
        const Result r = calc(c.arguments, c.input);
        EXPECT_EQ(r.status, 2) << c.arguments << " / " << c.input;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

}  // namespace
