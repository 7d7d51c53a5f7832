#include <initializer_list>
#include <string>
#include <variant>

#include "numeric/digits.h"
#include "report/report.h"

namespace quendral::report {

namespace {

using sheet::Field;

// One piece of a report line: fixed text, or the text of a field as it stands.
using Piece = std::variant<std::string_view, Field>;
using Line = std::initializer_list<Piece>;

// A check's verdict as Calculate marked it: red is a failed check. A field without a number
// (cleared, or never reached) has nothing to judge.
std::string_view verdict(const sheet::SheetTexts& sheet, Field value) {
    if (!numeric::hasDigit(sheet.text(value))) return "";
    return sheet.isRed(value) ? " 不满足" : " 满足";
}

// A number as the sheet writes it with the locale's separator ("654,50", "#301,59", "-2,5"),
// with "." instead; any other text as it stands.
std::string withPoint(const std::string& text, char decimalSeparator) {
    if (decimalSeparator == '.') return text;
    const std::size_t sep = text.find(decimalSeparator);
    if (sep == std::string::npos || text.find(decimalSeparator, sep + 1) != std::string::npos) {
        return text;
    }
    const auto digit = [&](std::size_t i) { return i < text.size() && numeric::isDigit(text[i]); };
    if (!digit(sep + 1) || (sep > 0 && !digit(sep - 1))) return text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool lead = i == 0 && (c == '#' || c == '-');
        if (i != sep && !lead && !numeric::isDigit(c)) return text;
    }
    std::string written = text;
    written[sep] = '.';
    return written;
}

void appendLine(std::string& out, const sheet::SheetTexts& sheet, Line pieces,
                char decimalSeparator) {
    for (const Piece& piece : pieces) {
        if (const auto* fixed = std::get_if<std::string_view>(&piece)) {
            out += *fixed;
        } else {
            out += withPoint(sheet.text(std::get<Field>(piece)), decimalSeparator);
        }
    }
    out += "\r\n";
}

}  // namespace

std::string reportText(const sheet::SheetTexts& sheet, std::string_view writtenAt,
                       char decimalSeparator) {
    using namespace std::string_view_literals;
    std::string out;
    // A design to the codes in force names its basis among the inputs and adds its
    // serviceability results before the closing line; a sheet on the original basis keeps its
    // 18 lines, texts as they stand.
    const bool currentCode =
        sheet::designBasisOf(sheet.text(Field::DesignCode)) == sheet::DesignBasis::Gb50010_2010;
    auto line = [&](Line pieces) {
        appendLine(out, sheet, pieces, currentCode ? decimalSeparator : '.');
    };

    line({"======================  Quendral配筋输出  ======================="sv});
    line({"一、 输入数据("sv, Field::SlabMark, ") :"sv});
    line({"  1. 楼梯参数 :"sv});
    line({"     踏步宽度 :"sv, Field::TreadWidth, "mm  "sv, " 踏步高度 :"sv, Field::RiserHeight,
          "mm  "sv, "  梯板厚度 :"sv, Field::SlabThickness, "mm  "sv});
    line(
        {"     梯板宽度 :"sv, Field::SlabWidth, "mm  "sv, "  楼梯跨度 :"sv, Field::Span, "mm  "sv});
    line({"  2. 外加荷载(均为标准值) :"sv});
    line({"     栏杆自重 :"sv, Field::RailingWeight, "kN/m  "sv, "   面层自重 :"sv,
          Field::FinishWeight, "kN/m^2  "sv});
    // On the original basis the plaster weight carries the railing weight's unit text; the
    // report has always read so.
    line({"     抹灰自重 :"sv, Field::PlasterWeight, currentCode ? "kN/m^2  "sv : "kN/m  "sv,
          "   活 荷 载 :"sv, Field::LiveLoad, "kN/m^2  "sv});
    line({"  3. 其    它 :"sv});
    line({"     混凝土强度等级 :"sv, Field::ConcreteGrade, "   梯板保护层厚度 :"sv, Field::Cover,
          "mm  "sv, "  钢筋级别 :"sv, Field::SteelGrade});
    if (currentCode) line({"     设计规范 :"sv, Field::DesignCode});
    line({"二、 计算结果 :"sv});
    line({"  1. 跨中弯矩系数 :"sv, Field::MidSpanCoefficient, "   跨中弯矩 :"sv,
          Field::MidSpanMoment, "kN-m  "sv});
    line({"     跨中配筋面积 :"sv, Field::MidSpanArea, "mm^2  "sv, " 跨中选配钢筋 :"sv,
          Field::MidSpanBars, "(As="sv, Field::MidSpanProvided, ")"sv});
    line({"  2. 支座弯矩系数 :"sv, Field::SupportCoefficient, "   支座弯矩 :"sv,
          Field::SupportMoment, "kN-m  "sv});
    line({"     支座配筋面积 :"sv, Field::SupportArea, "mm^2  "sv, " 支座选配钢筋 :"sv,
          Field::SupportBars, "(As="sv, Field::SupportProvided, ")"sv});
    line({"  3. 单位板宽(1m)梯板承受的水平荷载设计值(含梯板自重) :"sv, Field::DesignLoad,
          "kN/m  "sv});
    line({"     梯板传给梯梁线荷载设计值 :"sv, Field::LandingBeamLoad, "kN/m  "sv});
    if (currentCode) {
        line({"分布筋 "sv, Field::DistributionBars});
        line({"裂缝宽度 w="sv, Field::CrackWidth, " mm (限值 "sv, Field::CrackLimit, " mm)"sv,
              verdict(sheet, Field::CrackWidth)});
        line({"挠度 f="sv, Field::Deflection, " mm (限值 "sv, Field::DeflectionLimit, " mm)"sv,
              verdict(sheet, Field::Deflection)});
    }
    line({"===================== "sv, writtenAt, " ======================="sv});
    return out;
}

}  // namespace quendral::report
