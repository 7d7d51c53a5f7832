#include "ui/forms/landing_beam_controls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string_view>

#include "sheet/beam_fields.h"
#include "ui/forms/landing_beam_layout.h"
#include "ui/support/button_icons.h"
#include "ui/support/room_for_texts.h"
#include "ui/support/songti.h"
#include "ui/support/text_colour.h"
#include "ui/support/typing_limit.h"
#include "ui/support/utf8_text.h"

namespace quendral::ui {

using sheet::BeamField;
using sheet::BeamFieldInfo;

namespace {

using namespace beam_layout;

QRect rectOf(const PixelRect& place) {
    return QRect(place.left, place.top, place.width, place.height);
}

// The fields use the small bold sans-serif of the main window's fields.
QFont fieldFont() {
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(12);
    font.setBold(true);
    return font;
}

// A label in Songti at its place; nullptr where the place has none.
QLabel* makeLabel(std::string_view text, const PixelLabel& place, QWidget& parent) {
    if (place.pixelSize == 0) return nullptr;
    auto* label = new QLabel(toQString(text), &parent);
    label->setFont(songti(place.pixelSize));
    label->move(place.left, place.top);
    label->adjustSize();
    return label;
}

// The properties every control takes from the field table: its component name as object
// name, the fields' font, its status-panel hint (no pop-up tip) and its place.
template <typename Control>
Control* named(Control* control, const BeamFieldInfo& row) {
    control->setObjectName(toQString(row.name));
    control->setFont(fieldFont());
    control->setStatusTip(toQString(row.hint));
    control->setGeometry(rectOf(row.place.field));
    return control;
}

// A choice among radio items, one under the other in a frame titled with the caption; the
// start text is the id of the item chosen at first.
QGroupBox* makeChoice(const BeamFieldInfo& row, QWidget& parent) {
    auto* frame = new QGroupBox(toQString(row.caption), &parent);
    frame->setObjectName(toQString(row.name));
    frame->setStatusTip(toQString(row.hint));
    frame->setGeometry(rectOf(row.place.field));
    auto* items = new QButtonGroup(frame);
    int id = 0;
    for (const std::string_view text : sheet::items(row.field)) {
        auto* item = new QRadioButton(toQString(text), frame);
        item->setGeometry(kChoiceItemLeft, kChoiceItemTop + id * kChoiceItemPitch, kChoiceItemWidth,
                          kChoiceItemHeight);
        items->addButton(item, id++);
    }
    if (QAbstractButton* first = items->button(toQString(row.startText).toInt())) {
        first->setChecked(true);
    }
    return frame;
}

QWidget* makeField(const BeamFieldInfo& row, QWidget& parent) {
    switch (row.kind) {
        case sheet::Kind::Input: {
            if (!sheet::items(row.field).empty()) return makeChoice(row, parent);
            auto* edit = named(new QLineEdit(toQString(row.startText), &parent), row);
            applyTypingLimit(*edit, row.typingLimit);
            return edit;
        }
        case sheet::Kind::Arrangement: {
            auto* box = named(new QComboBox(&parent), row);
            box->setEditable(true);
            // What the user types stays as typed: Enter adds nothing to the list.
            box->setInsertPolicy(QComboBox::NoInsert);
            box->setCompleter(nullptr);
            // Again once the box is editable: the pop-up's item drawing follows that state.
            box->setFont(fieldFont());
            return box;
        }
        case sheet::Kind::Result:
        case sheet::Kind::Hidden:
            break;
    }
    // A result of the design: empty until the design writes it; the user can select and
    // copy it but Tab passes it by.
    auto* edit = named(new QLineEdit(toQString(row.startText), &parent), row);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    return edit;
}

// The field with its caption before it and its unit and note after it, in the order their
// controls stand on top of one another.
void place(const BeamFieldInfo& row, QGroupBox& group, LandingBeamControls& controls) {
    QLabel* caption = makeLabel(row.caption, row.place.caption, group);
    QWidget* field = makeField(row, group);
    if (caption) caption->setBuddy(field);
    controls.fields[static_cast<std::size_t>(row.field)] = field;
    makeLabel(row.unit, row.place.unit, group);
    for (const Note& note : kNotes) {
        if (note.field != row.field) continue;
        QLabel* label = makeLabel(note.text, note.label, group);
        setTextColour(*label, QColor(0, 128, 0));
    }
}

// The results show their widest texts while the room is made, then start empty.
void makeRoomForWidestResults(QDialog& window, LandingBeamControls& controls) {
    const auto show = [&controls](BeamField field, const QString& text) {
        QWidget* control = controls.fields[static_cast<std::size_t>(field)];
        if (auto* box = qobject_cast<QComboBox*>(control)) {
            box->setEditText(text);
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            edit->setText(text);
        }
    };
    for (const WidestResult& widest : kWidestResults) {
        show(widest.field, QString::fromUtf8(widest.text));
    }
    makeRoomForTexts(window);
    for (const WidestResult& widest : kWidestResults) show(widest.field, QString());
}

std::vector<QWidget*> tabOrderOf(const LandingBeamControls& controls) {
    std::vector<QWidget*> order;
    for (const BeamField field : sheet::beamInputsInTabOrder()) {
        QWidget* control = controls.fields[static_cast<std::size_t>(field)];
        if (auto* items = control->findChild<QButtonGroup*>()) {
            for (QAbstractButton* item : items->buttons()) order.push_back(item);
        } else {
            order.push_back(control);
        }
    }
    for (const BeamFieldInfo& row : sheet::beamFields()) {
        if (row.kind == sheet::Kind::Arrangement) {
            order.push_back(controls.fields[static_cast<std::size_t>(row.field)]);
        }
    }
    order.push_back(controls.exit);
    order.push_back(controls.compute);
    return order;
}

}  // namespace

LandingBeamControls buildLandingBeamControls(QDialog& window) {
    LandingBeamControls controls;
    for (const GroupFrame& frame : kGroupFrames) {
        auto* group = new QGroupBox(QString::fromUtf8(frame.caption), &window);
        group->setObjectName(QString::fromUtf8(frame.name));
        group->setGeometry(rectOf(frame.place));
        if (frame.group == BeamGroup::Checks) {
            controls.checks = group;
            group->hide();
        }
        for (const BeamFieldInfo& row : sheet::beamFields()) {
            if (row.place.group == frame.group) place(row, *group, controls);
        }
    }
    for (const Button& entry : kButtons) {
        auto* button = new QPushButton(QString::fromUtf8(entry.caption), &window);
        button->setObjectName(QString::fromUtf8(entry.name));
        button->setIcon(buttonIcon(entry.picture));
        button->setAutoDefault(false);
        button->setGeometry(entry.left, kButtonTop, kButtonWidth, kButtonHeight);
        controls.*entry.slot = button;
    }
    controls.tabOrder = tabOrderOf(controls);
    makeRoomForWidestResults(window, controls);
    return controls;
}

}  // namespace quendral::ui
