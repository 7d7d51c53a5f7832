#include "cli/usage.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/common/dead_loads.h"
#include "engine/flight/inputs.h"
#include "engine/landing_beam/flight_load.h"
#include "sheet/beam_fields.h"
#include "sheet/fields.h"
#include "sheet/geometry_fields.h"
#include "sheet/project_fields.h"

namespace quendral::cli {

namespace {

using sheet::BeamField;
using sheet::DesignBasis;
using sheet::Field;
using sheet::GeometryField;

// What a field is, its unit and its start text: "tread width, mm [300]".
template <typename F>
std::string described(const sheet::FieldRow<F>& row, std::string_view startText) {
    std::string text(row.role);
    if (!row.unit.empty()) {
        text += ", ";
        text += row.unit;
    }
    return text + " [" + std::string(startText) + "]";
}

// One line of a field list: the name in a column as wide as the widest of the list.
std::string listLine(std::string_view name, std::size_t nameWidth, std::string_view text) {
    std::string line = "  " + std::string(name);
    line.append(nameWidth + 2 - name.size(), ' ');
    return line + std::string(text) + "\n";
}

// The widest name of the inputs of a table (all of its fields with `inputsOnly` false).
template <typename F>
std::size_t widestName(std::span<const sheet::FieldRow<F>> rows, bool inputsOnly) {
    std::size_t width = 0;
    for (const auto& row : rows) {
        if (row.isInput() || !inputsOnly) width = std::max(width, row.name.size());
    }
    return width;
}

// "a, b and c" (with last " and "), "a, b, c" (with last ", ").
std::string joined(std::span<const std::string_view> texts, std::string_view last) {
    std::string text;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) text += i + 1 == texts.size() ? last : ", ";
        text += texts[i];
    }
    return text;
}

// The inputs of the design sheet in the order of its field table, the original fields first.
std::string sheetFields() {
    std::string out;
    const std::size_t width = widestName(sheet::fields(), true);
    for (const sheet::FieldInfo& row : sheet::fields()) {
        if (row.isInput()) out += listLine(row.name, width, described(row, row.startText));
    }
    return out;
}

// The project's texts, in the order of their table.
std::string projectFields() {
    std::string out;
    const std::size_t width = widestName(sheet::projectFields(), true);
    for (const sheet::ProjectFieldInfo& row : sheet::projectFields()) {
        out += listLine(row.name, width, described(row, row.startText));
    }
    return out;
}

// The GB 50010-2010 basis's own inputs but the basis itself:
// "QuasiPermanent, CrackLimit, EnvironmentClass and ImportanceFactor".
std::string currentCodeInputs() {
    std::vector<std::string_view> names;
    for (const sheet::FieldInfo& row : sheet::fields()) {
        if (row.isInput() && sheet::belongsToCurrentCode(row.field) &&
            row.field != Field::DesignCode) {
            names.push_back(row.name);
        }
    }
    return joined(names, " and ");
}

// The grades a sheet on the basis takes when it gives none: "C30 and HRB400".
std::string startGrades(DesignBasis basis) {
    return std::string(sheet::startText(Field::ConcreteGrade, basis)) + " and " +
           std::string(sheet::startText(Field::SteelGrade, basis));
}

// The geometry dialog's steps in the order the conversion runs them, each with its formula,
// then its inputs.
std::string geometryFields() {
    using enum GeometryField;
    const auto n = [](GeometryField field) { return std::string(sheet::name(field)); };
    const std::array<std::pair<GeometryField, std::string>, 7> steps{{
        {TreadCount, n(StepCount) + " - 1"},
        {TreadWidth, n(TotalRun) + " / " + n(TreadCount)},
        {RiserHeight, n(TotalRise) + " / " + n(StepCount)},
        {TotalRunRepeated, n(TotalRun)},
        {Span, n(LandingBeamWidth) + " + " + n(TotalRunRepeated)},
        {SpanRepeated, n(Span)},
        {SlabThickness, "round(" + n(SpanRepeated) + " / (10 * " + n(SpanRatio) + ")) * 10"},
    }};
    const std::size_t width = widestName(sheet::geometryFields(), false);
    std::vector<std::string> results;
    std::size_t resultWidth = 0;
    for (const auto& [field, formula] : steps) {
        const sheet::GeometryFieldInfo& row = sheet::info(field);
        std::string text(row.role);
        if (!row.unit.empty()) text += ", " + std::string(row.unit);
        results.push_back(
            listLine(row.name, width, text + ", result [" + std::string(row.startText) + "]"));
        results.back().pop_back();
        resultWidth = std::max(resultWidth, results.back().size());
    }
    std::string out;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        out += results[i] + std::string(resultWidth + 2 - results[i].size(), ' ') + "= " +
               steps[i].second + "\n";
    }
    for (const GeometryField field : sheet::geometryInputsInTabOrder()) {
        const sheet::GeometryFieldInfo& row = sheet::info(field);
        out += listLine(row.name, width, described(row, row.startText));
    }
    return out;
}

// The start text of a landing-beam input on the GB 50010-2010 basis, as the window offers it
// for an input not given: the section 250 × 400, no landing load, the rise a quarter of the
// span ("l0/4", which follows the span given).
std::string currentCodeStart(const sheet::BeamFieldInfo& row) {
    if (const auto section = engine::beam::currentCodeSection(row.field, row.startText)) {
        return *section;
    }
    if (row.field == BeamField::RiseLength) return "l0/4";
    return engine::beam::currentCodeLandingLoad(row.field, "", '.')
        .value_or(std::string(row.startText));
}

// The landing-beam window's inputs in the order of its field table, then the sheet's fields
// it takes, with their start texts on the GB 50010-2010 basis (currentCodeStart).
std::string beamFields() {
    std::string out;
    const std::size_t width = std::max(widestName(sheet::beamFields(), true),
                                       sheet::name(Field::EnvironmentClass).size());
    for (const sheet::BeamFieldInfo& row : sheet::beamFields()) {
        if (!row.isInput()) continue;
        out += listLine(row.name, width, described(row, currentCodeStart(row)));
    }
    for (const Field field : {Field::ConcreteGrade, Field::SteelGrade, Field::EnvironmentClass,
                              Field::ImportanceFactor, Field::CrackLimit}) {
        const sheet::FieldInfo& row = sheet::info(field);
        out += listLine(
            row.name, width,
            "the sheet's " + described(row, sheet::startText(field, DesignBasis::Gb50010_2010)));
    }
    return out;
}

// The landing-beam design's results with what each holds; "\n" in a note goes on under the
// text of its line.
std::string beamResults() {
    const auto note = [](BeamField field) -> std::string_view {
        switch (field) {
            case BeamField::RequiredArea:
                return "; \"#\" before it where the least steel\nmax(0.2 %, 0.45 ft/fy)*b*h "
                       "governs";
            case BeamField::Bars:
                return ", as 3C20 (at least 2 bars, max(25, d) mm clear\nbetween them)";
            case BeamField::TopBars:
                return ", as 2C12";
            case BeamField::SideBars:
                return ", as G4C10 (both sides)";
            case BeamField::Stirrups:
                return ", as C8@200(2), of the same steel with\nfyv = min(fy, 360)";
            default:
                return "";
        }
    };
    std::size_t width = 0;
    for (const sheet::BeamFieldInfo& row : sheet::beamFields()) {
        if (!row.isInput()) width = std::max(width, row.name.size());
    }
    std::string out;
    for (const sheet::BeamFieldInfo& row : sheet::beamFields()) {
        if (row.isInput()) continue;
        std::string text(row.role);
        if (!row.unit.empty()) text += ", " + std::string(row.unit);
        for (const char c : note(row.field)) {
            text += c == '\n' ? "\n" + std::string(width + 4, ' ') : std::string(1, c);
        }
        out += listLine(row.name, width, text);
    }
    return out;
}

// A code value as the help text writes it, in its fewest digits: 1.3 -> "1.3", 25.0 -> "25".
std::string shortest(double value) {
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return std::string(digits.data(), end);
}

// Puts `text` in place of each placeholder.
void fill(std::string& usage, std::string_view placeholder, const std::string& text) {
    for (std::size_t at; (at = usage.find(placeholder)) != std::string::npos;) {
        usage.replace(at, placeholder.size(), text);
    }
}

// The text with its field lists as placeholders (@...@), each list a block of whole lines.
constexpr std::string_view kUsage =
    R"(Usage: quendral-calc [--json | --jsonl] [--pick NAME=TEXT]...
                     [--report FILE] [--book FILE.pdf] [--at TIME] [FILE]
       quendral-calc --jsonl --files [--pick NAME=TEXT]... [FILE]
       quendral-calc --geometry [--json] [FILE]
       quendral-calc --landing-beam [--json] [FILE]

Runs Calculate over one design sheet of a slab-type stair flight and prints the results;
with --report also writes the calculation report, with --book the calculation book (PDF).
With --geometry runs the conversion of the flight geometry dialog instead, with
--landing-beam the design of the landing beam.

The sheet is read from FILE, or from standard input when FILE is absent or "-", in UTF-8,
one field a line as NAME=TEXT. NAME is the component name of an input field, here with what
it is, its unit and, in brackets, its start text:
@SHEET_FIELDS@TEXT is everything after the first "=" to the end of the line, blanks kept. A line ends
at LF, CR LF or a CR alone. Empty lines and lines starting with "#" are ignored. Fields not
given keep their start texts; a field given twice takes the last.

The design's project and sign-off (the window's 文件 -> 工程信息...) are given the same way,
each empty unless given. Only the calculation book prints them (first page, page footer,
sign-off block); no result depends on them, and no output but the book carries them:
@PROJECT_FIELDS@
A design file as the window saves it (TB-1.qdsn) runs as it is. Its first line
"# Quendral design sheet 1" names the format; then come every input of the sheet, in the
window's Tab order, the inputs of the landing-beam window, named ptljs. and their
component names (ptljs.Edit1 .. ptljs.Edit6, ptljs.TBBH, ptljs.radPTHZLX) since that
window's Edit1 .. Edit6 are other fields than the sheet's, and the project's six texts. Such a file is read as the window
opens it, and whatever the window refuses is an input error with the window's own message
(for example "设计文件格式版本过新(版本2),本程序只能读取版本1,请升级程序" for a newer
format, "设计文件含有NUL字节或无效的UTF-8字节,不是文本文件,无法打开" for one that is no
text). Lines whose names are no inputs are passed over with the window's warning on
standard error ("设计文件中以下各行不是本程序的输入项,已略去:第3行 Edit99"), and the
sheet runs. The numbers that are read with the locale's decimal separator are held with "."
in the file and read with "," or "." alike, so a design file gives the same results in every
locale: on GB 50010-2010 every numeric input and the landing beam's, on GBJ 10-89
QuasiPermanent, CrackLimit, ImportanceFactor and a typed ComboBox3 or ComboBox4.
The sheet passes the ptljs. lines over; --landing-beam and --book read them (see below).

DesignCode is the design basis: "GBJ 10-89" the original tables, "GB 50010-2010" loads to
GB 55001-2021, sections, crack width and deflection to GB 50010-2010, least steel to
GB 55008-2021; any other text is an input error.
On GBJ 10-89 the ten numeric inputs are read as the original program read them: a text it
cannot read whole gives the digits it met run together ("1.0 " is 10, "3.5a" is 35). The
design keeps that number, and "warnings" names each such input first, with the number read
and the text: "面层自重(kN/m^2)按 10 读入，输入为“1.0 ”".
@CURRENT_CODE_INPUTS@ belong to the
GB 50010-2010 basis: a sheet on the original basis reads none of them. On GB 50010-2010:
- Every numeric input reads "." and the locale's separator alike; a text that is no number
  stops with a warning naming its field ("活荷载输入有错"). The concrete grade is one of
  @CURRENT_CONCRETE_GRADES@ and the steel grade one of @CURRENT_STEEL_GRADES@; a sheet that
  gives neither takes @CURRENT_START_GRADES@, and a sheet that gives no live load or
  quasi-permanent factor takes 3.5 kN/m^2 and 0.3 (GB 55001-2021 Table 4.2.2). HRB500 asks
  C30 at least (GB 55008-2021 2.0.2).
  EnvironmentClass is one of 一, 二a, 二b, 三a, 三b; ImportanceFactor (gamma0) 0.9 or more;
  CrackLimit at most 0.3 (class 一) or 0.2 (Table 3.4.5); QuasiPermanent 0 to 1.
- Loads q = 1.3 gk + 1.5 qk (GB 55001-2021 3.1.13), M1 = gamma0 k1 q L^2,
  M2 = gamma0 k2 q L^2, V = gamma0 q L/2; k1 + max(k2, k1/3) must reach 1/8.
- Cover at least 15, 20, 25, 30, 40 mm for 一 .. 三b, 5 more for C25 (Table 8.2.1), and the
  concrete at least C25 .. C40 by class (Table 3.5.3, and never below C25 in a
  reinforced member, GB 55008-2021 2.0.2; a warning).
- Bars of 8 .. 25 mm no thicker than the cover, each at its own h0 = t - c - d/2; a diameter
  whose alpha_s passes alpha_s,max = xi_b (1 - xi_b/2) is left out (6.2.10); least steel
  max(0.2 %, 0.45 ft/fy) of the whole section (GB 55008-2021 4.4.6, 0.15 % for HRB500).
- Crack width (7.1.2) and deflection (7.2.1; B = Bs/theta 7.2.2, Bs 7.2.3, theta = 2 7.2.5)
  under the simply supported Mq = (gk + psi_q qk) L^2/8, the deflection over the inclined
  length Ls = L/cos(alpha) against Ls/200, /250, /300 (Table 3.4.3); the mid-span bars are
  the lightest that meet strength, crack width and deflection.
- Slab shear Vc = 0.7 ft b h0 (6.3.3), span over thickness at most 30 (9.1.2); the support's
  top steel at least a third of the provided mid-span steel, spacing at most 200 (9.1.6);
  distribution bars at least 0.15 of it and 0.15 % of the section (9.1.7).
Its results add DistributionBars, CrackWidth (mm, three decimals), Deflection and
DeflectionLimit (mm), GoverningCheck (what chose the bars), ShearResistance (Vc, kN, red
below V) and SuggestedThickness (the least thickness, mm, at which the same sheet passes
every check; empty when nothing fails).
Scope: the flight is designed as a member outside the building's seismic analysis (in
frames, GB 50011-2010 6.1.15 asks for the flight in the model or on sliding supports, which
this program does not design), and the cover values and gamma_L = 1.0 assume a 50-year
design working life.

The decimal separator of the results, of typed coefficients and arrangements and of the
geometry dialog's numbers is that of the locale (LC_ALL, LC_NUMERIC, LANG), "." when it is
not a single byte.

Options:
  --json             print one JSON object:
                       {"completed": bool, "error": text or null, "warnings": [texts],
                        "focus": component name or null,
                        "fields": {every field by component name: its text},
                        "items": {"ComboBox5": [...], "ComboBox6": [...]},
                        "hints": {"ComboBox5": text or null, "ComboBox6": text or null},
                        "colours": {"Edit14": n, "ComboBox5": n, "Edit17": n,
                                    "ComboBox6": n}  (255 red, 0 black, null never set),
                        "buttons": {"computer": bool, "Save": bool, "Ptlpj": bool}}
                     "completed" says whether Calculate ran to its end; "error" is the text
                     of the last error box (Calculate or a pick), full stop included. On a
                     GB 50010-2010 sheet (and with --landing-beam) a number the design
                     cannot carry names its input and the text given there ("梯板厚度 1e308
                     超出可计算范围."), where the original basis says "Floating point
                     overflow.".
                     A GB 50010-2010 sheet also lists its own fields in "fields", the colours
                     of CrackWidth, Deflection and ShearResistance in "colours", and adds
                       "values": {"gk": n, "q": n, "R": n, "xi_b": n, "alpha_s_max": n,
                                  "M1": n, "M2": n, "Mq": n, "V": n, "c_min": n,
                                  "rho_min": n, "As_min": n, "h0": n, "alpha_s1": n,
                                  "xi1": n, "As1": n, "As1_provided": n, "Vc": n,
                                  "As2": n, "As2_provided": n, "As_dist": n,
                                  "sigma_sq": n, "psi": n, "rho_te": n, "w": n, "Bs": n,
                                  "B": n, "f": n, "f_limit": n}
                     every quantity at full precision (kN, m, mm, N/mm^2), each present once
                     the calculation reached it; h0, alpha_s1, xi1 and As1 are those of the
                     chosen mid-span bars' diameter, As2 of the support's; after a pick of
                     mid-span bars, their checks.
                     Texts are escaped the same way in every mode: control characters and
                     DEL as \uXXXX (LF, CR, Tab as \n, \r, \t), each byte that is not UTF-8
                     as \ufffd.
  --jsonl            batch: every input line is one sheet as a JSON object
                     {"NAME": "TEXT", ...}; every output line is its JSON result, in order.
  --files            with --jsonl: every input line is instead the path of a sheet or design
                     file (a CR at its end dropped, relative to the current folder), read as
                     "quendral-calc FILE" reads it; every output line is its JSON result with
                     the member "file": path first, so each line names its file:
                       ls *.qdsn | quendral-calc --jsonl --files
                       {"file":"TB-1.qdsn","completed":true,"error":null,...}
                     A file that cannot be opened or read (not even for want of memory), or
                     that holds an input problem, gets the line
                     {"file": path, "input_error": message} instead and the batch goes on;
                     the exit status is then 2.
  --pick NAME=TEXT   after Calculate, set ComboBox5 (mid-span) or ComboBox6 (support) to
                     TEXT as the user's choice and recompute its provided area (on a
                     GB 50010-2010 sheet, at mid-span also its crack width, deflection and
                     distribution bars); repeatable, applied in order.
  --report FILE      after Calculate and the picks, write the 18-line calculation report to
                     FILE (GBK, CR LF line ends), replacing it only once the whole report is
                     written. A GB 50010-2010 sheet names its basis after the materials
                     and adds three lines before the closing line of the date, which stays
                     last: the distribution bars, the crack width and the deflection with
                     their limits and verdicts ("满足" or "不满足"). The report holds the
                     sheet's texts as they stand: it is written even when Calculate stopped
                     on a warning or an error, and
                     then shows the results as far as they were written (empty where none
                     was) while the exit status is 1. Not with --jsonl. When the file
                     cannot be written, the error box's text goes to standard error, any
                     existing FILE is left as it was, and the exit status is 1: on a
                     GBJ 10-89 sheet the original program's text (for example "File access
                     denied." or "Invalid filename." for a missing folder), on a
                     GB 50010-2010 sheet the file and the cause in Chinese
                     ("无法写入文件“TB-1.txt”：所在文件夹不存在."; the causes 没有写入权限,
                     该名称是一个文件夹, 文件名太长, 磁盘已满 and the like). A pipe or a
                     device (/dev/null, a terminal) is written into, never replaced; a
                     folder or a socket is refused ("File access denied."). When FILE is
                     where standard output goes (/dev/stdout), the report follows the
                     results there.
  --book FILE.pdf    after Calculate and the picks (and after the report), write the
                     calculation book: A4 pages in Chinese with the design basis, a sketch of
                     the flight, the inputs, every step of the loads, moments and sections
                     with its formula and numbers, the chosen bars, on a GB 50010-2010 sheet
                     the crack width, deflection and distribution bars, and a table of every
                     check ("满足" or, in red, "不满足"); the fonts are embedded. Like the
                     report it holds the sheet as it stands, replaces FILE only once it is
                     whole, and reports a failure the same way (exit status 1, FILE left as
                     it was), on either basis naming the file and the cause in Chinese
                     ("无法写入文件“TB-1.pdf”：没有写入权限."). Not with --jsonl.
                     When the input gives inputs of the landing-beam window (ptljs. lines, as
                     a design file has them), the beam is designed from them with the sheet's
                     grades as its 计算 button would, and on a GB 50010-2010 sheet the book
                     adds the section 平台梁计算 after the flight's (self weight, M and V,
                     flexure, bars, shear, stirrups, each check with its verdict, and the
                     checks in the closing table) unless that design stops before the
                     mid-span moment. --landing-beam on the same file shows the design and
                     its warnings; they change neither the output nor the exit status here.
  --at TIME          the date and time of writing in the report and the book,
                     YYYY-MM-DDTHH:MM:SS, taken as it stands whatever the time zone; without
                     it, the current local time. Both are written in the locale's short date
                     and long time formats (LC_ALL, LC_TIME, LANG); exactly at midnight, the
                     date alone.
  --geometry         read the fields of the geometry dialog instead of a sheet, press its
                     convert button once and print the twelve texts; with --json one object
                       {"error": text or null, "fields": {"Edit1": text, ..., "Edit12": text}}
                     "error" is the text of the error box, full stop included. Not with
                     --jsonl, --pick, --report, --book or --at.
  --landing-beam     read the fields of the landing-beam window instead of a sheet, press its
                     计算 button once and print the results (see below); with --json one
                     object
                       {"completed": bool, "error": text or null, "warnings": [texts],
                        "focus": component name or null,
                        "fields": {"Edit1": text, ..., "ComboBox6": text},
                        "items": {"ComboBox5": [...], "ComboBox6": [...]},
                        "hints": {"Edit13": text or null, "ComboBox5": ...,
                                  "ComboBox6": ...},
                        "colours": {"Edit14": n, "CrackWidth": n, "Deflection": n},
                        "values": {"p_sw": n, "M": n, "V": n, "c": n, "h0": n,
                                   "alpha_s": n, "xi": n, "As": n, "As_min": n, "Vc": n,
                                   "Asv_s": n, "smax": n, "Mq": n, "w": n, "f": n,
                                   "f_limit": n}}
                     every value at full precision (kN, m, mm, N/mm^2), each present once the
                     design reached it. Not with --jsonl, --pick, --report, --book, --at or
                     --geometry.
  -h, --help         print this text.

Without --json the results are printed with their labels and units.

Geometry dialog fields (--geometry), given as NAME=TEXT lines by the same rules, with their
start texts in brackets. Results may be given too: a conversion that stops early leaves the
later ones as they were. The steps run in this order, each reading the texts as they stand:
@GEOMETRY_FIELDS@A step that fails stops the conversion; the fields written before it keep their new texts.

Landing-beam window fields (--landing-beam), given as NAME=TEXT lines by the same rules,
with their start texts in brackets; numbers are read as the sheet's are:
@BEAM_FIELDS@A design file (first line "# Quendral design sheet 1") gives these fields as ptljs.Edit1,
ptljs.radPTHZLX, ...; its ComboBox1 and ComboBox2 are the grades, which the start texts of
its basis stand in for when it gives none (@ORIGINAL_START_GRADES@ on GBJ 10-89, @CURRENT_START_GRADES@ on
GB 50010-2010); it is read as the window reads it, as above, a width and depth at their
start texts taken as 250 x 400 on a GB 50010-2010 sheet as the window opens them (the
inputs the file does not give take the start texts in brackets, l0/4 of the beam's span for
Edit4; the texts it gives are kept), and p_f below the R of the flight the file designs
warns 平台梁荷载小于梯板传来荷载.
The design (GB 50010-2010, double arithmetic) adds the beam's self weight
p_sw = @BEAM_SELF_WEIGHT@ kN/m to p_f, multiplies M and V by gamma0, takes the beam's cover
c_b = 20, 25, 35, 40, 50 mm for 一 .. 三b (5 more for C25) and each bar diameter of 12 .. 25
at its own h0 = h - c_b - 10 - d/2 (a 10 mm stirrup), and writes:
@BEAM_RESULTS@h0, alpha_s, xi and As are those of the first listed bars' diameter; a diameter whose
alpha_s passes alpha_s,max is left out. The section limit (6.3.1) is 0.25 fc b h0 up to
h0/b = 4 and 0.20 fc b h0 from 6 on; the stirrups are of 8 and 10 mm; the top bars two of at
least 8, 10 or 12 mm by span reaching a quarter of the bottom steel (9.2.6); the side bars
are given from h0 = 450 mm (9.2.13); crack width and deflection of the chosen bars are
worked out under Mq = M/(1.3 gamma0), an upper bound of the quasi-permanent moment.
Warnings that stop it: 平台梁宽度输入有错 and the like for a text that is no number,
平台梁尺寸有错, 荷载不能为负, 梯形荷载a值有错 (a <= 0 or a > l0/2), 混凝土强度等级有错,
钢筋级别有错, 采用500MPa级钢筋时混凝土强度等级不应低于C30, 环境类别有错,
结构重要性系数不应小于0.9, 裂缝宽度限值大于规范限值,
平台梁有效高度不足, 超筋, 截面尺寸不足; warnings that go on: 梁宽不足,请加大截面,
箍筋面积过大,请加大截面, 平台梁裂缝宽度不满足, 平台梁挠度不满足,
平台梁荷载小于梯板传来荷载.

Exit status: 0 only when Calculate completed and no error box came up (Calculate, a pick or
writing the report or the book); with --jsonl, when it did so on every sheet; with
--geometry, 0 when the conversion completed; with --landing-beam, 0 when the design
completed. 1 when Calculate stopped on a warning or an error, a pick, the report or the
book failed, the conversion stopped on an error, or the landing-beam design stopped on a
warning or an error (the output still shows what was written). 2 for a usage or input
problem (unknown option or field, malformed --at, unreadable file, malformed line, a sheet
or batch line longer than 64 MiB, a radPTHZLX other than 0, 1, 2, a design file the window
would not open; the message names the line; with --jsonl --files, a file refused, whose
output line says why) or when standard output cannot be written; no report or book is then
written.

Files: the report and the book are written by two modules, quendral-calc-report.so and
quendral-calc-book.so, which quendral-calc loads only for --report and --book, from its own
folder or from @MODULE_FOLDER@ relative to it (@MODULE_EXAMPLE@ for /usr/bin/quendral-calc).
Without them it loads neither Qt nor ICU. A module that is missing, cannot be loaded or
belongs to another build fails its file as above (exit status 1): "无法生成计算书“TB-1.pdf”：
找不到计算书模块“…/quendral-calc-book.so”或“…”.".
)";

}  // namespace

std::string usageText() {
    std::string usage(kUsage);
    fill(usage, "@MODULE_FOLDER@", QUENDRAL_MODULE_FROM_PROGRAMS);
    fill(usage, "@MODULE_EXAMPLE@",
         (std::filesystem::path("/usr/bin") / QUENDRAL_MODULE_FROM_PROGRAMS)
             .lexically_normal()
             .string());
    fill(usage, "@SHEET_FIELDS@", sheetFields());
    fill(usage, "@PROJECT_FIELDS@", projectFields());
    fill(usage, "@CURRENT_CODE_INPUTS@", currentCodeInputs());
    fill(usage, "@CURRENT_CONCRETE_GRADES@",
         joined(sheet::items(Field::ConcreteGrade, DesignBasis::Gb50010_2010), ", "));
    fill(usage, "@CURRENT_STEEL_GRADES@",
         joined(sheet::items(Field::SteelGrade, DesignBasis::Gb50010_2010), ", "));
    fill(usage, "@CURRENT_START_GRADES@", startGrades(DesignBasis::Gb50010_2010));
    fill(usage, "@ORIGINAL_START_GRADES@", startGrades(DesignBasis::Gbj10_89));
    fill(usage, "@GEOMETRY_FIELDS@", geometryFields());
    fill(usage, "@BEAM_FIELDS@", beamFields());
    fill(usage, "@BEAM_RESULTS@", beamResults());
    fill(usage, "@BEAM_SELF_WEIGHT@",
         shortest(engine::gb2010::kDeadLoadFactor) + "*" +
             shortest(engine::kReinforcedConcreteWeight) + "*b*h/10^6");
    return usage;
}

}  // namespace quendral::cli
