#include "sheet/project_fields.h"

namespace quendral::sheet {

namespace {

using enum ProjectField;
using enum Kind;
using G = ProjectGroup;

constexpr ProjectPlace at(ProjectGroup group, int row) { return {group, row, 0}; }

// No field limits its typing: the book prints a long text shortened (report::book::printedText).
constexpr std::array<ProjectFieldInfo, kProjectFieldCount> kProjectFields{{
    {ProjectName, "ProjectName", "工程名称", "", "", 0, "   工程名称,印在计算书首页和每页页脚",
     at(G::Project, 0), Input, "project name"},
    {ProjectNumber, "ProjectNumber", "工程编号", "", "", 0, "   工程编号,印在计算书首页",
     at(G::Project, 1), Input, "project number"},
    {SubProject, "SubProject", "子项", "", "", 0, "   子项名称,印在计算书首页", at(G::Project, 2),
     Input, "sub-project"},
    {Designer, "Designer", "设计", "", "", 0, "   设计人,印在计算书末页的签署栏", at(G::SignOff, 0),
     Input, "designer, signs the book"},
    {Checker, "Checker", "校对", "", "", 0, "   校对人,印在计算书末页的签署栏", at(G::SignOff, 1),
     Input, "checker, signs the book"},
    {Approver, "Approver", "审核", "", "", 0, "   审核人,印在计算书末页的签署栏", at(G::SignOff, 2),
     Input, "approver, signs the book"},
}};

static_assert(rowsFollowEnum(kProjectFields),
              "the project field table must list the fields in enum order");
static_assert(namesDiffer(kProjectFields),
              "two fields of the project field table share a component name");
static_assert(gridPlacesApart(kProjectFields, 2),
              "two fields of the project field table share a place");

}  // namespace

std::span<const FieldRow<ProjectField>> FieldTable<ProjectField>::rows() { return kProjectFields; }

}  // namespace quendral::sheet
