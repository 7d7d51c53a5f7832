#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/gb50010_2010/environment.h"
#include "engine/gb50010_2010/materials.h"
#include "engine/gb50010_2010/serviceability.h"
#include "engine/landing_beam/bars.h"
#include "engine/landing_beam/loads.h"
#include "numeric/error.h"
#include "sheet/beam_form.h"
#include "sheet/sheet_texts.h"

// The landing beam that carries the flight, designed to the codes in force with the main
// sheet's grades, environment class, importance factor and crack width limit.
namespace quendral::engine::beam {

// The beam's own inputs as its design reads them, each number by the rule of the codes in
// force (model::inputNumber: "." or the locale's separator; nullopt for a text that is no
// number): width b, depth h and span l0 (mm), the flight's load p_f and the landing slab's
// load q (kN/m), the shape of the slab's load and its rise length a (mm, read for the
// trapezoid only).
struct BeamInputs {
    std::array<std::optional<double>, 6> numbers;  // b, h, l0, p_f, q, a
    LoadShape shape;
    std::array<std::string, 6> texts;  // the same inputs' texts: an error names one by its text
};

// What the beam takes from the main sheet: its texts of the concrete and steel grades, the
// environment class, the importance factor and the crack width limit, and the flight's line
// load R on the beam where the design holds the flight (kN/m).
struct SheetSide {
    std::string concreteGrade = "C30";
    std::string steelGrade = "HRB400";
    std::string environment = "一";
    std::string importanceFactor = "1.0";
    std::string crackLimit = "0.3";
    std::optional<double> flightLoad;
    // The flight's load field shows R as the window took it (two decimals): the beam then
    // carries R itself, and p_f is never below it by the rounding of its text.
    bool carriesFlightLoad = false;
};

// What the beam takes from a main sheet's texts, with the flight's R where known.
//   sheetSideOf(the GB 50010-2010 start sheet, nullopt) -> {"C30", "HRB400", "一", "1.0",
//                                                            "0.3", nullopt}
SheetSide sheetSideOf(const sheet::SheetTexts& sheet, std::optional<double> flightLoad);

// Reads the window's inputs. Throws UserError "'<text>' is not a valid load shape" for a shape
// other than "0", "1", "2".
BeamInputs readBeamInputs(const sheet::BeamTexts& form, char decimalSeparator);

// A warning that stops the design, and the field the focus goes back to (none for the main
// sheet's fields).
struct BeamStop {
    std::string_view warning;
    std::optional<sheet::BeamField> focus;
};

// From the stirrup's centre line: 10 mm, the thicker stirrup, between the cover and the bars.
inline constexpr double kStirrupAllowance = 10.0;

// The depth of bars of diameter d in one layer: h − c_b − 10 − d/2, mm.
//   beamEffectiveDepth(400, 20, 12) -> 364
inline double beamEffectiveDepth(double depth, double cover, int diameter) {
    return depth - cover - kStirrupAllowance - diameter / 2.0;
}
// The section limit V ≤ factor·βc·fc·b·h0 (βc = 1 up to C50): 0.25 for h0/b up to 4, 0.20
// from 6 on, straight between.
inline constexpr double kSectionLimitFactor = 0.25;
inline constexpr double kDeepSectionLimitFactor = 0.20;
// The shear the concrete carries under distributed load: 0.7·ft·b·h0.
inline constexpr double kConcreteShearFactor = 0.7;
// The least stirrup ratio: Asv/s ≥ 0.24·ft/fyv·b.
inline constexpr double kLeastStirrupFactor = 0.24;
// The most a stirrup's design strength counts (N/mm²).
inline constexpr double kMostStirrupStrength = 360.0;
// The load on a beam in force from its design value: 1.3 times the dead load and 1.5 times the
// live load is at least 1.3 times their quasi-permanent sum, so M/(1.3·γ0) bounds Mq.
inline constexpr double kQuasiPermanentBound = 1.3;
// The least ratio of a beam's longitudinal steel, whatever the steel.
inline constexpr double kLeastBeamRatio = 0.002;

// The section limit factor for a beam of this h0/b: 0.25 up to 4, 0.20 from 6, straight
// between.   sectionLimitFactor(1.46) -> 0.25   sectionLimitFactor(5) -> 0.225
double sectionLimitFactor(double depthOverWidth);

// The beam's longitudinal bars at one diameter, at that diameter's own effective depth.
struct BeamDiameterDesign {
    int diameter;
    double h0;            // h − c_b − 10 − d/2, mm
    double alphaS;        // αs = M·10⁶ ÷ (fc·b·h0²)
    double xi;            // ξ
    double strengthArea;  // fc·b·ξ·h0 ÷ fy, mm²
    double requiredArea;  // max(strength area, As,min)
};

// The chosen longitudinal bars, what their own diameter asks and the checks of their
// serviceability.
struct BeamChosen {
    std::string text;  // "4C16", or as the user typed it
    std::optional<BeamBars> bars;
    // The section at the bars' own depth; nullopt without bars, or for a diameter that leaves
    // no depth or over-reinforces the section.
    std::optional<BeamDiameterDesign> at;
    std::optional<gb2010::Service> service;  // once the design reached its checks
};

// Every quantity of one design of the beam, each set once the design reached it; a stop or an
// error leaves the later ones unset.
struct BeamDesign {
    SheetSide sheet;      // what it was designed with
    BeamInputs inputs{};  // the window's inputs as read
    // The window's inputs as they stood, in the order of the field table.
    std::vector<std::pair<sheet::BeamField, std::string>> inputTexts;
    std::optional<double> b, h, l0, pf, q, a;  // the inputs as read (a for the trapezoid)
    std::optional<LoadShape> shape;
    std::optional<double> gamma0, crackLimit;
    std::optional<gb2010::Concrete> concrete;
    std::optional<gb2010::Steel> steel;
    std::optional<gb2010::Environment> environment;
    std::optional<double> c;     // the beam's cover, mm
    std::optional<double> p_sw;  // design self weight, kN/m
    std::optional<double> M, V;  // mid-span moment, kN·m; end shear, kN (γ0 included)
    std::optional<double> xi_b, alpha_s_max;
    std::optional<double> rho_strength;         // 0.45·ft ÷ fy, the ratio the concrete asks
    std::optional<double> rho_min;              // least ratio of steel
    std::optional<double> As_min;               // least longitudinal steel, mm²
    std::vector<BeamDiameterDesign> diameters;  // those the moment does not over-reinforce
    // Those it does (αs over αs,max), with their h0 and αs only.
    std::vector<BeamDiameterDesign> overReinforced;
    std::optional<std::vector<BeamBars>> bars;  // longitudinal bars in one layer
    // The diameter the values below (and the shear, the stirrups, the top and side bars) are
    // of: the chosen bars' where they were picked and their section designs at their own depth,
    // else the first listed arrangement's, or the largest remaining when none fits.
    std::optional<BeamDiameterDesign> at;
    std::optional<double> h0, alpha_s, xi, As;  // of `at`
    std::optional<double> sectionLimit;         // the most shear the section takes, kN
    std::optional<double> fyv;                  // stirrup strength, N/mm²
    std::optional<double> Vc;                   // shear the concrete carries, kN
    std::optional<double> Asv_s_strength;       // Asv/s the shear needs beyond Vc, mm²/mm
    std::optional<double> Asv_s_min;            // least Asv/s, mm²/mm
    std::optional<double> Asv_s;                // required stirrup area per length, mm²/mm
    std::optional<double> smax;                 // widest stirrup spacing, mm
    std::optional<std::vector<Stirrups>> stirrups;
    std::optional<int> topBarDiameter;     // two top bars
    std::optional<double> topBarArea;      // their area, mm²
    std::optional<double> topBarNeed;      // a quarter of the bottom steel of `at` from ξ, mm²
    std::optional<SideBars> sideBars;      // none below an h0 of 450
    std::optional<double> Mq;              // M/(1.3·γ0), kN·m: the quasi-permanent bound
    std::optional<double> f_limit;         // l0/n, mm
    std::optional<int> deflectionDivisor;  // n
    // The texts the two lists show: their first entries, then the user's picks; the chosen
    // longitudinal bars are set with the list, their checks once the design reaches them.
    std::optional<BeamChosen> chosenBars;
    std::string chosenStirrups;
    bool lighterThanFlight = false;  // p_f below the flight's R

    std::vector<std::string_view> warnings;  // shown in order; the design went on
    std::optional<BeamStop> stop;            // the warning the design stopped on
    std::optional<UserError> error;          // the error it was abandoned with
    bool completed = false;
};

// Calls visit(name, value) for each quantity the command line reports that is set, in this
// order: p_sw, M, V, c, h0, alpha_s, xi, As, As_min, Vc, Asv_s, smax, Mq, w, f, f_limit.
template <typename Visit>
void forEachReportedValue(const BeamDesign& d, Visit&& visit);

// The design of the simply supported landing beam with stirrups of the same steel,
// fyv = min(fy, 360). Never throws: a warning that stops it ends it with `stop`; a number that
// is not finite ends it with `error`, which names the input that took the design there and its
// text, among the six numbers and the sheet's γ0 (engine::inputBeyondRange, from the window's
// start texts and γ0 1.0):
//   slab load "1e308" -> UserError "平台板传来荷载 1e308 超出可计算范围"
//   1. the inputs, in this order, each stopping on its field: a text that is no number
//      ("平台梁宽度输入有错", …); b, h or l0 not above zero "平台梁尺寸有错"; p_f or q below zero
//      "荷载不能为负"; trapezoid with a ≤ 0 or a > l0/2 "梯形荷载a值有错"
//   2. the main sheet's: γ0 and w_lim no number, the concrete, the steel, the environment
//      class, γ0 below 0.9, w_lim not above zero or above the class's limit (each stops, no
//      focus)
//   3. p_sw = 1.3·25·b·h/10⁶; M, V = γ0·(beamActions with p_f + p_sw)
//   4. c_b = 20, 25, 35, 40, 50 mm for 一 .. 三b, 5 more for C25; for the diameters 12 .. 25
//      (HPB300 up to 22) h0(d) = h − c_b − 10 − d/2 (none above zero: "平台梁有效高度不足",
//      depth), αs(d) ≤ αs,max (none: "超筋", depth); As(d) = max(fc·b·ξ·h0/fy, As,min),
//      As,min = max(0.002, 0.45·ft/fy)·b·h; the least count n ≥ 2 of each diameter reaching
//      it, offered when its clear spacing (b − 2(c_b + 10) − n·d)/(n − 1) ≥ max(25, d); none:
//      "梁宽不足,请加大截面"
//   5. V over the section limit (sectionLimitFactor) stops ("截面尺寸不足", depth);
//      Vc = 0.7·ft·b·h0; Asv/s = max((V − Vc)·1000/(fyv·h0), 0.24·ft/fyv·b) when V > Vc, else
//      0; stirrups of 8 and 10 mm (none: "箍筋面积过大,请加大截面")
//   6. two top bars (topBarDiameter), side bars (sideBars)
//   7. crack width and deflection of the first bars under Mq = M/(1.3·γ0) (ρte over 0.5·b·h,
//      cs = c_b + 10, θ = 2): over the limits "平台梁裂缝宽度不满足", "平台梁挠度不满足"
//   8. p_f below the flight's R: "平台梁荷载小于梯板传来荷载"
// With sheet.carriesFlightLoad and the flight's R, p_f is R, whatever the field's rounded text.
// With pickedBars, the longitudinal bars are those (as the user typed them) in place of the
// first listed: where their diameter designs at its own depth, steps 5 to 7 are worked at that
// depth (the required area shown is theirs); a text that gives no bars, or a diameter that
// leaves no depth or over-reinforces the section, has no required area and no checks of its
// own, and the rest stays at the listed bars' depth.
//   worked beam, picked "2C20" -> at.diameter 20, its h0 and As; the stirrups, top and side
//   bars of that h0
BeamDesign designBeam(const BeamInputs& inputs, const SheetSide& sheet, char decimalSeparator,
                      const std::optional<std::string>& pickedBars = std::nullopt);

enum class BeamOutcome {
    Completed,  // ran to its end (warnings that go on included)
    Stopped,    // ended after a warning, with the focus on the field to correct
};

// Writes a design into the window as its 计算 button shows it: every result blanked first
// (clearLandingBeamResults), then the results the design reached, each list with its first
// entry and its provided area in the hint, the moment's hint naming p_sw, the checks in red
// over their limits; then the warnings in order and the stop's warning and focus. Throws the
// design's error last.
BeamOutcome showBeam(sheet::BeamForm& form, const BeamDesign& design, char decimalSeparator);

// The 计算 button: blanks the results, reads the inputs, designs and shows the beam; the
// design is kept in `record` (reset when reading fails). Throws UserError as readBeamInputs
// does (the results blanked) and as showBeam does.
BeamOutcome designLandingBeam(sheet::BeamForm& form, const SheetSide& sheet, char decimalSeparator,
                              std::optional<BeamDesign>& record);

// Whether the window shows this design: the design was made from the window's inputs as they
// stand now, with these texts of the main sheet and the flight's R, and the window's results are
// those the design gives (the chosen bars and stirrups are the user's and are not compared). A
// design that stopped before the moment is shown nowhere.
//   the worked beam right after 计算 -> true;  after its span was edited, after the main
//   sheet's concrete became C35, or after the flight was designed again with another R -> false
bool isShownOn(const BeamDesign& design, const sheet::BeamTexts& form, const SheetSide& sheet,
               char decimalSeparator);

// Blanks every result of the landing-beam window: the texts, the two lists with their hints,
// the colours of the checks, and the moment's hint back to the table's. The design starts
// with it, and a changed input calls it, so no result stands beside inputs it was not
// designed for.
void clearLandingBeamResults(sheet::BeamForm& form);

// The change handler of a list of the landing-beam window (bars or stirrups): the provided
// area of the displayed text in the list's hint, or " " when the text has no such form
// (parseBeamBarsText, stirrupProvided). With a design that reached its bars, a pick of
// longitudinal bars designs the beam again with them (designBeam's pickedBars), as the main
// window's pick of the flight's bars does: the required area (that of the bars' own diameter,
// blank for a text that gives no bars or a diameter the section cannot take), the stirrup area
// and the stirrups' list (from its first entry), the top and side bars and the crack width and
// deflection follow it; a pick of stirrups is the design's chosen stirrups. Shows no warning:
// it runs at every keystroke.
//   "3C18" in the bars list -> hint "   平台梁跨中实配钢筋面积As= 763.41(mm^2)"
//   "C8@150(2)" in the stirrups list -> hint "   平台梁实配箍筋Asv/s= 0.670(mm^2/mm)"
void reevaluateLandingBeamList(sheet::BeamForm& form, sheet::BeamField list, char decimalSeparator,
                               BeamDesign* design = nullptr);

// -- implementation

template <typename Visit>
void forEachReportedValue(const BeamDesign& d, Visit&& visit) {
    const auto report = [&](std::string_view name, const std::optional<double>& value) {
        if (value) visit(name, *value);
    };
    report("p_sw", d.p_sw);
    report("M", d.M);
    report("V", d.V);
    report("c", d.c);
    report("h0", d.h0);
    report("alpha_s", d.alpha_s);
    report("xi", d.xi);
    report("As", d.As);
    report("As_min", d.As_min);
    report("Vc", d.Vc);
    report("Asv_s", d.Asv_s);
    report("smax", d.smax);
    report("Mq", d.Mq);
    if (d.chosenBars && d.chosenBars->service) {
        report("w", d.chosenBars->service->w);
        report("f", d.chosenBars->service->f);
        report("f_limit", d.f_limit);
    }
}

}  // namespace quendral::engine::beam
