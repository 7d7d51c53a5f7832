#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "sheet/fields.h"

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
};
inline constexpr int kBeamFieldCount = 14;

// The three framed groups of the landing-beam window.
enum class BeamGroup { grpPTCS, grpWJHZ, grpJSJG };

struct BeamFieldInfo {
    BeamField field;
    std::string_view name;       // component name, also the control's objectName: "Edit5"
    std::string_view role;       // role in words: "span"
    std::string_view caption;    // the label beside it: "平台梁计算宽度(mm)"
    std::string_view unit;       // "mm", "kN/m", "kN-m", "kN", "mm^2", "mm^2/mm", or ""
    std::string_view startText;  // "3200"; the load shape starts as "0"; results start empty
    int typingLimit;             // characters the user may type; 0 for no limit
    std::string_view hint;       // status-panel hint; empty where the field has none
    BeamGroup group;
    Kind kind;  // Input, Result or Arrangement
};

// All 14 fields, in the order of the enum above.
std::span<const BeamFieldInfo> beamFields();

const BeamFieldInfo& info(BeamField field);
inline std::string_view name(BeamField field) { return info(field).name; }

// beamFieldByName("Edit5") -> BeamField::Span; beamFieldByName("Edit7") -> nullopt.
std::optional<BeamField> beamFieldByName(std::string_view name);

// The eight input fields in the order Tab walks them on the window, which takes the mark
// before the span: Edit1, Edit2, TBBH, Edit5, Edit6, radPTHZLX, Edit3, Edit4.
std::span<const BeamField> beamInputsInTabOrder();

// The items of the load-shape radio group, whose text is the index of the chosen one
// ("0", "1", "2"); empty for every other field.
//   items(BeamField::LoadShape) -> {"均布荷载", "梯形荷载", "三角形荷载"}
std::span<const std::string_view> items(BeamField field);

}  // namespace quendral::sheet
