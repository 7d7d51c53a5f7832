#pragma once

#include <QWidget>

#include "sheet/sheet_texts.h"

namespace quendral::ui {

// The elevation of the flight beside the sheet, drawn from the sheet's tread width, riser
// height, slab thickness and span as they stand; the window calls geometryChanged() when one
// of them changes. It is as wide as 27 lines of its text are high and as tall as the drawing
// at that width (report::flightSketchHeight), which so fills it, but never taller than nine
// tenths of its width: a steep flight fills it from top to bottom. It keeps nothing of its own
// but that height.
class FlightSketchPanel : public QWidget {
public:
    FlightSketchPanel(const sheet::SheetTexts& sheet, QWidget* parent);

    // The sheet's geometry has changed: the drawing, and the panel's height with it.
    void geometryChanged();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const sheet::SheetTexts& sheet_;
    mutable int height_ = -1;  // the height for the width, worked out when first asked
};

}  // namespace quendral::ui
