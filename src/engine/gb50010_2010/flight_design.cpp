#include "engine/gb50010_2010/flight_design.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/gb50010_2010/section.h"
#include "engine/section_fields.h"
#include "numeric/format.h"

namespace quendral::engine::gb2010 {

using sheet::Colour;
using sheet::Command;
using sheet::Field;

namespace {

constexpr std::array kServiceFields{Field::CrackWidth, Field::Deflection, Field::DeflectionLimit,
                                    Field::DistributionBars};

std::string two(double x, char sep) { return numeric::fixedTwo(x, sep); }

// The checks of bars of diameter d providing `area` in the setting, and the distribution bars
// across the span. Throws UserError for checks that are not finite.
ChosenBars checkedBars(const MidSpanSetting& setting, std::string text, int diameter, int spacing,
                       double area) {
    const Service s = serviceability(setting.service, diameter, area);
    finite(s.w);
    finite(s.f);
    finite(s.Bs);
    return {std::move(text),
            diameter,
            spacing,
            area,
            s,
            distributionBars(distributionArea(area, setting.thickness))};
}

// The quantities of the chosen mid-span bars, as the command line reports them.
void takeChosen(FlightDesign& d, const MidSpanSetting& setting, const ChosenBars& bars) {
    d.chosen = bars;
    d.As1_provided = bars.area;
    d.sigma_sq = bars.service.sigmaSq;
    d.psi = bars.service.psi;
    d.rho_te = bars.service.rhoTe;
    d.w = bars.service.w;
    d.w_limit = setting.crackLimit;
    d.Bs = bars.service.Bs;
    d.B = bars.service.B;
    d.f = bars.service.f;
    d.f_limit = setting.deflectionLimit;
    d.As_dist = distributionArea(bars.area, setting.thickness);
    d.As_dist_provided.reset();
    if (bars.distribution) d.As_dist_provided = bars.distribution->area;
}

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
void showList(sheet::Sheet& sheet, Section section, const std::vector<SlabBars>& list,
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
std::string governingText(const FlightDesign& d) {
    if (!d.midSpanBars->front().passes) return "正常使用验算不满足";
    if (*d.governing == Governing::Serviceability) {
        const bool crack = d.lightestService->w > d.setting->crackLimit;
        const bool sag = d.lightestService->f > d.setting->deflectionLimit;
        if (crack && sag) return "挠度和裂缝宽度控制选筋";
        return crack ? "裂缝宽度控制选筋" : "挠度控制选筋";
    }
    return *d.governing == Governing::MinimumSteel ? "最小配筋率控制选筋" : "承载力控制选筋";
}

void clearServiceFields(sheet::Sheet& sheet) {
    for (const Field field : kServiceFields) sheet.setText(field, "");
}

// The checks of the chosen mid-span bars (red when over their limits) and the distribution
// bars.
void showChosen(sheet::Sheet& sheet, const MidSpanSetting& setting, const ChosenBars& bars,
                char sep) {
    const Service& s = bars.service;
    sheet.setText(Field::CrackWidth, numeric::fixedThree(s.w, sep));
    sheet.setText(Field::Deflection, two(s.f, sep));
    sheet.setText(Field::DeflectionLimit, two(setting.deflectionLimit, sep));
    sheet.setColour(Field::CrackWidth, s.w <= setting.crackLimit ? Colour::Black : Colour::Red);
    sheet.setColour(Field::Deflection,
                    s.f <= setting.deflectionLimit ? Colour::Black : Colour::Red);
    sheet.setText(Field::DistributionBars,
                  bars.distribution ? barText(setting.steel.letter, bars.distribution->diameter,
                                              bars.distribution->spacing)
                                    : std::string());
}

// Steps 2 to 12 on checked inputs, filling `d` as they go; returns when the design stops.
// Throws UserError for a rejected coefficient text and for a quantity that is not finite.
void design(FlightDesign& d, const SheetInputs& read, const FlightInputs& in) {
    // 2, 3. Loads; the line load on each landing beam.
    const FlightLoads loads = flightLoads(in);
    d.deadLoads = loads.parts;
    d.g1 = loads.parts.railing;
    d.g2 = loads.parts.finish;
    d.g3 = loads.parts.selfWeight;
    d.g4 = loads.parts.plaster;
    d.gk = loads.gk;
    d.q = loads.q;
    d.R = loads.R;
    // The least live load on a stair in force is 2.0 kN/m²; a smaller one is the engineer's
    // call, so it is pointed out but the design goes on.
    if (in.qk < 2.0) d.warnings.push_back(kLowLiveLoad);

    // 4. Materials.
    const auto concrete = concreteOf(read.concreteGrade);
    if (!concrete) {
        d.stop = kBadConcreteGrade;
        return;
    }
    d.concrete = concrete;
    const auto steel = steelOf(read.steelGrade);
    if (!steel) {
        d.stop = kBadSteelGrade;
        return;
    }
    d.steel = steel;
    const double xiB = compressionLimit(*steel);
    const double h0 = in.t - in.c - kBarCentreOffset;
    d.xi_b = xiB;
    d.h0 = h0;

    // 5. Moments.
    const double k1 = read.midSpanCoefficient.get();
    const double k2 = read.supportCoefficient.get();
    d.k1 = k1;
    d.k2 = k2;
    if (!(k1 > 0.0)) {
        d.stop = StopWarning{kBadCoefficient, Field::MidSpanCoefficient};
        return;
    }
    if (!(k2 >= 0.0)) {
        d.stop = StopWarning{kBadCoefficient, Field::SupportCoefficient};
        return;
    }
    const double metres = in.L / 1000.0;
    const double M1 = finite(k1 * loads.q * metres * metres);
    const double M2 = finite(k2 * loads.q * metres * metres);
    const double Mq = finite(k1 * (loads.gk + in.psiQ * in.qk) * metres * metres);
    d.M1 = M1;
    d.M2 = M2;
    d.Mq = Mq;

    // 6, 7. Effective depth and the least steel of the whole section.
    if (!(h0 > 0.0)) {
        d.stop = kNoEffectiveDepth;
        return;
    }
    const double rhoMin = minimumRatio(*concrete, *steel);
    const double minimumArea = finite(rhoMin * 1000.0 * in.t);
    d.rho_min = rhoMin;
    d.rho_strength = kMinimumRatioByStrength * concrete->ft / steel->fy;
    d.As_min = minimumArea;

    // 8. Mid-span section.
    const auto midDesign = designRectangle(M1, 1000.0, h0, concrete->fc, steel->fy);
    if (!midDesign) {
        d.stop = kOverReinforced;
        return;
    }
    d.alpha_s1 = midDesign->alphaS;
    d.xi1 = midDesign->xi;
    d.As1_strength = midDesign->area;
    d.midSpanOverLimit = midDesign->xi > xiB;
    if (d.midSpanOverLimit) d.warnings.push_back(sectionFields(Section::MidSpan).overLimitText);
    const double As1 = std::max(midDesign->area, minimumArea);
    d.As1 = As1;

    // 9. Mid-span bars: the lightest that meet strength, crack width and deflection.
    const MidSpanSetting& setting =
        d.setting.emplace(midSpanSetting(in, *concrete, *steel, h0, Mq));
    const auto& midList = d.midSpanBars.emplace(
        slabBars(As1, midSpanSpacingLimit(in.t), [&](int diameter, double area) {
            return passes(serviceability(setting.service, diameter, area), setting.crackLimit,
                          setting.deflectionLimit);
        }));
    if (midList.empty()) {
        d.warnings.push_back(kTooMuchSteel);
    } else {
        if (!midList.front().passes) d.warnings.push_back(kServiceabilityFails);
        // The lightest bars for strength alone tell whether the checks moved the pick.
        const SlabBars lightest =
            slabBars(As1, midSpanSpacingLimit(in.t), [](int, double) { return true; }).front();
        d.lightest = lightest;
        d.lightestService = serviceability(setting.service, lightest.diameter, lightest.area);
        const bool moved = lightest.diameter != midList.front().diameter ||
                           lightest.spacing != midList.front().spacing;
        d.governing = moved                           ? Governing::Serviceability
                      : midDesign->area < minimumArea ? Governing::MinimumSteel
                                                      : Governing::Strength;
    }

    // 10. Support: the moment, or else a third of the mid-span steel carried over the support.
    double supportStrength = 0.0;
    bool supportDesigned = false;
    if (M2 > 0.0) {
        const auto supportDesign = designRectangle(M2, 1000.0, h0, concrete->fc, steel->fy);
        if (!supportDesign) {
            d.stop = kOverReinforced;
            return;
        }
        d.alpha_s2 = supportDesign->alphaS;
        d.xi2 = supportDesign->xi;
        d.As2_strength = supportDesign->area;
        d.supportOverLimit = supportDesign->xi > xiB;
        if (d.supportOverLimit) {
            d.warnings.push_back(sectionFields(Section::Support).overLimitText);
        }
        supportStrength = std::max(supportDesign->area, minimumArea);
        supportDesigned = supportDesign->area >= minimumArea;
    }
    const double As2 = std::max(supportStrength, As1 / 3.0);
    d.As2 = As2;
    d.supportMarked = !supportDesigned || As2 != supportStrength;
    d.supportRule = As2 != supportStrength ? SupportRule::ThirdOfMidSpan
                    : supportDesigned      ? SupportRule::Moment
                                           : SupportRule::MinimumSteel;
    const auto& supportList =
        d.supportBars.emplace(slabBars(As2, 200.0, [](int, double) { return true; }));
    if (supportList.empty()) {
        d.warnings.push_back(kTooMuchSteel);
    } else {
        d.supportChosen =
            barText(steel->letter, supportList.front().diameter, supportList.front().spacing);
        d.As2_provided = supportList.front().area;
    }

    // 11, 12. Serviceability of the chosen mid-span bars; distribution bars.
    if (!midList.empty()) {
        const SlabBars& first = midList.front();
        takeChosen(d, setting,
                   checkedBars(setting, barText(steel->letter, first.diameter, first.spacing),
                               first.diameter, first.spacing, first.area));
        if (!d.chosen->distribution) d.warnings.push_back(kTooMuchDistributionSteel);
    }
    d.completed = true;
}

}  // namespace

FlightDesign designFlight(const SheetInputs& read) {
    FlightDesign d;
    designFlight(read, d);
    return d;
}

void designFlight(const SheetInputs& read, FlightDesign& d) {
    try {
        const auto checked = checkedInputs(read);
        if (const StopWarning* stopped = std::get_if<StopWarning>(&checked)) {
            d.stop = *stopped;
            return;
        }
        design(d, read, d.inputs.emplace(std::get<FlightInputs>(checked)));
    } catch (const UserError& error) {
        d.error = error;
    }
}

void showFlight(sheet::Sheet& sheet, const FlightDesign& d, char sep) {
    if (d.q) {
        sheet.setText(Field::DesignLoad, two(*d.q, sep));
        sheet.setText(Field::LandingBeamLoad, two(*d.R, sep));
    }
    if (d.M1) {
        sheet.setText(Field::MidSpanMoment, two(*d.M1, sep));
        sheet.setText(Field::SupportMoment, two(*d.M2, sep));
    }
    if (d.As1) {
        setColours(sheet, sectionFields(Section::MidSpan), d.midSpanOverLimit);
        showRequiredArea(sheet, Field::MidSpanArea, *d.As1, *d.As1_strength < *d.As_min, sep);
    }
    if (d.midSpanBars) {
        showList(sheet, Section::MidSpan, *d.midSpanBars, d.steel->letter, sep);
        if (d.midSpanBars->empty()) {
            clearServiceFields(sheet);
            sheet.setText(Field::GoverningCheck, "");
        } else {
            sheet.setText(Field::GoverningCheck, governingText(d));
        }
    }
    if (d.supportBars) {
        setColours(sheet, sectionFields(Section::Support), d.supportOverLimit);
        showRequiredArea(sheet, Field::SupportArea, *d.As2, d.supportMarked, sep);
        showList(sheet, Section::Support, *d.supportBars, d.steel->letter, sep);
    }
    if (d.chosen) showChosen(sheet, *d.setting, *d.chosen, sep);
    for (const std::string_view warning : d.warnings) sheet.warn(warning);
    if (d.stop) stopWith(sheet, *d.stop);
    if (d.completed) {
        sheet.setEnabled(Command::Calculate, false);
        sheet.setEnabled(Command::Save, true);
        sheet.setEnabled(Command::LandingBeam, true);
    }
    if (d.error) throw *d.error;
}

void pickBars(sheet::Sheet& sheet, Section section, FlightDesign* d, char sep) {
    const SectionFields& fields = sectionFields(section);
    const std::string text = sheet.text(fields.list);
    const auto pieces = parseBarText(text);
    if (!pieces) {
        sheet.setHint(fields.list, " ");
        sheet.setText(fields.hidden, "");
        if (section == Section::MidSpan) {
            clearServiceFields(sheet);
            if (d) d->chosen.reset();
        } else if (d) {
            d->supportChosen.reset();
        }
        return;
    }
    const double area = barArea(pieces->diameter, pieces->spacing);
    showProvidedArea(sheet, section, area, sep);
    if (section == Section::Support) {
        if (d) {
            d->supportChosen = text;
            d->As2_provided = area;
        }
        return;
    }
    if (!d || !d->setting) {
        clearServiceFields(sheet);
        if (d) d->chosen.reset();
        return;
    }
    const ChosenBars bars = checkedBars(*d->setting, text, pieces->diameter, pieces->spacing, area);
    showChosen(sheet, *d->setting, bars, sep);
    takeChosen(*d, *d->setting, bars);
}

}  // namespace quendral::engine::gb2010
