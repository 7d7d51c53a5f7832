#pragma once

#include <QRectF>
#include <QString>

#include "sheet/sheet.h"

class QPainter;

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

// Draws the elevation of the flight inside area, to one scale in both directions: the steps
// from tread and riser, the sloping slab of thickness t under them, the two landings on their
// landing beams (each labelled 平台梁) at the ends of the span, and the dimension lines of L,
// bs, hs, t and the total rise Hs (with the step count under its label), every label clear of
// the lines. Geometry that cannot be drawn (drawnTreads 0) gives a dashed frame with a short
// note instead; an empty or non-finite area gives nothing. Lines, text and colours follow the
// painter's font, so the same call suits a small panel and a printed page. The painter's
// state is restored afterwards.
void drawFlightSketch(QPainter& painter, const QRectF& area, const FlightSketchData& data);

}  // namespace quendral::report
