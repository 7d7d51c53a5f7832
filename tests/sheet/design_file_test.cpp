// Design files: what is written reads back the same, what cannot be read is refused with its
// message, names the program does not know are reported, and an opened file gives every input
// of both windows its text.

#include "sheet/design_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "numeric/error.h"
#include "sheet/memory_beam_form.h"
#include "sheet/memory_sheet.h"
#include "sheet/opened_texts.h"

namespace {

using namespace quendral::sheet;
using namespace std::string_literals;

// The message of the UserError that `read` throws, or "" when it throws none.
template <typename F>
std::string refusal(F read) {
    try {
        read();
    } catch (const quendral::UserError& error) {
        return error.message();
    }
    return "";
}

TEST(DesignFile, StartSheetIsWrittenInTabOrder) {
    const MemorySheet sheet;
    const MemoryBeamForm beam;
    EXPECT_EQ(writeDesignFile(sheet, &beam, '.'),
              "# Quendral design sheet 1\n"
              "Edit1=300\nEdit2=150\nEdit3=120\nEdit4=1600\nEdit5=3200\nTBBH=TB-1\n"
              "Edit6=0.1\nEdit7=1.0\nEdit8=0.4\nEdit9=1.5\nDesignCode=GBJ 10-89\n"
              "QuasiPermanent=0.4\nComboBox1=C20\nEdit10=15\nComboBox2=1\n"
              "EnvironmentClass=一\nImportanceFactor=1.0\nComboBox3=1/10\n"
              "ComboBox4=0\nCrackLimit=0.3\n"
              "ptljs.Edit1=300\nptljs.Edit2=150\nptljs.TBBH=PTL-1\nptljs.Edit5=3200\n"
              "ptljs.Edit6=0.1\nptljs.radPTHZLX=0\nptljs.Edit3=0.1\nptljs.Edit4=0.1\n");
    EXPECT_EQ(writeDesignFile(sheet, nullptr, '.').find("ptljs."), std::string::npos);
    // The project's texts last, empty ones too.
    const ProjectTexts project;
    EXPECT_TRUE(writeDesignFile(sheet, &beam, '.', &project)
                    .ends_with("ptljs.Edit4=0.1\nProjectName=\nProjectNumber=\nSubProject=\n"
                               "Designer=\nChecker=\nApprover=\n"));
}

// The project and sign-off read back as written, a later line of a name winning; a file
// without them (written before they were kept) opens with them empty and nothing passed over;
// a text that would not read back is refused by its name.
TEST(DesignFile, ProjectTextsReadBackAndOldFilesOpenWithoutThem) {
    ProjectTexts project;
    project.setText(ProjectField::ProjectName, "某住宅楼 1#楼");
    project.setText(ProjectField::ProjectNumber, "2026-017");
    project.setText(ProjectField::Designer, "张工");
    project.setText(ProjectField::Approver, " a=b ");
    const DesignFile file = readDesignFile(writeDesignFile(MemorySheet(), nullptr, '.', &project));
    EXPECT_EQ(file.project, project);
    EXPECT_TRUE(file.unknown.empty());
    EXPECT_EQ(textsOnOpening(file, ',').project, project);

    const DesignFile old = readDesignFile("# Quendral design sheet 1\nEdit3=130\n");
    EXPECT_EQ(old.project, ProjectTexts{});
    EXPECT_TRUE(old.unknown.empty());
    const DesignFile twice =
        readDesignFile("# Quendral design sheet 1\nChecker=李工\nChecker=王工\nchecker=x\n");
    EXPECT_EQ(twice.project.text(ProjectField::Checker), "王工");
    EXPECT_EQ(twice.unknown.count, 1u);  // names are exact

    ProjectTexts broken;
    broken.setText(ProjectField::Checker, "李\n工");
    EXPECT_EQ(refusal([&] { writeDesignFile(MemorySheet(), nullptr, '.', &broken); }),
              "“Checker”的内容含有换行符、NUL字节或无效的UTF-8字节,不能存入设计文件");
}

TEST(DesignFile, EveryTextReadsBackAsWritten) {
    const std::string texts[] = {
        "",
        "  3600 ",
        "TB-3 一层楼梯",
        "a=b==c=",
        "\t1/10\t",
        "# not a comment",
        "\xF0\x9D\x84\x9E 4-byte",  // U+1D11E
        std::string(200000, '9'),
        std::string(30000, 'x') + "楼梯",
    };
    MemorySheet sheet;
    MemoryBeamForm beam;
    std::size_t next = 0;
    const auto nextText = [&] { return texts[next++ % std::size(texts)]; };
    for (const Field field : inputsInTabOrder()) sheet.setText(field, nextText());
    for (const BeamField field : beamInputsInTabOrder()) beam.setText(field, nextText());
    // The two texts a reader checks must be what they take.
    sheet.setText(Field::DesignCode, "GB 50010-2010");
    beam.setText(BeamField::LoadShape, "2");

    const DesignFile file = readDesignFile(writeDesignFile(sheet, &beam, '.'));
    EXPECT_TRUE(file.unknown.empty());
    EXPECT_EQ(file.sheet.size(), inputsInTabOrder().size());
    EXPECT_EQ(file.beam.size(), beamInputsInTabOrder().size());
    for (const Field field : inputsInTabOrder()) {
        EXPECT_EQ(textOnFreshSheet(file.sheet, field), sheet.text(field)) << name(field);
    }
    for (const BeamField field : beamInputsInTabOrder()) {
        EXPECT_EQ(textOnFreshBeam(file.beam, field), beam.text(field)) << beamNameInFile(field);
    }
}

// Files written elsewhere: by hand, by a script, on another system.
TEST(DesignFile, ReadsWhatAFileGivesAndReportsTheRest) {
    const DesignFile file = readDesignFile(
        "\xEF\xBB\xBF# Quendral design sheet 1\r\n"
        "\r\n"
        "# TB-3, thicker slab\r\n"
        "Edit3=130\r\n"
        "DesignCode=GB 50010-2010\r\n"
        "Edit13=11.05\r\n"  // a result
        "Edit3=140\r\n"     // the later line wins
        "ptljs.radPTHZLX=1\r\n"
        "ptljs.Edit13=2.13\r\n"  // a result of the beam
        "Edit99=1\r\n"
        "ptljs.ComboBox1=C30");  // no line end at the end
    EXPECT_EQ(textOnFreshSheet(file.sheet, Field::SlabThickness), "140");
    // No grades on the current basis: its own start grades.
    EXPECT_EQ(textOnFreshSheet(file.sheet, Field::ConcreteGrade), "C30");
    EXPECT_EQ(textOnFreshSheet(file.sheet, Field::SteelGrade), "HRB400");
    EXPECT_EQ(textOnFreshSheet(file.sheet, Field::Span), "3200");
    EXPECT_EQ(textOnFreshBeam(file.beam, BeamField::LoadShape), "1");
    EXPECT_EQ(textOnFreshBeam(file.beam, BeamField::Mark), "PTL-1");
    ASSERT_EQ(file.unknown.count, 4u);
    EXPECT_EQ(file.unknown.named[0].lineNumber, 6u);
    EXPECT_EQ(file.unknown.named[0].name, "Edit13");
    EXPECT_EQ(file.unknown.named[3].lineNumber, 11u);
    EXPECT_EQ(file.unknown.named[3].name, "ptljs.ComboBox1");
    EXPECT_EQ(unknownNamesMessage(file.unknown),
              "设计文件中以下各行不是本程序的输入项,已略去:第6行 Edit13、第9行 ptljs.Edit13、"
              "第10行 Edit99、第11行 ptljs.ComboBox1");

    UnknownNames many;
    many.add(2, std::string(40, 'a'));
    for (std::size_t line = 3; line <= 8; ++line) many.add(line, "x");
    EXPECT_EQ(unknownNamesMessage(many), "设计文件中以下各行不是本程序的输入项,已略去:第2行 " +
                                             std::string(32, 'a') +
                                             "…、第3行 x、第4行 x、第5行 x、第6行 x 等7行");
    EXPECT_EQ(unknownNamesMessage(UnknownNames{}), "");
}

TEST(DesignFile, RefusedFilesGiveTheirMessage) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string message;
    };
    const std::string header = "# Quendral design sheet 1\n";
    const std::string binary = "设计文件含有NUL字节或无效的UTF-8字节,不是文本文件,无法打开";
    const std::string noHeader = "不是设计文件:首行应为“# Quendral design sheet 1”";
    const Case cases[] = {
        {"newer format", "# Quendral design sheet 2\nEdit1=300\nNew=\xFF\n",
         "设计文件格式版本过新(版本2),本程序只能读取版本1,请升级程序"},
        {"far newer format", "# Quendral design sheet 123456789012\n",
         "设计文件格式版本过新(版本2147483647),本程序只能读取版本1,请升级程序"},
        {"NUL byte", header + "TBBH=TB\0-1\n"s, binary},
        {"byte that is no UTF-8", header + "TBBH=TB-\xFF\n", binary},
        {"overlong form", header + "TBBH=\xC0\xAF\n", binary},
        {"surrogate", header + "TBBH=\xED\xA0\x80\n", binary},
        {"beyond U+10FFFF", header + "TBBH=\xF4\x90\x80\x80\n", binary},
        {"cut character", header + "TBBH=\xE6\xA5", binary},
        {"a picture", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, binary},
        {"too large", header + "TBBH=" + std::string(kMaxDesignFileBytes, 'x') + "\n",
         "设计文件过大(超过64 MiB),无法打开"},
        {"empty", "", noHeader},
        {"sheet file without header", "Edit1=300\n", noHeader},
        {"header not first", "\n" + header, noHeader},
        {"format 0", "# Quendral design sheet 0\n", noHeader},
        {"line without =", header + "Edit1=300\nEdit2 150\n", "设计文件第3行有错:应为“名称=内容”"},
        {"line without = after CR-only ends", "# Quendral design sheet 1\rEdit1=300\rEdit2\r",
         "设计文件第3行有错:应为“名称=内容”"},
        {"no such basis", header + "DesignCode=GB 50010\n",
         "设计文件第2行有错:“GB 50010”不是设计规范(GBJ 10-89 或 GB 50010-2010)"},
        {"no such load shape", header + "ptljs.radPTHZLX=3\n",
         "设计文件第2行有错:平台板传来荷载“3”应为0(均布)、1(梯形)或2(三角形)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refusal([&] { readDesignFile(c.bytes); }), c.message) << c.what;
    }
    // The same bound by the size alone, before a file is read.
    EXPECT_EQ(refusal([] { checkDesignFileSize(std::uintmax_t{100} << 20); }),
              "设计文件过大(超过64 MiB),无法打开");
    EXPECT_NO_THROW(checkDesignFileSize(kMaxDesignFileBytes));
}

TEST(DesignFile, TextsThatWouldNotReadBackAreNotWritten) {
    for (const std::string& text :
         {"TB-1\nEdit3=60"s, "TB-1\r"s, "TB\rEdit3=60"s, "TB\0-1"s, "TB-\xFF"s}) {
        MemorySheet sheet;
        sheet.setText(Field::SlabMark, text);
        EXPECT_EQ(refusal([&] { writeDesignFile(sheet, nullptr, '.'); }),
                  "“TBBH”的内容含有换行符、NUL字节或无效的UTF-8字节,不能存入设计文件");
    }
    MemoryBeamForm beam;
    beam.setText(BeamField::Mark, "PTL\n1");
    EXPECT_EQ(refusal([&] { writeDesignFile(MemorySheet(), &beam, '.'); }),
              "“ptljs.TBBH”的内容含有换行符、NUL字节或无效的UTF-8字节,不能存入设计文件");
    MemorySheet huge;
    huge.setText(Field::SlabMark, std::string(kMaxDesignFileBytes, 'x'));
    EXPECT_EQ(refusal([&] { writeDesignFile(huge, nullptr, '.'); }),
              "设计文件将超过64 MiB,不能保存");
}

// Opening a file sets every input, the basis first; what the file does not give starts again
// as on a fresh window, under the locale's separator; what it gives stays as it is, but for
// its numbers read with the locale's separator, which take it.
TEST(DesignFile, OpeningGivesEveryInputItsText) {
    const OpenedTexts fresh = textsOnOpening({}, ',');
    ASSERT_EQ(fresh.sheet.size(), inputsInTabOrder().size());
    EXPECT_EQ(fresh.sheet.front().field, Field::DesignCode);
    for (std::size_t i = 1; i < fresh.sheet.size(); ++i) {
        const Field field = fresh.sheet[i].field;
        EXPECT_NE(field, Field::DesignCode);
        EXPECT_EQ(fresh.sheet[i].text, localText(field, info(field).startText, ',')) << name(field);
        if (i > 1) {  // the others keep their Tab order
            const auto order = inputsInTabOrder();
            EXPECT_LT(std::find(order.begin(), order.end(), fresh.sheet[i - 1].field),
                      std::find(order.begin(), order.end(), field));
        }
    }
    EXPECT_EQ(fresh.sheet.back().text, "0,3");
    ASSERT_EQ(fresh.beam.size(), beamInputsInTabOrder().size());
    for (std::size_t i = 0; i < fresh.beam.size(); ++i) {
        EXPECT_EQ(fresh.beam[i].field, beamInputsInTabOrder()[i]);
        EXPECT_EQ(fresh.beam[i].text, info(fresh.beam[i].field).startText);
    }

    const DesignFile file = readDesignFile(
        "# Quendral design sheet 1\nCrackLimit=0.2\nDesignCode=GB 50010-2010\nTBBH=\n"
        "ptljs.radPTHZLX=2\n");
    const OpenedTexts opened = textsOnOpening(file, ',');
    const auto textOf = [&](Field field) {
        for (const GivenText& text : opened.sheet) {
            if (text.field == field) return text.text;
        }
        return std::string("(none)");
    };
    EXPECT_EQ(opened.sheet.front().text, "GB 50010-2010");
    EXPECT_EQ(textOf(Field::ConcreteGrade), "C30");
    EXPECT_EQ(textOf(Field::SteelGrade), "HRB400");
    EXPECT_EQ(textOf(Field::CrackLimit), "0,2");
    EXPECT_EQ(textOf(Field::QuasiPermanent), "0,3");  // the start text of its basis
    EXPECT_EQ(textOf(Field::SlabMark), "");
    EXPECT_EQ(opened.beam[5].field, BeamField::LoadShape);
    EXPECT_EQ(opened.beam[5].text, "2");

    // The beam's inputs the file leaves out start again; on a new design, all of them.
    const auto order = beamInputsInTabOrder();
    EXPECT_EQ(fresh.beamAtStart, std::vector<BeamField>(order.begin(), order.end()));
    std::vector<BeamField> notGiven(order.begin(), order.end());
    std::erase(notGiven, BeamField::LoadShape);
    EXPECT_EQ(opened.beamAtStart, notGiven);
    // A text the same as the start text is the file's all the same.
    const OpenedTexts holding =
        textsOnOpening(readDesignFile("# Quendral design sheet 1\nptljs.Edit3=0.1\n"), '.');
    EXPECT_EQ(
        std::count(holding.beamAtStart.begin(), holding.beamAtStart.end(), BeamField::SlabLoad), 0);
}

}  // namespace

// A file keeps its lines whatever the system that wrote it ended them with: LF, CR LF, a CR
// alone, or a mixture; a CR never ends up in a text.
TEST(DesignFile, EveryLineEndReadsTheSame) {
    const std::string lines[] = {"# Quendral design sheet 1", "Edit5=3600 ", "",         "# note",
                                 "ptljs.radPTHZLX=1",         "Edit99=1",    "TBBH=TB 2"};
    const auto joined = [&](std::string_view end) {
        std::string bytes;
        for (const std::string& line : lines) bytes += line + std::string(end);
        return bytes;
    };
    for (const char* end : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(end));
        const DesignFile file = readDesignFile(joined(end));
        EXPECT_EQ(textOnFreshSheet(file.sheet, Field::Span), "3600 ");
        EXPECT_EQ(textOnFreshSheet(file.sheet, Field::SlabMark), "TB 2");
        EXPECT_EQ(textOnFreshBeam(file.beam, BeamField::LoadShape), "1");
        ASSERT_EQ(file.unknown.count, 1u);
        EXPECT_EQ(file.unknown.named[0].lineNumber, 6u);
    }
    // Two CRs end a line and then an empty one.
    const DesignFile doubled =
        readDesignFile("# Quendral design sheet 1\nEdit1=300\r\r\nEdit2=1\n");
    EXPECT_EQ(textOnFreshSheet(doubled.sheet, Field::TreadWidth), "300");
    EXPECT_EQ(textOnFreshSheet(doubled.sheet, Field::RiserHeight), "1");
}

// The numbers the sheet reads with the locale's decimal separator are written with "." and
// read with "," or "."; a file gives the same texts, shown with the separator, in every
// locale. Numbers read with "." whatever the locale, and texts that are no numbers, stay as
// they were typed.
TEST(DesignFile, NumbersReadTheSameInEveryLocale) {
    struct Case {
        const char* basis;
        Field field;
        std::string typedWithComma;  // as the window shows it under ','
        std::string inFile;          // and as it shows opened under '.'
        std::string openedWithComma;
    };
    const char* gb = "GB 50010-2010";
    const char* gbj = "GBJ 10-89";
    const Case cases[] = {
        {gb, Field::QuasiPermanent, "0,4", "0.4", "0,4"},
        {gb, Field::CrackLimit, " ,25 ", " .25 ", " ,25 "},
        {gb, Field::ImportanceFactor, "1,1", "1.1", "1,1"},
        {gb, Field::SupportCoefficient, "-0,5E-1", "-0.5E-1", "-0,5E-1"},
        {gb, Field::MidSpanCoefficient, "1/10", "1/10", "1/10"},
        // The codes in force read the loads with either point: the file holds ".", which the
        // window shows with its separator, as it shows every number on that basis.
        {gb, Field::LiveLoad, "2,5", "2.5", "2,5"},
        {gb, Field::Cover, "20", "20", "20"},
        // The original basis reads them with "." in every locale: "2,5" is 2 there and stays.
        {gbj, Field::LiveLoad, "2,5", "2,5", "2,5"},
        {gbj, Field::SupportCoefficient, "0,05", "0.05", "0,05"},
        {gb, Field::SlabMark, "TB-1,5", "TB-1,5", "TB-1,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.basis) + " " + std::string(name(c.field)) + "=" +
                     c.typedWithComma);
        MemorySheet sheet;
        sheet.setText(Field::DesignCode, c.basis);
        sheet.setText(c.field, c.typedWithComma);
        const std::string bytes = writeDesignFile(sheet, nullptr, ',');
        EXPECT_NE(bytes.find("\n" + std::string(name(c.field)) + "=" + c.inFile + "\n"),
                  std::string::npos);
        const DesignFile file = readDesignFile(bytes);
        const auto opened = [&](char separator) {
            for (const GivenText& text : textsOnOpening(file, separator).sheet) {
                if (text.field == c.field) return text.text;
            }
            return std::string("(none)");
        };
        EXPECT_EQ(opened('.'), c.inFile);
        EXPECT_EQ(opened(','), c.openedWithComma);
        // Saved again under '.', the file is the same.
        MemorySheet reopened;
        for (const GivenText& text : textsOnOpening(file, '.').sheet) {
            reopened.setText(text.field, text.text);
        }
        EXPECT_EQ(writeDesignFile(reopened, nullptr, '.'), bytes);
    }
    // A file written under ',' before numbers were held with ".".
    const DesignFile old = readDesignFile(
        "# Quendral design sheet 1\nDesignCode=GB 50010-2010\nQuasiPermanent=0,4\n"
        "CrackLimit=0,3\nComboBox4=0,05\nEdit9=3,5\nptljs.Edit3=35,5\n");
    EXPECT_EQ(textOnFreshSheet(old.sheet, Field::QuasiPermanent), "0.4");
    EXPECT_EQ(textOnFreshSheet(old.sheet, Field::CrackLimit), "0.3");
    EXPECT_EQ(textOnFreshSheet(old.sheet, Field::SupportCoefficient), "0.05");
    EXPECT_EQ(textOnFreshSheet(old.sheet, Field::LiveLoad), "3.5");
    EXPECT_EQ(old.beam.at(0).text, "35.5");
    // The landing beam's numbers, read with either point, are written with ".".
    MemoryBeamForm beam;
    beam.setText(BeamField::SlabLoad, "35,5");
    beam.setText(BeamField::Mark, "PTL-1,2");
    const std::string withBeam = writeDesignFile(MemorySheet(), &beam, ',');
    EXPECT_NE(withBeam.find("\nptljs.Edit3=35.5\n"), std::string::npos);
    EXPECT_NE(withBeam.find("\nptljs.TBBH=PTL-1,2\n"), std::string::npos);
    // A start text under ',' shows as the window starts it and is written with ".".
    const std::string fresh = writeDesignFile(MemorySheet(), nullptr, ',');
    MemorySheet shown;
    for (const GivenText& text : textsOnOpening({}, ',').sheet)
        shown.setText(text.field, text.text);
    EXPECT_EQ(writeDesignFile(shown, nullptr, ','), fresh);
    EXPECT_NE(fresh.find("\nQuasiPermanent=0.4\n"), std::string::npos);
    EXPECT_NE(fresh.find("\nCrackLimit=0.3\n"), std::string::npos);
}

// A file that gives a field again and again holds one text for it, the last, and of the lines
// it passes over the first five and their number: what it takes stays small whatever the file.
TEST(DesignFile, RepeatedLinesHoldOneTextEach) {
    std::string bytes = "# Quendral design sheet 1\n";
    for (int i = 0; i < 100000; ++i) {
        bytes += "Edit5=" + std::to_string(i) + "\n=\nptljs.Edit1=" + std::to_string(i) + "\n";
    }
    const DesignFile file = readDesignFile(bytes);
    ASSERT_EQ(file.sheet.size(), 1u);
    EXPECT_EQ(file.sheet[0].text, "99999");
    ASSERT_EQ(file.beam.size(), 1u);
    EXPECT_EQ(file.beam[0].text, "99999");
    EXPECT_EQ(file.unknown.count, 100000u);
    EXPECT_EQ(file.unknown.named.size(), UnknownNames::kNamed);
    EXPECT_EQ(file.unknown.named[4].lineNumber, 15u);
}
