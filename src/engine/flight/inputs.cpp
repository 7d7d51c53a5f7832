#include "engine/flight/inputs.h"

#include <array>
#include <cmath>
#include <span>

#include "numeric/error.h"
#include "numeric/parse.h"

namespace quendral::engine::flight {

// The code's rules are what this member is designed by.
using namespace gb2010;

using model::inputNumber;

using sheet::Field;

std::optional<double> coefficientOf(std::string_view text, Section section, char sep) {
    struct Listed {
        std::string_view text;
        double value;
    };
    static constexpr std::array<Listed, 3> kMidSpan{
        {{"1/12", 1.0 / 12.0}, {"1/10", 0.1}, {"1/8", 0.125}}};
    static constexpr std::array<Listed, 4> kSupport{
        {{"1/24", 1.0 / 24.0}, {"1/12", 1.0 / 12.0}, {"1/10", 0.1}, {"1/8", 0.125}}};
    const std::span<const Listed> listed = section == Section::MidSpan
                                               ? std::span<const Listed>(kMidSpan)
                                               : std::span<const Listed>(kSupport);
    for (const Listed& row : listed) {
        if (row.text == text) return row.value;
    }
    return inputNumber(text, sep);
}

namespace {

// The number of a numeric input's text: a moment coefficient as coefficientOf reads it, any
// other input as inputNumber does.
std::optional<double> numberOf(Field field, std::string_view text, char sep) {
    if (field == Field::MidSpanCoefficient) return coefficientOf(text, Section::MidSpan, sep);
    if (field == Field::SupportCoefficient) return coefficientOf(text, Section::Support, sep);
    return inputNumber(text, sep);
}

}  // namespace

SheetInputs readSheetInputs(const sheet::SheetTexts& sheet, char sep) {
    SheetInputs in{{},
                   sheet.text(Field::ConcreteGrade),
                   sheet.text(Field::SteelGrade),
                   sheet.text(Field::EnvironmentClass),
                   {}};
    for (std::size_t i = 0; i < kNumericInputs.size(); ++i) {
        const Field field = kNumericInputs[i];
        in.texts[i] = sheet.text(field);
        in.numbers[i] = numberOf(field, in.texts[i], sep);
    }
    return in;
}

std::array<double, 15> startNumbers() {
    std::array<double, 15> numbers{};
    for (std::size_t i = 0; i < kNumericInputs.size(); ++i) {
        const Field field = kNumericInputs[i];
        numbers[i] = numberOf(field, sheet::startText(field, sheet::DesignBasis::Gb50010_2010), '.')
                         .value_or(0.0);
    }
    return numbers;
}

std::variant<FlightInputs, StopWarning> checkedInputs(const SheetInputs& inputs) {
    for (std::size_t i = 0; i < kNumericInputs.size(); ++i) {
        if (!inputs.numbers[i]) return *badNumber(kNumericInputs[i]);
    }
    const auto number = [&](Field field) {
        for (std::size_t i = 0; i < kNumericInputs.size(); ++i) {
            if (kNumericInputs[i] == field) return *inputs.numbers[i];
        }
        return 0.0;
    };
    FlightInputs in{number(Field::TreadWidth),
                    number(Field::RiserHeight),
                    number(Field::SlabThickness),
                    number(Field::SlabWidth),
                    number(Field::Span),
                    number(Field::RailingWeight),
                    number(Field::FinishWeight),
                    number(Field::PlasterWeight),
                    number(Field::LiveLoad),
                    number(Field::Cover),
                    number(Field::QuasiPermanent),
                    number(Field::CrackLimit),
                    number(Field::ImportanceFactor),
                    number(Field::MidSpanCoefficient),
                    number(Field::SupportCoefficient)};
    for (const Field field : {Field::TreadWidth, Field::RiserHeight, Field::SlabThickness,
                              Field::SlabWidth, Field::Span}) {
        if (!(number(field) > 0.0)) return StopWarning{kBadFlightGeometry, field};
    }
    for (const Field field : {Field::RailingWeight, Field::FinishWeight, Field::PlasterWeight,
                              Field::LiveLoad, Field::Cover}) {
        if (number(field) < 0.0) return StopWarning{kNegativeLoad, field};
    }
    if (in.psiQ < 0.0 || in.psiQ > 1.0) return kBadQuasiPermanent;
    if (!(in.crackLimit > 0.0)) return kBadCrackLimit;
    return in;
}

FlightLoads flightLoads(const FlightInputs& in) {
    FlightLoads loads{};
    loads.parts = deadLoads<DoubleArithmetic>(in.b, in.h, in.t, in.B, in.gr, in.gf, in.gp);
    const DeadLoads<double>& g = loads.parts;
    loads.gk = finite(g.railing + g.finish + g.selfWeight + g.plaster);
    loads.q = finite(kDeadLoadFactor * loads.gk + kLiveLoadFactor * in.qk);
    loads.R = finite(loads.q * in.L / 2000.0);
    return loads;
}

ServiceSetting serviceSetting(const FlightInputs& in, const Concrete& concrete, const Steel& steel,
                              double gk, double cosSlope) {
    const double metres = in.L / 1000.0;
    const double inclined = in.L / cosSlope;
    return {finite((gk + in.psiQ * in.qk) * metres * metres / 8.0),
            in.t,
            in.c,
            finite(inclined),
            in.crackLimit,
            deflectionDivisor(inclined),
            finite(deflectionLimit(inclined)),
            concrete,
            steel};
}

ServiceContext serviceContext(const ServiceSetting& s, double h0) {
    return {s.Mq,           s.thickness,   h0,         s.cover,     s.inclinedSpan,
            s.concrete.ftk, s.concrete.Ec, s.steel.Es, s.steel.bond};
}

}  // namespace quendral::engine::flight
