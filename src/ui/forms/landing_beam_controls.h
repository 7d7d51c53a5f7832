#pragma once

#include <vector>

#include "ui/forms/widget_beam_form.h"

class QDialog;
class QPushButton;
class QWidget;

namespace quendral::ui {

// The controls of the landing-beam window, built from the beam field table: three framed
// groups with each field, its caption and its unit at its place in the table, the notes
// beside the lists and the two buttons, each control named by its component name.
struct LandingBeamControls {
    WidgetBeamForm::Controls fields{};  // QLineEdit, QComboBox, or the load shape's frame
    QPushButton* compute = nullptr;
    QPushButton* exit = nullptr;
    QWidget* checks = nullptr;  // the frame of the detailing bars and the serviceability checks
    // The order of Tab: the inputs in the table's tab order (the load shape by its three
    // items), the two lists, then 返回 before 计算.
    std::vector<QWidget*> tabOrder;
};

// Lays the controls out on window with their start texts, typing limits, hints and fonts,
// then gives every text room to show whole (the results at their widest). No handler is
// connected and no tab order set yet.
LandingBeamControls buildLandingBeamControls(QDialog& window);

}  // namespace quendral::ui
