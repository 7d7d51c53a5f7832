#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace quendral::sheet {

// The shape every window's field table shares: the main window's design sheet (Field), the
// landing-beam window (BeamField) and the geometry conversion dialog (GeometryField). Each
// form has one row per field, in the order of its enum, and the windows, the command line,
// the design files and the reports all find a field's texts there.

// What a field is on its window:
//   Input        the user types or chooses its text; Tab and Enter reach it
//   Result       read only, written by a calculation
//   Arrangement  a list of bar arrangements the calculation fills; the user may pick or type
//   Hidden       rides along in its group unseen (the main sheet's provided areas)
enum class Kind { Input, Result, Arrangement, Hidden };

// A place on a window laid out in grids: in the group, on a grid row counted from 0 at the
// group's top, in a grid column. What the row and the column span is the window's own rule
// (the main window: caption, field and unit from the column on).
template <typename Group>
struct GridPlace {
    Group group;
    int row;
    int column;
};

// A label at fixed pixels: its top-left corner in the group and its type size in pixels.
// A pixel size of 0 stands for no label.
struct PixelLabel {
    int left;
    int top;
    int pixelSize;
};

struct PixelRect {
    int left;
    int top;
    int width;
    int height;
};

// A place on a window drawn at fixed pixels (which then makes room for texts that do not
// fit): in the group, the caption label, the field's rectangle and a unit label beside the
// field. The field of a choice among radio items is the frame that holds them, and its
// caption is the frame's title rather than a label.
template <typename Group>
struct PixelPlace {
    Group group;
    PixelLabel caption;
    PixelRect field;
    PixelLabel unit;
};

// What each form's enum brings: its place type, the number of its fields and its rows. Each
// form's header specialises it beside its enum:
//   template <> struct FieldTable<Field> {
//       using Place = GridPlace<Group>;
//       static constexpr std::size_t kCount = 33;
//       static std::span<const FieldRow<Field>> rows();
//   };
template <typename F>
struct FieldTable;

template <typename F>
struct FieldRow {
    F field;
    std::string_view name;       // component name, also the control's objectName: "Edit5"
    std::string_view caption;    // the label beside it: "楼梯跨度"; "" where none shows
    std::string_view unit;       // "mm", "kN/m", "kN/m^2", ..., or "" for texts and ratios
    std::string_view startText;  // at start-up: "3200"; results start "" (or " ")
    int typingLimit;             // characters the user may type; 0 for no limit
    std::string_view hint;       // status-panel hint; empty where the field has none at start
    typename FieldTable<F>::Place place;
    Kind kind;
    std::string_view role = {};  // what the field is, in English words, for quendral-calc's
                                 // --help: "tread width", "landing load shape: 0 uniform, ..."

    constexpr bool isInput() const { return kind == Kind::Input; }
};

// The field's row: rowOf(Field::Span).name -> "Edit5".
template <typename F>
const FieldRow<F>& rowOf(F field) {
    return FieldTable<F>::rows()[static_cast<std::size_t>(field)];
}

// The field whose component name is name; nullopt for a name the form does not have.
//   fieldNamed<BeamField>("radPTHZLX") -> BeamField::LoadShape
template <typename F>
std::optional<F> fieldNamed(std::string_view name) {
    for (const FieldRow<F>& row : FieldTable<F>::rows()) {
        if (row.name == name) return row.field;
    }
    return std::nullopt;
}

// Compile-time checks each table makes of itself (static_assert beside the table).

// The rows list the fields in enum order, so a field's row is found by its value.
template <typename F, std::size_t N>
constexpr bool rowsFollowEnum(const std::array<FieldRow<F>, N>& rows) {
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(rows[i].field) != i) return false;
    }
    return true;
}

// No two fields share a component name: the name finds the field in NAME=TEXT lines and
// design files.
template <typename F, std::size_t N>
constexpr bool namesDiffer(const std::array<FieldRow<F>, N>& rows) {
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = i + 1; j < N; ++j) {
            if (rows[i].name == rows[j].name) return false;
        }
    }
    return true;
}

// No two shown fields of a group take the same grid cells, each field taking `span` columns
// from its own (the main window: caption, field and unit).
template <typename F, std::size_t N>
constexpr bool gridPlacesApart(const std::array<FieldRow<F>, N>& rows, int span) {
    for (const FieldRow<F>& a : rows) {
        for (const FieldRow<F>& b : rows) {
            if (&a == &b || a.kind == Kind::Hidden || b.kind == Kind::Hidden) continue;
            if (a.place.group == b.place.group && a.place.row == b.place.row &&
                a.place.column <= b.place.column && b.place.column < a.place.column + span) {
                return false;
            }
        }
    }
    return true;
}

// No two fields of a group overlap on a window drawn at fixed pixels.
template <typename F, std::size_t N>
constexpr bool pixelPlacesApart(const std::array<FieldRow<F>, N>& rows) {
    for (const FieldRow<F>& a : rows) {
        for (const FieldRow<F>& b : rows) {
            if (&a == &b || a.place.group != b.place.group) continue;
            const PixelRect& p = a.place.field;
            const PixelRect& q = b.place.field;
            if (p.left < q.left + q.width && q.left < p.left + p.width &&
                p.top < q.top + q.height && q.top < p.top + p.height) {
                return false;
            }
        }
    }
    return true;
}

// The tab order lists every input of the table once, and nothing else.
template <typename F, std::size_t N, std::size_t M>
constexpr bool holdsEveryInputOnce(const std::array<FieldRow<F>, N>& rows,
                                   const std::array<F, M>& order) {
    std::size_t inputs = 0;
    for (const FieldRow<F>& row : rows) {
        if (row.kind != Kind::Input) continue;
        ++inputs;
        std::size_t found = 0;
        for (const F field : order) found += field == row.field ? 1 : 0;
        if (found != 1) return false;
    }
    return inputs == M;
}

}  // namespace quendral::sheet
