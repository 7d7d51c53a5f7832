#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "sheet/beam_form.h"

namespace quendral::engine::gb2010 {

// The quantities of a landing-beam design at full double precision, each set once the design
// reaches it (a stop leaves the later ones unset). The fields show these values rounded; the
// command line's "values" and the calculation book show them whole.
struct LandingBeamValues {
    std::optional<double> p_sw;  // design self weight, kN/m
    std::optional<double> M, V;  // mid-span moment, kN·m; end shear, kN
    std::optional<double> h0;    // effective depth, mm
    std::optional<double> alpha_s, xi;
    std::optional<double> As;      // required longitudinal steel, mm² (As,min included)
    std::optional<double> As_min;  // least longitudinal steel, mm²
    std::optional<double> Vc;      // shear the concrete carries, kN
    std::optional<double> Asv_s;   // required stirrup area per length, mm²/mm
    std::optional<double> smax;    // widest stirrup spacing, mm
};

// Calls visit(name, value) for each quantity that is set, in this order:
// p_sw, M, V, h0, alpha_s, xi, As, As_min, Vc, Asv_s, smax.
template <typename Visit>
void forEachLandingBeamValue(const LandingBeamValues& v, Visit&& visit) {
    const std::pair<std::string_view, const std::optional<double>*> order[] = {
        {"p_sw", &v.p_sw},       {"M", &v.M},         {"V", &v.V},       {"h0", &v.h0},
        {"alpha_s", &v.alpha_s}, {"xi", &v.xi},       {"As", &v.As},     {"As_min", &v.As_min},
        {"Vc", &v.Vc},           {"Asv_s", &v.Asv_s}, {"smax", &v.smax},
    };
    for (const auto& [name, value] : order) {
        if (*value) visit(name, **value);
    }
}

enum class BeamOutcome {
    Completed,  // ran to its end (warnings that go on included)
    Stopped,    // ended after a warning, with the focus on the field to correct
};

// The 计算 button of the landing-beam window on a GB 50010-2010 sheet: designs the simply
// supported landing beam that carries the flight, with the main sheet's concrete and steel
// grades (stirrups of the same steel, fyv = min(fy, 360)). It first blanks every result
// (clearLandingBeamResults), then writes each result as it reaches it, in double arithmetic on the
// full values:
//   1. b, h, l0 (Edit1, Edit2, Edit5), p_f (Edit6), q (Edit3) and, for the trapezoid,
//      a (Edit4) by the lenient scan; the shape from radPTHZLX.
//   2. p_sw = 1.3·25·b·h/10⁶; M, V (beamActions with p_f + p_sw) -> Edit13, Edit16, and
//      the moment's hint names p_sw.
//   3. h0 = h − 35; αs, ξ (designRectangle); As = max(fc·b·ξ·h0/fy, As,min) with
//      As,min = max(0.002, 0.45·ft/fy)·b·h -> Edit14, "#" before it when As,min governs.
//   4. longitudinalBars(As, b) -> ComboBox5, the first chosen, its area in the hint.
//   5. Vc = 0.7·ft·b·h0/1000; Asv/s = max((V − Vc)·1000/(fyv·h0), 0.24·ft/fyv·b) when
//      V > Vc, else 0 -> Edit17 (three decimals).
//   6. stirrups(Asv/s, smax, h) -> ComboBox6, the first chosen, its Asv/s in the hint.
// Warnings that stop it (focus on the field):
//   b, h or l0 not above zero            "平台梁尺寸有错"        that field
//   p_f or q below zero                  "荷载不能为负"          that field
//   trapezoid with a ≤ 0 or a > l0/2     "梯形荷载a值有错"       Edit4
//   grade the basis does not list        "混凝土强度等级有错" / "钢筋级别有错" (no focus:
//                                        the grades are the main sheet's)
//   h0 ≤ 0                               "平台梁有效高度不足"    Edit2
//   1 − 2αs < 0                          "超筋"                  Edit2
//   V > 0.25·fc·b·h0/1000                "截面尺寸不足"          Edit2
// Warnings that go on: ξ > ξb "跨中超筋" (Edit14 red); no bars fit one layer
// "梁宽不足,请加大截面" (ComboBox5 empty); no stirrups provide Asv/s
// "箍筋面积过大,请加大截面" (ComboBox6 empty).
//   250 × 400, l0 3600, p_f 18.656736, uniform q 35, C30, HRB400 -> Edit13 "92.19",
//     Edit14 "787.04", ComboBox5 "4C16", Edit16 "102.43", Edit17 "0.238",
//     ComboBox6 "C6@200(2)"
// Throws UserError for a load-shape text other than "0", "1", "2" and, as
// "Floating point overflow" or "Invalid floating point operation", for any quantity that is
// not finite; what was written before stays.
BeamOutcome designLandingBeam(sheet::BeamForm& form, std::string_view concreteGrade,
                              std::string_view steelGrade, char decimalSeparator,
                              LandingBeamValues& values);

// Blanks every result of the landing-beam window: the texts, the two lists with their
// hints, the colour of Edit14, and the moment's hint back to the table's. The design starts
// with it, and a changed input calls it, so no result stands beside inputs it was not
// designed for.
void clearLandingBeamResults(sheet::BeamForm& form);

// The change handler of a list of the landing-beam window (Bars or Stirrups): the provided
// area of the displayed text in the list's hint, or " " when the text has no such form
// (parseBeamBarsText, stirrupProvided). Shows no warning: it runs at every keystroke.
//   "3C18" in ComboBox5 -> hint "   平台梁跨中实配钢筋面积As= 763.41(mm^2)"
//   "A8@150(2)" in ComboBox6 -> hint "   平台梁实配箍筋Asv/s= 0.670(mm^2/mm)"
void reevaluateLandingBeamList(sheet::BeamForm& form, sheet::BeamField list, char decimalSeparator);

}  // namespace quendral::engine::gb2010
