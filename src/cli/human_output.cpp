#include "cli/human_output.h"

#include <array>
#include <span>
#include <string_view>

#include "cli/field_line_text.h"
#include "numeric/digits.h"

namespace quendral::cli {

using sheet::Field;

namespace {

struct Line {
    Field field;
    std::string_view label;
};

// A check's line: the value, its limit and the verdict that the field's colour carries.
void appendCheck(std::string& out, const sheet::MemorySheet& sheet, std::string_view label,
                 Field value, std::string_view unit, std::string_view limit) {
    appendCheckLine(out, label, sheet::name(value), sheet.text(value), unit, limit,
                    sheet.colour(value) == sheet::Colour::Red);
}

// The results of a GB 50010-2010 design that the original sheet has not.
std::string serviceLines(const sheet::MemorySheet& sheet) {
    std::string out;
    for (const Field field : {Field::DistributionBars, Field::GoverningCheck}) {
        appendFieldLine(out, sheet::info(field).caption, sheet::name(field), sheet.text(field),
                        sheet::info(field).unit);
    }
    appendCheck(out, sheet, "裂缝宽度", Field::CrackWidth, "mm", sheet.text(Field::CrackLimit));
    appendCheck(out, sheet, "挠度", Field::Deflection, "mm", sheet.text(Field::DeflectionLimit));
    // What the slab's concrete carries in shear, red below the design shear.
    const std::string resistance = sheet.text(Field::ShearResistance);
    std::string verdict;
    if (numeric::hasDigit(resistance)) {
        verdict = sheet.colour(Field::ShearResistance) == sheet::Colour::Red ? " 不满足(V > Vc)"
                                                                             : " 满足(V ≤ Vc)";
    }
    appendFieldLine(out, sheet::info(Field::ShearResistance).caption,
                    sheet::name(Field::ShearResistance),
                    numeric::hasDigit(resistance) ? resistance + " kN" + verdict : resistance, "");
    const std::string suggested = sheet.text(Field::SuggestedThickness);
    if (!suggested.empty()) {
        appendFieldLine(out, sheet::info(Field::SuggestedThickness).caption,
                        sheet::name(Field::SuggestedThickness), suggested, "mm");
    }
    return out;
}

}  // namespace

std::string humanReport(const SheetRun& run) {
    static constexpr std::array<Line, 10> kLines{{
        {Field::DesignLoad, "梯板承受荷载"},
        {Field::LandingBeamLoad, "梯板传给梯梁线荷载"},
        {Field::MidSpanMoment, "跨中弯矩"},
        {Field::MidSpanArea, "跨中配筋"},
        {Field::MidSpanBars, "跨中选筋"},
        {Field::MidSpanProvided, "跨中实配钢筋面积"},
        {Field::SupportMoment, "支座弯矩"},
        {Field::SupportArea, "支座配筋"},
        {Field::SupportBars, "支座选筋"},
        {Field::SupportProvided, "支座实配钢筋面积"},
    }};
    const sheet::MemorySheet& sheet = run.sheet;
    std::string out = "梯板 " + sheet.text(Field::SlabMark) + "\n";
    for (const Line& line : kLines) {
        // Only the arrangement lists show their items.
        const bool list = line.field == Field::MidSpanBars || line.field == Field::SupportBars;
        appendFieldLine(out, line.label, sheet::name(line.field), sheet.text(line.field),
                        sheet::info(line.field).unit,
                        list ? std::span<const std::string>(sheet.items(line.field))
                             : std::span<const std::string>());
    }
    if (sheet::designBasisOf(sheet.text(Field::DesignCode)) == sheet::DesignBasis::Gb50010_2010) {
        out += serviceLines(sheet);
    }
    for (const std::string& warning : sheet.warnings()) out += "警告: " + warning + "\n";
    if (run.error) out += "错误: " + *run.error + "\n";
    out += run.completed ? "计算完成\n" : "计算未完成\n";
    return out;
}

}  // namespace quendral::cli
