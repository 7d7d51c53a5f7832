#pragma once

#include <istream>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/landing_beam/design.h"
#include "sheet/given_texts.h"
#include "sheet/memory_beam_form.h"
#include "sheet/sheet_texts.h"

namespace quendral::cli {

// The landing-beam window's inputs as given, with the main sheet's grades.
struct GivenBeam {
    std::vector<std::pair<sheet::BeamField, std::string>> texts;
    // The main sheet's side: the start texts of a GB 50010-2010 sheet unless given.
    engine::beam::SheetSide sheet;
};

// A landing-beam file: NAME=TEXT lines by the rules of readFieldLines, NAME an input of the
// landing-beam window (Edit1 .. Edit6, TBBH, radPTHZLX) or one of the main sheet's fields the
// beam takes: ComboBox1 / ComboBox2 (the concrete and steel grades), EnvironmentClass,
// ImportanceFactor, CrackLimit. A width and depth not given are 250 and 400 mm.
//   "Edit1=250\nradPTHZLX=2\nComboBox2=HRB500\n"
//     -> {{Width, "250"}, {LoadShape, "2"}}, "C30", "HRB500"
// A design file (first line "# Quendral design sheet 1") names the window's inputs
// ptljs.Edit1 .. ptljs.radPTHZLX, since its Edit1 .. Edit10 and TBBH are the main sheet's;
// the grades are those the sheet takes from the file (sheet::textOnFreshSheet: the start
// texts of the file's basis where it gives none), and the sheet's other inputs are checked as
// a sheet file's and passed over.
//   "# Quendral design sheet 1\nEdit1=280\nDesignCode=GB 50010-2010\nptljs.Edit1=250\n"
//   "ComboBox1=C35\n" -> {{Width, "250"}}, "C35", "HRB400"
// Throws InputError naming the line for a line without "=", an unknown name, a result field
// and a radPTHZLX other than "0", "1" or "2"; for a design file of a newer format.
GivenBeam readBeamFile(std::istream& in);

// What one press of the window's 计算 button came to.
struct BeamRun {
    sheet::MemoryBeamForm form;
    bool completed = false;
    // The error box's text (full stop rule applied) when the design failed.
    std::optional<std::string> error;
    // The design, as far as it went (none when its inputs could not be read).
    std::optional<engine::beam::BeamDesign> design;

    bool succeeded() const { return completed && !error; }
};

// A fresh window with the given texts in place of the start texts, then the design.
//   {} -> completed, Edit13 "2.13", Edit14 "#90.00", ComboBox5 "2C12" (the start texts)
BeamRun runBeam(const GivenBeam& given, char decimalSeparator);

// The landing beam a sheet file gives (readSheetFileWithBeam) designed with the sheet's
// concrete and steel grades as they stand: the window after 计算, for the calculation book.
// `flightLoad` is the flight's line load R of the sheet's design, where it has one.
BeamRun runBeamOfSheet(std::span<const sheet::GivenBeamText> beam, const sheet::SheetTexts& sheet,
                       std::optional<double> flightLoad, char decimalSeparator);

}  // namespace quendral::cli
