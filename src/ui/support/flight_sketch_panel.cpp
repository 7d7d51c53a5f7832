#include "ui/support/flight_sketch_panel.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "report/flight_sketch.h"

namespace quendral::ui {

namespace {

// The white margin around the drawing.
constexpr int kMargin = 4;
// The panel's width in lines of its text; the drawing's height follows.
constexpr int kWidthInLines = 27;

}  // namespace

FlightSketchPanel::FlightSketchPanel(const sheet::SheetTexts& sheet, QWidget* parent)
    : QWidget(parent), sheet_(sheet) {
    setObjectName("FlightSketch");
    setStatusTip(QStringLiteral("   梯段示意图:按踏步宽度、踏步高度、梯板厚度和楼梯跨度绘制"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void FlightSketchPanel::geometryChanged() {
    height_ = -1;
    updateGeometry();
    update();
}

QSize FlightSketchPanel::sizeHint() const {
    const int width = kWidthInLines * fontMetrics().height();
    if (height_ < 0) {
        auto* device = const_cast<FlightSketchPanel*>(this);
        const double drawing = report::flightSketchHeight(font(), device, width - 2 * kMargin,
                                                          report::flightSketchData(sheet_));
        // A geometry that cannot be drawn shows its note in a panel of a usual flight's shape.
        const double shown = drawing > 0.0 ? drawing : 0.5 * width;
        height_ = static_cast<int>(std::ceil(std::min(shown + 2 * kMargin, 0.9 * width)));
    }
    return {width, height_};
}

void FlightSketchPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) geometryChanged();
}

void FlightSketchPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    report::drawFlightSketch(painter, QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin),
                             report::flightSketchData(sheet_));
}

}  // namespace quendral::ui
