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
std::string checkLine(const sheet::MemorySheet& sheet, std::string_view label, Field value,
                      std::string_view limit) {
    const std::string text = sheet.text(value);
    std::string line = std::string(label) + " (" + std::string(sheet::name(value)) + "): ";
    if (!numeric::hasDigit(text)) return line + text + "\n";
    line += text + " mm (限值 " + std::string(limit) + " mm) ";
    line += sheet.colour(value) == sheet::Colour::Red ? "不满足" : "满足";
    return line + "\n";
}

// The serviceability results of a GB 50010-2010 design.
std::string serviceLines(const sheet::MemorySheet& sheet) {
    std::string out = "分布筋 (DistributionBars): " + sheet.text(Field::DistributionBars) + "\n";
    out += checkLine(sheet, "裂缝宽度", Field::CrackWidth, sheet.text(Field::CrackLimit));
    out += checkLine(sheet, "挠度", Field::Deflection, sheet.text(Field::DeflectionLimit));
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
