#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/common/read.h"
#include "engine/gb50010_2010/materials.h"
#include "engine/landing_beam/bars.h"
#include "engine/landing_beam/loads.h"
#include "numeric/error.h"
#include "sheet/beam_form.h"

// The landing beam that carries the flight, designed to the codes in force with the main
// sheet's concrete and steel grades.
namespace quendral::engine::beam {

// The inputs of the landing-beam window as its design reads them: width b, depth h and span
// l0 (mm), the flight's load p_f and the landing slab's load q (kN/m) by the lenient scan,
// the shape of the slab's load, and for the trapezoid its rise length a (mm).
struct BeamInputs {
    double b, h, l0, pf, q;
    LoadShape shape;
    Read<double> a;  // read only for the trapezoid, once the other inputs have passed
};

// Reads the window's inputs in the order width, depth, span, flight load, slab load, shape.
// Throws UserError "Floating point overflow" for a number beyond a double and
// "'<text>' is not a valid load shape" for a shape other than "0", "1", "2".
BeamInputs readBeamInputs(const sheet::BeamTexts& form);

// To the centre of one layer of bars: 20 mm cover, an 8 mm stirrup, half a bar (mm).
inline constexpr double kBarCentreDepth = 35.0;
// The section limit V ≤ 0.25·βc·fc·b·h0 (βc = 1 up to C50).
inline constexpr double kSectionLimitFactor = 0.25;
// The shear the concrete carries under distributed load: 0.7·ft·b·h0.
inline constexpr double kConcreteShearFactor = 0.7;
// The least stirrup ratio: Asv/s ≥ 0.24·ft/fyv·b.
inline constexpr double kLeastStirrupFactor = 0.24;
// The most a stirrup's design strength counts (N/mm²).
inline constexpr double kMostStirrupStrength = 360.0;
// The least ratio of a beam's longitudinal steel, whatever the steel.
inline constexpr double kLeastBeamRatio = 0.002;

// A warning that stops the design, and the field the focus goes back to (none for the grades,
// which are the main sheet's).
struct BeamStop {
    std::string_view warning;
    std::optional<sheet::BeamField> focus;
};

// Every quantity of one design of the beam, each set once the design reached it; a stop or an
// error leaves the later ones unset. The members named as the command line's "values" name
// them.
struct BeamDesign {
    std::string concreteGrade, steelGrade;  // the main sheet's grades it was designed with
    // The window's inputs as they stood, in the order of the field table.
    std::vector<std::pair<sheet::BeamField, std::string>> inputTexts;
    std::optional<double> b, h, l0, pf, q, a;  // the inputs as read (a for the trapezoid)
    std::optional<LoadShape> shape;
    std::optional<gb2010::Concrete> concrete;
    std::optional<gb2010::Steel> steel;
    std::optional<double> p_sw;  // design self weight, kN/m
    std::optional<double> M, V;  // mid-span moment, kN·m; end shear, kN
    std::optional<double> h0;    // effective depth, mm
    std::optional<double> xi_b;  // limit of the relative compression depth
    std::optional<double> alpha_s, xi;
    // αs of a section the moment over-reinforces (1 − 2αs < 0): no ξ, and alpha_s unset.
    std::optional<double> alpha_s_over;
    bool overLimit = false;              // ξ > ξb: warned, the required area in red
    std::optional<double> As_strength;   // steel the moment needs, mm²
    std::optional<double> rho_strength;  // 0.45·ft ÷ fy, the ratio the concrete asks
    std::optional<double> rho_min;       // least ratio of steel
    std::optional<double> As_min;        // least longitudinal steel, mm²
    std::optional<double> As;            // required longitudinal steel, mm² (As,min included)
    std::optional<std::vector<BeamBars>> bars;  // longitudinal bars in one layer
    std::optional<double> sectionLimit;    // 0.25·fc·b·h0, kN: the most shear the section takes
    std::optional<double> fyv;             // stirrup strength, N/mm²
    std::optional<double> Vc;              // shear the concrete carries, kN
    std::optional<double> Asv_s_strength;  // Asv/s the shear needs beyond Vc, mm²/mm
    std::optional<double> Asv_s_min;       // least Asv/s, mm²/mm
    std::optional<double> Asv_s;           // required stirrup area per length, mm²/mm
    std::optional<double> smax;            // widest stirrup spacing, mm
    std::optional<std::vector<Stirrups>> stirrups;
    // The texts the two lists show: their first entries, then the user's picks.
    std::string chosenBars, chosenStirrups;

    std::vector<std::string_view> warnings;  // shown in order; the design went on
    std::optional<BeamStop> stop;            // the warning the design stopped on
    std::optional<UserError> error;          // the error it was abandoned with
    bool completed = false;
};

// Calls visit(name, value) for each quantity the command line reports that is set, in this
// order: p_sw, M, V, h0, alpha_s, xi, As, As_min, Vc, Asv_s, smax.
template <typename Visit>
void forEachReportedValue(const BeamDesign& d, Visit&& visit) {
    const std::pair<std::string_view, const std::optional<double>*> order[] = {
        {"p_sw", &d.p_sw},       {"M", &d.M},         {"V", &d.V},       {"h0", &d.h0},
        {"alpha_s", &d.alpha_s}, {"xi", &d.xi},       {"As", &d.As},     {"As_min", &d.As_min},
        {"Vc", &d.Vc},           {"Asv_s", &d.Asv_s}, {"smax", &d.smax},
    };
    for (const auto& [name, value] : order) {
        if (*value) visit(name, **value);
    }
}

// The design of the simply supported landing beam, stirrups of the same steel with
// fyv = min(fy, 360). Never throws: a number that is not finite ends it with `error`, a warning
// that stops it with `stop`.
//   1. the inputs checked, in this order, each stopping on its field:
//      b, h or l0 not above zero "平台梁尺寸有错"; p_f or q below zero "荷载不能为负";
//      trapezoid with a ≤ 0 or a > l0/2 "梯形荷载a值有错"
//   2. p_sw = 1.3·25·b·h/10⁶; M, V (beamActions with p_f + p_sw)
//   3. grades the basis does not list stop ("混凝土强度等级有错" / "钢筋级别有错", no focus);
//      h0 = h − 35 (≤ 0: "平台梁有效高度不足", depth); αs, ξ (1 − 2αs < 0: "超筋", depth;
//      ξ > ξb warns "跨中超筋"); As = max(fc·b·ξ·h0/fy, As,min) with
//      As,min = max(0.002, 0.45·ft/fy)·b·h
//   4. longitudinalBars(As, b); none: "梁宽不足,请加大截面"
//   5. V > 0.25·fc·b·h0/1000 stops ("截面尺寸不足", depth); Vc = 0.7·ft·b·h0/1000;
//      Asv/s = max((V − Vc)·1000/(fyv·h0), 0.24·ft/fyv·b) when V > Vc, else 0
//   6. stirrups(Asv/s, smax, h); none: "箍筋面积过大,请加大截面"
//   250 × 400, l0 3600, p_f 18.656736, uniform q 35, C30, HRB400 -> M 92.188, As 787.04,
//     bars 4C16, V 102.43, Asv/s 0.238, stirrups C6@200(2)
BeamDesign designBeam(const BeamInputs& inputs, std::string_view concreteGrade,
                      std::string_view steelGrade);

enum class BeamOutcome {
    Completed,  // ran to its end (warnings that go on included)
    Stopped,    // ended after a warning, with the focus on the field to correct
};

// Writes a design into the window as its 计算 button shows it: every result blanked first
// (clearLandingBeamResults), then the results the design reached, each list with its first
// entry and its provided area in the hint, the moment's hint naming p_sw; then the warnings in
// order and the stop's warning and focus. Throws the design's error last.
//   the worked beam -> moment "92.19", area "787.04", bars "4C16", shear "102.43",
//     stirrup area "0.238", stirrups "C6@200(2)"
BeamOutcome showBeam(sheet::BeamForm& form, const BeamDesign& design, char decimalSeparator);

// The 计算 button: blanks the results, reads the inputs, designs and shows the beam; the
// design is kept in `record` (reset when reading fails). Throws UserError as readBeamInputs
// does (the results blanked) and as showBeam does.
BeamOutcome designLandingBeam(sheet::BeamForm& form, std::string_view concreteGrade,
                              std::string_view steelGrade, char decimalSeparator,
                              std::optional<BeamDesign>& record);

// Whether the window shows this design: the design was made from the window's inputs as they
// stand now, with these grades of the main sheet, and the window's results are those the
// design gives (the chosen bars and stirrups are the user's and are not compared). A design
// that stopped before the moment is shown nowhere.
//   the worked beam right after 计算 -> true;  after its span was edited, or after the main
//   sheet's concrete became C35 -> false
bool isShownOn(const BeamDesign& design, const sheet::BeamTexts& form,
               std::string_view concreteGrade, std::string_view steelGrade, char decimalSeparator);

// Blanks every result of the landing-beam window: the texts, the two lists with their
// hints, the colour of the required area, and the moment's hint back to the table's. The
// design starts with it, and a changed input calls it, so no result stands beside inputs it
// was not designed for.
void clearLandingBeamResults(sheet::BeamForm& form);

// The change handler of a list of the landing-beam window (bars or stirrups): the provided
// area of the displayed text in the list's hint, or " " when the text has no such form
// (parseBeamBarsText, stirrupProvided). Shows no warning: it runs at every keystroke. The
// design, where there is one, takes the text as its chosen bars or stirrups.
//   "3C18" in the bars list -> hint "   平台梁跨中实配钢筋面积As= 763.41(mm^2)"
//   "A8@150(2)" in the stirrups list -> hint "   平台梁实配箍筋Asv/s= 0.670(mm^2/mm)"
void reevaluateLandingBeamList(sheet::BeamForm& form, sheet::BeamField list, char decimalSeparator,
                               BeamDesign* design = nullptr);

}  // namespace quendral::engine::beam
