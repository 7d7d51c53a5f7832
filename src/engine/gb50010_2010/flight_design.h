#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/common/warnings.h"
#include "engine/gb50010_2010/bars.h"
#include "engine/gb50010_2010/flight.h"
#include "engine/gb50010_2010/materials.h"
#include "engine/gb50010_2010/serviceability.h"
#include "engine/section.h"
#include "numeric/error.h"
#include "sheet/sheet.h"

// The flight designed to the codes in force: one Calculate as a record of every quantity it
// reached, at full double precision. The fields show these values rounded; the command line's
// "values" and the calculation book show them whole.
namespace quendral::engine::gb2010 {

// Which rule fixed the mid-span bars.
enum class Governing {
    Strength,        // the lightest arrangement that carries the moment
    MinimumSteel,    // the least steel of the section, not the moment
    Serviceability,  // crack width or deflection moved the pick to heavier bars
};

// What fixed the support's required area.
enum class SupportRule {
    Moment,          // the support moment
    MinimumSteel,    // the least steel of the section
    ThirdOfMidSpan,  // a third of the mid-span steel carried over the support
};

// The chosen mid-span bars with their checks and the distribution bars across the span.
struct ChosenBars {
    std::string text;  // as the list shows it: "C10@160", or as the user typed it
    int diameter;
    int spacing;
    double area;                                     // provided, mm² per metre
    Service service;                                 // crack width and deflection
    std::optional<DistributionChoice> distribution;  // none when no listed bars suffice
};

// Every quantity of one Calculate, each set once the design reached it; a stop or an error
// leaves the later ones unset. The members named as the command line's "values" name them.
struct FlightDesign {
    // Inputs, loads (kN/m per metre width, horizontal projection), materials, moments (kN·m).
    std::optional<FlightInputs> inputs;
    std::optional<DeadLoads<double>> deadLoads;  // g1 .. g4 with the slope and its cosine
    std::optional<double> g1, g2, g3, g4, gk, q, R;
    std::optional<Concrete> concrete;
    std::optional<Steel> steel;
    std::optional<double> k1, k2;
    std::optional<double> M1, M2, Mq, xi_b, h0, rho_min, As_min;
    std::optional<double> rho_strength;  // 0.45·ft ÷ fy, the ratio the concrete asks
    // Mid-span section: ξ over ξb is warned and shown in red.
    std::optional<double> alpha_s1, xi1, As1_strength, As1;
    bool midSpanOverLimit = false;
    // The setting of the serviceability checks, once the mid-span section is designed.
    std::optional<MidSpanSetting> setting;
    // The mid-span list: the lightest arrangement meeting every check first.
    std::optional<std::vector<SlabBars>> midSpanBars;
    // The lightest arrangement for strength alone and its checks, which tell whether the
    // checks moved the pick.
    std::optional<SlabBars> lightest;
    std::optional<Service> lightestService;
    std::optional<Governing> governing;
    // Support section (alpha_s2, xi2 and As2_strength only when M2 > 0).
    std::optional<double> alpha_s2, xi2, As2_strength, As2;
    bool supportOverLimit = false;
    bool supportMarked = false;  // As2 fixed by a rule other than the moment: shown behind "#"
    std::optional<SupportRule> supportRule;
    std::optional<std::vector<SlabBars>> supportBars;
    // The chosen bars: the lists' first entries, then the user's picks.
    std::optional<ChosenBars> chosen;
    std::optional<double> As1_provided, sigma_sq, psi, rho_te, w, w_limit, Bs, B, f, f_limit;
    std::optional<std::string> supportChosen;  // the text the support list shows
    std::optional<double> As2_provided;
    std::optional<double> As_dist, As_dist_provided;

    std::vector<std::string_view> warnings;  // shown in order; the design went on
    std::optional<StopWarning> stop;         // the warning the design stopped on
    std::optional<UserError> error;          // the error it was abandoned with
    bool completed = false;
};

// Calculate on a GB 50010-2010 sheet: GB 55001-2021 loads (1.3 dead, 1.5 live), sections to
// GB 50010-2010, the least steel of GB 55008-2021, the crack width and deflection of the
// chosen mid-span bars under the quasi-permanent load, and the distribution bars. Never
// throws: a rejected text or a number beyond a double ends it with `error`, a warning that
// stops it with `stop`.
//   1. the inputs checked (checkedInputs)
//   2, 3. loads and the line load on each landing beam; a live load below 2.0 kN/m² is
//      pointed out ("活荷载小于2.0kN/m^2") and the design goes on
//   4. concrete and steel by their grades ("混凝土强度等级有错" / "钢筋级别有错" stop);
//      ξb; h0 = t − c − 5 (a 10 mm bar under the cover)
//   5. k1 > 0 and k2 ≥ 0 ("弯矩系数有错" stops on its list); M1 = k1·q·L², M2 = k2·q·L²,
//      Mq = k1·(gk + ψq·qk)·L²
//   6, 7. h0 ≤ 0 stops ("梯板有效高度不足"); ρmin and As,min = ρmin·1000·t
//   8. mid-span αs, ξ, As1 = max(As, As,min); 1 − 2αs < 0 stops ("超筋"), ξ > ξb warns
//      ("跨中超筋")
//   9. the mid-span list (slabBars with the checks); none: "配筋面积过大,请加大板厚";
//      the first failing a check: "挠度或裂缝宽度不满足,请加大板厚"
//   10. support: from M2 when M2 > 0, at least a third of As1 ("超筋" / "支座超筋" as at
//       mid-span); its list of bars, none: "配筋面积过大,请加大板厚"
//   11, 12. the checks of the first mid-span bars and the distribution bars; none enough:
//       "分布筋面积过大"
//   default sheet, C30, HRB400 -> q 11.6605, R 18.6567, M1 11.9403, As1 346.82, mid-span
//     C10@160 (deflection governs), w 0.0853, f 15.035 ≤ 16, As2 115.61 (#), support C8@200,
//     distribution C6@250
FlightDesign designFlight(const SheetInputs& inputs);
// The same into a fresh record, which Calculate keeps without copying it.
void designFlight(const SheetInputs& inputs, FlightDesign& design);

// Writes a design into the sheet as Calculate shows it: the results it reached (texts, colours,
// lists and hints), then its warnings in order, the stop's warning and focus, and the command
// states of a completed design. Throws the design's error last, after everything it reached is
// written.
//   default sheet -> design load "11.66", landing-beam load "18.66", mid-span moment
//     "11.94", area "346.82", bars "C10@160", crack width "0.085", deflection "15.04",
//     limit "16.00", support area "#115.61", bars "C8@200", distribution bars "C6@250"
void showFlight(sheet::Sheet& sheet, const FlightDesign& design, char decimalSeparator);

// The user's pick of a list's text, as the list's change handler takes it. A text of the form
// letter, diameter, "@", spacing gets its provided area in the hint and the hidden area; at
// mid-span the crack width, the deflection and the distribution bars follow it, checked in
// the setting of `design` (none: those results are blanked). Any other text blanks the hint
// (" "), the hidden area and, at mid-span, those results. Shows no warning: it runs at every
// keystroke. The design's chosen bars and quantities follow the pick.
//   "C12@200" at mid-span of the default design -> hidden area "565.49", crack width "0.062"
// Throws UserError "Floating point overflow" or "Invalid floating point operation" for checks
// that are not finite; the area is written by then.
void pickBars(sheet::Sheet& sheet, Section section, FlightDesign* design, char decimalSeparator);

}  // namespace quendral::engine::gb2010
