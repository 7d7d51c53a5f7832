#pragma once

#include <QFont>
#include <QLineF>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "sheet/sheet.h"

class QPainter;
class QPaintDevice;

namespace quendral::report {

// What the elevation of the flight is drawn from: its geometry in mm and the texts of its
// dimension lines. A label may hold one subscript as "_{…}", drawn lowered and smaller.
struct FlightSketchData {
    double tread = 0.0;      // bs
    double riser = 0.0;      // hs
    double thickness = 0.0;  // t, of the sloping slab, square to its soffit
    double span = 0.0;       // L, between the centres of the two landing beams
    QString treadLabel;      // "b_{s}=300"
    QString riserLabel;      // "h_{s}=150"
    QString thicknessLabel;  // "t=120"
    QString spanLabel;       // "L=3200"
    // The height the flight climbs and its step count (engine::flightSteps); empty when the
    // geometry gives none.
    QString riseLabel = {};   // "H_{s}=1650"
    QString stepsLabel = {};  // "11级"
};

// The geometry of Edit1, Edit2, Edit3 and Edit5 read with the lenient scan, as Calculate reads
// it, the dimension labels made of those texts as they stand (blanks trimmed, at most 12
// characters), and the rise and step count the flight's steps give.
//   default sheet -> {300, 150, 120, 3200, "b_{s}=300", "h_{s}=150", "t=120", "L=3200",
//                     "H_{s}=1650", "11级"}
//   Edit1 "abc"   -> tread 0, label "b_{s}=abc" (drawn as the placeholder), no rise
FlightSketchData flightSketchData(const sheet::SheetTexts& sheet);

// The most treads the sketch draws; a longer flight is drawn with this many, each standing
// for several, at the same slope.
inline constexpr int kMaxDrawnTreads = 40;

// How many treads the sketch draws: the whole treads that fit in the span (engine::flightSteps),
// at most kMaxDrawnTreads; 0 when the geometry cannot be drawn (any dimension not a finite number
// above zero or beyond 10¹² mm, a tread wider than the span, a slope steeper than 1000:1 or
// flatter than 1:1000, or dimensions more than a million times apart).
//   {300, 150, 120, 3200} -> 10   {1, 1, 1, 3200} -> 40   {300, 0, 120, 3200} -> 0
int drawnTreads(const FlightSketchData& data);

// What a stroke of the sketch is, for its pen: a landing beam's centre line (dash-dot), a
// dimension line, an extension line from the concrete to a dimension line, or the slanted tick
// at a dimension line's end.
enum class SketchStrokeKind { CentreLine, Dimension, Extension, Tick };

struct SketchStroke {
    QLineF line;
    SketchStrokeKind kind;
};

// A label and the box it takes, its lowered subscript included.
struct SketchLabel {
    QString text;
    QRectF box;
};

// Everything the elevation draws, in the painter's coordinates: the concrete as one outline
// (filled), the strokes and the labels in their type, and the rectangle that holds all of
// them. No label box meets the concrete, a stroke or another label, each kept clear by a tenth
// of a line of text; all of it lies inside the area it was laid out in.
struct FlightSketchLayout {
    QPainterPath concrete;
    std::vector<SketchStroke> strokes;
    std::vector<SketchLabel> labels;
    QRectF bounds;
    QFont font;  // the font given, or a smaller one where the labels did not fit in it
};

// Lays the elevation of the flight out inside area, in the font given as the device measures
// it, at the largest scale at which it fits: the steps from tread and riser, the sloping slab
// of thickness t under them, the two landings on their landing beams (each labelled 平台梁) at
// the ends of the span, and the dimension lines of L, bs, hs, t and the total rise Hs (with the
// step count under its label), centred in the area, which it fills across or down. A label
// goes to its usual place beside its dimension line, or where that place meets the drawing,
// further out until it stands clear. Where the labels alone do not fit, they are set smaller,
// down to 55 % of the font. nullopt where the geometry cannot be drawn (drawnTreads 0) or the
// area is too small even then (or not a finite size above zero).
//   default sheet in 480 x 220 -> the flight 10 treads wide, labels "b_{s}=300" above the top
//   tread, "h_{s}=150" left of the first riser, "H_{s}=1650" and "11级" further left, "t=120"
//   under the slab, "L=3200" under everything, "平台梁" under each beam
std::optional<FlightSketchLayout> layoutFlightSketch(const QFont& font, QPaintDevice* device,
                                                     const QRectF& area,
                                                     const FlightSketchData& data);

// The height the elevation takes when it fills the given width (the layout in an area of
// that width and no limit down); 0 where it cannot be drawn. A panel of that width and height
// is filled by the drawing.
double flightSketchHeight(const QFont& font, QPaintDevice* device, double width,
                          const FlightSketchData& data);

// Draws the elevation laid out by layoutFlightSketch in the painter's font. Geometry that
// cannot be drawn (drawnTreads 0) gives a dashed frame with a short note instead; an empty or
// non-finite area gives nothing. Lines, text and colours follow the painter's font, so the same
// call suits a small panel and a printed page. The painter's state is restored afterwards.
void drawFlightSketch(QPainter& painter, const QRectF& area, const FlightSketchData& data);

}  // namespace quendral::report
