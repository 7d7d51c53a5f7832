#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace quendral::sheet {

// Every field of the main window's design sheet, by its role. The component name of each
// (Edit1, ComboBox5, KZJ, ...), which the controls, the command line and the reports use,
// is in the field table: name(Field::Span) -> "Edit5".
enum class Field {
    // The flight's geometry and its mark.
    TreadWidth,
    RiserHeight,
    SlabThickness,
    SlabWidth,
    Span,
    SlabMark,
    // The applied loads.
    RailingWeight,
    FinishWeight,
    PlasterWeight,
    LiveLoad,
    // Materials and cover.
    ConcreteGrade,
    Cover,
    SteelGrade,
    // The moment coefficients.
    MidSpanCoefficient,
    SupportCoefficient,
    // Results: the loads, then each section's moment, required area and bar arrangements.
    DesignLoad,
    LandingBeamLoad,
    MidSpanMoment,
    MidSpanArea,
    MidSpanBars,
    SupportMoment,
    SupportArea,
    SupportBars,
    // The provided area of each section's chosen arrangement, hidden, for the report.
    MidSpanProvided,
    SupportProvided,
};
inline constexpr int kFieldCount = 25;

// The commands whose enabled state the sheet carries: Calculate, Save and the landing-beam
// window, each a button.
enum class Command { Calculate, Save, LandingBeam };

// The four framed groups of the main window, top to bottom.
enum class Group { Label2, hzcs, qt, jsjg };

enum class Kind { Input, Result, Arrangement, Hidden };

struct FieldInfo {
    Field field;
    std::string_view name;       // component name, also the control's objectName: "Edit5"
    std::string_view role;       // role in words: "span"
    std::string_view caption;    // the label beside it; empty for the hidden provided areas
    std::string_view unit;       // "mm", "kN/m", "kN/m^2", "kN-m", "mm^2/m", or "" for texts
    std::string_view startText;  // at start-up: "3200", " " (design load), "KZJ" (hidden)
    int typingLimit;             // characters the user may type; 0 for no limit
    std::string_view hint;       // status-panel hint; empty where the field has none at start
    Group group;
    Kind kind;
};

// All 25 fields, in the order of the enum above.
std::span<const FieldInfo> fields();

const FieldInfo& info(Field field);
inline std::string_view name(Field field) { return info(field).name; }

// fieldByName("Edit5") -> Field::Span; fieldByName("Edit15") -> nullopt.
std::optional<Field> fieldByName(std::string_view name);

// The fixed items of the four input combo boxes; empty for every other field.
//   items(Field::SteelGrade) -> {"1", "2", "3"}
std::span<const std::string_view> items(Field field);

// The command's component name: commandName(Command::Calculate) -> "computer".
std::string_view commandName(Command command);

// Text colours the calculation sets on the area fields and arrangement lists: red marks a
// section whose compression depth passes its limit.
enum class Colour { Black, Red };

}  // namespace quendral::sheet
