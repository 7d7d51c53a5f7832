#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "sheet/field_table.h"

namespace quendral::sheet {

// The twelve fields of the geometry conversion dialog, in the order of their component names
// Edit1 .. Edit12. Four formula rows, three fields each:
//   tread width    = total run           / tread count
//   riser height   = total rise          / step count
//   span           = total run (repeated) + landing-beam width
//   slab thickness = span (repeated)     / span-to-thickness ratio
enum class GeometryField {
    TreadWidth,        // result, mm
    TotalRun,          // input, mm
    TreadCount,        // result
    RiserHeight,       // result, mm
    TotalRise,         // input, mm
    StepCount,         // input
    Span,              // result, mm
    TotalRunRepeated,  // result, mm
    LandingBeamWidth,  // input, mm
    SlabThickness,     // result, mm
    SpanRepeated,      // result, mm
    SpanRatio,         // input: span-to-thickness ratio
};
inline constexpr int kGeometryFieldCount = 12;

// The dialog's formula rows, top to bottom, each named by the result it gives. Each is one
// line of the dialog under its caption, so a field's place is its formula and its column
// there, 0 .. 2 (the row within the formula is always 0).
enum class GeometryFormula { TreadWidth, RiserHeight, Span, SlabThickness };

using GeometryPlace = GridPlace<GeometryFormula>;

template <>
struct FieldTable<GeometryField> {
    using Place = GeometryPlace;
    static constexpr std::size_t kCount = kGeometryFieldCount;
    static std::span<const FieldRow<GeometryField>> rows();
};

// A row of the geometry dialog's field table; its kind is Input or Result. The caption is
// the field's words in its formula and no hint shows (the dialog has no status panel). The
// start texts are no conversion's outcome (the span reads "3200" and its repetition "3500");
// the first conversion makes them agree. Tread width, riser height, slab thickness and span
// start as the design sheet's defaults, so closing the dialog before any conversion changes
// nothing in the main window.
using GeometryFieldInfo = FieldRow<GeometryField>;

// All twelve fields, in component-name order.
inline std::span<const GeometryFieldInfo> geometryFields() {
    return FieldTable<GeometryField>::rows();
}

inline const GeometryFieldInfo& info(GeometryField field) { return rowOf(field); }
inline std::string_view name(GeometryField field) { return info(field).name; }

// geometryFieldByName("Edit12") -> GeometryField::SpanRatio; ("Edit13") -> nullopt.
inline std::optional<GeometryField> geometryFieldByName(std::string_view name) {
    return fieldNamed<GeometryField>(name);
}

// The five inputs in the order Tab walks them: the formulas top to bottom, within a formula
// left to right: Edit2, Edit5, Edit6, Edit9, Edit12.
std::span<const GeometryField> geometryInputsInTabOrder();

}  // namespace quendral::sheet
