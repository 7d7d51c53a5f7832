#include "sheet/beam_fields.h"

#include <array>
#include <cstddef>

namespace quendral::sheet {

namespace {

using enum BeamField;
using enum BeamGroup;
using enum Kind;

// A caption or unit label at the given pixels, in type of the given pixel size; a field's
// rectangle; and the place they make in a group, with a unit label where one shows.
constexpr PixelLabel label(int left, int top, int pixelSize = 16) {
    return PixelLabel{left, top, pixelSize};
}
constexpr PixelLabel kNoLabel{0, 0, 0};
constexpr PixelRect rect(int left, int top, int width, int height) {
    return PixelRect{left, top, width, height};
}
constexpr BeamPlace at(BeamGroup group, PixelLabel caption, PixelRect field,
                       PixelLabel unit = kNoLabel) {
    return BeamPlace{group, caption, field, unit};
}

// One row per field, in the order of the BeamField enum. The input hints describe the beam's
// own inputs; the results name what they show, and the moment says that the beam's weight is
// in it.
// The places are the pixels the window was drawn with; the captions of the loads on the
// landing slab ("q=", "a=") are a size larger than the others.
constexpr std::array<BeamFieldInfo, kBeamFieldCount> kBeamFields{{
    {Width, "Edit1", "平台梁宽度(mm)", "mm", "300", 6, "   输入平台梁截面宽度b(单位为mm)",
     at(Parameters, label(16, 24), rect(168, 24, 49, 21)), Input, "beam width b"},
    {Depth, "Edit2", "平台梁高度(mm)", "mm", "150", 6, "   输入平台梁截面高度h(单位为mm)",
     at(Parameters, label(300, 24), rect(420, 24, 49, 21)), Input, "beam depth h"},
    {Span, "Edit5", "平台梁计算宽度(mm)", "mm", "3200", 6, "   输入平台梁计算跨度l0(单位为mm)",
     at(Parameters, label(16, 56), rect(168, 54, 49, 21)), Input, "span l0"},
    {Mark, "TBBH", "平台梁编号", "", "PTL-1", 0, "   输入平台梁编号,计算书中以此标明平台梁",
     at(Parameters, label(300, 56), rect(420, 54, 49, 21)), Input, "beam mark"},
    {FlightLoad, "Edit6", "梯板传来荷载(kN/m)", "kN/m", "0.1", 6,
     "   输入梯板传给平台梁的线荷载设计值pf(kN/m),打开窗口时取主窗口的计算结果R",
     at(Loads, label(16, 24), rect(168, 24, 53, 21)), Input, "load from the flight p_f"},
    // A choice among three radio items in a frame, whose title is the caption.
    {LoadShape, "radPTHZLX", "平台板传来荷载", "", "0", 0,
     "   选择平台板传给平台梁的荷载形式:均布、梯形或三角形",
     at(Loads, kNoLabel, rect(8, 48, 129, 97)), Input,
     "landing load shape: 0 uniform, 1 trapezoid, 2 triangle"},
    {SlabLoad, "Edit3", "q=", "kN/m", "0.1", 6,
     "   输入平台板传给平台梁的荷载设计值q(kN/m),梯形、三角形荷载为其峰值",
     at(Loads, label(144, 76, 19), rect(168, 76, 53, 21), label(228, 80)), Input,
     "landing load q (peak)"},
    {RiseLength, "Edit4", "a=", "mm", "0.1", 6,
     "   输入梯形荷载两端的上升长度a(单位为mm),均布、三角形荷载不用此值",
     at(Loads, label(144, 116, 19), rect(168, 116, 53, 21), label(228, 116, 19)), Input,
     "trapezoid rise length a"},
    {Moment, "Edit13", "跨中弯矩", "kN-m", "", 0,
     "   平台梁跨中弯矩设计值(kN-m),已自动计入平台梁自重",
     at(Results, label(8, 24), rect(76, 24, 49, 21)), Result, "mid-span moment M"},
    {RequiredArea, "Edit14", "配筋", "mm^2", "", 0, "   平台梁跨中纵筋面积(mm^2)",
     at(Results, label(133, 24), rect(168, 24, 53, 21)), Result, "longitudinal steel As"},
    {Bars, "ComboBox5", "选筋", "", "", 0, "", at(Results, label(9, 56), rect(44, 54, 85, 24)),
     Arrangement, "bars in one layer"},
    {Shear, "Edit16", "支座剪力", "kN", "", 0, "   平台梁支座剪力设计值(kN)",
     at(Results, label(4, 92), rect(72, 92, 53, 21)), Result, "end shear V"},
    {StirrupArea, "Edit17", "配箍", "mm^2/mm", "", 0, "   平台梁箍筋面积Asv/s(mm^2/mm)",
     at(Results, label(133, 92), rect(168, 92, 53, 21)), Result, "stirrup area Asv/s"},
    {Stirrups, "ComboBox6", "选箍", "", "", 0, "",
     at(Results, label(5, 124), rect(40, 122, 89, 24)), Arrangement, "two-legged stirrups"},
    {TopBars, "TopBars", "架立筋", "", "", 0, "   平台梁上部构造钢筋(架立筋),两根",
     at(Checks, label(8, 24), rect(76, 24, 53, 21)), Result, "top bars (two)"},
    {SideBars, "SideBars", "腰筋", "", "", 0, "   平台梁腹板高度不小于450mm时两侧的纵向构造钢筋",
     at(Checks, label(168, 24), rect(212, 24, 73, 21)), Result, "side bars of a deep beam"},
    {CrackWidth, "CrackWidth", "裂缝宽度", "mm", "", 0,
     "   平台梁最大裂缝宽度(mm),按荷载准永久组合计算",
     at(Checks, label(8, 56), rect(76, 54, 53, 21), label(133, 58)), Result, "crack width w"},
    {Deflection, "Deflection", "挠度", "mm", "", 0,
     "   平台梁跨中挠度(mm),按荷载准永久组合并考虑长期作用",
     at(Checks, label(168, 56), rect(212, 54, 53, 21), label(269, 58)), Result,
     "mid-span deflection f"},
    {DeflectionLimit, "DeflectionLimit", "挠度限值", "mm", "", 0, "   平台梁挠度限值(mm)",
     at(Checks, label(300, 56), rect(368, 54, 53, 21), label(425, 58)), Result,
     "deflection limit l0/n"},
}};

static_assert(rowsFollowEnum(kBeamFields),
              "the beam field table must list the fields in enum order");
static_assert(namesDiffer(kBeamFields),
              "two fields of the beam field table share a component name");
static_assert(pixelPlacesApart(kBeamFields), "two fields of the beam field table overlap");

constexpr std::array<BeamField, 8> kBeamInputsInTabOrder{
    Width, Depth, Mark, Span, FlightLoad, LoadShape, SlabLoad, RiseLength};

static_assert(holdsEveryInputOnce(kBeamFields, kBeamInputsInTabOrder),
              "the beam tab order must list every input once");

constexpr std::array<std::string_view, 3> kLoadShapes{"均布荷载", "梯形荷载", "三角形荷载"};

}  // namespace

std::span<const FieldRow<BeamField>> FieldTable<BeamField>::rows() { return kBeamFields; }

std::span<const BeamField> beamInputsInTabOrder() { return kBeamInputsInTabOrder; }

std::span<const std::string_view> items(BeamField field) {
    if (field == LoadShape) return kLoadShapes;
    return {};
}

}  // namespace quendral::sheet
