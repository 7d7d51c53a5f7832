#pragma once

#include <vector>

#include "ui/forms/widget_sheet.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace quendral::ui {

class FittedScrollArea;

// The controls of the main window, built from the design sheet's field table: four framed
// groups with each field at its place in the table, the command row and the status panel,
// each control named by its component name.
struct MainWindowControls {
    WidgetSheet::Controls sheet;  // the fields and the three guarded buttons
    QPushButton* help = nullptr;
    QPushButton* about = nullptr;
    QPushButton* exit = nullptr;
    QPushButton* option = nullptr;
    QLabel* zdl = nullptr;
    // The order of Tab and Enter, from the field table: Edit1 .. Edit5, Option, TBBH, Ptlpj,
    // Edit6 .. Edit9, ComboBox1, Edit10, ComboBox2, ComboBox3 .. ComboBox6, computer, Save,
    // help, about, exit.
    std::vector<QWidget*> tabOrder;
    // What a GB 50010-2010 sheet shows besides the original sheet and the design-basis choice:
    // the quasi-permanent factor with its caption, and the serviceability group.
    std::vector<QWidget*> currentCodeOnly;
    // The row that holds the column of groups; a panel added to it stands on their right.
    QHBoxLayout* besideGroups = nullptr;
    // The area the groups stand in, as large as they are but no larger than the room the
    // window gives it: on a screen too small for them it scrolls, the command row and the
    // status panel staying in view beneath it.
    FittedScrollArea* groupsArea = nullptr;
};

// Lays the controls out on form with their start texts, typing limits, hints and fonts.
// No handler is connected yet.
MainWindowControls buildMainWindowControls(QWidget& form);

}  // namespace quendral::ui
