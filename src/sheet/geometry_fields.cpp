#include "sheet/geometry_fields.h"

#include <array>
#include <cstddef>

namespace quendral::sheet {

namespace {

using enum GeometryField;
using enum Kind;
using F = GeometryFormula;

// The column-th field of the formula's line.
constexpr GeometryPlace in(GeometryFormula formula, int column) {
    return GeometryPlace{formula, 0, column};
}

// One row per field, in the order of the GeometryField enum. The captions are the words of
// the formula rows, so the total run and the span each appear twice, once as the operand
// they repeat.
constexpr std::array<GeometryFieldInfo, kGeometryFieldCount> kGeometryFields{{
    {TreadWidth, "Edit1", "踏步宽度", "mm", "300", 0, "", in(F::TreadWidth, 0), Result,
     "tread width"},
    {TotalRun, "Edit2", "踏步总宽度", "mm", "3000", 0, "", in(F::TreadWidth, 1), Input,
     "total run"},
    {TreadCount, "Edit3", "踏步数-1", "", "10", 0, "", in(F::TreadWidth, 2), Result, "tread count"},
    {RiserHeight, "Edit4", "踏步高度", "mm", "150", 0, "", in(F::RiserHeight, 0), Result,
     "riser height"},
    {TotalRise, "Edit5", "踏步总高度", "mm", "1650", 0, "", in(F::RiserHeight, 1), Input,
     "total rise"},
    {StepCount, "Edit6", "踏步数", "", "11", 0, "", in(F::RiserHeight, 2), Input, "step count"},
    {Span, "Edit7", "楼梯跨度", "mm", "3200", 0, "", in(F::Span, 0), Result, "span"},
    {TotalRunRepeated, "Edit8", "踏步总宽度", "mm", "3000", 0, "", in(F::Span, 1), Result,
     "total run again"},
    {LandingBeamWidth, "Edit9", "平台梁宽", "mm", "200", 0, "", in(F::Span, 2), Input,
     "landing-beam width"},
    {SlabThickness, "Edit10", "梯板厚度", "mm", "120", 0, "", in(F::SlabThickness, 0), Result,
     "slab thickness"},
    {SpanRepeated, "Edit11", "楼梯跨度", "mm", "3500", 0, "", in(F::SlabThickness, 1), Result,
     "span again"},
    {SpanRatio, "Edit12", "相关系数", "", "30", 0, "", in(F::SlabThickness, 2), Input,
     "span-to-thickness ratio"},
}};

static_assert(rowsFollowEnum(kGeometryFields),
              "the geometry field table must list the fields in enum order");
static_assert(namesDiffer(kGeometryFields),
              "two fields of the geometry field table share a component name");
static_assert(gridPlacesApart(kGeometryFields, 1),
              "two fields of the geometry field table share a place");

constexpr std::array<GeometryField, 5> kInputsInTabOrder{TotalRun, TotalRise, StepCount,
                                                         LandingBeamWidth, SpanRatio};

static_assert(holdsEveryInputOnce(kGeometryFields, kInputsInTabOrder),
              "the geometry tab order must list every input once");

}  // namespace

std::span<const FieldRow<GeometryField>> FieldTable<GeometryField>::rows() {
    return kGeometryFields;
}

std::span<const GeometryField> geometryInputsInTabOrder() { return kInputsInTabOrder; }

}  // namespace quendral::sheet
