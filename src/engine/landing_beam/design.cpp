#include "engine/landing_beam/design.h"

#include <algorithm>
#include <array>
#include <string>
#include <variant>
#include <vector>

#include "engine/gb50010_2010/flight.h"
#include "engine/gb50010_2010/materials.h"
#include "engine/gb50010_2010/section.h"
#include "engine/landing_beam/bars.h"
#include "engine/landing_beam/loads.h"
#include "numeric/error.h"
#include "numeric/format.h"
#include "numeric/parse.h"

namespace quendral::engine::gb2010 {

using sheet::BeamField;

namespace {

constexpr std::string_view kBarsHint = "   平台梁跨中实配钢筋面积As= ";
constexpr std::string_view kStirrupsHint = "   平台梁实配箍筋Asv/s= ";

struct BeamStop {
    std::string_view warning;
    std::optional<BeamField> focus;
};

BeamOutcome stop(sheet::BeamForm& form, const BeamStop& stop) {
    form.warn(stop.warning);
    if (stop.focus) form.setFocus(*stop.focus);
    return BeamOutcome::Stopped;
}

double lenient(const sheet::BeamForm& form, BeamField field) {
    return finite(static_cast<double>(numeric::lenientScan(form.text(field))));
}

std::string two(double x, char sep) { return numeric::fixedTwo(x, sep); }

struct BeamInputs {
    double b, h, l0, pf, q, a;
    LoadShape shape;
};

std::variant<BeamInputs, BeamStop> readInputs(const sheet::BeamForm& form) {
    BeamInputs in{};
    const std::array<std::pair<BeamField, double*>, 3> sizes{
        {{BeamField::Width, &in.b}, {BeamField::Depth, &in.h}, {BeamField::Span, &in.l0}}};
    const std::array<std::pair<BeamField, double*>, 2> loads{
        {{BeamField::FlightLoad, &in.pf}, {BeamField::SlabLoad, &in.q}}};
    for (const auto& [field, value] : sizes) *value = lenient(form, field);
    for (const auto& [field, value] : loads) *value = lenient(form, field);
    const std::string shapeText = form.text(BeamField::LoadShape);
    const auto shape = loadShapeOf(shapeText);
    if (!shape) throw UserError("'" + shapeText + "' is not a valid load shape");
    in.shape = *shape;

    for (const auto& [field, value] : sizes) {
        if (!(*value > 0.0)) return BeamStop{"平台梁尺寸有错", field};
    }
    for (const auto& [field, value] : loads) {
        if (*value < 0.0) return BeamStop{"荷载不能为负", field};
    }
    if (in.shape == LoadShape::Trapezoid) {
        in.a = lenient(form, BeamField::RiseLength);
        if (!(in.a > 0.0) || in.a > in.l0 / 2.0) {
            return BeamStop{"梯形荷载a值有错", BeamField::RiseLength};
        }
    }
    return in;
}

void showBarsArea(sheet::BeamForm& form, double area, char sep) {
    form.setHint(BeamField::Bars, std::string(kBarsHint) + two(area, sep) + "(mm^2)");
}

void showStirrupsArea(sheet::BeamForm& form, double provided, char sep) {
    form.setHint(BeamField::Stirrups,
                 std::string(kStirrupsHint) + numeric::fixedThree(provided, sep) + "(mm^2/mm)");
}

}  // namespace

BeamOutcome designLandingBeam(sheet::BeamForm& form, std::string_view concreteGrade,
                              std::string_view steelGrade, char sep, LandingBeamValues& v) {
    v = LandingBeamValues{};
    clearLandingBeamResults(form);

    // 1. Inputs.
    const auto read = readInputs(form);
    if (const BeamStop* stopped = std::get_if<BeamStop>(&read)) return stop(form, *stopped);
    const BeamInputs& in = std::get<BeamInputs>(read);

    // 2. Self weight, moment and shear.
    const double pSw = finite(beamSelfWeight(in.b, in.h));
    v.p_sw = pSw;
    const BeamActions actions = beamActions(finite(in.pf + pSw), in.shape, in.q, in.a, in.l0);
    const double M = finite(actions.moment);
    const double V = finite(actions.shear);
    v.M = M;
    v.V = V;
    form.setText(BeamField::Moment, two(M, sep));
    form.setHint(BeamField::Moment,
                 "   平台梁跨中弯矩设计值(kN-m),已自动计入平台梁自重 " + two(pSw, sep) + "(kN/m)");
    form.setText(BeamField::Shear, two(V, sep));

    // 3. Flexure of the b × h section.
    const auto concrete = concreteOf(concreteGrade);
    if (!concrete) return stop(form, {"混凝土强度等级有错", std::nullopt});
    const auto steel = steelOf(steelGrade);
    if (!steel) return stop(form, {"钢筋级别有错", std::nullopt});
    // To the centre of one layer of bars: 20 mm cover, an 8 mm stirrup, half a bar.
    const double h0 = in.h - 35.0;
    v.h0 = h0;
    if (!(h0 > 0.0)) return stop(form, {"平台梁有效高度不足", BeamField::Depth});
    const auto flexure = designRectangle(M, in.b, h0, concrete->fc, steel->fy);
    if (!flexure) return stop(form, {"超筋", BeamField::Depth});
    v.alpha_s = finite(flexure->alphaS);
    v.xi = finite(flexure->xi);
    const double strengthArea = finite(flexure->area);
    const bool overLimit = flexure->xi > compressionLimit(*steel);
    if (overLimit) form.warn("跨中超筋");
    form.setColour(BeamField::RequiredArea, overLimit ? sheet::Colour::Red : sheet::Colour::Black);
    // A beam keeps the ratio of 0.2 % whatever the steel: the lower floor of 500 MPa bars
    // is for slabs.
    const double minimumArea =
        finite(std::max(0.002, 0.45 * concrete->ft / steel->fy) * in.b * in.h);
    const double As = std::max(strengthArea, minimumArea);
    v.As_min = minimumArea;
    v.As = As;
    const std::string areaText = two(As, sep);
    form.setText(BeamField::RequiredArea, strengthArea < minimumArea ? "#" + areaText : areaText);

    // 4. Longitudinal bars in one layer.
    const std::vector<BeamBars> bars = longitudinalBars(As, in.b);
    for (const BeamBars& entry : bars) {
        form.addItem(BeamField::Bars, beamBarsText(entry.count, steel->letter, entry.diameter));
    }
    if (bars.empty()) {
        form.warn("梁宽不足,请加大截面");
    } else {
        form.setText(BeamField::Bars,
                     beamBarsText(bars.front().count, steel->letter, bars.front().diameter));
        showBarsArea(form, bars.front().area, sep);
    }

    // 5. Shear.
    if (V > finite(0.25 * concrete->fc * in.b * h0 / 1000.0)) {
        return stop(form, {"截面尺寸不足", BeamField::Depth});
    }
    const double fyv = std::min(steel->fy, 360.0);
    const double Vc = finite(0.7 * concrete->ft * in.b * h0 / 1000.0);
    v.Vc = Vc;
    const bool aboveConcrete = V > Vc;
    double AsvS = 0.0;  // below Vc the stirrups are a matter of detailing only
    if (aboveConcrete) {
        AsvS = finite(std::max((V - Vc) * 1000.0 / (fyv * h0), 0.24 * concrete->ft / fyv * in.b));
    }
    v.Asv_s = AsvS;
    form.setText(BeamField::StirrupArea, numeric::fixedThree(AsvS, sep));

    // 6. Stirrups, two legs.
    const double smax = stirrupSpacingLimit(in.h, aboveConcrete);
    v.smax = smax;
    const std::vector<Stirrups> list = stirrups(AsvS, smax, in.h);
    for (const Stirrups& entry : list) {
        form.addItem(BeamField::Stirrups,
                     stirrupText(steel->letter, entry.diameter, entry.spacing));
    }
    if (list.empty()) {
        form.warn("箍筋面积过大,请加大截面");
    } else {
        form.setText(BeamField::Stirrups,
                     stirrupText(steel->letter, list.front().diameter, list.front().spacing));
        showStirrupsArea(form, list.front().provided, sep);
    }
    return BeamOutcome::Completed;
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

void reevaluateLandingBeamList(sheet::BeamForm& form, BeamField list, char sep) {
    const std::string text = form.text(list);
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

}  // namespace quendral::engine::gb2010
