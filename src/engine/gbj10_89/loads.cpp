#include "engine/gbj10_89/loads.h"

#include <array>
#include <span>

#include "numeric/parse.h"
#include "numeric/real48.h"

namespace quendral::engine::gbj {

using numeric::Ext;
using numeric::stored;
using sheet::Field;

namespace {

Ext readInput(const sheet::SheetTexts& sheet, Field field) {
    return stored(numeric::lenientScan(sheet.text(field)));
}

}  // namespace

Inputs readInputs(const sheet::SheetTexts& sheet) {
    Inputs in;
    in.treadWidth = readInput(sheet, Field::TreadWidth);
    in.riserHeight = readInput(sheet, Field::RiserHeight);
    in.thickness = readInput(sheet, Field::SlabThickness);
    in.slabWidth = readInput(sheet, Field::SlabWidth);
    in.span = readInput(sheet, Field::Span);
    in.railing = readInput(sheet, Field::RailingWeight);
    in.finish = readInput(sheet, Field::FinishWeight);
    in.plaster = readInput(sheet, Field::PlasterWeight);
    in.liveLoad = readInput(sheet, Field::LiveLoad);
    in.cover = readInput(sheet, Field::Cover);
    return in;
}

DesignLoads designLoads(const Inputs& in) {
    const DeadLoads<Ext> g =
        deadLoads<StoredArithmetic>(in.treadWidth, in.riserHeight, in.thickness, in.slabWidth,
                                    in.railing, in.finish, in.plaster);
    const Ext dead =
        stored((((g.railing + g.finish) + g.selfWeight) + g.plaster) * kDeadLoadFactor);
    const Ext live = stored(in.liveLoad * kLiveLoadFactor);
    const Ext q = stored(dead + live);
    const Ext landing = stored((q * in.span) * 0.0005L);
    return {g, dead, live, q, landing};
}

Ext momentCoefficient(std::string_view text, Section section, char decimalSeparator) {
    struct Listed {
        std::string_view text;
        long double value;
    };
    // The listed fractions carry six decimals (0.083333, not a twelfth), each the nearest
    // 48-bit value of its decimal.
    static constexpr std::array<Listed, 3> kMidSpan{
        {{"1/12", 0xAAAA7DED6C000000P-67L}, {"1/10", 0xCCCCCCCCCD000000P-67L}, {"1/8", 0.125L}}};
    static constexpr std::array<Listed, 4> kSupport{{{"1/24", 0xAAAB042529000000P-68L},
                                                     {"1/12", 0xAAAA7DED6C000000P-67L},
                                                     {"1/10", 0xCCCCCCCCCD000000P-67L},
                                                     {"1/8", 0.125L}}};
    const std::span<const Listed> listed = section == Section::MidSpan
                                               ? std::span<const Listed>(kMidSpan)
                                               : std::span<const Listed>(kSupport);
    for (const Listed& row : listed) {
        if (row.text == text) return row.value;
    }
    return stored(numeric::strictNumber(text, decimalSeparator));
}

Ext designMoment(Ext coefficient, Ext designLoad, Ext span) {
    const Ext metres = span * 0.001L;
    return stored((coefficient * designLoad) * (metres * metres));
}

}  // namespace quendral::engine::gbj
