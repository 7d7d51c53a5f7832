#include "engine/landing_beam/design.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/common/beyond_range.h"
#include "engine/common/warnings.h"
#include "engine/flight/inputs.h"
#include "engine/gb50010_2010/section.h"
#include "numeric/error.h"
#include "numeric/format.h"
#include "numeric/held_decimal.h"
#include "sheet/memory_beam_form.h"

namespace quendral::engine::beam {

using engine::finite;
using sheet::BeamField;
using sheet::Colour;

namespace {

constexpr std::string_view kBarsHint = "   平台梁跨中实配钢筋面积As= ";
constexpr std::string_view kStirrupsHint = "   平台梁实配箍筋Asv/s= ";

// The numeric inputs in the order of BeamInputs::numbers, with their names in the user's words
// and the stop of a text that is no number.
struct NumberField {
    BeamField field;
    std::string_view name;
    std::string_view badText;
};
constexpr std::array<NumberField, 6> kNumbers{{
    {BeamField::Width, "平台梁宽度", "平台梁宽度输入有错"},
    {BeamField::Depth, "平台梁高度", "平台梁高度输入有错"},
    {BeamField::Span, "平台梁跨度", "平台梁跨度输入有错"},
    {BeamField::FlightLoad, "梯板传来荷载", "梯板传来荷载输入有错"},
    {BeamField::SlabLoad, "平台板传来荷载", "平台板传来荷载输入有错"},
    {BeamField::RiseLength, "梯形荷载a值", "梯形荷载a值输入有错"},
}};

std::string two(double x, char sep) { return numeric::fieldFixed(x, 2, sep); }

void showBarsArea(sheet::BeamForm& form, double area, char sep) {
    form.setHint(BeamField::Bars, std::string(kBarsHint) + two(area, sep) + "(mm^2)");
}

void showStirrupsArea(sheet::BeamForm& form, double provided, char sep) {
    form.setHint(BeamField::Stirrups,
                 std::string(kStirrupsHint) + numeric::fieldFixed(provided, 3, sep) + "(mm^2/mm)");
}

// How the section comes out at bars of one diameter.
enum class Fit { Designed, NoDepth, OverReinforced };

struct DepthFit {
    Fit fit;
    BeamDiameterDesign design;  // h0 always; αs unless NoDepth; the rest when Designed
};

// The section under M at bars of diameter d, at their own depth h − c − 10 − d/2 (the flexure
// of the design reached). Throws UserError for an area that is not finite.
DepthFit sectionAt(const BeamDesign& d, int diameter) {
    BeamDiameterDesign at{diameter, beamEffectiveDepth(*d.h, *d.c, diameter), 0, 0, 0, 0};
    if (!(at.h0 > 0.0)) return {Fit::NoDepth, at};
    at.alphaS = gb2010::momentFactor(*d.M, *d.b, at.h0, d.concrete->fc);
    if (!(at.alphaS <= *d.alpha_s_max)) return {Fit::OverReinforced, at};
    at.xi = 1.0 - std::sqrt(1.0 - 2.0 * at.alphaS);
    at.strengthArea = finite(d.concrete->fc * *d.b * at.xi * at.h0 / d.steel->fy);
    at.requiredArea = std::max(at.strengthArea, *d.As_min);
    return {Fit::Designed, at};
}

// The crack width and deflection of the bars under Mq. Throws UserError for checks that are
// not finite.
std::optional<gb2010::Service> checksOf(const BeamDesign& d, const BeamBars& bars) {
    const double h0 = beamEffectiveDepth(*d.h, *d.c, bars.diameter);
    if (!(h0 > 0.0)) return std::nullopt;
    const gb2010::ServiceContext context{*d.Mq,
                                         *d.h,
                                         h0,
                                         *d.c + kStirrupAllowance,
                                         *d.l0,
                                         d.concrete->ftk,
                                         d.concrete->Ec,
                                         d.steel->Es,
                                         d.steel->bond,
                                         *d.b};
    const gb2010::Service s = gb2010::serviceability(context, bars.diameter, bars.area);
    finite(s.w);
    finite(s.f);
    finite(s.Bs);
    return s;
}

// Steps 1 to 8, filling `d` as they go; returns when the design stops. Throws UserError for a
// quantity that is not finite.
void design(BeamDesign& d, const BeamInputs& in, char sep,
            const std::optional<std::string>& pickedBars) {
    // 1. The beam's inputs.
    for (std::size_t i = 0; i + 1 < kNumbers.size(); ++i) {
        if (!in.numbers[i]) {
            d.stop = BeamStop{kNumbers[i].badText, kNumbers[i].field};
            return;
        }
    }
    const double b = *in.numbers[0];
    const double h = *in.numbers[1];
    const double l0 = *in.numbers[2];
    const double pf =
        d.sheet.carriesFlightLoad && d.sheet.flightLoad ? *d.sheet.flightLoad : *in.numbers[3];
    const double q = *in.numbers[4];
    for (const auto& [field, value] :
         {std::pair{BeamField::Width, b}, std::pair{BeamField::Depth, h},
          std::pair{BeamField::Span, l0}}) {
        if (!(value > 0.0)) {
            d.stop = BeamStop{"平台梁尺寸有错", field};
            return;
        }
    }
    for (const auto& [field, value] :
         {std::pair{BeamField::FlightLoad, pf}, std::pair{BeamField::SlabLoad, q}}) {
        if (value < 0.0) {
            d.stop = BeamStop{"荷载不能为负", field};
            return;
        }
    }
    double a = 0.0;
    if (in.shape == LoadShape::Trapezoid) {
        if (!in.numbers[5]) {
            d.stop = BeamStop{kNumbers[5].badText, BeamField::RiseLength};
            return;
        }
        a = *in.numbers[5];
        if (!(a > 0.0) || a > l0 / 2.0) {
            d.stop = BeamStop{"梯形荷载a值有错", BeamField::RiseLength};
            return;
        }
        d.a = a;
    }
    d.b = b;
    d.h = h;
    d.l0 = l0;
    d.pf = pf;
    d.q = q;
    d.shape = in.shape;

    // 2. The main sheet's side.
    const SheetSide& sheet = d.sheet;
    const auto gamma0 = model::inputNumber(sheet.importanceFactor, sep);
    if (!gamma0) {
        d.stop = BeamStop{"结构重要性系数输入有错", std::nullopt};
        return;
    }
    const auto crackLimit = model::inputNumber(sheet.crackLimit, sep);
    if (!crackLimit) {
        d.stop = BeamStop{"裂缝宽度限值输入有错", std::nullopt};
        return;
    }
    const auto concrete = gb2010::concreteOf(sheet.concreteGrade);
    if (!concrete) {
        d.stop = BeamStop{"混凝土强度等级有错", std::nullopt};
        return;
    }
    d.concrete = concrete;
    const auto steel = gb2010::steelOf(sheet.steelGrade);
    if (!steel) {
        d.stop = BeamStop{"钢筋级别有错", std::nullopt};
        return;
    }
    d.steel = steel;
    if (concrete->strength < gb2010::leastConcreteFor(*steel)) {
        d.stop = BeamStop{kConcreteBelowSteel.text, std::nullopt};
        return;
    }
    const auto environment = gb2010::environmentOf(sheet.environment);
    if (!environment) {
        d.stop = BeamStop{"环境类别有错", std::nullopt};
        return;
    }
    d.environment = environment;
    if (*gamma0 < 0.9) {
        d.stop = BeamStop{"结构重要性系数不应小于0.9", std::nullopt};
        return;
    }
    if (!(*crackLimit > 0.0)) {
        d.stop = BeamStop{"裂缝宽度限值有错", std::nullopt};
        return;
    }
    if (*crackLimit > gb2010::crackLimitOf(*environment)) {
        d.stop = BeamStop{"裂缝宽度限值大于规范限值", std::nullopt};
        return;
    }
    d.gamma0 = gamma0;
    d.crackLimit = crackLimit;

    // 3. Self weight, moment and shear.
    const double pSw = finite(beamSelfWeight(b, h));
    d.p_sw = pSw;
    const BeamActions actions = beamActions(finite(pf + pSw), in.shape, q, a, l0);
    const double M = finite(*gamma0 * actions.moment);
    const double V = finite(*gamma0 * actions.shear);
    d.M = M;
    d.V = V;
    d.fyv = std::min(steel->fy, kMostStirrupStrength);

    // 4. Flexure, each diameter at its own depth, and the bars in one layer.
    const double cover = gb2010::beamCover(*environment, *concrete);
    d.c = cover;
    d.xi_b = gb2010::compressionLimit(*steel);
    d.alpha_s_max = gb2010::maxMomentFactor(*d.xi_b);
    d.rho_strength = gb2010::kMinimumRatioByStrength * concrete->ft / steel->fy;
    // A beam keeps the ratio of 0.2 % whatever the steel: the lower floor of 500 MPa bars
    // is for slabs.
    d.rho_min = std::max(kLeastBeamRatio, *d.rho_strength);
    d.As_min = finite(*d.rho_min * b * h);
    bool anyDepth = false;
    for (const int diameter : kBeamDiameters) {
        if (diameter > steel->largestDiameter) continue;
        const DepthFit fit = sectionAt(d, diameter);
        if (fit.fit == Fit::NoDepth) continue;
        anyDepth = true;
        (fit.fit == Fit::Designed ? d.diameters : d.overReinforced).push_back(fit.design);
    }
    if (!anyDepth) {
        d.stop = BeamStop{"平台梁有效高度不足", BeamField::Depth};
        return;
    }
    if (d.diameters.empty()) {
        d.stop = BeamStop{"超筋", BeamField::Depth};
        return;
    }
    std::vector<BeamCandidate> candidates;
    for (const BeamDiameterDesign& at : d.diameters) {
        candidates.push_back({at.diameter, at.requiredArea});
    }
    const auto& bars = d.bars.emplace(longitudinalBars(candidates, b, cover + kStirrupAllowance));
    if (pickedBars) {
        BeamChosen& chosen = d.chosenBars.emplace(
            BeamChosen{*pickedBars, parseBeamBarsText(*pickedBars), std::nullopt, std::nullopt});
        if (chosen.bars) {
            const DepthFit fit = sectionAt(d, chosen.bars->diameter);
            if (fit.fit == Fit::Designed) chosen.at = fit.design;
        }
    } else if (!bars.empty()) {
        const BeamBars& first = bars.front();
        d.chosenBars = BeamChosen{beamBarsText(first.count, steel->letter, first.diameter), first,
                                  sectionAt(d, first.diameter).design, std::nullopt};
    }
    const int listed = bars.empty() ? d.diameters.back().diameter : bars.front().diameter;
    const BeamDiameterDesign at =
        d.chosenBars && d.chosenBars->at
            ? *d.chosenBars->at
            : *std::find_if(d.diameters.begin(), d.diameters.end(),
                            [&](const BeamDiameterDesign& x) { return x.diameter == listed; });
    d.at = at;
    d.h0 = at.h0;
    d.alpha_s = at.alphaS;
    d.xi = at.xi;
    d.As = at.requiredArea;
    if (bars.empty()) d.warnings.push_back("梁宽不足,请加大截面");

    // 5. Shear.
    const double limit = finite(sectionLimitFactor(at.h0 / b) * concrete->fc * b * at.h0 / 1000.0);
    d.sectionLimit = limit;
    if (V > limit) {
        d.stop = BeamStop{"截面尺寸不足", BeamField::Depth};
        return;
    }
    const double fyv = *d.fyv;
    const double Vc = finite(kConcreteShearFactor * concrete->ft * b * at.h0 / 1000.0);
    d.Vc = Vc;
    const bool aboveConcrete = V > Vc;
    double AsvS = 0.0;  // below Vc the stirrups are a matter of detailing only
    if (aboveConcrete) {
        const double byShear = (V - Vc) * 1000.0 / (fyv * at.h0);
        const double least = kLeastStirrupFactor * concrete->ft / fyv * b;
        d.Asv_s_strength = byShear;
        d.Asv_s_min = least;
        AsvS = finite(std::max(byShear, least));
    }
    d.Asv_s = AsvS;
    const double smax = stirrupSpacingLimit(h, aboveConcrete);
    d.smax = smax;
    const auto& stirrupList = d.stirrups.emplace(stirrups(AsvS, smax));
    if (stirrupList.empty()) {
        d.warnings.push_back("箍筋面积过大,请加大截面");
    } else {
        d.chosenStirrups =
            stirrupText(steel->letter, stirrupList.front().diameter, stirrupList.front().spacing);
    }

    // 6. Top and side bars.
    d.topBarDiameter = topBarDiameter(l0, at.strengthArea, steel->largestDiameter);
    d.topBarArea = topBarsArea(*d.topBarDiameter);
    d.topBarNeed = topBarsNeed(at.strengthArea);
    d.sideBars = sideBars(at.h0, b);

    // 7. Serviceability of the first bars.
    d.Mq = M / (kQuasiPermanentBound * *gamma0);
    d.deflectionDivisor = gb2010::deflectionDivisor(l0);
    d.f_limit = gb2010::deflectionLimit(l0);
    if (d.chosenBars && d.chosenBars->bars) {
        d.chosenBars->service = checksOf(d, *d.chosenBars->bars);
        if (const auto& s = d.chosenBars->service) {
            if (s->w > *crackLimit) d.warnings.push_back("平台梁裂缝宽度不满足");
            if (s->f > *d.f_limit) d.warnings.push_back("平台梁挠度不满足");
        }
    }

    // 8. The load the flight puts on the beam.
    if (sheet.flightLoad && pf < *sheet.flightLoad) {
        d.lighterThanFlight = true;
        d.warnings.push_back("平台梁荷载小于梯板传来荷载");
    }
    d.completed = true;
}

// The required area of the chosen bars' own diameter, "#" before it where the least steel
// governs; blank for chosen bars without a section of their own. Without chosen bars (none
// fits in one layer), that of the diameter the design took. Nothing before the flexure.
void showRequiredArea(sheet::BeamForm& form, const BeamDesign& d, char sep) {
    if (!d.As) return;
    const std::optional<BeamDiameterDesign> shown = d.chosenBars ? d.chosenBars->at : d.at;
    if (!shown) {
        form.setText(BeamField::RequiredArea, "");
        return;
    }
    const std::string areaText = two(shown->requiredArea, sep);
    form.setText(BeamField::RequiredArea,
                 shown->strengthArea < *d.As_min ? "#" + areaText : areaText);
}

// The stirrup area and the stirrups' list with its first entry chosen and its area in the hint;
// blanks where the design did not reach them.
void showStirrups(sheet::BeamForm& form, const BeamDesign& d, char sep) {
    form.setText(BeamField::StirrupArea, d.Asv_s ? numeric::fieldFixed(*d.Asv_s, 3, sep) : "");
    form.setText(BeamField::Stirrups, "");
    form.clearItems(BeamField::Stirrups);
    form.setHint(BeamField::Stirrups, " ");
    if (!d.stirrups) return;
    for (const Stirrups& entry : *d.stirrups) {
        form.addItem(BeamField::Stirrups,
                     stirrupText(d.steel->letter, entry.diameter, entry.spacing));
    }
    if (!d.stirrups->empty()) {
        form.setText(BeamField::Stirrups, stirrupText(d.steel->letter, d.stirrups->front().diameter,
                                                      d.stirrups->front().spacing));
        showStirrupsArea(form, d.stirrups->front().provided, sep);
    }
}

// The two top bars and the side bars; blanks where the design did not reach them.
void showDetailing(sheet::BeamForm& form, const BeamDesign& d) {
    if (!d.topBarDiameter) {
        form.setText(BeamField::TopBars, "");
        form.setText(BeamField::SideBars, "");
        return;
    }
    form.setText(BeamField::TopBars, beamBarsText(2, d.steel->letter, *d.topBarDiameter));
    form.setText(BeamField::SideBars,
                 d.sideBars ? "G" + beamBarsText(2 * d.sideBars->perSide, d.steel->letter,
                                                 d.sideBars->diameter)
                            : std::string());
}

// The crack width, deflection and their limit of the chosen bars, red over the limits; blanks
// without checks.
void showChecks(sheet::BeamForm& form, const BeamDesign& d, char sep) {
    const gb2010::Service* s =
        d.chosenBars && d.chosenBars->service ? &*d.chosenBars->service : nullptr;
    if (!s) {
        for (const BeamField field :
             {BeamField::CrackWidth, BeamField::Deflection, BeamField::DeflectionLimit}) {
            form.setText(field, "");
        }
        form.setColour(BeamField::CrackWidth, Colour::Black);
        form.setColour(BeamField::Deflection, Colour::Black);
        return;
    }
    form.setText(BeamField::CrackWidth, numeric::fieldFixed(s->w, 3, sep));
    form.setText(BeamField::Deflection, two(s->f, sep));
    form.setText(BeamField::DeflectionLimit, two(*d.f_limit, sep));
    form.setColour(BeamField::CrackWidth, s->w <= *d.crackLimit ? Colour::Black : Colour::Red);
    form.setColour(BeamField::Deflection, s->f <= *d.f_limit ? Colour::Black : Colour::Red);
}

}  // namespace

double sectionLimitFactor(double depthOverWidth) {
    if (depthOverWidth <= 4.0) return kSectionLimitFactor;
    if (depthOverWidth >= 6.0) return kDeepSectionLimitFactor;
    return kSectionLimitFactor -
           (kSectionLimitFactor - kDeepSectionLimitFactor) * (depthOverWidth - 4.0) / 2.0;
}

SheetSide sheetSideOf(const sheet::SheetTexts& sheet, std::optional<double> flightLoad) {
    using sheet::Field;
    return {sheet.text(Field::ConcreteGrade),    sheet.text(Field::SteelGrade),
            sheet.text(Field::EnvironmentClass), sheet.text(Field::ImportanceFactor),
            sheet.text(Field::CrackLimit),       flightLoad};
}

BeamInputs readBeamInputs(const sheet::BeamTexts& form, char sep) {
    const std::string shapeText = form.text(BeamField::LoadShape);
    const auto shape = loadShapeOf(shapeText);
    if (!shape) throw UserError("'" + shapeText + "' is not a valid load shape");
    BeamInputs in{{}, *shape, {}};
    for (std::size_t i = 0; i < kNumbers.size(); ++i) {
        in.texts[i] = form.text(kNumbers[i].field);
        in.numbers[i] = model::inputNumber(in.texts[i], sep);
    }
    return in;
}

namespace {

// The design without naming the input an error comes from.
BeamDesign designOnly(const BeamInputs& inputs, const SheetSide& sheet, char sep,
                      const std::optional<std::string>& pickedBars = std::nullopt) {
    BeamDesign d;
    d.sheet = sheet;
    d.inputs = inputs;
    try {
        design(d, inputs, sep, pickedBars);
    } catch (const UserError& error) {
        d.error = error;
    }
    return d;
}

// The error of a design that left the range of its numbers, naming the input that took it
// there with its text: one of the beam's six numbers or the sheet's γ0; `error` itself when no
// input differs from its start.
UserError namingTheInput(const BeamInputs& inputs, const SheetSide& sheet, char sep,
                         const UserError& error) {
    constexpr std::size_t kGamma0 = kNumbers.size();
    std::array<std::optional<double>, kNumbers.size() + 1> numbers{};
    std::array<double, kNumbers.size() + 1> starts{};
    for (std::size_t i = 0; i < kNumbers.size(); ++i) {
        numbers[i] = inputs.numbers[i];
        starts[i] = model::inputNumber(sheet::info(kNumbers[i].field).startText, '.').value_or(0.0);
    }
    numbers[kGamma0] = model::inputNumber(sheet.importanceFactor, sep);
    starts[kGamma0] = model::inputNumber(SheetSide().importanceFactor, '.').value_or(1.0);
    const std::optional<std::size_t> input =
        inputBeyondRange(numbers, starts, [&](const auto& tried) {
            BeamInputs beam = inputs;
            std::copy_n(tried.begin(), kNumbers.size(), beam.numbers.begin());
            SheetSide side = sheet;
            if (tried[kGamma0] != numbers[kGamma0]) {
                side.importanceFactor = SheetSide().importanceFactor;
            }
            const BeamDesign d = designOnly(beam, side, sep);
            return !d.error || !leftTheRange(*d.error);
        });
    if (!input) return error;
    if (*input == kGamma0) {
        return UserError(beyondRangeMessage("结构重要性系数", sheet.importanceFactor));
    }
    return UserError(beyondRangeMessage(kNumbers[*input].name, inputs.texts[*input]));
}

}  // namespace

BeamDesign designBeam(const BeamInputs& inputs, const SheetSide& sheet, char sep,
                      const std::optional<std::string>& pickedBars) {
    BeamDesign d = designOnly(inputs, sheet, sep, pickedBars);
    if (d.error && leftTheRange(*d.error)) d.error = namingTheInput(inputs, sheet, sep, *d.error);
    return d;
}

BeamOutcome showBeam(sheet::BeamForm& form, const BeamDesign& d, char sep) {
    clearLandingBeamResults(form);
    if (d.M) {
        form.setText(BeamField::Moment, two(*d.M, sep));
        form.setHint(BeamField::Moment, "   平台梁跨中弯矩设计值(kN-m),已自动计入平台梁自重 " +
                                            two(*d.p_sw, sep) + "(kN/m)");
        form.setText(BeamField::Shear, two(*d.V, sep));
    }
    showRequiredArea(form, d, sep);
    if (d.bars) {
        for (const BeamBars& entry : *d.bars) {
            form.addItem(BeamField::Bars,
                         beamBarsText(entry.count, d.steel->letter, entry.diameter));
        }
        if (!d.bars->empty()) {
            form.setText(BeamField::Bars, beamBarsText(d.bars->front().count, d.steel->letter,
                                                       d.bars->front().diameter));
            showBarsArea(form, d.bars->front().area, sep);
        }
    }
    showStirrups(form, d, sep);
    showDetailing(form, d);
    if (d.Mq) showChecks(form, d, sep);
    for (const std::string_view warning : d.warnings) form.warn(warning);
    if (d.stop) {
        form.warn(d.stop->warning);
        if (d.stop->focus) form.setFocus(*d.stop->focus);
    }
    if (d.error) throw *d.error;
    return d.completed ? BeamOutcome::Completed : BeamOutcome::Stopped;
}

BeamOutcome designLandingBeam(sheet::BeamForm& form, const SheetSide& sheet, char sep,
                              std::optional<BeamDesign>& record) {
    record.reset();
    clearLandingBeamResults(form);
    const BeamInputs inputs = readBeamInputs(form, sep);
    record = designBeam(inputs, sheet, sep);
    for (const sheet::BeamFieldInfo& row : sheet::beamFields()) {
        if (row.kind == sheet::Kind::Input) {
            record->inputTexts.emplace_back(row.field, form.text(row.field));
        }
    }
    return showBeam(form, *record, sep);
}

bool isShownOn(const BeamDesign& design, const sheet::BeamTexts& form, const SheetSide& sheet,
               char sep) {
    const SheetSide& was = design.sheet;
    if (!design.M || was.concreteGrade != sheet.concreteGrade ||
        was.steelGrade != sheet.steelGrade || was.environment != sheet.environment ||
        was.importanceFactor != sheet.importanceFactor || was.crackLimit != sheet.crackLimit ||
        was.flightLoad != sheet.flightLoad) {
        return false;
    }
    if (design.inputTexts.empty()) return false;
    for (const auto& [field, text] : design.inputTexts) {
        if (form.text(field) != text) return false;
    }
    sheet::MemoryBeamForm shown;
    try {
        showBeam(shown, design, sep);
    } catch (const UserError&) {
        // What the design reached is written before its error.
    }
    for (const sheet::BeamFieldInfo& row : sheet::beamFields()) {
        // The checks follow the chosen bars, which are the user's.
        if (row.field == BeamField::CrackWidth || row.field == BeamField::Deflection ||
            row.field == BeamField::DeflectionLimit) {
            continue;
        }
        if (row.kind == sheet::Kind::Result && shown.text(row.field) != form.text(row.field)) {
            return false;
        }
    }
    return true;
}

void clearLandingBeamResults(sheet::BeamForm& form) {
    for (const sheet::BeamFieldInfo& row : sheet::beamFields()) {
        if (row.kind != sheet::Kind::Input) form.setText(row.field, "");
    }
    for (const BeamField list : {BeamField::Bars, BeamField::Stirrups}) {
        form.clearItems(list);
        form.setHint(list, " ");
    }
    form.setHint(BeamField::Moment, sheet::info(BeamField::Moment).hint);
    for (const BeamField field :
         {BeamField::RequiredArea, BeamField::CrackWidth, BeamField::Deflection}) {
        form.setColour(field, Colour::Black);
    }
}

void reevaluateLandingBeamList(sheet::BeamForm& form, BeamField list, char sep,
                               BeamDesign* design) {
    const std::string text = form.text(list);
    if (list == BeamField::Bars) {
        const auto bars = parseBeamBarsText(text);
        if (bars) {
            showBarsArea(form, bars->area, sep);
        } else {
            form.setHint(list, " ");
        }
        if (design && design->bars) {
            // Designed again with the pick, as the main window's pick of the flight's bars
            // works again what depends on them.
            BeamDesign again = designBeam(design->inputs, design->sheet, sep, text);
            again.inputTexts = std::move(design->inputTexts);
            *design = std::move(again);
            showRequiredArea(form, *design, sep);
            if (!design->As) form.setText(BeamField::RequiredArea, "");
            showStirrups(form, *design, sep);
            showDetailing(form, *design);
            showChecks(form, *design, sep);
        }
        return;
    }
    if (design) design->chosenStirrups = text;
    if (const auto provided = stirrupProvided(text)) {
        showStirrupsArea(form, *provided, sep);
        return;
    }
    form.setHint(list, " ");
}

}  // namespace quendral::engine::beam
