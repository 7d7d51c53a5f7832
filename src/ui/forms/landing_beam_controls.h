#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <utility>
#include <vector>

#include "ui/forms/widget_beam_form.h"

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace quendral::ui {

// The controls of the landing-beam window, built from the beam field table: three framed
// groups with each field, its caption and its unit at its place in the table, the notes
// beside the lists and the two buttons, each control named by its component name.
struct LandingBeamControls {
    WidgetBeamForm::Controls fields{};  // QLineEdit, QComboBox, or the load shape's frame
    QPushButton* compute = nullptr;
    QPushButton* help = nullptr;
    QPushButton* exit = nullptr;
    QWidget* checks = nullptr;  // the frame of the detailing bars and the serviceability checks
    // The order of Tab: the inputs in the table's tab order (the load shape by its three
    // items), the two lists, then 返回 before 计算, and 帮助.
    std::vector<QWidget*> tabOrder;
};

// Lays the controls out on window with their start texts, typing limits, hints and fonts,
// then gives every text room to show whole (the results at their widest). No handler is
// connected and no tab order set yet.
LandingBeamControls buildLandingBeamControls(QDialog& window);

// The window as a GB 50010-2010 sheet shows it, besides the original: the detailing and
// serviceability group beneath the others, the results' units beside them (a row's second
// result moving right to make room), the span's caption 平台梁计算跨度; the window grows right
// and down to hold them, its buttons beneath that group, centred. Shown off again, every
// control is back where it was, to the pixel.
class CurrentCodeLook {
public:
    // Makes the units' labels, hidden, beside the results as they stand.
    CurrentCodeLook(QDialog& window, const LandingBeamControls& controls);

    void show(bool currentCode);
    bool shown() const { return shown_; }

private:
    struct Place {
        QWidget* widget;
        QRect geometry;
    };

    QDialog& window_;
    LandingBeamControls controls_;
    std::vector<std::pair<QWidget*, QWidget*>> units_;   // field, its unit label
    std::vector<Place> original_;                        // what moves, where it stood
    std::vector<std::pair<QLabel*, QString>> captions_;  // captions of the codes' words
    QSize originalSize_;
    bool shown_ = false;
};

}  // namespace quendral::ui
