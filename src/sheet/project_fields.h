#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "sheet/field_table.h"

namespace quendral::sheet {

// The project a design belongs to and who signs its calculation book, as the project dialog
// (文件 → 工程信息...) holds them. They are texts, any of which may stay empty; no result
// depends on them, so changing one clears no result. The design file keeps them, the command
// line reads them from sheet and design files, and the calculation book prints them on its
// first page, in every page's footer and in its sign-off block.
enum class ProjectField {
    ProjectName,    // 工程名称
    ProjectNumber,  // 工程编号
    SubProject,     // 子项
    Designer,       // 设计
    Checker,        // 校对
    Approver,       // 审核
};
inline constexpr int kProjectFieldCount = 6;

// The dialog's two groups: the project, then the sign-off.
enum class ProjectGroup { Project, SignOff };

// A field's place: its group and its row there, the caption in column 0 and the field in 1.
using ProjectPlace = GridPlace<ProjectGroup>;

template <>
struct FieldTable<ProjectField> {
    using Place = ProjectPlace;
    static constexpr std::size_t kCount = kProjectFieldCount;
    static std::span<const FieldRow<ProjectField>> rows();
};

// A row of the project table; every field is an Input with an empty start text.
using ProjectFieldInfo = FieldRow<ProjectField>;

// All six fields, in the order of the enum, which is the dialog's Tab order and the order of
// the design file's lines.
inline std::span<const ProjectFieldInfo> projectFields() {
    return FieldTable<ProjectField>::rows();
}

inline const ProjectFieldInfo& info(ProjectField field) { return rowOf(field); }
inline std::string_view name(ProjectField field) { return info(field).name; }

// projectFieldByName("Checker") -> ProjectField::Checker; ("Edit1") -> nullopt.
inline std::optional<ProjectField> projectFieldByName(std::string_view name) {
    return fieldNamed<ProjectField>(name);
}

// The six texts of a design's project, empty at first.
//   ProjectTexts{}.text(ProjectField::Designer) -> ""
class ProjectTexts {
public:
    const std::string& text(ProjectField field) const {
        return texts_[static_cast<std::size_t>(field)];
    }
    void setText(ProjectField field, std::string_view text) {
        texts_[static_cast<std::size_t>(field)] = std::string(text);
    }
    bool operator==(const ProjectTexts&) const = default;

private:
    std::array<std::string, kProjectFieldCount> texts_;
};

}  // namespace quendral::sheet
