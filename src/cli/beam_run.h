#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/landing_beam/design.h"
#include "sheet/design_file.h"
#include "sheet/given_texts.h"
#include "sheet/memory_beam_form.h"
#include "sheet/sheet_texts.h"

namespace quendral::cli {

// The landing-beam window's inputs as given, with the main sheet's grades.
struct GivenBeam {
    std::vector<std::pair<sheet::BeamField, std::string>> texts;
    // The main sheet's side: the start texts of a GB 50010-2010 sheet unless given.
    engine::beam::SheetSide sheet;
    // A design file's lines that are no inputs, passed over as the window passes them over.
    sheet::UnknownNames unknown;
};

// A landing-beam file: NAME=TEXT lines by the rules of sheet::FieldLineScan, NAME an input of
// the landing-beam window (Edit1 .. Edit6, TBBH, radPTHZLX) or one of the main sheet's fields
// the beam takes: ComboBox1 / ComboBox2 (the concrete and steel grades), EnvironmentClass,
// ImportanceFactor, CrackLimit; a field given twice takes its last text. A width and depth not
// given are 250 and 400 mm, a landing load q not given 0 and a rise a not given a quarter of
// the span (engine::beam::currentCodeLandingLoad).
//   "Edit1=250\nradPTHZLX=2\nComboBox2=HRB500\n"
//     -> {{Width, "250"}, {LoadShape, "2"}, {Depth, "400"}, {SlabLoad, "0"},
//         {RiseLength, "800"}}, "C30", "HRB500"
// Throws InputError naming the line for a line without "=", an unknown name, a result field
// and a radPTHZLX other than "0", "1" or "2".
// A design file (isDesignFile) is read as the window reads it (readSheetFile), refused in the
// window's words: the beam is the window's inputs it gives (ptljs.Edit1 .. ptljs.radPTHZLX;
// on a sheet of the codes in force a width and depth at their start texts become 250 × 400
// as the window opens them, and those the file does not give are 250 × 400, q 0 and a l0/4;
// what the file gives is kept), the sheet's side what the sheet takes from it
// (sheet::textOnFreshSheet: the start texts of the file's basis where it gives none) with the
// R of the flight it designs.
//   "# Quendral design sheet 1\nEdit1=280\nDesignCode=GB 50010-2010\nptljs.Edit1=250\n"
//   "ComboBox1=C35\n" -> {{Width, "250"}, {Depth, "400"}, {SlabLoad, "0"},
//                        {RiseLength, "800"}}, "C35", "HRB400"
GivenBeam readBeamFile(std::string_view bytes, char decimalSeparator);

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

// The landing beam a sheet file gives (readSheetFile) designed with the sheet's side as it
// stands (engine::beam::sheetSideOf), on a sheet of the codes in force a width and depth at
// their start texts taken as 250 × 400 and the inputs not given as readBeamFile takes them:
// the window after 计算, for the calculation book.
// `flightLoad` is the flight's line load R of the sheet's design, where it has one.
BeamRun runBeamOfSheet(std::span<const sheet::GivenBeamText> beam, const sheet::SheetTexts& sheet,
                       std::optional<double> flightLoad, char decimalSeparator);

}  // namespace quendral::cli
