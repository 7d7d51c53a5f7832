#include "ui/support/flight_sketch_panel.h"

#include <QPainter>

#include "report/flight_sketch.h"

namespace quendral::ui {

FlightSketchPanel::FlightSketchPanel(const sheet::SheetTexts& sheet, QWidget* parent)
    : QWidget(parent), sheet_(sheet) {
    setObjectName("FlightSketch");
    setStatusTip(QStringLiteral("   梯段示意图:按踏步宽度、踏步高度、梯板厚度和楼梯跨度绘制"));
    // Room for a flight of ten steps with its dimension lines at a readable size.
    setMinimumSize(280, 200);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void FlightSketchPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    report::drawFlightSketch(painter, QRectF(rect()).adjusted(4, 4, -4, -4),
                             report::flightSketchData(sheet_));
}

}  // namespace quendral::ui
