#include "engine/flight/design.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/common/beyond_range.h"
#include "engine/gb50010_2010/section.h"

namespace quendral::engine::flight {

// The code's rules are what this member is designed by.
using namespace gb2010;

using sheet::Field;

namespace {

// The thickest slab the suggestion tries, mm.
constexpr int kThickestSuggestion = 400;
// The least importance factor.
constexpr double kLeastImportanceFactor = 0.9;

// How the design at one diameter came out.
enum class Fit { Designed, NoDepth, OverReinforced };

struct Attempt {
    Fit fit;
    DiameterDesign design;
};

// The section at bars of diameter d: the mid-span for M1 with its least steel; the support for
// M2 with its least steel and a third of the mid-span bars' area `carried`, or for that third
// alone when there is no support moment.
Attempt designAt(const FlightDesign& d, Section section, int diameter, double carried) {
    const FlightInputs& in = *d.inputs;
    DiameterDesign design{diameter, in.t - in.c - diameter / 2.0, 0, 0, 0, 0,
                          false,    SupportRule::Moment};
    if (!(design.h0 > 0.0)) return {Fit::NoDepth, design};
    const double moment = section == Section::MidSpan ? *d.M1 : *d.M2;
    const Concrete& concrete = *d.concrete;
    const Steel& steel = *d.steel;
    if (section == Section::Support && !(moment > 0.0)) {
        design.requiredArea = carried / 3.0;
        design.rule = SupportRule::ThirdOfMidSpan;
        return {Fit::Designed, design};
    }
    design.alphaS = momentFactor(moment, 1000.0, design.h0, concrete.fc);
    if (design.alphaS > *d.alpha_s_max) return {Fit::OverReinforced, design};
    design.xi = 1.0 - std::sqrt(1.0 - 2.0 * design.alphaS);
    design.strengthArea = concrete.fc * 1000.0 * design.xi * design.h0 / steel.fy;
    const double least = *d.As_min;
    if (section == Section::MidSpan) {
        design.minimumGoverns = design.strengthArea < least;
        design.requiredArea = std::max(design.strengthArea, least);
    } else {
        const double third = carried / 3.0;
        design.requiredArea = std::max({design.strengthArea, least, third});
        design.rule = design.strengthArea >= std::max(least, third) ? SupportRule::Moment
                      : least >= third                              ? SupportRule::MinimumSteel
                                                                    : SupportRule::ThirdOfMidSpan;
    }
    return {Fit::Designed, design};
}

// The diameters a slab's bars may have: 8 .. 25 mm, none thicker than the cover, plain bars up
// to 22 mm.
std::vector<int> offeredDiameters(const FlightDesign& d) {
    std::vector<int> offered;
    for (const int diameter : kSlabDiameters) {
        if (diameter <= d.inputs->c && diameter <= d.steel->largestDiameter) {
            offered.push_back(diameter);
        }
    }
    return offered;
}

const DiameterDesign* findDiameter(const std::vector<DiameterDesign>& designs, int diameter) {
    for (const DiameterDesign& design : designs) {
        if (design.diameter == diameter) return &design;
    }
    return nullptr;
}

std::vector<SlabCandidate> candidatesOf(const std::vector<DiameterDesign>& designs) {
    std::vector<SlabCandidate> candidates;
    candidates.reserve(designs.size());
    for (const DiameterDesign& design : designs) {
        candidates.push_back({design.diameter, design.requiredArea});
    }
    return candidates;
}

}  // namespace

bool servicePasses(const Service& service, const ServiceSetting& setting) {
    return passes(service, setting.crackLimit, setting.deflectionLimit);
}

namespace {

// The checks of the mid-span bars of this text, diameter, spacing and area. Throws UserError
// for checks that are not finite.
ChosenBars checkedBars(const FlightDesign& d, std::string text, int diameter, int spacing,
                       double area) {
    ChosenBars bars{std::move(text), diameter,     spacing,      area, std::nullopt,
                    std::nullopt,    std::nullopt, std::nullopt, 0.0};
    const ServiceSetting& setting = *d.setting;
    bars.distributionArea = distributionArea(area, setting.thickness);
    bars.distribution = distributionBars(bars.distributionArea);
    const Attempt attempt = designAt(d, Section::MidSpan, diameter, 0.0);
    if (attempt.fit == Fit::NoDepth) return bars;
    if (attempt.fit == Fit::Designed) bars.design = attempt.design;
    const Service s = serviceability(serviceContext(setting, attempt.design.h0), diameter, area);
    finite(s.w);
    finite(s.f);
    finite(s.Bs);
    bars.service = s;
    bars.Vc = finite(kSlabShearFactor * setting.concrete.ft * 1000.0 * attempt.design.h0 / 1000.0);
    return bars;
}

// The support's diameters, list and first bars for the mid-span bars' area `carried`. False
// when the support moment over-reinforces every diameter.
bool designSupport(FlightDesign& d, double carried) {
    d.supportDiameters.clear();
    d.supportChosen.reset();
    for (const int diameter : offeredDiameters(d)) {
        const Attempt attempt = designAt(d, Section::Support, diameter, carried);
        if (attempt.fit == Fit::Designed) d.supportDiameters.push_back(attempt.design);
    }
    if (d.supportDiameters.empty()) {
        d.supportBars.reset();
        return false;
    }
    const std::vector<SlabCandidate> candidates = candidatesOf(d.supportDiameters);
    const auto& list = d.supportBars.emplace(
        slabBars(candidates, kSupportSpacingLimit, [](int, double) { return true; }));
    if (!list.empty()) {
        const SlabBars& first = list.front();
        d.supportChosen = SupportChosen{barText(d.steel->letter, first.diameter, first.spacing),
                                        first.diameter, first.spacing, first.area,
                                        *findDiameter(d.supportDiameters, first.diameter)};
    }
    return true;
}

// Steps 2 to 9 on checked inputs, filling `d` as they go; returns when the design stops.
// Throws UserError for a quantity that is not finite.
void design(FlightDesign& d, const model::FlightSheet& read, const FlightInputs& in) {
    // 2. Loads; the line load on each landing beam.
    const FlightLoads loads = flightLoads(in);
    d.deadLoads = loads.parts;
    d.gk = loads.gk;
    d.q = loads.q;
    d.R = loads.R;
    // A live load below the least on any stair is the engineer's call, so it is pointed out
    // but the design goes on.
    if (in.qk < kLeastStairLiveLoad) d.warnings.push_back(kLowLiveLoad);

    // 3. Materials, the environment and what it asks, the coefficients.
    const auto concrete = concreteOf(read.setting.concreteGrade);
    if (!concrete) {
        d.stop = kBadConcreteGrade;
        return;
    }
    d.concrete = concrete;
    const auto steel = steelOf(read.setting.steelGrade);
    if (!steel) {
        d.stop = kBadSteelGrade;
        return;
    }
    d.steel = steel;
    if (concrete->strength < leastConcreteFor(*steel)) {
        d.stop = kConcreteBelowSteel;
        return;
    }
    const auto environment = environmentOf(read.setting.environment);
    if (!environment) {
        d.stop = kBadEnvironment;
        return;
    }
    d.environment = environment;
    if (in.gamma0 < kLeastImportanceFactor) {
        d.stop = kLowImportanceFactor;
        return;
    }
    if (in.crackLimit > crackLimitOf(*environment)) {
        d.stop = kCrackLimitAboveCode;
        return;
    }
    if (concrete->strength < leastConcreteStrength(*environment)) {
        d.belowDurabilityGrade = true;
        d.warnings.push_back(kBelowDurabilityGrade);
    }
    const double leastCover = slabCover(*environment, *concrete);
    d.c_min = leastCover;
    if (in.c < leastCover) {
        d.stop = coverBelowLeast(static_cast<int>(leastCover));
        return;
    }
    if (!(in.k1 > 0.0)) {
        d.stop = StopWarning{kBadCoefficient, Field::MidSpanCoefficient};
        return;
    }
    if (!(in.k2 >= 0.0)) {
        d.stop = StopWarning{kBadCoefficient, Field::SupportCoefficient};
        return;
    }
    // Mid-span and support together carry the simply supported moment qL²/8, the support at
    // least a third of the mid-span's (the least top steel). A hair's tolerance lets the
    // listed 1/12 and 1/24 make exactly an eighth.
    if (in.k1 + std::max(in.k2, in.k1 / 3.0) < 0.125 * (1.0 - 1e-12)) {
        d.stop = kCoefficientsBelowEighth;
        return;
    }

    // 4. Moments, shear and the checks' setting.
    const double metres = in.L / 1000.0;
    d.M1 = finite(in.gamma0 * in.k1 * loads.q * metres * metres);
    d.M2 = finite(in.gamma0 * in.k2 * loads.q * metres * metres);
    d.V = finite(in.gamma0 * loads.q * metres / 2.0);
    const ServiceSetting& setting =
        d.setting.emplace(serviceSetting(in, *concrete, *steel, loads.gk, loads.parts.cosSlope));
    d.Mq = setting.Mq;

    // 5. The section's limits and least steel; the diameters the mid-span may take.
    d.xi_b = compressionLimit(*steel);
    d.alpha_s_max = maxMomentFactor(*d.xi_b);
    d.rho_strength = kMinimumRatioByStrength * concrete->ft / steel->fy;
    d.rho_min = minimumRatio(*concrete, *steel);
    d.As_min = finite(*d.rho_min * 1000.0 * in.t);
    d.slender = in.L / in.t > kMostSpanOverThickness;
    bool anyDepth = false;
    for (const int diameter : offeredDiameters(d)) {
        const Attempt attempt = designAt(d, Section::MidSpan, diameter, 0.0);
        anyDepth = anyDepth || attempt.fit != Fit::NoDepth;
        if (attempt.fit == Fit::Designed) d.midSpanDiameters.push_back(attempt.design);
    }
    if (!anyDepth) {
        d.stop = kNoEffectiveDepth;
        return;
    }
    if (d.midSpanDiameters.empty()) {
        d.stop = kMidSpanOverReinforced;
        return;
    }

    // 6. Mid-span bars: the lightest that meet strength, crack width and deflection, each
    // diameter at its own depth.
    const std::vector<SlabCandidate> candidates = candidatesOf(d.midSpanDiameters);
    const double maxSpacing = midSpanSpacingLimit(in.t);
    const auto& midList =
        d.midSpanBars.emplace(slabBars(candidates, maxSpacing, [&](int diameter, double area) {
            const double h0 = findDiameter(d.midSpanDiameters, diameter)->h0;
            return servicePasses(serviceability(serviceContext(setting, h0), diameter, area),
                                 setting);
        }));
    if (midList.empty()) {
        d.warnings.push_back(kTooMuchSteel);
    } else {
        const SlabBars& first = midList.front();
        if (!first.passes) d.warnings.push_back(kServiceabilityFails);
        // The lightest bars for strength alone tell whether the checks moved the pick.
        const SlabBars lightest =
            slabBars(candidates, maxSpacing, [](int, double) { return true; }).front();
        d.lightest = lightest;
        d.lightestService = serviceability(
            serviceContext(setting, findDiameter(d.midSpanDiameters, lightest.diameter)->h0),
            lightest.diameter, lightest.area);
        const bool moved = lightest.diameter != first.diameter || lightest.spacing != first.spacing;
        d.chosen = checkedBars(d, barText(steel->letter, first.diameter, first.spacing),
                               first.diameter, first.spacing, first.area);
        d.governing = moved                              ? Governing::Serviceability
                      : d.chosen->design->minimumGoverns ? Governing::MinimumSteel
                                                         : Governing::Strength;
        // 7. The shear the slab carries at the chosen bars' depth.
        if (*d.V > *d.chosen->Vc) d.warnings.push_back(kShearFails);
    }
    if (d.slender) d.warnings.push_back(kSlenderSlab);

    // 8. Support: from the chosen mid-span bars.
    if (d.chosen) {
        if (!designSupport(d, d.chosen->area)) {
            d.stop = kSupportOverReinforced;
            return;
        }
        if (d.supportBars->empty()) d.warnings.push_back(kTooMuchSteel);
    }

    // 9. Distribution bars.
    if (d.chosen && !d.chosen->distribution) d.warnings.push_back(kTooMuchDistributionSteel);
    d.completed = true;
}

}  // namespace

bool FlightDesign::wantsThickerSlab() const {
    if (stop) {
        return stop->text == kNoEffectiveDepth.text || stop->text == kMidSpanOverReinforced.text ||
               stop->text == kSupportOverReinforced.text;
    }
    if (!midSpanBars) return false;
    if (midSpanBars->empty() || slender) return true;
    if (!chosen || !chosen->service || !chosen->Vc) return false;
    return !servicePasses(*chosen->service, *setting) || *V > *chosen->Vc;
}

FlightDesign designFlight(const model::FlightSheet& read) {
    FlightDesign d;
    designFlight(read, d);
    return d;
}

namespace {

// The design without the search for a thicker slab.
void designOnly(const model::FlightSheet& read, FlightDesign& d) {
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

// The error of a design that left the range of its numbers, naming the input that took it
// there with its text (inputBeyondRange); `error` itself when no input differs from its start.
UserError namingTheInput(const model::FlightSheet& read, const UserError& error) {
    const auto rows = model::flightNumbers();
    std::array<std::optional<double>, 15> numbers{};
    std::array<double, 15> starts{};
    for (std::size_t i = 0; i < rows.size() && i < numbers.size(); ++i) {
        numbers[i] = model::numberIn(read, rows[i]).value;
        starts[i] = model::numberIn(model::startFlightSheet(), rows[i]).value.value_or(0.0);
    }
    const std::optional<std::size_t> input =
        inputBeyondRange(numbers, starts, [&](const auto& tried) {
            model::FlightSheet sheet = read;
            for (std::size_t i = 0; i < rows.size() && i < tried.size(); ++i) {
                model::numberIn(sheet, rows[i]).value = tried[i];
            }
            FlightDesign d;
            designOnly(sheet, d);
            return !d.error || !leftTheRange(*d.error);
        });
    if (!input) return error;
    return UserError(
        beyondRangeMessage(rows[*input].name, model::numberIn(read, rows[*input]).text));
}

}  // namespace

void designFlight(const model::FlightSheet& read, FlightDesign& d) {
    designOnly(read, d);
    if (d.error && leftTheRange(*d.error)) d.error = namingTheInput(read, *d.error);
    if (!d.error && d.wantsThickerSlab()) d.suggestedThickness = suggestThickness(read);
}

std::optional<int> suggestThickness(const model::FlightSheet& read) {
    const std::optional<double> t = read.thickness.value;
    if (!t || !(*t > 0.0) || !(*t < kThickestSuggestion)) return std::nullopt;
    model::FlightSheet thicker = read;
    for (int tried = static_cast<int>(std::floor(*t / 10.0)) * 10 + 10;
         tried <= kThickestSuggestion; tried += 10) {
        thicker.thickness.value = tried;
        FlightDesign d;
        designOnly(thicker, d);
        if (!d.completed || !d.chosen || !d.chosen->service || !d.chosen->Vc) continue;
        if (!servicePasses(*d.chosen->service, *d.setting) || *d.V > *d.chosen->Vc) continue;
        if (d.slender) continue;
        return tried;
    }
    return std::nullopt;
}

void takePick(FlightDesign& d, Section section, const std::string& text) {
    const auto pieces = parseBarText(text);
    if (!pieces) {
        if (section == Section::MidSpan) {
            d.chosen.reset();
            d.supportBars.reset();
            d.supportChosen.reset();
            d.supportDiameters.clear();
        } else {
            d.supportChosen.reset();
        }
        return;
    }
    const double area = barArea(pieces->diameter, pieces->spacing);
    if (section == Section::Support) {
        const Attempt attempt =
            designAt(d, Section::Support, pieces->diameter, d.chosen ? d.chosen->area : 0.0);
        d.supportChosen = SupportChosen{
            text, pieces->diameter, pieces->spacing, area,
            attempt.fit == Fit::Designed ? std::optional(attempt.design) : std::nullopt};
        return;
    }
    d.chosen = checkedBars(d, text, pieces->diameter, pieces->spacing, area);
    // The top bars carry a third of the bottom bars: a pick there works the support out again.
    designSupport(d, area);
}

}  // namespace quendral::engine::flight
