#include "cli/options.h"

#include "cli/input_error.h"

namespace quendral::cli {

namespace {

Pick parsePick(std::string_view value) {
    const std::size_t equals = value.find('=');
    if (equals == std::string_view::npos) {
        throw InputError("--pick needs NAME=TEXT, got '" + std::string(value) + "'");
    }
    const std::string_view name = value.substr(0, equals);
    const std::string text(value.substr(equals + 1));
    if (name == "ComboBox5") return {engine::Section::MidSpan, text};
    if (name == "ComboBox6") return {engine::Section::Support, text};
    throw InputError("--pick takes ComboBox5 or ComboBox6, not '" + std::string(name) + "'");
}

std::string parseFileName(std::string_view value, std::string_view option) {
    if (value.empty()) throw InputError(std::string(option) + " needs a FILE name");
    return std::string(value);
}

ReportTime parseAt(std::string_view value) {
    const std::optional<ReportTime> at = parseReportTime(value);
    if (!at) {
        throw InputError("--at needs YYYY-MM-DDTHH:MM:SS (a real date and time), got '" +
                         std::string(value) + "'");
    }
    return *at;
}

template <typename T>
void setOnce(std::optional<T>& slot, T value, std::string_view option) {
    if (slot) throw InputError(std::string(option) + " given twice");
    slot = std::move(value);
}

// Combinations that have no meaning: a batch has no single sheet to report, and neither the
// geometry dialog nor the landing-beam window has the sheet's arrangement lists or report.
void checkCombinations(const Options& options) {
    if (options.at && !options.report && !options.book) {
        throw InputError("--at needs --report FILE or --book FILE");
    }
    if (options.report && options.form == OutputForm::JsonLines) {
        throw InputError("--report writes the report of one sheet and cannot go with --jsonl");
    }
    if (options.book && options.form == OutputForm::JsonLines) {
        throw InputError("--book writes the book of one sheet and cannot go with --jsonl");
    }
    if (options.files && options.form != OutputForm::JsonLines) {
        throw InputError("--files needs --jsonl");
    }
    if (options.geometry && options.landingBeam) {
        throw InputError("--geometry cannot go with --landing-beam");
    }
    if (!options.geometry && !options.landingBeam) return;
    const std::string mode = options.geometry ? "--geometry" : "--landing-beam";
    if (options.form == OutputForm::JsonLines) throw InputError(mode + " cannot go with --jsonl");
    if (!options.picks.empty()) throw InputError(mode + " cannot go with --pick");
    if (options.report) throw InputError(mode + " cannot go with --report");
    if (options.book) throw InputError(mode + " cannot go with --book");
}

}  // namespace

Options parseOptions(std::span<const std::string_view> arguments) {
    Options options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (!optionsEnded && argument.starts_with("-") && argument != "-") {
            if (argument == "--") {
                optionsEnded = true;
            } else if (argument == "--help" || argument == "-h") {
                options.help = true;
            } else if (argument == "--json") {
                if (options.form == OutputForm::Human) options.form = OutputForm::Json;
            } else if (argument == "--jsonl") {
                options.form = OutputForm::JsonLines;
            } else if (argument == "--pick") {
                if (i + 1 == arguments.size()) throw InputError("--pick needs NAME=TEXT");
                options.picks.push_back(parsePick(arguments[++i]));
            } else if (argument.starts_with("--pick=")) {
                options.picks.push_back(parsePick(argument.substr(7)));
            } else if (argument == "--report") {
                if (i + 1 == arguments.size()) throw InputError("--report needs a FILE name");
                setOnce(options.report, parseFileName(arguments[++i], "--report"), "--report");
            } else if (argument.starts_with("--report=")) {
                setOnce(options.report, parseFileName(argument.substr(9), "--report"), "--report");
            } else if (argument == "--book") {
                if (i + 1 == arguments.size()) throw InputError("--book needs a FILE name");
                setOnce(options.book, parseFileName(arguments[++i], "--book"), "--book");
            } else if (argument.starts_with("--book=")) {
                setOnce(options.book, parseFileName(argument.substr(7), "--book"), "--book");
            } else if (argument == "--at") {
                if (i + 1 == arguments.size()) throw InputError("--at needs YYYY-MM-DDTHH:MM:SS");
                setOnce(options.at, parseAt(arguments[++i]), "--at");
            } else if (argument.starts_with("--at=")) {
                setOnce(options.at, parseAt(argument.substr(5)), "--at");
            } else if (argument == "--geometry") {
                options.geometry = true;
            } else if (argument == "--landing-beam") {
                options.landingBeam = true;
            } else if (argument == "--files") {
                options.files = true;
            } else {
                throw InputError("unknown option '" + std::string(argument) + "'");
            }
            continue;
        }
        if (options.file) throw InputError("more than one FILE: '" + std::string(argument) + "'");
        options.file = std::string(argument);
    }
    if (!options.help) checkCombinations(options);
    return options;
}

std::string_view usageText() {
    return R"(Usage: quendral-calc [--json | --jsonl] [--pick NAME=TEXT]...
                     [--report FILE] [--book FILE.pdf] [--at TIME] [FILE]
       quendral-calc --jsonl --files [--pick NAME=TEXT]... [FILE]
       quendral-calc --geometry [--json] [FILE]
       quendral-calc --landing-beam [--json] [FILE]

Runs Calculate over one design sheet of a slab-type stair flight and prints the results;
with --report also writes the calculation report, with --book the calculation book (PDF).
With --geometry runs the conversion of the flight geometry dialog instead, with
--landing-beam the design of the landing beam.

The sheet is read from FILE, or from standard input when FILE is absent or "-", in UTF-8,
one field a line as NAME=TEXT. NAME is the component name of an input field:
  Edit1 tread width (mm)        Edit6  railing weight (kN/m)     ComboBox1 concrete grade (C20)
  Edit2 riser height (mm)       Edit7  finish weight (kN/m^2)    ComboBox2 steel grade (1, 2, 3)
  Edit3 slab thickness (mm)     Edit8  plaster weight (kN/m^2)   ComboBox3 mid-span coefficient
  Edit4 slab width (mm)         Edit9  live load (kN/m^2)        ComboBox4 support coefficient
  Edit5 span (mm)               Edit10 cover (mm)                TBBH      slab mark
TEXT is everything after the first "=" to the end of the line (a trailing CR is dropped),
blanks kept. Empty lines and lines starting with "#" are ignored. Fields not given keep their
start texts (300, 150, 120, 1600, 3200, TB-1, 0.1, 1.0, 0.4, 1.5, C20, 15, 1, 1/10, 0).

A design file as the window saves it (TB-1.qdsn) is such a sheet file and runs as it is. Its
first line "# Quendral design sheet 1" names the format; then come every input of the
sheet, in the window's Tab order, and the inputs of the landing-beam window, named ptljs.
and their component names (ptljs.Edit1 .. ptljs.Edit6, ptljs.TBBH, ptljs.radPTHZLX) since
that window's Edit1 .. Edit6 are other fields than the sheet's. The sheet passes the ptljs.
lines over; --landing-beam and --book read them (see below). A file whose first line names a
newer format is an input error.

The design basis is a field too:
  DesignCode      "GBJ 10-89" (the start text: the original tables) or "GB 50010-2010"
                  (loads to GB 55001-2021, sections, crack width and deflection to
                  GB 50010-2010, least steel to GB 55008-2021); any other text is an input
                  error
  QuasiPermanent  quasi-permanent factor of the live load, 0 to 1 [0.4]
  CrackLimit      crack width limit, mm [0.3]
The last two are read on a GB 50010-2010 sheet only. There the concrete grade is one of
C25, C30, C35, C40, C45, C50 and the steel grade one of HPB300, HRB400, HRB500; a sheet that
gives neither takes C30 and HRB400. Its results add DistributionBars, CrackWidth (mm, three
decimals), Deflection and DeflectionLimit (mm), and the mid-span bars are the lightest that
meet strength, crack width and deflection.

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
                     of the last error box (Calculate or a pick), full stop included.
                     A GB 50010-2010 sheet also lists its own fields in "fields", the colours
                     of CrackWidth and Deflection in "colours", and adds
                       "values": {"gk": n, "q": n, "R": n, "M1": n, "M2": n, "Mq": n,
                                  "xi_b": n, "h0": n, "rho_min": n, "As_min": n,
                                  "alpha_s1": n, "xi1": n, "As1": n, "As2": n,
                                  "As_dist": n, "As1_provided": n, "sigma_sq": n, "psi": n,
                                  "rho_te": n, "w": n, "Bs": n, "B": n, "f": n,
                                  "f_limit": n}
                     every quantity at full precision (kN, m, mm, N/mm^2), each present once
                     the calculation reached it; after a pick of mid-span bars, their checks.
  --jsonl            batch: every input line is one sheet as a JSON object
                     {"NAME": "TEXT", ...}; every output line is its JSON result, in order.
  --files            with --jsonl: every input line is instead the path of a sheet or design
                     file (a CR at its end dropped, relative to the current folder), read as
                     "quendral-calc FILE" reads it; every output line is its JSON result:
                       ls *.qdsn | quendral-calc --jsonl --files
                     A file that cannot be opened or read, or that holds an input problem,
                     gets the line {"file": path, "input_error": message} instead and the
                     batch goes on; the exit status is then 2.
  --pick NAME=TEXT   after Calculate, set ComboBox5 (mid-span) or ComboBox6 (support) to
                     TEXT as the user's choice and recompute its provided area (on a
                     GB 50010-2010 sheet, at mid-span also its crack width, deflection and
                     distribution bars); repeatable, applied in order.
  --report FILE      after Calculate and the picks, write the 18-line calculation report to
                     FILE (GBK, CR LF line ends), replacing it only once the whole report is
                     written. A GB 50010-2010 sheet adds three lines: the distribution bars,
                     the crack width and the deflection with their limits and verdicts
                     ("满足" or "不满足"). The report holds the sheet's texts as they stand:
                     it is written even when Calculate stopped on a warning or an error, and
                     then shows the results as far as they were written (empty where none
                     was) while the exit status is 1. Not with --jsonl. When the file cannot be written, the
                     error box's text goes to standard error (for example "File access
                     denied." or "Invalid filename." for a missing folder), any existing FILE
                     is left as it was, and the exit status is 1. A pipe or a device
                     (/dev/null, a terminal) is written into, never replaced; a folder or a
                     socket is refused ("File access denied."). When FILE is where standard
                     output goes (/dev/stdout), the report follows the results there.
  --book FILE.pdf    after Calculate and the picks (and after the report), write the
                     calculation book: A4 pages in Chinese with the design basis, a sketch of
                     the flight, the inputs, every step of the loads, moments and sections
                     with its formula and numbers, the chosen bars, on a GB 50010-2010 sheet
                     the crack width, deflection and distribution bars, and a table of every
                     check ("满足" or, in red, "不满足"); the fonts are embedded. Like the
                     report it holds the sheet as it stands, replaces FILE only once it is
                     whole, and reports a failure the same way (exit status 1, FILE left as
                     it was). Not with --jsonl.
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
                        "colours": {"Edit14": n},
                        "values": {"p_sw": n, "M": n, "V": n, "h0": n, "alpha_s": n,
                                   "xi": n, "As": n, "As_min": n, "Vc": n, "Asv_s": n,
                                   "smax": n}}
                     every value at full precision (kN, m, mm, N/mm^2), each present once the
                     design reached it. Not with --jsonl, --pick, --report, --book, --at or
                     --geometry.
  -h, --help         print this text.

Without --json the results are printed with their labels and units.

Geometry dialog fields (--geometry), given as NAME=TEXT lines by the same rules, with their
start texts in brackets. Results may be given too: a conversion that stops early leaves the
later ones as they were. The steps run in this order, each reading the texts as they stand:
  Edit3  tread count, result [10]                = Edit6 - 1
  Edit1  tread width, mm, result [300]           = Edit2 / Edit3
  Edit4  riser height, mm, result [150]          = Edit5 / Edit6
  Edit8  total run again, mm, result [3000]      = Edit2
  Edit7  span, mm, result [3200]                 = Edit9 + Edit8
  Edit11 span again, mm, result [3500]           = Edit7
  Edit10 slab thickness, mm, result [120]        = round(Edit11 / (10 * Edit12)) * 10
  Edit2  total run, mm [3000]      Edit5 total rise, mm [1650]     Edit6 step count [11]
  Edit9  landing-beam width, mm [200]            Edit12 span-to-thickness ratio [30]
A step that fails stops the conversion; the fields written before it keep their new texts.

Landing-beam window fields (--landing-beam), given as NAME=TEXT lines by the same rules,
with their start texts in brackets; numbers are read as the sheet's are:
  Edit1  beam width b, mm [300]                 Edit6  load from the flight p_f, kN/m [0.1]
  Edit2  beam depth h, mm [150]                 radPTHZLX landing load shape: 0 uniform,
  Edit5  span l0, mm [3200]                            1 trapezoid, 2 triangle [0]
  TBBH   beam mark [PTL-1]                      Edit3  landing load q (peak), kN/m [0.1]
                                                Edit4  trapezoid rise length a, mm [0.1]
  ComboBox1, ComboBox2  the sheet's concrete and steel grades (GB 50010-2010) [C30, HRB400]
A design file (first line "# Quendral design sheet 1") gives these fields as ptljs.Edit1,
ptljs.radPTHZLX, ...; its ComboBox1 and ComboBox2 are the grades, which the start texts of
its basis stand in for when it gives none (C20 and 1 on GBJ 10-89, C30 and HRB400 on
GB 50010-2010); its other sheet fields are checked as a sheet's and passed over.
The design (GB 50010-2010, double arithmetic) adds the beam's self weight
p_sw = 1.3*25*b*h/10^6 kN/m to p_f and writes, with h0 = h - 35:
  Edit13    mid-span moment M, kN-m
  Edit14    longitudinal steel As, mm^2; "#" before it where the least steel
            max(0.2 %, 0.45 ft/fy)*b*h governs
  ComboBox5 bars in one layer, as 4C16 (at least 2 bars, 25 mm clear between them)
  Edit16    end shear V, kN
  Edit17    stirrup area Asv/s, mm^2/mm
  ComboBox6 two-legged stirrups, as C8@200(2), of the same steel with fyv = min(fy, 360)
Warnings that stop it: 平台梁尺寸有错, 荷载不能为负, 梯形荷载a值有错 (a <= 0 or a > l0/2),
混凝土强度等级有错, 钢筋级别有错, 平台梁有效高度不足, 超筋, 截面尺寸不足
(V > 0.25 fc b h0); warnings that go on: 跨中超筋, 梁宽不足,请加大截面,
箍筋面积过大,请加大截面.

Exit status: 0 only when Calculate completed and no error box came up (Calculate, a pick or
writing the report or the book); with --jsonl, when it did so on every sheet; with
--geometry, 0 when the conversion completed; with --landing-beam, 0 when the design
completed. 1 when Calculate stopped on a warning or an error, a pick, the report or the
book failed, the conversion stopped on an error, or the landing-beam design stopped on a
warning or an error (the output still shows what was written). 2 for a usage or input
problem (unknown option or field, malformed --at, unreadable file, malformed line, a sheet
or batch line longer than 64 MiB, a radPTHZLX other than 0, 1, 2, a design file of a newer
format; the message names the line; with --jsonl --files, a file refused, whose output line
says why) or when standard output cannot be written; no report or book is then written.
)";
}

}  // namespace quendral::cli
