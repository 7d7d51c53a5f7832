#include "engine/gb50010_2010/flight.h"

#include <array>
#include <cmath>
#include <span>

#include "engine/gb50010_2010/section.h"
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

std::variant<FlightInputs, StopWarning> readFlightInputs(const sheet::SheetTexts& sheet, char sep) {
    FlightInputs in{};
    const std::array<std::pair<Field, double*>, 5> geometry{{{Field::TreadWidth, &in.b},
                                                             {Field::RiserHeight, &in.h},
                                                             {Field::SlabThickness, &in.t},
                                                             {Field::SlabWidth, &in.B},
                                                             {Field::Span, &in.L}}};
    const std::array<std::pair<Field, double*>, 5> loads{{{Field::RailingWeight, &in.gr},
                                                          {Field::FinishWeight, &in.gf},
                                                          {Field::PlasterWeight, &in.gp},
                                                          {Field::LiveLoad, &in.qk},
                                                          {Field::Cover, &in.c}}};
    for (const auto& [field, value] : geometry) *value = lenient(sheet, field);
    for (const auto& [field, value] : loads) *value = lenient(sheet, field);
    for (const auto& [field, value] : geometry) {
        if (!(*value > 0.0)) return StopWarning{kBadFlightGeometry, field};
    }
    for (const auto& [field, value] : loads) {
        if (*value < 0.0) return StopWarning{kNegativeLoad, field};
    }
    in.psiQ = strict(sheet, Field::QuasiPermanent, sep);
    if (in.psiQ < 0.0 || in.psiQ > 1.0) return kBadQuasiPermanent;
    in.crackLimit = strict(sheet, Field::CrackLimit, sep);
    if (!(in.crackLimit > 0.0)) return kBadCrackLimit;
    return in;
}

FlightLoads flightLoads(const FlightInputs& in) {
    FlightLoads loads{};
    loads.parts = deadLoads<DoubleArithmetic>(in.b, in.h, in.t, in.B, in.gr, in.gf, in.gp);
    const DeadLoads<double>& g = loads.parts;
    loads.gk = finite(g.railing + g.finish + g.selfWeight + g.plaster);
    loads.q = finite(1.3 * loads.gk + 1.5 * in.qk);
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

std::optional<MidSpanSetting> midSpanSetting(const sheet::SheetTexts& sheet, char sep) {
    try {
        const auto read = readFlightInputs(sheet, sep);
        if (std::holds_alternative<StopWarning>(read)) return std::nullopt;
        const FlightInputs& in = std::get<FlightInputs>(read);
        const FlightLoads loads = flightLoads(in);
        const auto concrete = concreteOf(sheet.text(Field::ConcreteGrade));
        const auto steel = steelOf(sheet.text(Field::SteelGrade));
        if (!concrete || !steel) return std::nullopt;
        const double k1 =
            coefficientOf(sheet.text(Field::MidSpanCoefficient), Section::MidSpan, sep);
        const double k2 =
            coefficientOf(sheet.text(Field::SupportCoefficient), Section::Support, sep);
        const double h0 = in.t - in.c - 5.0;
        if (!(k1 > 0.0) || !(k2 >= 0.0) || !(h0 > 0.0)) return std::nullopt;
        const double metres = in.L / 1000.0;
        const double M1 = finite(k1 * loads.q * metres * metres);
        if (!designRectangle(M1, 1000.0, h0, concrete->fc, steel->fy)) return std::nullopt;
        const double Mq = finite(k1 * (loads.gk + in.psiQ * in.qk) * metres * metres);
        return midSpanSetting(in, *concrete, *steel, h0, Mq);
    } catch (const UserError&) {
        return std::nullopt;
    }
}

}  // namespace quendral::engine::gb2010
