#include "engine/gb50010_2010/flight.h"

#include <array>
#include <cmath>
#include <span>

#include "numeric/error.h"
#include "numeric/parse.h"

namespace quendral::engine::gb2010 {

using sheet::Field;

namespace {

double toDouble(long double x) { return finite(static_cast<double>(x)); }

double lenient(const sheet::SheetTexts& sheet, Field field) {
    return toDouble(numeric::lenientScan(sheet.text(field)));
}

double strict(const sheet::SheetTexts& sheet, Field field, char decimalSeparator) {
    return toDouble(numeric::strictNumber(sheet.text(field), decimalSeparator));
}

}  // namespace

double finite(double x) {
    if (std::isnan(x)) throw UserError(std::string(kInvalidOperation));
    if (std::isinf(x)) throw UserError(std::string(kFloatOverflow));
    return x;
}

SheetInputs readSheetInputs(const sheet::SheetTexts& sheet, char sep) {
    constexpr std::array<Field, 10> kNumbers{
        Field::TreadWidth, Field::RiserHeight,   Field::SlabThickness, Field::SlabWidth,
        Field::Span,       Field::RailingWeight, Field::FinishWeight,  Field::PlasterWeight,
        Field::LiveLoad,   Field::Cover};
    SheetInputs in{
        {},
        Read<double>::of([&] { return strict(sheet, Field::QuasiPermanent, sep); }),
        Read<double>::of([&] { return strict(sheet, Field::CrackLimit, sep); }),
        sheet.text(Field::ConcreteGrade),
        sheet.text(Field::SteelGrade),
        Read<double>::of([&] {
            return coefficientOf(sheet.text(Field::MidSpanCoefficient), Section::MidSpan, sep);
        }),
        Read<double>::of([&] {
            return coefficientOf(sheet.text(Field::SupportCoefficient), Section::Support, sep);
        })};
    for (std::size_t i = 0; i < kNumbers.size(); ++i) in.numbers[i] = lenient(sheet, kNumbers[i]);
    return in;
}

std::variant<FlightInputs, StopWarning> checkedInputs(const SheetInputs& inputs) {
    FlightInputs in{};
    const auto& n = inputs.numbers;
    in.b = n[0];
    in.h = n[1];
    in.t = n[2];
    in.B = n[3];
    in.L = n[4];
    in.gr = n[5];
    in.gf = n[6];
    in.gp = n[7];
    in.qk = n[8];
    in.c = n[9];
    constexpr std::array<Field, 5> kGeometry{Field::TreadWidth, Field::RiserHeight,
                                             Field::SlabThickness, Field::SlabWidth, Field::Span};
    constexpr std::array<Field, 5> kLoads{Field::RailingWeight, Field::FinishWeight,
                                          Field::PlasterWeight, Field::LiveLoad, Field::Cover};
    for (std::size_t i = 0; i < kGeometry.size(); ++i) {
        if (!(n[i] > 0.0)) return StopWarning{kBadFlightGeometry, kGeometry[i]};
    }
    for (std::size_t i = 0; i < kLoads.size(); ++i) {
        if (n[5 + i] < 0.0) return StopWarning{kNegativeLoad, kLoads[i]};
    }
    in.psiQ = inputs.psiQ.get();
    if (in.psiQ < 0.0 || in.psiQ > 1.0) return kBadQuasiPermanent;
    in.crackLimit = inputs.crackLimit.get();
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

double coefficientOf(std::string_view text, Section section, char sep) {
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
    return toDouble(numeric::strictNumber(text, sep));
}

MidSpanSetting midSpanSetting(const FlightInputs& in, const Concrete& concrete, const Steel& steel,
                              double h0, double Mq) {
    return {
        ServiceContext{Mq, in.t, h0, in.c, in.L, concrete.ftk, concrete.Ec, steel.Es, steel.bond},
        in.crackLimit, deflectionLimit(in.L), in.t, steel};
}

}  // namespace quendral::engine::gb2010
