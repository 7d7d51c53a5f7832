#pragma once

#include <vector>

#include "sheet/design_file.h"
#include "sheet/given_texts.h"

namespace quendral::sheet {

// The texts the inputs of both windows take when a design file is opened, in the order they
// are to be set, each as the user would type it.
struct OpenedTexts {
    // The main sheet's 18 inputs: the design basis first, so that the grade lists of the
    // file's basis are in place before its grades come, then the others in Tab order.
    std::vector<GivenText> sheet;
    // The landing-beam window's 8 inputs in its Tab order.
    std::vector<GivenBeamText> beam;
    // Those of them the file gives no text for: they take their start texts, as on a new
    // design, and the window may still offer the start texts of the codes in force for them.
    std::vector<BeamField> beamAtStart;
    // The project's six texts, empty where the file gives none.
    ProjectTexts project;
};

// What each input takes: the file's text where it gives one, else the text the field shows on a
// fresh window (shownOnFreshSheet / textOnFreshBeam: the grades follow the file's basis);
// the numbers of the fields read with the locale's decimal separator (readsLocaleNumber), the
// file's and the start texts alike, take that separator (localText); on GB 50010-2010 every
// number of both windows does. quendral-calc runs a
// design file with these texts, as the window calculates it once opened.
// The project takes the file's texts, empty where it gives none; beamAtStart lists the beam's
// inputs the file does not give (all of them for the empty file).
// The empty file gives the start sheet, a new design:
//   textsOnOpening({}, ',').sheet
//     -> {DesignCode "GBJ 10-89"}, {TreadWidth "300"}, ..., {CrackLimit "0,3"}
//   a file giving DesignCode "GB 50010-2010" and CrackLimit "0.2" (or "0,2"), ','
//     -> ... {ConcreteGrade "C30"} ... {CrackLimit "0,2"}; under '.' {CrackLimit "0.2"}
OpenedTexts textsOnOpening(const DesignFile& file, char decimalSeparator);

}  // namespace quendral::sheet
