#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/common/dead_loads.h"
#include "engine/common/warnings.h"
#include "engine/flight/inputs.h"
#include "engine/gb50010_2010/bars.h"
#include "engine/gb50010_2010/environment.h"
#include "engine/gb50010_2010/materials.h"
#include "engine/gb50010_2010/serviceability.h"
#include "model/section.h"
#include "numeric/error.h"
#include "sheet/sheet_texts.h"

// The flight designed to the codes in force: one Calculate as a record of every quantity it
// reached, at full double precision. The fields show these values rounded; the command line's
// "values" and the calculation book show them whole.
namespace quendral::engine::flight {

using gb2010::DistributionChoice;
using gb2010::SlabBars;

// The most span over thickness of the flight without a warning (9.1.2).
inline constexpr double kMostSpanOverThickness = 30.0;
// The shear the concrete of a slab carries without stirrups: 0.7·ft·b·h0 (6.3.3, βh = 1 below
// an h0 of 800).
inline constexpr double kSlabShearFactor = 0.7;

// Which rule fixed the default mid-span bars.
enum class Governing {
    Strength,        // the lightest arrangement that carries the moment
    MinimumSteel,    // the least steel of the section, not the moment
    Serviceability,  // crack width or deflection moved the pick to heavier bars
};

// What fixed the support's required area for a diameter.
enum class SupportRule {
    Moment,          // the support moment
    MinimumSteel,    // the least steel of the section
    ThirdOfMidSpan,  // a third of the mid-span bars' area, carried over the support
};

// A section designed for bars of one diameter, at that diameter's own effective depth.
struct DiameterDesign {
    int diameter;         // d, mm
    double h0;            // t − c − d/2, mm
    double alphaS;        // αs = M·10⁶ ÷ (fc·1000·h0²)
    double xi;            // ξ = 1 − √(1 − 2αs)
    double strengthArea;  // fc·1000·ξ·h0 ÷ fy, mm² per metre
    double requiredArea;  // As,req(d): the strength area raised to what else the section asks
    bool minimumGoverns;  // As,min fixed As,req (mid-span)
    SupportRule rule;     // what fixed As,req (support)
};

// The chosen mid-span bars with their checks, the shear the slab carries at their depth and the
// distribution bars across the span.
struct ChosenBars {
    std::string text;  // as the list shows it: "C10@160", or as the user typed it
    int diameter;
    int spacing;
    double area;                           // provided, mm² per metre
    std::optional<DiameterDesign> design;  // none for a diameter whose depth is no depth
    std::optional<Service> service;
    std::optional<double> Vc;  // 0.7·ft·1000·h0 ÷ 1000, kN per metre
    std::optional<DistributionChoice> distribution;
    double distributionArea;  // the least area of the distribution bars, mm² per metre
};

// The chosen support bars.
struct SupportChosen {
    std::string text;
    int diameter;
    int spacing;
    double area;
    std::optional<DiameterDesign> design;
};

// Every quantity of one Calculate, each set once the design reached it; a stop or an error
// leaves the later ones unset.
struct FlightDesign {
    // Inputs, loads (kN/m per metre width, horizontal projection) and materials.
    std::optional<FlightInputs> inputs;
    std::optional<DeadLoads<double>> deadLoads;  // g1 .. g4 with the slope and its cosine
    std::optional<double> gk, q, R;
    std::optional<Concrete> concrete;
    std::optional<Steel> steel;
    std::optional<Environment> environment;
    bool belowDurabilityGrade = false;  // the concrete is weaker than the class asks
    std::optional<double> c_min;        // the least cover the class asks, mm
    // Moments (kN·m per metre), the end shear (kN per metre), the checks' setting.
    std::optional<double> M1, M2, V, Mq;
    std::optional<ServiceSetting> setting;
    // The section: its limits and its least steel.
    std::optional<double> xi_b, alpha_s_max, rho_strength, rho_min, As_min;
    bool slender = false;  // span over thickness above 30
    // The mid-span diameters offered and the list, the lightest meeting every check first.
    std::vector<DiameterDesign> midSpanDiameters;
    std::optional<std::vector<SlabBars>> midSpanBars;
    // The lightest arrangement for strength alone and its checks, which tell whether the
    // checks moved the default pick.
    std::optional<SlabBars> lightest;
    std::optional<Service> lightestService;
    std::optional<Governing> governing;
    // The support's diameters and list, worked out from the chosen mid-span bars.
    std::vector<DiameterDesign> supportDiameters;
    std::optional<std::vector<SlabBars>> supportBars;
    // The chosen bars: the lists' first entries, then the user's picks.
    std::optional<ChosenBars> chosen;
    std::optional<SupportChosen> supportChosen;
    // A thickness at which the flight would pass every check, when it fails some.
    std::optional<int> suggestedThickness;

    std::vector<std::string_view> warnings;  // shown in order; the design went on
    std::optional<StopWarning> stop;         // the warning the design stopped on
    std::optional<UserError> error;          // the error it was abandoned with
    bool completed = false;

    // Whether the flight fails a check that a thicker slab may mend: no mid-span bars, bars
    // failing crack width or deflection, shear, span over thickness, or a stop for want of
    // depth or over-reinforcement.
    bool wantsThickerSlab() const;
};

// Calls visit(name, value) for each quantity of the design that the command line reports,
// in this order: gk, q, R, xi_b, alpha_s_max, M1, M2, Mq, V, c_min, rho_min, As_min, h0,
// alpha_s1, xi1, As1, As1_provided, Vc, As2, As2_provided, As_dist, sigma_sq, psi, rho_te, w,
// Bs, B, f, f_limit (h0, alpha_s1, xi1, As1 of the chosen mid-span bars' diameter, As2 of the
// chosen support bars'); unset ones are skipped.
template <typename Visit>
void forEachReportedValue(const FlightDesign& d, Visit&& visit);

// Calculate on a GB 50010-2010 sheet. Never throws: a warning that stops it ends it with
// `stop`; a quantity beyond a double ends it with `error`, which names the input that took the
// design there and its text (inputBeyondRange over model::flightNumbers and startFlightSheet):
//   thickness "1e308" -> UserError "梯板厚度 1e308 超出可计算范围"
//   1. the inputs checked (checkedInputs)
//   2. loads, q = 1.3·gk + 1.5·qk and the line load on each landing beam R = q·L/2000; a live
//      load below 2.0 kN/m² is pointed out ("活荷载小于2.0kN/m^2") and the design goes on
//   3. in this order, each stopping on its field: concrete ("混凝土强度等级有错"), steel
//      ("钢筋级别有错"), environment class ("环境类别有错"), γ0 below 0.9
//      ("结构重要性系数不应小于0.9"), w_lim above the class's limit ("裂缝宽度限值大于规范限值");
//      concrete weaker than the class asks warns ("混凝土强度等级低于环境类别要求") and goes on;
//      a cover below the class's least ("保护层厚度小于最小值20mm"); k1 not above 0, k2 below 0
//      ("弯矩系数有错"), k1 + max(k2, k1/3) below 1/8 ("跨中与支座弯矩系数之和小于1/8")
//   4. M1 = γ0·k1·q·L², M2 = γ0·k2·q·L², V = γ0·q·L/2; Mq = (gk + ψq·qk)·L²/8 over the
//      inclined length Ls = L/cos α
//   5. the diameters 8 .. 25 not above the cover (22 for HPB300) with h0(d) = t − c − d/2 > 0
//      ("梯板有效高度不足" when none) and αs(d) ≤ αs,max = ξb(1 − ξb/2) ("跨中超筋,请加大板厚"
//      when none); As,req(d) = max(fc·1000·ξ·h0/fy, As,min), As,min = ρmin·1000·t
//   6. the mid-span list, each diameter checked at its own depth; none: "配筋面积过大,请加大板厚";
//      the first failing a check: "挠度或裂缝宽度不满足,请加大板厚"
//   7. the shear of the first: V > Vc = 0.7·ft·1000·h0 warns "梯板受剪承载力不足,请加大板厚";
//      L/t > 30 warns "跨厚比大于30,宜加大板厚"
//   8. the support from the first mid-span bars (supportDiameters): over-reinforced at every
//      diameter stops ("支座超筋,请加大板厚"); its list, none: "配筋面积过大,请加大板厚"
//   9. no distribution bars enough: "分布筋面积过大"
//   10. the suggested thickness when the flight wants a thicker slab (suggestThickness)
//   default sheet, C30, HRB400, live load 3.5, class 一, γ0 1.0 -> see the worked example of
//   the tests
FlightDesign designFlight(const model::FlightSheet& sheet);
// The same into a fresh record, which Calculate keeps without copying it.
void designFlight(const model::FlightSheet& sheet, FlightDesign& design);

// The least thickness t' = (t rounded down to 10) + 10, + 20, … up to 400 mm at which the same
// sheet completes with a default pick that passes crack width, deflection and shear, and
// L/t' ≤ 30; nullopt when there is none.
std::optional<int> suggestThickness(const model::FlightSheet& sheet);

// Whether bars with these checks pass crack width and deflection in this setting.
bool servicePasses(const gb2010::Service& service, const ServiceSetting& setting);

// The user's pick of a list's text taken into the design: at mid-span the bars' checks, the
// shear the slab carries and the distribution bars at their own depth, and the support worked
// out again from their area (its list and first bars); at the support the section at the
// picked diameter. A text that is no arrangement (letter, diameter, "@", spacing) drops the
// pick: at mid-span the chosen bars and the support they carried, at the support its bars.
//   "C12@200" at mid-span of the default design -> chosen area 565.49, its checks
void takePick(FlightDesign& design, Section section, const std::string& text);

// -- implementation

template <typename Visit>
void forEachReportedValue(const FlightDesign& d, Visit&& visit) {
    const auto report = [&](std::string_view name, const std::optional<double>& value) {
        if (value) visit(name, *value);
    };
    const auto chosen = [&](auto member) -> std::optional<double> {
        if (!d.chosen || !d.chosen->design) return std::nullopt;
        return member(*d.chosen);
    };
    const auto service = [&](auto member) -> std::optional<double> {
        if (!d.chosen || !d.chosen->service) return std::nullopt;
        return member(*d.chosen->service);
    };
    report("gk", d.gk);
    report("q", d.q);
    report("R", d.R);
    report("xi_b", d.xi_b);
    report("alpha_s_max", d.alpha_s_max);
    report("M1", d.M1);
    report("M2", d.M2);
    report("Mq", d.Mq);
    report("V", d.V);
    report("c_min", d.c_min);
    report("rho_min", d.rho_min);
    report("As_min", d.As_min);
    report("h0", chosen([](const ChosenBars& c) { return c.design->h0; }));
    report("alpha_s1", chosen([](const ChosenBars& c) { return c.design->alphaS; }));
    report("xi1", chosen([](const ChosenBars& c) { return c.design->xi; }));
    report("As1", chosen([](const ChosenBars& c) { return c.design->requiredArea; }));
    report("As1_provided", d.chosen ? std::optional<double>(d.chosen->area) : std::nullopt);
    report("Vc", d.chosen ? d.chosen->Vc : std::nullopt);
    if (d.supportChosen && d.supportChosen->design) {
        report("As2", d.supportChosen->design->requiredArea);
        report("As2_provided", d.supportChosen->area);
    }
    report("As_dist", d.chosen ? std::optional<double>(d.chosen->distributionArea) : std::nullopt);
    report("sigma_sq", service([](const Service& s) { return s.sigmaSq; }));
    report("psi", service([](const Service& s) { return s.psi; }));
    report("rho_te", service([](const Service& s) { return s.rhoTe; }));
    report("w", service([](const Service& s) { return s.w; }));
    report("Bs", service([](const Service& s) { return s.Bs; }));
    report("B", service([](const Service& s) { return s.B; }));
    report("f", service([](const Service& s) { return s.f; }));
    if (d.chosen && d.chosen->service && d.setting) report("f_limit", d.setting->deflectionLimit);
}

}  // namespace quendral::engine::flight
