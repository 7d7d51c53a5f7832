#include "ui/forms/landing_beam_controls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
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
    // The checks of GB 50010-2010 stand hidden on the original window, which makes no room for
    // them: their frame makes its own.
    makeRoomForTexts(*controls.checks);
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
    order.push_back(controls.help);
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
    controls.help->setStatusTip(QStringLiteral("   平台梁计算的帮助:各输入项、结果及计算方法(F1)"));
    controls.tabOrder = tabOrderOf(controls);
    makeRoomForWidestResults(window, controls);
    return controls;
}

}  // namespace quendral::ui

namespace quendral::ui {

namespace {

// The caption whose buddy the field is.
QLabel* captionOf(const QWidget& field) {
    for (QLabel* label : field.parentWidget()->findChildren<QLabel*>()) {
        if (label->buddy() == &field) return label;
    }
    return nullptr;
}

// Where a unit stands: right after its field, on the field's middle.
QPoint besideField(const QWidget& field, const QWidget& unit) {
    return {field.geometry().right() + 1 + beam_layout::kUnitGap,
            field.geometry().center().y() - unit.height() / 2};
}

}  // namespace

CurrentCodeLook::CurrentCodeLook(QDialog& window, const LandingBeamControls& controls)
    : window_(window), controls_(controls) {
    for (const beam_layout::ResultRow& row : beam_layout::kResultRows) {
        for (const BeamField field : {row.first, row.second}) {
            QWidget* control = controls_.fields[static_cast<std::size_t>(field)];
            auto* unit = new QLabel(toQString(sheet::info(field).unit), control->parentWidget());
            unit->setObjectName(toQString(sheet::name(field)) + QStringLiteral("Unit"));
            unit->setFont(songti(16));
            unit->adjustSize();
            unit->hide();
            units_.emplace_back(control, unit);
        }
    }
}

void CurrentCodeLook::show(bool currentCode) {
    if (currentCode == shown_) return;
    shown_ = currentCode;
    if (!currentCode) {
        for (const Place& place : original_) place.widget->setGeometry(place.geometry);
        for (const auto& [caption, text] : captions_) caption->setText(text);
        for (const auto& unit : units_) unit.second->hide();
        controls_.checks->hide();
        window_.resize(originalSize_);
        return;
    }
    // Where everything that moves stands on the original window.
    QWidget* results =
        controls_.fields[static_cast<std::size_t>(BeamField::Moment)]->parentWidget();
    QWidget* parameters =
        controls_.fields[static_cast<std::size_t>(BeamField::Width)]->parentWidget();
    original_.clear();
    const auto keep = [this](QWidget* widget) {
        if (widget) original_.push_back({widget, widget->geometry()});
    };
    for (QWidget* moving :
         {results, parameters, controls_.checks, static_cast<QWidget*>(controls_.compute),
          static_cast<QWidget*>(controls_.help), static_cast<QWidget*>(controls_.exit)}) {
        keep(moving);
    }
    originalSize_ = window_.size();

    // A row's second result, with its caption, moves right as far as the first one's unit
    // needs; all rows alike, so the second column stays one column.
    int shift = 0;
    for (const beam_layout::ResultRow& row : beam_layout::kResultRows) {
        QWidget* first = controls_.fields[static_cast<std::size_t>(row.first)];
        QWidget* second = controls_.fields[static_cast<std::size_t>(row.second)];
        const QWidget* unit = nullptr;
        for (const auto& [field, label] : units_) {
            if (field == first) unit = label;
        }
        const QLabel* caption = captionOf(*second);
        const int left = caption ? caption->geometry().left() : second->geometry().left();
        const int unitRight = besideField(*first, *unit).x() + unit->width();
        shift = std::max(shift, unitRight + beam_layout::kAfterUnit - left);
    }
    for (const beam_layout::ResultRow& row : beam_layout::kResultRows) {
        QWidget* second = controls_.fields[static_cast<std::size_t>(row.second)];
        QLabel* caption = captionOf(*second);
        keep(second);
        keep(caption);
        second->move(second->pos() + QPoint(shift, 0));
        if (caption) caption->move(caption->pos() + QPoint(shift, 0));
    }
    int unitsRight = 0;
    for (const auto& [field, unit] : units_) {
        unit->move(besideField(*field, *unit));
        unit->show();
        unitsRight = std::max(unitsRight, unit->geometry().right() + 1);
    }
    // The results' frame, and the frames above and below it with it, grow to hold the units;
    // the window with them, its buttons beneath the checks, centred again.
    const int grow = std::max(0, unitsRight + beam_layout::kAfterUnit - results->width());
    for (QWidget* frame : {results, parameters, controls_.checks}) {
        frame->resize(frame->width() + grow, frame->height());
    }
    for (QPushButton* button : {controls_.compute, controls_.help, controls_.exit}) {
        button->move(button->x() + grow / 2, beam_layout::kCheckedButtonTop);
    }
    captions_.clear();
    for (const beam_layout::CurrentCodeCaption& entry : beam_layout::kCurrentCodeCaptions) {
        if (QLabel* caption = captionOf(*controls_.fields[static_cast<std::size_t>(entry.field)])) {
            captions_.emplace_back(caption, caption->text());
            caption->setText(QString::fromUtf8(entry.caption));
        }
    }
    controls_.checks->show();
    // As wide as the frames with the margin the results' frame keeps on the right.
    const int margin = originalSize_.width() - (results->geometry().right() + 1 - grow);
    window_.resize(
        std::max(originalSize_.width() + grow, controls_.checks->geometry().right() + 1 + margin),
        originalSize_.height() + beam_layout::kCheckedClientHeight - beam_layout::kClientHeight);
}

}  // namespace quendral::ui
