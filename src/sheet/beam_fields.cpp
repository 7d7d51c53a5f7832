#include "sheet/beam_fields.h"

#include <array>
#include <cstddef>

namespace quendral::sheet {

namespace {

using enum BeamField;
using enum BeamGroup;
using enum Kind;

// One row per field, in the order of the BeamField enum. The input hints are the window's
// own; the results name what they show, and the moment says that the beam's weight is in it.
constexpr std::array<BeamFieldInfo, kBeamFieldCount> kBeamFields{{
    {Width, "Edit1", "width", "平台梁宽度(mm)", "mm", "300", 6, "   输入楼梯踏步宽度(单位为mm)",
     grpPTCS, Input},
    {Depth, "Edit2", "depth", "平台梁高度(mm)", "mm", "150", 6, "   输入楼梯踏步高度(单位为mm)",
     grpPTCS, Input},
    {Span, "Edit5", "span", "平台梁计算宽度(mm)", "mm", "3200", 6, "   输入楼梯计算跨度(单位为mm)",
     grpPTCS, Input},
    {Mark, "TBBH", "beam mark", "平台梁编号", "", "PTL-1", 0, "   梯板编号,存盘时隐含以此为文件名",
     grpPTCS, Input},
    {FlightLoad, "Edit6", "flight load", "梯板传来荷载(kN/m)", "kN/m", "0.1", 6,
     "   输入楼梯栏杆自重,按一块梯板设置单面栏杆考虑", grpWJHZ, Input},
    {LoadShape, "radPTHZLX", "landing load shape", "平台板传来荷载", "", "0", 0, "", grpWJHZ,
     Input},
    {SlabLoad, "Edit3", "landing load", "q=", "kN/m", "0.1", 6, "", grpWJHZ, Input},
    {RiseLength, "Edit4", "trapezoid rise length", "a=", "mm", "0.1", 6, "", grpWJHZ, Input},
    {Moment, "Edit13", "mid-span moment", "跨中弯矩", "kN-m", "", 0,
     "   平台梁跨中弯矩设计值(kN-m),已自动计入平台梁自重", grpJSJG, Result},
    {RequiredArea, "Edit14", "required area", "配筋", "mm^2", "", 0, "   平台梁跨中纵筋面积(mm^2)",
     grpJSJG, Result},
    {Bars, "ComboBox5", "longitudinal bars", "选筋", "", "", 0, "", grpJSJG, Arrangement},
    {Shear, "Edit16", "end shear", "支座剪力", "kN", "", 0, "   平台梁支座剪力设计值(kN)", grpJSJG,
     Result},
    {StirrupArea, "Edit17", "required stirrup area", "配箍", "mm^2/mm", "", 0,
     "   平台梁箍筋面积Asv/s(mm^2/mm)", grpJSJG, Result},
    {Stirrups, "ComboBox6", "stirrups", "选箍", "", "", 0, "", grpJSJG, Arrangement},
}};

constexpr bool rowsFollowEnum() {
    for (std::size_t i = 0; i < kBeamFields.size(); ++i) {
        if (static_cast<std::size_t>(kBeamFields[i].field) != i) return false;
    }
    return true;
}
static_assert(rowsFollowEnum(), "the beam field table must list the fields in enum order");

constexpr std::array<BeamField, 8> kBeamInputsInTabOrder{
    Width, Depth, Mark, Span, FlightLoad, LoadShape, SlabLoad, RiseLength};

// Every input of the table once, and nothing else.
constexpr bool tabOrderHoldsEveryInput() {
    std::size_t inputs = 0;
    for (const BeamFieldInfo& row : kBeamFields) {
        if (row.kind != Input) continue;
        ++inputs;
        std::size_t found = 0;
        for (const BeamField field : kBeamInputsInTabOrder) found += field == row.field ? 1 : 0;
        if (found != 1) return false;
    }
    return inputs == kBeamInputsInTabOrder.size();
}
static_assert(tabOrderHoldsEveryInput(), "the beam tab order must list every input once");

constexpr std::array<std::string_view, 3> kLoadShapes{"均布荷载", "梯形荷载", "三角形荷载"};

}  // namespace

std::span<const BeamFieldInfo> beamFields() { return kBeamFields; }

const BeamFieldInfo& info(BeamField field) { return kBeamFields[static_cast<std::size_t>(field)]; }

std::optional<BeamField> beamFieldByName(std::string_view name) {
    for (const BeamFieldInfo& row : kBeamFields) {
        if (row.name == name) return row.field;
    }
    return std::nullopt;
}

std::span<const BeamField> beamInputsInTabOrder() { return kBeamInputsInTabOrder; }

std::span<const std::string_view> items(BeamField field) {
    if (field == LoadShape) return kLoadShapes;
    return {};
}

}  // namespace quendral::sheet
