#include "report/flight_sketch.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <limits>

#include "qt_messages.h"
#include "sheet/memory_sheet.h"

namespace quendral::report {
namespace {

using sheet::Field;

QImage render(const FlightSketchData& data, const QRectF& area = QRectF(0, 0, 480, 220)) {
    QImage image(480, 220, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawFlightSketch(painter, area, data);
    return image;
}

int inkedPixels(const QImage& image) {
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) inked += image.pixel(x, y) != qRgb(255, 255, 255);
    }
    return inked;
}

FlightSketchData sketchOf(std::initializer_list<std::pair<Field, const char*>> texts) {
    sheet::MemorySheet sheet;
    for (const auto& [field, text] : texts) sheet.setText(field, text);
    return flightSketchData(sheet);
}

TEST(FlightSketch, ReadsTheGeometryAndLabelsOfTheSheet) {
    const FlightSketchData start = sketchOf({});
    EXPECT_EQ(start.tread, 300.0);
    EXPECT_EQ(start.riser, 150.0);
    EXPECT_EQ(start.thickness, 120.0);
    EXPECT_EQ(start.span, 3200.0);
    EXPECT_EQ(start.treadLabel, "b_{s}=300");
    EXPECT_EQ(start.riserLabel, "h_{s}=150");
    EXPECT_EQ(start.thicknessLabel, "t=120");
    EXPECT_EQ(start.spanLabel, "L=3200");
    // 3200/300 gives 10 whole treads, so 11 risers of 150: 1650 in all.
    EXPECT_EQ(start.riseLabel, "H_{s}=1650");
    EXPECT_EQ(start.stepsLabel, "11级");

    // The lenient scan of Calculate; labels keep the text, trimmed and shortened.
    const FlightSketchData typed =
        sketchOf({{Field::TreadWidth, " 280 "}, {Field::Span, "3600.5 mm and then some"}});
    EXPECT_EQ(typed.tread, 280.0);
    EXPECT_EQ(typed.span, 36005.0);
    EXPECT_EQ(typed.treadLabel, "b_{s}=280");
    EXPECT_EQ(typed.spanLabel, QString("L=3600.5 mm a") + QChar(0x2026));
}

TEST(FlightSketch, TreadsDrawnAreTheWholeTreadsInTheSpanAtMostForty) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        double b, h, t, L;
        int treads;
    };
    const Case cases[] = {
        {300, 150, 120, 3200, 10},     {300, 150, 120, 300, 1},     {1, 1, 1, 3200, 40},
        {0.001, 0.001, 0.001, 1, 40},  {300, 150, 120, 299, 0},     {0, 150, 120, 3200, 0},
        {300, -150, 120, 3200, 0},     {300, 150, 0, 3200, 0},      {300, 150, 120, nan, 0},
        {300, 150, infinity, 3200, 0}, {300, 0.2, 120, 3200, 0},    {300, 400000, 120, 3200, 0},
        {1e12, 1e12, 1e12, 1e12, 1},   {2e12, 2e12, 2e12, 2e12, 0}, {1e-3, 1e-3, 1e6, 3200, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(drawnTreads({c.b, c.h, c.t, c.L, {}, {}, {}, {}}), c.treads)
            << c.b << " " << c.h << " " << c.t << " " << c.L;
    }
}

TEST(FlightSketch, DrawsTheStartFlightWithoutMessages) {
    const testing::QtMessages messages;
    const QImage image = render(sketchOf({}));
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join('\n').toStdString();
    EXPECT_GT(inkedPixels(image), 2000);
}

TEST(FlightSketch, EachDimensionMovesThePicture) {
    const QImage start = render(sketchOf({}));
    const std::pair<Field, const char*> changes[] = {
        {Field::TreadWidth, "260"},
        {Field::RiserHeight, "175"},
        {Field::SlabThickness, "200"},
        {Field::Span, "4200"},
    };
    for (const auto& change : changes) {
        EXPECT_NE(render(sketchOf({change})), start) << sheet::name(change.first);
    }
    // The labels alone change the picture too: they are what the engineer reads.
    FlightSketchData relabelled = sketchOf({});
    relabelled.spanLabel = "L=3200.0";
    EXPECT_NE(render(relabelled), start);
}

// Any text of the geometry fields draws a flight or the placeholder, quickly (no more than
// forty treads) and without a message from the painting.
TEST(FlightSketch, AnyGeometryDrawsAFlightOrThePlaceholder) {
    const char* texts[] = {"0", "-300", "abc", "", "1e308", "1e-300", "1", "999999", "1e12"};
    const Field fields[] = {Field::TreadWidth, Field::RiserHeight, Field::SlabThickness,
                            Field::Span};
    const testing::QtMessages messages;
    for (const Field field : fields) {
        for (const char* text : texts) {
            const FlightSketchData data = sketchOf({{field, text}});
            EXPECT_GT(inkedPixels(render(data)), 100) << sheet::name(field) << " " << text;
        }
    }
    // Numbers no text gives.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double odd :
         {nan, std::numeric_limits<double>::infinity(), -0.0, std::numeric_limits<double>::max(),
          std::numeric_limits<double>::denorm_min()}) {
        EXPECT_GT(inkedPixels(render({300, 150, 120, odd, "b", "h", "t", "L"})), 100) << odd;
    }
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join('\n').toStdString();
}

TEST(FlightSketch, NothingOutsideAUsableAreaOrPainter) {
    const FlightSketchData start = sketchOf({});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const QRectF& area : {QRectF(), QRectF(0, 0, -100, 100), QRectF(0, 0, nan, 100)}) {
        EXPECT_EQ(inkedPixels(render(start, area)), 0);
    }
    // Too small for the dimensions: still no message and nothing outside the area.
    const testing::QtMessages messages;
    const QImage tiny = render(start, QRectF(0, 0, 12, 8));
    for (int y = 10; y < tiny.height(); ++y) EXPECT_EQ(tiny.pixel(5, y), qRgb(255, 255, 255));
    EXPECT_TRUE(messages.messages().isEmpty());

    QImage image(10, 10, QImage::Format_RGB32);
    QPainter idle;  // not begun on any device
    drawFlightSketch(idle, QRectF(0, 0, 10, 10), start);
}

}  // namespace
}  // namespace quendral::report
