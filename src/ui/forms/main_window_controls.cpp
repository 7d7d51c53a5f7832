#include "ui/forms/main_window_controls.h"

#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <stdexcept>

#include "sheet/fields.h"
#include "ui/forms/main_window_layout.h"
#include "ui/support/button_icons.h"
#include "ui/support/fitted_scroll_area.h"
#include "ui/support/typing_limit.h"
#include "ui/support/utf8_text.h"

namespace quendral::ui {

using sheet::Field;
using sheet::FieldInfo;

namespace {

using namespace layout;

void makeBold(QWidget& widget) {
    QFont font = widget.font();
    font.setBold(true);
    widget.setFont(font);
}

// Room for this many digits, so every field of a column lines up whatever its text.
int widthForCharacters(const QWidget& widget, int characters) {
    return widget.fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('0'))) +
           widget.fontMetrics().averageCharWidth() * 2;
}

// The fields' bold: the font they inherit from the window, made bold once for all of them.
QFont boldFontFor(const QWidget& parent) {
    QFont font = parent.font();
    font.setBold(true);
    return font;
}

// An editable drop-down list whose typing stays as typed: no completion from the list, no
// Enter that adds the text to the list. The edit line is handed to the box ready-made rather
// than through setEditable(true), which would build the list's pop-up and a completer over
// the list before the window can show (start-up speed); the pop-up comes when first needed.
// A font is set once the box is editable (the pop-up's item drawing follows that state) and
// before the line has any text, so the text is laid out once.
QComboBox* makeEditableList(QWidget& parent, const QFont* font) {
    auto* box = new QComboBox(&parent);
    auto* line = new QLineEdit(box);
    line->setPalette(box->palette());
    // A bare completer of the line's own keeps the box from making its default one over the
    // list; taking the completer away then disposes of it (a child of the line either way).
    line->setCompleter(new QCompleter(line));
    box->setLineEdit(line);
    box->setCompleter(nullptr);
    if (font) box->setFont(*font);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QWidget* makeField(const FieldInfo& info, QWidget& parent, const QFont& bold) {
    QWidget* widget = nullptr;
    if (info.field == Field::DesignCode || info.field == Field::EnvironmentClass) {
        // The design basis and the environment class are chosen, never typed.
        auto* box = new QComboBox(&parent);
        box->setFont(bold);
        for (std::string_view item : sheet::items(info.field)) box->addItem(toQString(item));
        box->setCurrentText(toQString(info.startText));
        box->setFixedWidth(widthForCharacters(*box, info.field == Field::DesignCode ? 13 : 6) +
                           box->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        widget = box;
    } else if ((info.kind == sheet::Kind::Input && !sheet::items(info.field).empty()) ||
               info.kind == sheet::Kind::Arrangement) {
        QComboBox* box =
            makeEditableList(parent, info.kind == sheet::Kind::Input ? &bold : nullptr);
        for (std::string_view item : sheet::items(info.field)) box->addItem(toQString(item));
        box->setMaxVisibleItems(info.field == Field::ConcreteGrade ? 5 : 8);
        box->setEditText(toQString(info.startText));
        // Input lists line up with the edit boxes; an arrangement needs room for d10@140.
        box->setFixedWidth(info.kind == sheet::Kind::Arrangement
                               ? widthForCharacters(*box, 9) +
                                     box->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                               : widthForCharacters(*box, 8));
        widget = box;
    } else {
        // The font comes before the text, so the text is laid out once.
        auto* edit = new QLineEdit(&parent);
        edit->setFont(bold);
        edit->setText(toQString(info.startText));
        applyTypingLimit(*edit, info.typingLimit);
        // The governing check is said in words, as "挠度和裂缝宽度控制选筋".
        edit->setFixedWidth(
            widthForCharacters(*edit, info.field == Field::GoverningCheck ? 22 : 8));
        if (info.kind == sheet::Kind::Result) {
            edit->setReadOnly(true);
            edit->setFocusPolicy(Qt::ClickFocus);  // results are skipped by Tab
        }
        widget = edit;
    }
    widget->setObjectName(toQString(info.name));
    widget->setStatusTip(toQString(info.hint));
    return widget;
}

// The grid that holds a row of a group: the last of the group's grids that starts at or above
// it.
std::size_t gridIndexOf(const sheet::Place& place) {
    std::size_t found = kGrids.size();
    for (std::size_t i = 0; i < kGrids.size(); ++i) {
        if (kGrids[i].group == place.group && kGrids[i].firstRow <= place.row) found = i;
    }
    if (found == kGrids.size()) throw std::logic_error("a field's group has no grid");
    return found;
}

QPushButton* makeButton(const char* name, const char* caption, const char* hint, QWidget& parent) {
    auto* button = new QPushButton(QString::fromUtf8(caption), &parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setStatusTip(QString::fromUtf8(hint));
    return button;
}

bool takesTab(const FieldInfo& info) {
    return info.kind == sheet::Kind::Input || info.kind == sheet::Kind::Arrangement;
}

// Lays the groups out on the form, each field at its place in the field table.
class GroupBuilder {
public:
    GroupBuilder(QWidget& form, MainWindowControls& controls)
        : form_(form), controls_(controls), bold_(boldFontFor(form)) {}

    QGroupBox& build(const GroupFrame& frame) {
        auto* box = new QGroupBox(QString::fromUtf8(frame.caption), &form_);
        box->setObjectName(QString::fromUtf8(frame.name));
        if (frame.group == Group::Serviceability) controls_.currentCodeOnly.push_back(box);
        makeGrids(*box, frame.group);
        for (const FieldInfo& info : sheet::fields()) {
            if (info.place.group != frame.group) continue;
            if (info.kind == sheet::Kind::Hidden) {
                // The hidden provided areas ride along in their group, outside the grid.
                addField(info, *box).hide();
            } else {
                place(info, *box);
            }
        }
        for (const GroupButton& entry : kGroupButtons) {
            if (entry.place.group != frame.group) continue;
            QPushButton* button = makeButton(entry.name, entry.caption, entry.hint, *box);
            entry.slot(controls_) = button;
            const std::size_t grid = gridIndexOf(entry.place);
            grids_[grid]->addWidget(button, entry.place.row - kGrids[grid].firstRow,
                                    entry.place.column);
        }
        return *box;
    }

    // The first captions of all groups take one width, so the first fields stand in one
    // column down the window.
    void alignFirstColumns() {
        for (QGridLayout* grid : grids_) grid->setColumnMinimumWidth(0, firstColumnWidth_);
    }

private:
    // A group with one grid lays it out directly; several stack in a column.
    void makeGrids(QGroupBox& box, Group group) {
        const auto count = std::count_if(kGrids.begin(), kGrids.end(),
                                         [group](const GroupGrid& g) { return g.group == group; });
        QVBoxLayout* stack = count > 1 ? new QVBoxLayout(&box) : nullptr;
        for (std::size_t i = 0; i < kGrids.size(); ++i) {
            const GroupGrid& entry = kGrids[i];
            if (entry.group != group) continue;
            auto* grid = stack ? new QGridLayout : new QGridLayout(&box);
            grid->setHorizontalSpacing(6);
            if (entry.spacerColumn >= 0)
                grid->setColumnMinimumWidth(entry.spacerColumn, entry.spacerWidth);
            if (entry.stretchColumn >= 0) grid->setColumnStretch(entry.stretchColumn, 1);
            if (stack) stack->addLayout(grid);
            grids_[i] = grid;
        }
    }

    QWidget& addField(const FieldInfo& info, QGroupBox& box) {
        QWidget* widget = makeField(info, box, bold_);
        controls_.sheet.fields[static_cast<std::size_t>(info.field)] = widget;
        return *widget;
    }

    // Caption, field and (where the caption does not give it) unit, from the place's column on.
    void place(const FieldInfo& info, QGroupBox& box) {
        QWidget& widget = addField(info, box);
        const std::size_t gridIndex = gridIndexOf(info.place);
        QGridLayout& grid = *grids_[gridIndex];
        const int row = info.place.row - kGrids[gridIndex].firstRow;
        const int column = info.place.column;
        auto* caption = new QLabel(toQString(info.caption), &box);
        caption->setBuddy(&widget);
        if (info.field == Field::SlabMark) makeBold(*caption);
        grid.addWidget(caption, row, column, Qt::AlignRight | Qt::AlignVCenter);
        if (column == 0)
            firstColumnWidth_ = std::max(firstColumnWidth_, caption->sizeHint().width());
        grid.addWidget(&widget, row, column + 1);
        QLabel* unit = nullptr;
        if (!info.unit.empty() && !info.caption.empty() &&
            info.caption.find('(') == std::string_view::npos) {
            unit = new QLabel(toQString(info.unit), &box);
            grid.addWidget(unit, row, column + 2);
        }
        // A field of the current codes outside their own group shows with that basis only.
        if (sheet::belongsToCurrentCode(info.field) && info.field != Field::DesignCode &&
            info.place.group != Group::Serviceability) {
            for (QWidget* part :
                 {static_cast<QWidget*>(caption), &widget, static_cast<QWidget*>(unit)}) {
                if (part) controls_.currentCodeOnly.push_back(part);
            }
        }
    }

    QWidget& form_;
    MainWindowControls& controls_;
    const QFont bold_;
    std::array<QGridLayout*, kGrids.size()> grids_{};
    int firstColumnWidth_ = 0;
};

// Tab and Enter walk the groups top to bottom, in each the fields that take typing in the
// order of the field table with the group's buttons after their fields, then the command row.
std::vector<QWidget*> tabOrderOf(MainWindowControls& controls) {
    std::vector<QWidget*> order;
    for (const GroupFrame& frame : kGroupFrames) {
        for (const FieldInfo& info : sheet::fields()) {
            if (info.place.group != frame.group || !takesTab(info)) continue;
            order.push_back(controls.sheet.fields[static_cast<std::size_t>(info.field)]);
            for (const GroupButton& entry : kGroupButtons) {
                if (entry.tabAfter == info.field) order.push_back(entry.slot(controls));
            }
        }
    }
    for (const CommandButton& entry : kCommandRow) order.push_back(entry.slot(controls));
    return order;
}

}  // namespace

MainWindowControls buildMainWindowControls(QWidget& form) {
    MainWindowControls controls;
    auto* layout = new QVBoxLayout(&form);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The groups stand in a column; a panel may stand beside it. They take their own size in
    // an area that scrolls only where the window's room is short of it.
    controls.groupsArea = new FittedScrollArea(&form);
    controls.groupsArea->setObjectName("GroupsArea");
    // Tab goes from control to control; the area itself takes no turn.
    controls.groupsArea->setFocusPolicy(Qt::NoFocus);
    auto* groupsPage = new QWidget(&form);
    groupsPage->setObjectName("GroupsPage");
    auto* pageLayout = new QVBoxLayout(groupsPage);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSizeConstraint(QLayout::SetFixedSize);
    GroupBuilder groups(*groupsPage, controls);
    auto* column = new QVBoxLayout;
    for (const GroupFrame& frame : kGroupFrames) column->addWidget(&groups.build(frame));
    groups.alignFirstColumns();
    controls.besideGroups = new QHBoxLayout;
    controls.besideGroups->addLayout(column);
    pageLayout->addLayout(controls.besideGroups);
    controls.groupsArea->setWidget(groupsPage);
    layout->addWidget(controls.groupsArea);

    auto* commandRow = new QHBoxLayout;
    for (const CommandButton& entry : kCommandRow) {
        QPushButton* button = makeButton(entry.name, entry.caption, entry.hint, form);
        button->setIcon(buttonIcon(entry.picture));
        entry.slot(controls) = button;
        commandRow->addWidget(button);
    }
    layout->addLayout(commandRow);

    // The status panel along the bottom edge, where the hints appear.
    controls.zdl = new QLabel(&form);
    controls.zdl->setObjectName("zdl");
    controls.zdl->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    controls.zdl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    controls.zdl->setMinimumHeight(controls.zdl->fontMetrics().height() + 6);
    makeBold(*controls.zdl);
    layout->addWidget(controls.zdl);

    controls.tabOrder = tabOrderOf(controls);
    for (std::size_t i = 1; i < controls.tabOrder.size(); ++i) {
        QWidget::setTabOrder(controls.tabOrder[i - 1], controls.tabOrder[i]);
    }
    return controls;
}

}  // namespace quendral::ui
