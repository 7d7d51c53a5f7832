#pragma once

#include <QWidget>

#include "sheet/sheet_texts.h"

namespace quendral::ui {

// The elevation of the flight beside the sheet, drawn from the sheet's tread width, riser
// height, slab thickness and span as they stand; the window calls update() when one of them
// changes. It keeps nothing of its own.
class FlightSketchPanel : public QWidget {
public:
    FlightSketchPanel(const sheet::SheetTexts& sheet, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const sheet::SheetTexts& sheet_;
};

}  // namespace quendral::ui
