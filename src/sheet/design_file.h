#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/beam_fields.h"
#include "sheet/beam_texts.h"
#include "sheet/field_lines.h"
#include "sheet/fields.h"
#include "sheet/given_texts.h"
#include "sheet/project_fields.h"
#include "sheet/sheet_texts.h"

// A design file keeps the inputs of one flight's design so that it can be opened again in the
// window or run by quendral-calc as it is. It is UTF-8 text with "\n" line ends:
//   # Quendral design sheet 1
//   Edit1=300            every input of the main sheet as NAME=TEXT, in Tab order
//   ...                  (inputsInTabOrder), NAME its component name
//   CrackLimit=0.3
//   ptljs.Edit1=300      then the landing-beam window's inputs in its Tab order
//   ...                  (beamInputsInTabOrder), NAME the window's name "ptljs", a dot and
//   ptljs.Edit4=0.1      the component name, since Edit1 .. Edit6 and TBBH are the main
//                        sheet's names too
//   ProjectName=...      then the design's project and sign-off (project_fields.h) by their
//   ...                  component names, ProjectName .. Approver; a file written before
//   Approver=            they were kept has none, and opens with them empty
// The lines are read by the rules of every NAME=TEXT input (sheet/field_lines.h): any line
// end, TEXT everything after the first "=", empty lines and lines starting with "#" after the
// first ignored, so the file is a sheet file of quendral-calc as well.
// The numbers that the sheet reads with the locale's decimal separator (readsLocaleNumber) are
// written with "." in every locale, so a file gives the same design wherever it is opened; a
// file that holds them with "," (written before this rule) reads the same.
namespace quendral::sheet {

// The format this program writes and the newest it reads.
inline constexpr int kDesignFileFormat = 1;
// The first line of a file of format 1.
inline constexpr std::string_view kDesignFileHeader = "# Quendral design sheet 1";
// The name a design file has after its slab mark: "TB-1.qdsn".
inline constexpr std::string_view kDesignFileExtension = ".qdsn";
// What comes before a landing-beam field's component name.
inline constexpr std::string_view kBeamNamePrefix = "ptljs.";
// The largest file readDesignFile takes, the same bound as quendral-calc's for a sheet. A
// design is well under a kilobyte; the window checks a file's size against this before it
// reads the file.
inline constexpr std::size_t kMaxDesignFileBytes = kMaxFieldLinesBytes;

// Refuses a file by its size before it is read, with readDesignFile's message for a file past
// kMaxDesignFileBytes: throws UserError "设计文件过大(超过64 MiB),无法打开"; nothing otherwise.
//   checkDesignFileSize(900) -> nothing   checkDesignFileSize(100 << 20) -> throws
void checkDesignFileSize(std::uintmax_t bytes);

// The format number a first line names, when it has the form of a design file's first line:
//   designFileFormatOf("# Quendral design sheet 1")  -> 1
//   designFileFormatOf("# Quendral design sheet 12") -> 12
//   designFileFormatOf("# Quendral design sheet 99999999999") -> INT_MAX (newer than any)
//   designFileFormatOf("# Quendral design sheet x")  -> nullopt
//   designFileFormatOf("# Quendral design sheet 0")  -> nullopt (formats count from 1)
//   designFileFormatOf("Edit1=300")                  -> nullopt
std::optional<int> designFileFormatOf(std::string_view firstLine);

// The NAME of a landing-beam field in a design file, and back.
//   beamNameInFile(BeamField::Span) -> "ptljs.Edit5"
//   beamFieldInFile("ptljs.Edit5") -> BeamField::Span
//   beamFieldInFile("ptljs.Edit13") -> BeamField::Moment (a result: the caller checks the kind)
//   beamFieldInFile("Edit5") -> nullopt   beamFieldInFile("ptljs.Edit7") -> nullopt
std::string beamNameInFile(BeamField field);
std::optional<BeamField> beamFieldInFile(std::string_view name);

// The bytes of a design file: the header line, then a NAME=TEXT line for each input of the
// main sheet, then, when `beam` is given, one for each input of the landing-beam window, then,
// when `project` is given, one for each of its six texts. The numbers of the fields that
// readsLocaleNumber are written with "." (fileText): the sheet shows them with
// `decimalSeparator`.
//   the start sheet, no beam, ',' -> "# Quendral design sheet 1\nEdit1=300\nEdit2=150\n ...
//                                ComboBox4=0\nCrackLimit=0.3\n" (shown as "0,3")
// Throws UserError "“TBBH”的内容含有换行符、NUL字节或无效的UTF-8字节,不能存入设计文件"
// (with the field's NAME) for a text that would not read back the same: one with a line
// feed or a CR, a NUL byte or bytes that are not UTF-8; and "设计文件将超过64 MiB,不能保存"
// when the file would pass kMaxDesignFileBytes.
std::string writeDesignFile(const SheetTexts& sheet, const BeamTexts* beam, char decimalSeparator,
                            const ProjectTexts* project = nullptr);

// A line whose NAME is no input of either window: an unknown name or a result.
struct UnknownName {
    std::size_t lineNumber;  // from 1, the header being line 1
    std::string name;
};

// The lines that were passed over: the first few by line and name, and how many there were
// in all, so that a file of millions of them takes no more memory than one of six.
struct UnknownNames {
    static constexpr std::size_t kNamed = 5;  // those the user is told of by name

    std::vector<UnknownName> named;  // the first kNamed, in file order
    std::size_t count = 0;

    void add(std::size_t lineNumber, std::string_view name);
    bool empty() const { return count == 0; }
};

// What a design file gives.
struct DesignFile {
    // The main sheet's texts, one for each field the file gives: its last line wins.
    // textOnFreshSheet(file.sheet, field) is the text the field takes when the file is opened,
    // its start text (on the file's basis) when the file does not give it. The numbers of
    // the fields that readsLocaleNumber are held with "." whichever separator the file used.
    std::vector<GivenText> sheet;
    // The landing-beam window's texts, likewise: textOnFreshBeam(file.beam, field).
    std::vector<GivenBeamText> beam;
    // The project's texts the file gives, a later line of a name winning; empty where it
    // gives none.
    ProjectTexts project;
    // The lines that were passed over, for the user to be told (unknownNamesMessage).
    UnknownNames unknown;
};

// Reads the bytes of a design file (the window's reader, and quendral-calc's for a file whose
// first line is a design file's). A UTF-8 byte-order mark before the first line is skipped.
//   "# Quendral design sheet 1\nEdit5=3600\nptljs.radPTHZLX=2\nEdit99=1\nCrackLimit=0,2\n"
//   "Designer=张工\n"
//     -> sheet {{Span, "3600"}, {CrackLimit, "0.2"}}, beam {{LoadShape, "2"}},
//        project {Designer "张工"}, unknown {{4, "Edit99"}}
//   the same with CR-only or CR LF line ends -> the same
// Throws UserError, and gives nothing, for
//   more than kMaxDesignFileBytes:      "设计文件过大(超过64 MiB),无法打开"
//   a first line of a newer format N:   "设计文件格式版本过新(版本N),本程序只能读取版本1,
//                                        请升级程序"
//   a NUL byte or bytes that are not UTF-8:
//                                       "设计文件含有NUL字节或无效的UTF-8字节,不是文本文件,
//                                        无法打开"
//   any other first line:               "不是设计文件:首行应为“# Quendral design sheet 1”"
//   a line without "=":                 "设计文件第N行有错:应为“名称=内容”"
//   a DesignCode that names no basis:   "设计文件第N行有错:“TEXT”不是设计规范(GBJ 10-89 或
//                                        GB 50010-2010)"
//   a ptljs.radPTHZLX but "0", "1", "2": "设计文件第N行有错:平台板传来荷载“TEXT”应为0(均布)、
//                                        1(梯形)或2(三角形)"
// (written here on two lines where long; each message is one line).
DesignFile readDesignFile(std::string_view bytes);

// What the user is told of the lines passed over; "" when there are none. At most five are
// named, each name cut to 32 bytes:
//   {{3, "Edit99"}, {7, "Edit13"}}
//     -> "设计文件中以下各行不是本程序的输入项,已略去:第3行 Edit99、第7行 Edit13"
//   eight of them -> "...:第3行 a、第4行 b、第5行 c、第6行 d、第7行 e 等8行"
std::string unknownNamesMessage(const UnknownNames& unknown);

}  // namespace quendral::sheet
