#pragma once

#include <QPushButton>
#include <array>

#include "sheet/fields.h"
#include "ui/forms/main_window_controls.h"
#include "ui/support/button_icons.h"

// The main window's layout beyond the field table, which places each field: the framed
// groups, the grids inside them and the buttons. A new field needs only its row in the field
// table; a new group needs its Group value, its frame and its grid here.
namespace quendral::ui::layout {

using sheet::Field;
using sheet::Group;

// The framed groups, top to bottom, by their component names. The serviceability checks
// show on a GB 50010-2010 sheet only.
struct GroupFrame {
    Group group;
    const char* name;
    const char* caption;
};

constexpr std::array<GroupFrame, 5> kGroupFrames{{
    {Group::FlightGeometry, "Label2", "楼梯参数"},
    {Group::AppliedLoads, "hzcs", "外加荷载(均为标准值)"},
    {Group::Others, "qt", "其它"},
    {Group::Results, "jsjg", "计算结果"},
    {Group::Serviceability, "zcsy", "正常使用验算"},
}};

// The grids inside the groups. A group holds one grid, or several stacked where later rows
// must not line up with the columns of the rows above (the two loads beneath the section
// results). Spare width goes to the stretch column, so the fields keep to the left; a spacer
// column keeps an empty gap of its width.
struct GroupGrid {
    Group group;
    int firstRow;       // the group's rows from this one on, up to the next grid of the group
    int stretchColumn;  // -1: none
    int spacerColumn;   // -1: none
    int spacerWidth;
};

constexpr std::array<GroupGrid, 8> kGrids{{
    {Group::FlightGeometry, 0, -1, 9, 8},  // the dialog buttons stand in column 10
    {Group::AppliedLoads, 0, 5, -1, 0},    // the design basis keeps to the right edge
    {Group::Others, 0, 8, -1, 0},
    {Group::Results, 0, -1, -1, 0},        // the mid-span and the support section
    {Group::Results, 2, 5, 2, 24},         // the design load and the landing-beam load
    {Group::Serviceability, 0, 6, -1, 0},  // the checks and their limits
    {Group::Serviceability, 3, 2, -1, 0},  // the governing check, said in words
    // The suggested thickness with its unit beside it, not past the governing check's width.
    {Group::Serviceability, 4, 3, -1, 0},
}};

using ButtonSlot = QPushButton*& (*)(MainWindowControls&);

// The two buttons that open dialogs, in the geometry group beside its fields; Tab and Enter
// reach each right after the field named.
struct GroupButton {
    const char* name;
    const char* caption;
    const char* hint;
    sheet::Place place;
    Field tabAfter;
    ButtonSlot slot;
};

constexpr std::array<GroupButton, 2> kGroupButtons{{
    {"Option",
     "梯段...",
     "   换算梯板尺寸",
     {Group::FlightGeometry, 0, 10},
     Field::Span,
     [](MainWindowControls& c) -> QPushButton*& { return c.option; }},
    {"Ptlpj",
     "平台梁...",
     "   平台梁配筋计算",
     {Group::FlightGeometry, 1, 10},
     Field::SlabMark,
     [](MainWindowControls& c) -> QPushButton*& { return c.sheet.landingBeam; }},
}};

// The command row beneath the groups, left to right; Tab reaches it last, in this order.
struct CommandButton {
    const char* name;
    const char* caption;
    const char* hint;
    ButtonPicture picture;
    ButtonSlot slot;
};

constexpr std::array<CommandButton, 5> kCommandRow{{
    {"computer", "计算(&C)", "   计算荷载、弯矩、配筋", ButtonPicture::Calculate,
     [](MainWindowControls& c) -> QPushButton*& { return c.sheet.computer; }},
    {"Save", "存盘(&S)...", "   计算结果输出到文件", ButtonPicture::Save,
     [](MainWindowControls& c) -> QPushButton*& { return c.sheet.save; }},
    {"help", "帮助(&H)", "   有关程序帮助信息", ButtonPicture::Help,
     [](MainWindowControls& c) -> QPushButton*& { return c.help; }},
    {"about", "关于(&A)...", "   程序版权及说明", ButtonPicture::About,
     [](MainWindowControls& c) -> QPushButton*& { return c.about; }},
    {"exit", "退出(&X)", "   退出程序,返回系统", ButtonPicture::Exit,
     [](MainWindowControls& c) -> QPushButton*& { return c.exit; }},
}};

}  // namespace quendral::ui::layout
