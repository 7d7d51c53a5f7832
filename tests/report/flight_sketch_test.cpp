#include "report/flight_sketch.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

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

// The geometries the layout is checked over: usual flights and the riser that once put its label
// on a dimension line, steep and shallow ones, a span of one tread up to a span the drawing
// caps at forty treads, slabs thin and thick, labels long and short.
struct Geometry {
    const char* name;
    const char* tread;
    const char* riser;
    const char* thickness;
    const char* span;
};
const Geometry kGeometries[] = {
    {"start sheet", "300", "150", "120", "3200"},
    {"riser 162.5", "300", "162.5", "120", "3200"},
    {"riser 162.5, other span", "280", "162.5", "130", "3300"},
    {"usual 175", "280", "175", "130", "3300"},
    {"steep", "200", "300", "150", "3200"},
    {"very steep", "150", "450", "200", "2400"},
    {"shallow", "400", "80", "100", "3200"},
    {"very shallow", "600", "60", "100", "4800"},
    {"one tread", "300", "150", "120", "300"},
    {"two treads", "300", "150", "120", "600"},
    {"short and steep", "250", "170", "100", "260"},
    {"long", "300", "150", "200", "20000"},
    {"huge, capped at forty", "300", "150", "150", "100000"},
    {"thick slab", "280", "175", "400", "2800"},
    {"thin slab", "300", "150", "20", "3200"},
    {"long labels", "300.125", "162.625", "120.5", "3200.25"},
};

// The areas the sketch is laid out in: the window's panel in a pixel font, a small panel, and
// the book's page at 300 dpi in the book's 8.5 pt type.
struct Surface {
    const char* name;
    QRectF area;
    QFont font;
    int dotsPerInch;
};

std::vector<Surface> surfaces() {
    QFont pixels = QGuiApplication::font();
    pixels.setPixelSize(13);
    QFont book;
    book.setPointSizeF(8.5);
    return {{"panel", QRectF(4, 4, 452, 300), pixels, 96},
            {"narrow panel", QRectF(4, 4, 272, 592), pixels, 96},
            {"small panel", QRectF(0, 0, 220, 130), pixels, 96},
            {"book", QRectF(0, 0, 1807, 831), book, 300}};
}

QImage deviceAt(int dotsPerInch) {
    QImage image(16, 16, QImage::Format_RGB32);
    const int perMetre = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
    return image;
}

std::string described(const QRectF& r) {
    return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + " " +
           std::to_string(r.width()) + "x" + std::to_string(r.height()) + ")";
}

bool lineMeets(const QLineF& line, const QRectF& box) {
    if (box.contains(line.p1()) || box.contains(line.p2())) return true;
    const QLineF edges[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    for (const QLineF& edge : edges) {
        if (line.intersects(edge, nullptr) == QLineF::BoundedIntersection) return true;
    }
    return false;
}

// Every label stands clear of the concrete, of every line and tick and of every other label,
// inside its area, on every surface and geometry; the drawing fills its area across or down.
TEST(FlightSketch, LabelsStandClearOfLinesAndEachOther) {
    for (const Surface& surface : surfaces()) {
        QImage device = deviceAt(surface.dotsPerInch);
        for (const Geometry& g : kGeometries) {
            SCOPED_TRACE(std::string(surface.name) + ", " + g.name);
            const FlightSketchData data = sketchOf({{Field::TreadWidth, g.tread},
                                                    {Field::RiserHeight, g.riser},
                                                    {Field::SlabThickness, g.thickness},
                                                    {Field::Span, g.span}});
            const auto layout = layoutFlightSketch(surface.font, &device, surface.area, data);
            ASSERT_TRUE(layout.has_value());
            QStringList texts;
            for (const SketchLabel& label : layout->labels) texts << label.text;
            texts.sort();
            QStringList expected{data.treadLabel, data.riserLabel, data.thicknessLabel,
                                 data.spanLabel,  data.riseLabel,  data.stepsLabel,
                                 "平台梁",        "平台梁"};
            expected.sort();
            EXPECT_EQ(texts, expected);

            const QRectF inside = surface.area.adjusted(-0.01, -0.01, 0.01, 0.01);
            EXPECT_TRUE(inside.contains(layout->bounds)) << described(layout->bounds);
            const std::vector<SketchLabel>& labels = layout->labels;
            for (std::size_t i = 0; i < labels.size(); ++i) {
                const SketchLabel& label = labels[i];
                const std::string which = label.text.toStdString() + " " + described(label.box);
                EXPECT_TRUE(inside.contains(label.box)) << which;
                EXPECT_FALSE(layout->concrete.intersects(label.box)) << which;
                for (const SketchStroke& stroke : layout->strokes) {
                    EXPECT_FALSE(lineMeets(stroke.line, label.box))
                        << which << " meets the line " << stroke.line.x1() << ","
                        << stroke.line.y1() << " - " << stroke.line.x2() << "," << stroke.line.y2();
                }
                for (std::size_t j = i + 1; j < labels.size(); ++j) {
                    EXPECT_FALSE(label.box.intersects(labels[j].box))
                        << which << " meets " << labels[j].text.toStdString();
                }
            }
            const bool across = layout->bounds.width() >= 0.95 * surface.area.width();
            const bool down = layout->bounds.height() >= 0.95 * surface.area.height();
            EXPECT_TRUE(across || down) << described(layout->bounds);
        }
    }
}

// A panel as wide as it is and as tall as flightSketchHeight gives is filled both ways.
TEST(FlightSketch, HeightForAWidthIsFilled) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(13);
    QImage device = deviceAt(96);
    for (const Geometry& g : kGeometries) {
        SCOPED_TRACE(g.name);
        const FlightSketchData data = sketchOf({{Field::TreadWidth, g.tread},
                                                {Field::RiserHeight, g.riser},
                                                {Field::SlabThickness, g.thickness},
                                                {Field::Span, g.span}});
        const double height = flightSketchHeight(font, &device, 440.0, data);
        ASSERT_GT(height, 0.0);
        const auto layout = layoutFlightSketch(font, &device, QRectF(0, 0, 440.0, height), data);
        ASSERT_TRUE(layout.has_value());
        EXPECT_GE(layout->bounds.width(), 0.95 * 440.0);
        EXPECT_GE(layout->bounds.height(), 0.95 * height);
    }
    // Nothing to draw: no height.
    EXPECT_EQ(flightSketchHeight(font, &device, 440.0, {300, 0, 120, 3200, "", "", "", ""}), 0.0);
    EXPECT_EQ(flightSketchHeight(font, &device, 0.0, sketchOf({})), 0.0);
}

}  // namespace
}  // namespace quendral::report
