#include "engine/landing_beam/design.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/gb50010_2010/flight.h"
#include "engine/gb50010_2010/section.h"
#include "numeric/error.h"
#include "numeric/format.h"
#include "numeric/parse.h"
#include "sheet/memory_beam_form.h"

namespace quendral::engine::beam {

using gb2010::finite;
using sheet::BeamField;

namespace {

constexpr std::string_view kBarsHint = "   平台梁跨中实配钢筋面积As= ";
constexpr std::string_view kStirrupsHint = "   平台梁实配箍筋Asv/s= ";

double lenient(const sheet::BeamTexts& form, BeamField field) {
    return finite(static_cast<double>(numeric::lenientScan(form.text(field))));
}

std::string two(double x, char sep) { return numeric::fixedTwo(x, sep); }

void showBarsArea(sheet::BeamForm& form, double area, char sep) {
    form.setHint(BeamField::Bars, std::string(kBarsHint) + two(area, sep) + "(mm^2)");
}

void showStirrupsArea(sheet::BeamForm& form, double provided, char sep) {
    form.setHint(BeamField::Stirrups,
                 std::string(kStirrupsHint) + numeric::fixedThree(provided, sep) + "(mm^2/mm)");
}

// Steps 1 to 6, filling `d` as they go; returns when the design stops. Throws UserError for a
// quantity that is not finite.
void design(BeamDesign& d, const BeamInputs& in, std::string_view concreteGrade,
            std::string_view steelGrade) {
    // 1. Inputs.
    const std::array<std::pair<BeamField, double>, 3> sizes{
        {{BeamField::Width, in.b}, {BeamField::Depth, in.h}, {BeamField::Span, in.l0}}};
    const std::array<std::pair<BeamField, double>, 2> loads{
        {{BeamField::FlightLoad, in.pf}, {BeamField::SlabLoad, in.q}}};
    for (const auto& [field, value] : sizes) {
        if (!(value > 0.0)) {
            d.stop = BeamStop{"平台梁尺寸有错", field};
            return;
        }
    }
    for (const auto& [field, value] : loads) {
        if (value < 0.0) {
            d.stop = BeamStop{"荷载不能为负", field};
            return;
        }
    }
    double a = 0.0;
    if (in.shape == LoadShape::Trapezoid) {
        a = in.a.get();
        if (!(a > 0.0) || a > in.l0 / 2.0) {
            d.stop = BeamStop{"梯形荷载a值有错", BeamField::RiseLength};
            return;
        }
        d.a = a;
    }
    d.b = in.b;
    d.h = in.h;
    d.l0 = in.l0;
    d.pf = in.pf;
    d.q = in.q;
    d.shape = in.shape;

    // 2. Self weight, moment and shear.
    const double pSw = finite(beamSelfWeight(in.b, in.h));
    d.p_sw = pSw;
    const BeamActions actions = beamActions(finite(in.pf + pSw), in.shape, in.q, a, in.l0);
    const double M = finite(actions.moment);
    const double V = finite(actions.shear);
    d.M = M;
    d.V = V;

    // 3. Flexure of the b × h section.
    const auto concrete = gb2010::concreteOf(concreteGrade);
    if (!concrete) {
        d.stop = BeamStop{"混凝土强度等级有错", std::nullopt};
        return;
    }
    d.concrete = concrete;
    const auto steel = gb2010::steelOf(steelGrade);
    if (!steel) {
        d.stop = BeamStop{"钢筋级别有错", std::nullopt};
        return;
    }
    d.steel = steel;
    d.fyv = std::min(steel->fy, kMostStirrupStrength);
    // To the centre of one layer of bars: 20 mm cover, an 8 mm stirrup, half a bar.
    const double h0 = in.h - kBarCentreDepth;
    d.h0 = h0;
    if (!(h0 > 0.0)) {
        d.stop = BeamStop{"平台梁有效高度不足", BeamField::Depth};
        return;
    }
    d.xi_b = gb2010::compressionLimit(*steel);
    const auto flexure = gb2010::designRectangle(M, in.b, h0, concrete->fc, steel->fy);
    if (!flexure) {
        d.alpha_s_over = gb2010::momentFactor(M, in.b, h0, concrete->fc);
        d.stop = BeamStop{"超筋", BeamField::Depth};
        return;
    }
    d.alpha_s = finite(flexure->alphaS);
    d.xi = finite(flexure->xi);
    const double strengthArea = finite(flexure->area);
    d.As_strength = strengthArea;
    d.overLimit = flexure->xi > *d.xi_b;
    if (d.overLimit) d.warnings.push_back("跨中超筋");
    // A beam keeps the ratio of 0.2 % whatever the steel: the lower floor of 500 MPa bars
    // is for slabs.
    const double ratio =
        std::max(kLeastBeamRatio, gb2010::kMinimumRatioByStrength * concrete->ft / steel->fy);
    const double minimumArea = finite(ratio * in.b * in.h);
    d.rho_strength = gb2010::kMinimumRatioByStrength * concrete->ft / steel->fy;
    d.rho_min = ratio;
    d.As_min = minimumArea;
    d.As = std::max(strengthArea, minimumArea);

    // 4. Longitudinal bars in one layer.
    const auto& bars = d.bars.emplace(longitudinalBars(*d.As, in.b));
    if (bars.empty()) {
        d.warnings.push_back("梁宽不足,请加大截面");
    } else {
        d.chosenBars = beamBarsText(bars.front().count, steel->letter, bars.front().diameter);
    }

    // 5. Shear.
    const double sectionLimit = finite(kSectionLimitFactor * concrete->fc * in.b * h0 / 1000.0);
    d.sectionLimit = sectionLimit;
    if (V > sectionLimit) {
        d.stop = BeamStop{"截面尺寸不足", BeamField::Depth};
        return;
    }
    const double fyv = *d.fyv;
    const double Vc = finite(kConcreteShearFactor * concrete->ft * in.b * h0 / 1000.0);
    d.Vc = Vc;
    const bool aboveConcrete = V > Vc;
    double AsvS = 0.0;  // below Vc the stirrups are a matter of detailing only
    if (aboveConcrete) {
        const double byShear = (V - Vc) * 1000.0 / (fyv * h0);
        const double least = kLeastStirrupFactor * concrete->ft / fyv * in.b;
        d.Asv_s_strength = byShear;
        d.Asv_s_min = least;
        AsvS = finite(std::max(byShear, least));
    }
    d.Asv_s = AsvS;

    // 6. Stirrups, two legs.
    const double smax = stirrupSpacingLimit(in.h, aboveConcrete);
    d.smax = smax;
    const auto& list = d.stirrups.emplace(stirrups(AsvS, smax, in.h));
    if (list.empty()) {
        d.warnings.push_back("箍筋面积过大,请加大截面");
    } else {
        d.chosenStirrups = stirrupText(steel->letter, list.front().diameter, list.front().spacing);
    }
    d.completed = true;
}

}  // namespace

BeamInputs readBeamInputs(const sheet::BeamTexts& form) {
    const double b = lenient(form, BeamField::Width);
    const double h = lenient(form, BeamField::Depth);
    const double l0 = lenient(form, BeamField::Span);
    const double pf = lenient(form, BeamField::FlightLoad);
    const double q = lenient(form, BeamField::SlabLoad);
    const std::string shapeText = form.text(BeamField::LoadShape);
    const auto shape = loadShapeOf(shapeText);
    if (!shape) throw UserError("'" + shapeText + "' is not a valid load shape");
    return {b,
            h,
            l0,
            pf,
            q,
            *shape,
            Read<double>::of([&] { return lenient(form, BeamField::RiseLength); })};
}

BeamDesign designBeam(const BeamInputs& inputs, std::string_view concreteGrade,
                      std::string_view steelGrade) {
    BeamDesign d;
    d.concreteGrade = concreteGrade;
    d.steelGrade = steelGrade;
    try {
        design(d, inputs, concreteGrade, steelGrade);
    } catch (const UserError& error) {
        d.error = error;
    }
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
    if (d.As_strength) {
        form.setColour(BeamField::RequiredArea,
                       d.overLimit ? sheet::Colour::Red : sheet::Colour::Black);
    }
    if (d.As) {
        const std::string areaText = two(*d.As, sep);
        form.setText(BeamField::RequiredArea,
                     *d.As_strength < *d.As_min ? "#" + areaText : areaText);
    }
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
    if (d.Asv_s) form.setText(BeamField::StirrupArea, numeric::fixedThree(*d.Asv_s, sep));
    if (d.stirrups) {
        for (const Stirrups& entry : *d.stirrups) {
            form.addItem(BeamField::Stirrups,
                         stirrupText(d.steel->letter, entry.diameter, entry.spacing));
        }
        if (!d.stirrups->empty()) {
            form.setText(BeamField::Stirrups,
                         stirrupText(d.steel->letter, d.stirrups->front().diameter,
                                     d.stirrups->front().spacing));
            showStirrupsArea(form, d.stirrups->front().provided, sep);
        }
    }
    for (const std::string_view warning : d.warnings) form.warn(warning);
    if (d.stop) {
        form.warn(d.stop->warning);
        if (d.stop->focus) form.setFocus(*d.stop->focus);
    }
    if (d.error) throw *d.error;
    return d.completed ? BeamOutcome::Completed : BeamOutcome::Stopped;
}

BeamOutcome designLandingBeam(sheet::BeamForm& form, std::string_view concreteGrade,
                              std::string_view steelGrade, char sep,
                              std::optional<BeamDesign>& record) {
    record.reset();
    clearLandingBeamResults(form);
    const BeamInputs inputs = readBeamInputs(form);
    record = designBeam(inputs, concreteGrade, steelGrade);
    for (const sheet::BeamFieldInfo& row : sheet::beamFields()) {
        if (row.kind == sheet::Kind::Input)
            record->inputTexts.emplace_back(row.field, form.text(row.field));
    }
    return showBeam(form, *record, sep);
}

bool isShownOn(const BeamDesign& design, const sheet::BeamTexts& form,
               std::string_view concreteGrade, std::string_view steelGrade, char sep) {
    if (!design.M || design.concreteGrade != concreteGrade || design.steelGrade != steelGrade) {
        return false;
    }
    for (const auto& [field, text] : design.inputTexts) {
        if (form.text(field) != text) return false;
    }
    if (design.inputTexts.empty()) return false;
    sheet::MemoryBeamForm shown;
    try {
        showBeam(shown, design, sep);
    } catch (const UserError&) {
        // What the design reached is written before its error.
    }
    for (const sheet::BeamFieldInfo& row : sheet::beamFields()) {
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
    form.setColour(BeamField::RequiredArea, sheet::Colour::Black);
}

void reevaluateLandingBeamList(sheet::BeamForm& form, BeamField list, char sep,
                               BeamDesign* design) {
    const std::string text = form.text(list);
    if (design) (list == BeamField::Bars ? design->chosenBars : design->chosenStirrups) = text;
    if (list == BeamField::Bars) {
        if (const auto bars = parseBeamBarsText(text)) {
            showBarsArea(form, bars->area, sep);
            return;
        }
    } else if (list == BeamField::Stirrups) {
        if (const auto provided = stirrupProvided(text)) {
            showStirrupsArea(form, *provided, sep);
            return;
        }
    }
    form.setHint(list, " ");
}

}  // namespace quendral::engine::beam
