#include "sheet/fields.h"

#include <array>
#include <cstddef>

namespace quendral::sheet {

namespace {

using enum Field;
using enum Group;
using enum Kind;

// A field's place on the main window, and that of a hidden field, which has none in its group.
constexpr Place at(Group group, int row, int column) { return Place{group, row, column}; }
constexpr Place hiddenIn(Group group) { return Place{group, -1, -1}; }

// One row per field, in the order of the Field enum, so a field's row is found by its value.
constexpr std::array<FieldInfo, kFieldCount> kFields{{
    {TreadWidth, "Edit1", "踏步宽度", "mm", "300", 6, "   输入楼梯踏步宽度(单位为mm)",
     at(FlightGeometry, 0, 0), Input, "tread width"},
    {RiserHeight, "Edit2", "踏步高度", "mm", "150", 6, "   输入楼梯踏步高度(单位为mm)",
     at(FlightGeometry, 0, 3), Input, "riser height"},
    {SlabThickness, "Edit3", "梯板厚度", "mm", "120", 6, "   输入楼梯梯板厚度(单位为mm)",
     at(FlightGeometry, 0, 6), Input, "slab thickness"},
    {SlabWidth, "Edit4", "梯板宽度", "mm", "1600", 6, "   输入楼梯梯板宽度(单位为mm)",
     at(FlightGeometry, 1, 0), Input, "slab width"},
    {Span, "Edit5", "楼梯跨度", "mm", "3200", 6, "   输入楼梯计算跨度(单位为mm)",
     at(FlightGeometry, 1, 3), Input, "span"},
    {SlabMark, "TBBH", "梯板编号", "", "TB-1", 0, "   梯板编号,存盘时隐含以此为文件名",
     at(FlightGeometry, 1, 6), Input, "slab mark"},
    {RailingWeight, "Edit6", "栏杆自重(kN/m)", "kN/m", "0.1", 6,
     "   输入楼梯栏杆自重,按一块梯板设置单面栏杆考虑", at(AppliedLoads, 0, 0), Input,
     "railing weight"},
    {FinishWeight, "Edit7", "面层自重(kN/m^2)", "kN/m^2", "1.0", 6, "   输入楼梯梯板面层自重",
     at(AppliedLoads, 0, 3), Input, "finish weight"},
    {PlasterWeight, "Edit8", "抹灰自重(kN/m^2)", "kN/m^2", "0.4", 6,
     "   输入楼梯梯板板底抹灰自重,该值为斜向均布值", at(AppliedLoads, 1, 0), Input,
     "plaster weight"},
    {LiveLoad, "Edit9", "活  荷  载(kN/m^2) ", "kN/m^2", "1.5", 6, "   输入楼梯活荷载",
     at(AppliedLoads, 1, 3), Input, "live load"},
    {ConcreteGrade, "ComboBox1", "砼强度等级", "", "C20", 0, "   选择混凝土强度等级(C10-C60)",
     at(Others, 0, 0), Input, "concrete grade"},
    {Cover, "Edit10", "梯板保护层厚度", "mm", "15", 0, "   输入梯板混凝土净保护层厚度(mm)",
     at(Others, 0, 3), Input, "cover"},
    {SteelGrade, "ComboBox2", "钢筋级别", "", "1", 0,
     "   选择钢筋级别(1,2,3) 一级210MPa,二级310MPa,三级360MPa", at(Others, 0, 6), Input,
     "steel grade"},
    {MidSpanCoefficient, "ComboBox3", "跨中 :  弯矩系数", "", "1/10", 0,
     "   选择或输入跨中弯矩系数", at(Results, 0, 0), Input, "mid-span moment coefficient"},
    {SupportCoefficient, "ComboBox4", "支座 :  弯矩系数", "", "0", 0, "   选择或输入支座弯矩系数",
     at(Results, 1, 0), Input, "support moment coefficient"},
    {DesignLoad, "Edit11", "梯板承受荷载(kN/m)", "kN/m", " ", 0,
     "   单位板宽梯板承受的水平线荷载设计值(含梯板自重)", at(Results, 2, 0), Result,
     "design load on the slab"},
    {LandingBeamLoad, "Edit12", "梯板传给梯梁线荷载(kN/m)", "kN/m", " ", 0,
     "   梯板作用在梯梁上的线荷载设计值", at(Results, 2, 3), Result,
     "line load on the landing beam"},
    {MidSpanMoment, "Edit13", "弯矩", "kN-m", "", 0, "   梯板跨中弯矩值(kN-m)", at(Results, 0, 3),
     Result, "mid-span moment"},
    {MidSpanArea, "Edit14", "配筋", "mm^2/m", "", 0, "   梯板跨中配筋面积(mm^2/m)",
     at(Results, 0, 6), Result, "mid-span steel area"},
    {MidSpanBars, "ComboBox5", "选筋", "", "", 0, "", at(Results, 0, 9), Arrangement,
     "mid-span bars"},
    {SupportMoment, "Edit16", "弯矩", "kN-m", "", 0, "   梯板支座弯矩值(kN-m)", at(Results, 1, 3),
     Result, "support moment"},
    {SupportArea, "Edit17", "配筋", "mm^2/m", "", 0, "   梯板支座配筋面积(mm^2/m)",
     at(Results, 1, 6), Result, "support steel area"},
    {SupportBars, "ComboBox6", "选筋", "", "", 0, "", at(Results, 1, 9), Arrangement,
     "support bars"},
    {MidSpanProvided, "KZJ", "", "mm^2/m", "KZJ", 0, "", hiddenIn(AppliedLoads), Hidden,
     "mid-span provided steel area"},
    {SupportProvided, "ZZJ", "", "mm^2/m", "ZZJ", 0, "", hiddenIn(AppliedLoads), Hidden,
     "support provided steel area"},
    {DesignCode, "DesignCode", "设计规范", "", "GBJ 10-89", 0,
     "   选择设计依据:GBJ 10-89 或现行规范 GB 50010-2010", at(AppliedLoads, 0, 6), Input,
     "design basis"},
    {QuasiPermanent, "QuasiPermanent", "准永久值系数ψq", "", "0.4", 0,
     "   输入楼梯活荷载的准永久值系数ψq(0~1)", at(AppliedLoads, 1, 6), Input,
     "quasi-permanent factor of the live load"},
    {CrackLimit, "CrackLimit", "裂缝宽度限值(mm)", "mm", "0.3", 0,
     "   选择或输入最大裂缝宽度限值(mm)", at(Serviceability, 1, 3), Input, "crack width limit"},
    {DistributionBars, "DistributionBars", "分布筋", "", "", 0, "   垂直于受力钢筋的分布钢筋",
     at(Serviceability, 0, 0), Result, "distribution bars"},
    {CrackWidth, "CrackWidth", "裂缝宽度 w", "mm", "", 0,
     "   梯板跨中最大裂缝宽度(mm),按荷载准永久组合计算", at(Serviceability, 1, 0), Result,
     "crack width"},
    {Deflection, "Deflection", "挠度 f", "mm", "", 0,
     "   梯板跨中挠度(mm),按荷载准永久组合并考虑长期作用", at(Serviceability, 2, 0), Result,
     "deflection"},
    {DeflectionLimit, "DeflectionLimit", "挠度限值", "mm", "", 0,
     "   挠度限值(mm):L/200(L<7m),L/250(7m≤L≤9m),L/300(L>9m)", at(Serviceability, 2, 3), Result,
     "deflection limit"},
    {GoverningCheck, "GoverningCheck", "选筋控制", "", "", 0, "   跨中默认选筋由哪项计算控制",
     at(Serviceability, 3, 0), Result, "the check that governs the mid-span bars"},
    {EnvironmentClass, "EnvironmentClass", "环境类别", "", "一", 0,
     "   选择混凝土结构的环境类别(一、二a、二b、三a、三b),决定保护层、耐久性和裂缝宽度限值",
     at(Others, 1, 0), Input, "environment class"},
    {ImportanceFactor, "ImportanceFactor", "结构重要性系数γ0", "", "1.0", 0,
     "   选择或输入结构重要性系数γ0(安全等级一级1.1、二级1.0、三级0.9)", at(Others, 1, 3), Input,
     "structural importance factor"},
    {ShearResistance, "ShearResistance", "受剪承载力Vc", "kN", "", 0,
     "   梯板斜截面受剪承载力Vc=0.7ftbh0(kN),红色表示小于剪力设计值", at(Serviceability, 0, 3),
     Result, "shear resistance Vc"},
    {SuggestedThickness, "SuggestedThickness", "建议板厚", "mm", "", 0,
     "   验算不满足时各项均能满足的最小板厚(mm),需重新计算确认", at(Serviceability, 4, 0), Result,
     "suggested slab thickness"},
}};

static_assert(rowsFollowEnum(kFields), "the field table must list the fields in enum order");
static_assert(namesDiffer(kFields), "two fields of the field table share a component name");
// Each shown field takes three grid cells: caption, field, unit.
static_assert(gridPlacesApart(kFields, 3), "two fields of the field table share grid cells");

constexpr std::size_t kInputCount = [] {
    std::size_t count = 0;
    for (const FieldInfo& row : kFields) count += row.kind == Input ? 1 : 0;
    return count;
}();

constexpr std::array<Field, kInputCount> kInputsInTabOrder = [] {
    std::array<Field, kInputCount> order{};
    std::size_t next = 0;
    for (const Group group : {FlightGeometry, AppliedLoads, Others, Results, Serviceability}) {
        for (const FieldInfo& row : kFields) {
            if (row.kind == Input && row.place.group == group) order[next++] = row.field;
        }
    }
    return order;
}();

// A group left out of the walk above would leave its inputs out of the order.
static_assert(holdsEveryInputOnce(kFields, kInputsInTabOrder),
              "the tab order must list every input once");

constexpr std::array<std::string_view, 11> kConcreteGrades{"C10", "C15", "C20", "C25", "C30", "C35",
                                                           "C40", "C45", "C50", "C55", "C60"};
constexpr std::array<std::string_view, 3> kSteelGrades{"1", "2", "3"};
constexpr std::array<std::string_view, 3> kMidSpanCoefficients{"1/12", "1/10", "1/8"};
constexpr std::array<std::string_view, 5> kSupportCoefficients{"0", "1/24", "1/12", "1/10", "1/8"};
constexpr std::array<std::string_view, 2> kDesignCodes{"GBJ 10-89", "GB 50010-2010"};
constexpr std::array<std::string_view, 2> kCrackLimits{"0.3", "0.2"};
constexpr std::array<std::string_view, 5> kEnvironmentClasses{"一", "二a", "二b", "三a", "三b"};
constexpr std::array<std::string_view, 3> kImportanceFactors{"0.9", "1.0", "1.1"};
constexpr std::array<std::string_view, 6> kCurrentConcreteGrades{"C25", "C30", "C35",
                                                                 "C40", "C45", "C50"};
constexpr std::array<std::string_view, 3> kCurrentSteelGrades{"HPB300", "HRB400", "HRB500"};

// Where the point stands in a number the strict parse reads with it ([blanks][sign]digits
// [point digits][(E|e)[sign]digits][blanks], a digit or the point at least); npos when the
// text is no such number or has no point.
std::size_t pointOfNumber(std::string_view text, char point) {
    std::size_t i = 0;
    const auto skip = [&](auto fits) {
        while (i < text.size() && fits(text[i])) ++i;
    };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    skip([](char c) { return c == ' '; });
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    skip(isDigit);
    if (i == text.size() || text[i] != point) return std::string_view::npos;
    const std::size_t at = i++;
    skip(isDigit);
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        skip(isDigit);
    }
    skip([](char c) { return c == ' '; });
    return i == text.size() ? at : std::string_view::npos;
}

// The text with `to` in place of the point `from` when it is such a number.
std::string withPoint(std::string_view text, char from, char to) {
    std::string changed(text);
    if (const std::size_t at = pointOfNumber(text, from); at != std::string_view::npos) {
        changed[at] = to;
    }
    return changed;
}

// Whether the beam field is one of the numbers the beam's design reads.
bool isBeamNumber(BeamField field) {
    return field != BeamField::Mark && field != BeamField::LoadShape &&
           info(field).kind == Kind::Input;
}

}  // namespace

std::span<const FieldRow<Field>> FieldTable<Field>::rows() { return kFields; }

std::span<const Field> inputsInTabOrder() { return kInputsInTabOrder; }

std::span<const std::string_view> items(Field field) {
    switch (field) {
        case ConcreteGrade:
            return kConcreteGrades;
        case SteelGrade:
            return kSteelGrades;
        case MidSpanCoefficient:
            return kMidSpanCoefficients;
        case SupportCoefficient:
            return kSupportCoefficients;
        case DesignCode:
            return kDesignCodes;
        case CrackLimit:
            return kCrackLimits;
        case EnvironmentClass:
            return kEnvironmentClasses;
        case ImportanceFactor:
            return kImportanceFactors;
        default:
            return {};
    }
}

std::span<const std::string_view> items(Field field, DesignBasis basis) {
    if (basis == DesignBasis::Gb50010_2010) {
        if (field == ConcreteGrade) return kCurrentConcreteGrades;
        if (field == SteelGrade) return kCurrentSteelGrades;
    }
    return items(field);
}

bool readsLocaleNumber(Field field) {
    return field == QuasiPermanent || field == CrackLimit || field == ImportanceFactor ||
           field == MidSpanCoefficient || field == SupportCoefficient;
}

std::string localText(Field field, std::string_view text, char decimalSeparator) {
    return readsLocaleNumber(field) ? withPoint(text, '.', decimalSeparator) : std::string(text);
}

std::string localText(Field field, std::string_view text, char decimalSeparator,
                      DesignBasis basis) {
    return readsEitherPoint(field, basis) ? withPoint(text, '.', decimalSeparator)
                                          : std::string(text);
}

std::string localText(BeamField field, std::string_view text, char decimalSeparator) {
    return isBeamNumber(field) ? withPoint(text, '.', decimalSeparator) : std::string(text);
}

bool readsEitherPoint(Field field, DesignBasis basis) {
    if (readsLocaleNumber(field)) return true;
    if (basis != DesignBasis::Gb50010_2010) return false;
    switch (field) {
        case TreadWidth:
        case RiserHeight:
        case SlabThickness:
        case SlabWidth:
        case Span:
        case RailingWeight:
        case FinishWeight:
        case PlasterWeight:
        case LiveLoad:
        case Cover:
            return true;
        default:
            return false;
    }
}

std::string fileText(Field field, std::string_view text, char decimalSeparator, DesignBasis basis) {
    return readsEitherPoint(field, basis) ? withPoint(text, decimalSeparator, '.')
                                          : std::string(text);
}

std::string fileText(BeamField field, std::string_view text, char decimalSeparator) {
    return isBeamNumber(field) ? withPoint(text, decimalSeparator, '.') : std::string(text);
}

std::string_view startText(Field field, DesignBasis basis) {
    if (basis == DesignBasis::Gb50010_2010) {
        if (field == ConcreteGrade) return "C30";
        if (field == SteelGrade) return "HRB400";
        // The least live load on a stair other than in multi-storey housing (GB 55001-2021).
        if (field == LiveLoad) return "3.5";
        // Its quasi-permanent factor in the same table.
        if (field == QuasiPermanent) return "0.3";
    }
    return info(field).startText;
}

std::string_view hint(Field field, DesignBasis basis) {
    if (basis == DesignBasis::Gb50010_2010) {
        if (field == ConcreteGrade) return "   选择混凝土强度等级(C25~C50)";
        if (field == SteelGrade) {
            return "   选择钢筋牌号 HPB300(fy=270MPa),HRB400(fy=360MPa),HRB500(fy=435MPa)";
        }
    }
    return info(field).hint;
}

std::optional<DesignBasis> designBasisOf(std::string_view text) {
    if (text == kDesignCodes[0]) return DesignBasis::Gbj10_89;
    if (text == kDesignCodes[1]) return DesignBasis::Gb50010_2010;
    return std::nullopt;
}

std::string_view designBasisText(DesignBasis basis) {
    return kDesignCodes[basis == DesignBasis::Gbj10_89 ? 0 : 1];
}

std::string_view commandName(Command command) {
    switch (command) {
        case Command::Calculate:
            return "computer";
        case Command::Save:
            return "Save";
        case Command::LandingBeam:
            return "Ptlpj";
    }
    return "";
}

}  // namespace quendral::sheet
