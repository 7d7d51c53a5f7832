#include "engine/gb50010_2010/calculate.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/gb50010_2010/bars.h"
#include "engine/gb50010_2010/flight.h"
#include "engine/gb50010_2010/section.h"
#include "engine/gb50010_2010/serviceability.h"
#include "engine/gbj10_89/arrangement_search.h"
#include "engine/gbj10_89/section_fields.h"
#include "numeric/format.h"

namespace quendral::engine::gb2010 {

using sheet::Colour;
using sheet::Command;
using sheet::Field;

namespace {

constexpr std::array kServiceFields{Field::CrackWidth, Field::Deflection, Field::DeflectionLimit,
                                    Field::DistributionBars};

Outcome stop(sheet::Sheet& sheet, const StopWarning& warning) {
    stopWith(sheet, warning);
    return Outcome::Stopped;
}

std::string two(double x, char sep) { return numeric::fixedTwo(x, sep); }

void setColours(sheet::Sheet& sheet, const SectionFields& fields, bool overLimit) {
    const Colour colour = overLimit ? Colour::Red : Colour::Black;
    sheet.setColour(fields.area, colour);
    sheet.setColour(fields.list, colour);
}

// The required area with the marker "#" when a rule other than the moment fixed it.
void showRequiredArea(sheet::Sheet& sheet, Field field, double area, bool marked, char sep) {
    sheet.setText(field, marked ? "#" + two(area, sep) : two(area, sep));
}

// Fills a list and chooses its first entry; an empty list leaves the box, its hint and the
// hidden provided area blank.
void fillList(sheet::Sheet& sheet, Section section, const std::vector<SlabBars>& list,
              std::string_view letter, char sep) {
    const SectionFields& fields = sectionFields(section);
    sheet.setText(fields.list, "");
    sheet.clearItems(fields.list);
    sheet.setHint(fields.list, " ");
    if (list.empty()) {
        sheet.setText(fields.hidden, "");
        return;
    }
    for (const SlabBars& entry : list) {
        sheet.addItem(fields.list, barText(letter, entry.diameter, entry.spacing));
    }
    sheet.setText(fields.list, barText(letter, list.front().diameter, list.front().spacing));
    showProvidedArea(sheet, section, list.front().area, sep);
}

// In words, which rule fixed the default mid-span bars; when the checks moved them, which
// check the lightest bars for strength alone failed.
std::string governingText(const MidSpanSetting& setting, const SlabBars& lightest, bool moved,
                          bool chosenPasses, Governing governing) {
    if (!chosenPasses) return "正常使用验算不满足";
    if (moved) {
        const Service s = serviceability(setting.service, lightest.diameter, lightest.area);
        const bool crack = s.w > setting.crackLimit;
        const bool sag = s.f > setting.deflectionLimit;
        if (crack && sag) return "挠度和裂缝宽度控制选筋";
        return crack ? "裂缝宽度控制选筋" : "挠度控制选筋";
    }
    return governing == Governing::MinimumSteel ? "最小配筋率控制选筋" : "承载力控制选筋";
}

void clearServiceFields(sheet::Sheet& sheet) {
    for (const Field field : kServiceFields) sheet.setText(field, "");
}

// Steps 11 and 12 for the chosen mid-span bars: crack width, deflection and their limits
// (red when over), then the distribution bars. False when no distribution bars are enough.
bool showService(sheet::Sheet& sheet, const MidSpanSetting& setting, int diameter, double area,
                 char sep, DesignValues* values) {
    const Service s = serviceability(setting.service, diameter, area);
    finite(s.w);
    finite(s.f);
    finite(s.Bs);
    sheet.setText(Field::CrackWidth, numeric::fixedThree(s.w, sep));
    sheet.setText(Field::Deflection, two(s.f, sep));
    sheet.setText(Field::DeflectionLimit, two(setting.deflectionLimit, sep));
    sheet.setColour(Field::CrackWidth, s.w <= setting.crackLimit ? Colour::Black : Colour::Red);
    sheet.setColour(Field::Deflection,
                    s.f <= setting.deflectionLimit ? Colour::Black : Colour::Red);

    // Across the span: 15 % of the main bars, and 0.15 % of the slab.
    const double distributionArea = std::max(0.15 * area, 0.0015 * 1000.0 * setting.thickness);
    const auto distribution = distributionBars(distributionArea);
    sheet.setText(Field::DistributionBars,
                  distribution
                      ? barText(setting.steel.letter, distribution->diameter, distribution->spacing)
                      : std::string());
    if (values) {
        values->As1_provided = area;
        values->sigma_sq = s.sigmaSq;
        values->psi = s.psi;
        values->rho_te = s.rhoTe;
        values->w = s.w;
        values->w_limit = setting.crackLimit;
        values->Bs = s.Bs;
        values->B = s.B;
        values->f = s.f;
        values->f_limit = setting.deflectionLimit;
        values->As_dist = distributionArea;
        values->As_dist_provided.reset();
        if (distribution) values->As_dist_provided = distribution->area;
    }
    return distribution.has_value();
}

}  // namespace

Outcome calculate(sheet::Sheet& sheet, char sep, DesignValues& v) {
    v = DesignValues{};

    // 1. Inputs.
    const auto read = readFlightInputs(sheet, sep);
    if (const StopWarning* stopped = std::get_if<StopWarning>(&read)) return stop(sheet, *stopped);
    const FlightInputs& in = std::get<FlightInputs>(read);

    // 2, 3. Loads; the line load on each landing beam.
    const FlightLoads loads = flightLoads(in);
    v.g1 = loads.parts.railing;
    v.g2 = loads.parts.finish;
    v.g3 = loads.parts.selfWeight;
    v.g4 = loads.parts.plaster;
    v.gk = loads.gk;
    v.q = loads.q;
    v.R = loads.R;
    sheet.setText(Field::DesignLoad, two(loads.q, sep));
    sheet.setText(Field::LandingBeamLoad, two(loads.R, sep));
    // The least live load on a stair in force is 2.0 kN/m²; a smaller one is the engineer's
    // call, so it is pointed out but the design goes on.
    if (in.qk < 2.0) sheet.warn(kLowLiveLoad);

    // 4. Materials.
    const auto concrete = concreteOf(sheet.text(Field::ConcreteGrade));
    if (!concrete) return stop(sheet, kBadConcreteGrade);
    const auto steel = steelOf(sheet.text(Field::SteelGrade));
    if (!steel) return stop(sheet, kBadSteelGrade);
    const double xiB = compressionLimit(*steel);
    const double h0 = in.t - in.c - 5.0;  // a 10 mm bar under the cover
    v.xi_b = xiB;
    v.h0 = h0;

    // 5. Moments.
    const double k1 = coefficientOf(sheet.text(Field::MidSpanCoefficient), Section::MidSpan, sep);
    const double k2 = coefficientOf(sheet.text(Field::SupportCoefficient), Section::Support, sep);
    if (!(k1 > 0.0)) return stop(sheet, {kBadCoefficient, Field::MidSpanCoefficient});
    if (!(k2 >= 0.0)) return stop(sheet, {kBadCoefficient, Field::SupportCoefficient});
    const double metres = in.L / 1000.0;
    const double M1 = finite(k1 * loads.q * metres * metres);
    const double M2 = finite(k2 * loads.q * metres * metres);
    const double Mq = finite(k1 * (loads.gk + in.psiQ * in.qk) * metres * metres);
    v.M1 = M1;
    v.M2 = M2;
    v.Mq = Mq;
    sheet.setText(Field::MidSpanMoment, two(M1, sep));
    sheet.setText(Field::SupportMoment, two(M2, sep));

    // 6, 7. Effective depth and the least steel of the whole section.
    if (!(h0 > 0.0)) return stop(sheet, kNoEffectiveDepth);
    const double rhoMin = minimumRatio(*concrete, *steel);
    const double minimumArea = finite(rhoMin * 1000.0 * in.t);
    v.rho_min = rhoMin;
    v.As_min = minimumArea;

    // 8. Mid-span section.
    const SectionFields& mid = sectionFields(Section::MidSpan);
    const auto midDesign = designRectangle(M1, 1000.0, h0, concrete->fc, steel->fy);
    if (!midDesign) return stop(sheet, kOverReinforced);
    v.alpha_s1 = midDesign->alphaS;
    v.xi1 = midDesign->xi;
    v.As1_strength = midDesign->area;
    const bool midOverLimit = midDesign->xi > xiB;
    if (midOverLimit) sheet.warn(mid.overLimitText);
    setColours(sheet, mid, midOverLimit);
    const double As1 = std::max(midDesign->area, minimumArea);
    v.As1 = As1;
    showRequiredArea(sheet, mid.area, As1, midDesign->area < minimumArea, sep);

    // 9. Mid-span bars: the lightest that meet strength, crack width and deflection.
    const MidSpanSetting setting = midSpanSetting(in, *concrete, *steel, h0, Mq);
    const auto midList = slabBars(As1, midSpanSpacingLimit(in.t), [&](int diameter, double area) {
        return passes(serviceability(setting.service, diameter, area), setting.crackLimit,
                      setting.deflectionLimit);
    });
    fillList(sheet, Section::MidSpan, midList, steel->letter, sep);
    if (midList.empty()) {
        clearServiceFields(sheet);
        sheet.setText(Field::GoverningCheck, "");
        sheet.warn(kTooMuchSteel);
    } else {
        if (!midList.front().passes) sheet.warn(kServiceabilityFails);
        // The lightest bars for strength alone tell whether the checks moved the pick.
        const SlabBars lightest =
            slabBars(As1, midSpanSpacingLimit(in.t), [](int, double) { return true; }).front();
        const bool moved = lightest.diameter != midList.front().diameter ||
                           lightest.spacing != midList.front().spacing;
        v.governing = moved                           ? Governing::Serviceability
                      : midDesign->area < minimumArea ? Governing::MinimumSteel
                                                      : Governing::Strength;
        sheet.setText(Field::GoverningCheck, governingText(setting, lightest, moved,
                                                           midList.front().passes, *v.governing));
    }

    // 10. Support: the moment, or else a third of the mid-span steel carried over the support.
    const SectionFields& support = sectionFields(Section::Support);
    double supportStrength = 0.0;
    bool supportOverLimit = false;
    bool supportDesigned = false;
    if (M2 > 0.0) {
        const auto design = designRectangle(M2, 1000.0, h0, concrete->fc, steel->fy);
        if (!design) return stop(sheet, kOverReinforced);
        v.alpha_s2 = design->alphaS;
        v.xi2 = design->xi;
        v.As2_strength = design->area;
        supportOverLimit = design->xi > xiB;
        if (supportOverLimit) sheet.warn(support.overLimitText);
        supportStrength = std::max(design->area, minimumArea);
        supportDesigned = design->area >= minimumArea;
    }
    setColours(sheet, support, supportOverLimit);
    const double As2 = std::max(supportStrength, As1 / 3.0);
    v.As2 = As2;
    showRequiredArea(sheet, support.area, As2, !supportDesigned || As2 != supportStrength, sep);
    const auto supportList = slabBars(As2, 200.0, [](int, double) { return true; });
    fillList(sheet, Section::Support, supportList, steel->letter, sep);
    if (supportList.empty()) {
        sheet.warn(kTooMuchSteel);
    } else {
        v.As2_provided = supportList.front().area;
    }

    // 11, 12. Serviceability of the chosen mid-span bars; distribution bars.
    if (!midList.empty()) {
        const SlabBars& chosen = midList.front();
        if (!showService(sheet, setting, chosen.diameter, chosen.area, sep, &v)) {
            sheet.warn(kTooMuchDistributionSteel);
        }
    }

    // 13. Completion.
    sheet.setEnabled(Command::Calculate, false);
    sheet.setEnabled(Command::Save, true);
    sheet.setEnabled(Command::LandingBeam, true);
    return Outcome::Completed;
}

void reevaluate(sheet::Sheet& sheet, Section section, char sep, DesignValues* values) {
    const SectionFields& fields = sectionFields(section);
    const auto pieces = parseBarText(sheet.text(fields.list));
    if (!pieces) {
        sheet.setHint(fields.list, " ");
        sheet.setText(fields.hidden, "");
        if (section == Section::MidSpan) clearServiceFields(sheet);
        return;
    }
    const double area = barArea(pieces->diameter, pieces->spacing);
    showProvidedArea(sheet, section, area, sep);
    if (section == Section::Support) {
        if (values) values->As2_provided = area;
        return;
    }
    const auto setting = midSpanSetting(sheet, sep);
    if (!setting) {
        clearServiceFields(sheet);
        return;
    }
    showService(sheet, *setting, pieces->diameter, area, sep, values);
}

}  // namespace quendral::engine::gb2010
