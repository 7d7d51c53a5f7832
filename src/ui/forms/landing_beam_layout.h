#pragma once

#include <array>

#include "sheet/beam_fields.h"
#include "ui/forms/landing_beam_controls.h"
#include "ui/support/button_icons.h"

// The landing-beam window's layout beyond the beam field table, which places each field, its
// caption and its unit: the window, the framed groups, the radio items of the load shape, the
// notes beside the two lists and the buttons, at the pixels the window was drawn with. Texts
// that do not fit in the font at hand then get room (see makeRoomForTexts).
namespace quendral::ui::beam_layout {

using sheet::BeamField;
using sheet::BeamGroup;
using sheet::PixelLabel;
using sheet::PixelRect;

// The window's inside; with its frame it measures about 530 x 341.
constexpr int kClientWidth = 522;
constexpr int kClientHeight = 312;

// The framed groups by their component names, in the order they are built.
struct GroupFrame {
    BeamGroup group;
    const char* name;
    const char* caption;
    PixelRect place;
};

constexpr std::array<GroupFrame, 4> kGroupFrames{{
    {BeamGroup::Parameters, "grpPTCS", "平台梁参数", {8, 8, 505, 85}},
    {BeamGroup::Loads, "grpWJHZ", "外加荷载(均为设计值)", {8, 104, 269, 157}},
    {BeamGroup::Results, "grpJSJG", "计算结果", {284, 104, 229, 157}},
    // Shown on a GB 50010-2010 sheet only, beneath the others; the buttons then move under it.
    {BeamGroup::Checks, "grpGZYS", "构造与正常使用验算", {8, 268, 505, 86}},
}};

// With the checks shown: the buttons beneath them and the window's inside taller.
constexpr int kCheckedButtonTop = 362;
constexpr int kCheckedClientHeight = 403;

// The radio items of a choice, one under the other in its frame.
constexpr int kChoiceItemLeft = 8;
constexpr int kChoiceItemTop = 20;
constexpr int kChoiceItemPitch = 24;
constexpr int kChoiceItemWidth = 117;
constexpr int kChoiceItemHeight = 22;

// A green note beside a list, saying what the list's arrangement is.
struct Note {
    BeamField field;
    const char* text;
    PixelLabel label;
};

constexpr std::array<Note, 2> kNotes{{
    {BeamField::Bars, "实配纵筋", {133, 60, 12}},
    {BeamField::Stirrups, "实配箍筋", {133, 128, 12}},
}};

// The buttons beneath the groups, left to right.
struct Button {
    const char* name;
    const char* caption;
    ButtonPicture picture;
    int left;
    QPushButton* LandingBeamControls::*slot;
};

// 帮助 between 计算 and 返回, the three with the gap the two had, centred.
constexpr std::array<Button, 3> kButtons{{
    {"computer", "计算(&C)", ButtonPicture::Calculate, 63, &LandingBeamControls::compute},
    {"help", "帮助(&H)", ButtonPicture::Help, 216, &LandingBeamControls::help},
    {"exit", "返回(&X)", ButtonPicture::Exit, 369, &LandingBeamControls::exit},
}};
constexpr int kButtonTop = 271;
constexpr int kButtonWidth = 89;
constexpr int kButtonHeight = 33;

// On a GB 50010-2010 sheet the results show their units, a row's second result moving right
// to make room for the first one's; the captions that name an input by the codes' own words.
struct ResultRow {
    BeamField first;
    BeamField second;
};

constexpr std::array<ResultRow, 2> kResultRows{{
    {BeamField::Moment, BeamField::RequiredArea},
    {BeamField::Shear, BeamField::StirrupArea},
}};
// The gap between a field and its unit, and between a unit and the next caption.
constexpr int kUnitGap = 4;
constexpr int kAfterUnit = 8;

struct CurrentCodeCaption {
    BeamField field;
    const char* caption;
};

constexpr std::array<CurrentCodeCaption, 1> kCurrentCodeCaptions{{
    {BeamField::Span, "平台梁计算跨度(mm)"},
}};

// The widest texts the results are expected to show; the room made for the texts holds them.
struct WidestResult {
    BeamField field;
    const char* text;
};

constexpr std::array<WidestResult, 11> kWidestResults{{
    {BeamField::Moment, "9999.99"},
    {BeamField::RequiredArea, "#9999.99"},
    {BeamField::Bars, "10A25"},
    {BeamField::Shear, "9999.99"},
    {BeamField::StirrupArea, "9.999"},
    {BeamField::Stirrups, "A10@400(2)"},
    {BeamField::TopBars, "2E25"},
    {BeamField::SideBars, "G12E20"},
    {BeamField::CrackWidth, "9.999"},
    {BeamField::Deflection, "999.99"},
    {BeamField::DeflectionLimit, "99.99"},
}};

}  // namespace quendral::ui::beam_layout
