#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "sheet/field_table.h"

namespace quendral::sheet {

// Every field of the landing-beam window, by its role, in the window's order. The component
// name of each (Edit1, radPTHZLX, ComboBox5, ...) is in the beam field table:
// name(BeamField::Span) -> "Edit5".
enum class BeamField {
    Width,
    Depth,
    Span,
    Mark,  // Edit1, Edit2, Edit5, TBBH
    FlightLoad,
    LoadShape,
    SlabLoad,
    RiseLength,  // Edit6, radPTHZLX, Edit3, Edit4
    Moment,
    RequiredArea,
    Bars,  // Edit13, Edit14, ComboBox5
    Shear,
    StirrupArea,
    Stirrups,  // Edit16, Edit17, ComboBox6
    TopBars,
    SideBars,  // the top bars and the side bars of a deep beam
    CrackWidth,
    Deflection,
    DeflectionLimit,  // the serviceability checks of the chosen bars
};
inline constexpr int kBeamFieldCount = 19;

// The framed groups of the landing-beam window: the beam's size and mark (平台梁参数), the
// loads on it (外加荷载), the design's results (计算结果), and on a GB 50010-2010 sheet the
// detailing bars and the serviceability checks (构造与正常使用验算).
enum class BeamGroup { Parameters, Loads, Results, Checks };

// Where a field stands on the landing-beam window, in pixels from its group's top-left
// corner as the window was drawn; the window then makes room for texts that do not fit.
using BeamPlace = PixelPlace<BeamGroup>;

template <>
struct FieldTable<BeamField> {
    using Place = BeamPlace;
    static constexpr std::size_t kCount = kBeamFieldCount;
    static std::span<const FieldRow<BeamField>> rows();
};

// A row of the landing-beam window's field table; its kind is Input, Result or Arrangement.
using BeamFieldInfo = FieldRow<BeamField>;

// All 14 fields, in the order of the enum above.
inline std::span<const BeamFieldInfo> beamFields() { return FieldTable<BeamField>::rows(); }

inline const BeamFieldInfo& info(BeamField field) { return rowOf(field); }
inline std::string_view name(BeamField field) { return info(field).name; }

// beamFieldByName("Edit5") -> BeamField::Span; beamFieldByName("Edit7") -> nullopt.
inline std::optional<BeamField> beamFieldByName(std::string_view name) {
    return fieldNamed<BeamField>(name);
}

// The eight input fields in the order Tab walks them on the window, which takes the mark
// before the span: Edit1, Edit2, TBBH, Edit5, Edit6, radPTHZLX, Edit3, Edit4.
std::span<const BeamField> beamInputsInTabOrder();

// The items of the load-shape radio group, whose text is the index of the chosen one
// ("0", "1", "2"); empty for every other field.
//   items(BeamField::LoadShape) -> {"均布荷载", "梯形荷载", "三角形荷载"}
std::span<const std::string_view> items(BeamField field);

}  // namespace quendral::sheet
