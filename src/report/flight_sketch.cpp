#include "report/flight_sketch.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/flight_steps.h"
#include "numeric/parse.h"

namespace quendral::report {

namespace {

using sheet::Field;

constexpr double kLargest = 1e12;     // mm; beyond any flight, still safe to add and scale
constexpr double kSpread = 1e6;       // largest ratio between two dimensions
constexpr double kSteepest = 1000.0;  // riser over tread, and its inverse
constexpr qsizetype kLabelCharacters = 12;

QString label(const char* symbol, const sheet::SheetTexts& sheet, Field field) {
    QString text = QString::fromStdString(sheet.text(field)).trimmed();
    if (text.size() > kLabelCharacters) text = text.left(kLabelCharacters - 1) + QChar(0x2026);
    // A typed "_{" stays as typed, not read as a subscript.
    text.replace(QStringLiteral("_{"), QStringLiteral("_\u2060{"));
    return QString::fromLatin1(symbol) + u'=' + text;
}

// A label in three pieces: before its subscript, the subscript, after it.
struct LabelPieces {
    QString before, lowered, after;
};

LabelPieces piecesOf(const QString& text) {
    const qsizetype open = text.indexOf(QStringLiteral("_{"));
    const qsizetype close = open < 0 ? -1 : text.indexOf(u'}', open + 2);
    if (open < 0 || close < 0) return {text, {}, {}};
    return {text.left(open), text.mid(open + 2, close - open - 2), text.mid(close + 1)};
}

double scanned(const sheet::SheetTexts& sheet, Field field) {
    return static_cast<double>(numeric::lenientScan(sheet.text(field)));
}

// The flight in mm, x to the right from the centre of the lower landing beam, y up from the
// top of the lower landing.
struct Layout {
    int treads;
    double tread, riser;  // as drawn: wider and taller than given when the count is capped
    double thickness, span;
    double firstRiser;  // x of the first riser
    double run, rise;   // of all drawn treads; rise includes the riser onto the landing
    double tanSlope, cosSlope;
    double beamWidth, beamDepth;
    double left, right;            // ends of the landings
    double soffitLow, soffitHigh;  // x where the soffit meets the lower and upper landing
    double bottom;                 // the lowest point, a beam's underside
};

Layout layoutOf(const FlightSketchData& d, int treads) {
    Layout l{};
    const double whole = std::floor(d.span / d.tread);
    const double stretch = whole / treads;  // 1 unless the count is capped
    l.treads = treads;
    l.tread = d.tread * stretch;
    l.riser = d.riser * stretch;
    l.thickness = d.thickness;
    l.span = d.span;
    l.run = treads * l.tread;
    l.rise = (treads + 1) * l.riser;
    l.firstRiser = (d.span - l.run) / 2.0;
    l.tanSlope = d.riser / d.tread;
    l.cosSlope = d.tread / std::hypot(d.tread, d.riser);
    // Landing beams of a usual 200 × 350 where the flight is of usual size, always deeper
    // than the slab they carry.
    l.beamWidth = std::min(200.0, d.span / 8.0);
    l.beamDepth = std::max(1.75 * l.beamWidth, d.thickness + 0.75 * l.beamWidth);
    const double vertical = d.thickness / l.cosSlope;  // slab thickness measured plumb
    l.soffitLow = l.firstRiser + (vertical - d.thickness) / l.tanSlope;
    l.soffitHigh = l.firstRiser + (l.rise - d.thickness + vertical) / l.tanSlope;
    l.left = -1.25 * l.beamWidth;
    l.right = std::max(d.span + 1.25 * l.beamWidth, l.soffitHigh + 0.25 * l.beamWidth);
    l.bottom = std::min(-l.beamDepth, l.rise - l.beamDepth);
    return l;
}

// The landings, the flight and both beams as one outline of concrete, in mm with y up.
QPainterPath concreteOutline(const Layout& l) {
    QPolygonF flight;
    flight << QPointF(l.firstRiser, 0.0);
    for (int i = 0; i < l.treads; ++i) {
        const double x = l.firstRiser + i * l.tread;
        const double y = (i + 1) * l.riser;
        flight << QPointF(x, y) << QPointF(x + l.tread, y);
    }
    const double top = l.firstRiser + l.run;
    flight << QPointF(top, l.rise) << QPointF(l.soffitHigh, l.rise)
           << QPointF(l.soffitHigh, l.rise - l.thickness) << QPointF(l.soffitLow, -l.thickness)
           << QPointF(l.firstRiser, -l.thickness);
    QPainterPath outline;
    outline.addPolygon(flight);
    outline.closeSubpath();

    auto box = [](double x1, double y1, double x2, double y2) {
        QPainterPath path;
        path.addRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
        return path;
    };
    const double halfBeam = l.beamWidth / 2.0;
    outline = outline.united(box(l.left, -l.thickness, l.firstRiser, 0.0));
    outline = outline.united(box(top, l.rise - l.thickness, l.right, l.rise));
    outline = outline.united(box(-halfBeam, -l.beamDepth, halfBeam, 0.0));
    outline =
        outline.united(box(l.span - halfBeam, l.rise - l.beamDepth, l.span + halfBeam, l.rise));
    return outline.simplified();
}

bool crosses(const QLineF& line, const QRectF& box) {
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

// The type the labels are set in, as the device measures it.
struct Type {
    Type(const QFont& base, QPaintDevice* device)
        : font(base),
          small(smaller(base)),
          metrics(font, device),
          smallMetrics(small, device),
          text(metrics.height()),
          line(std::max(1.0, text / 14.0)) {}

    static QFont smaller(QFont font) {
        if (font.pointSizeF() > 0.0) {
            font.setPointSizeF(font.pointSizeF() * 0.7);
        } else {
            font.setPixelSize(std::max(1, font.pixelSize() * 7 / 10));
        }
        return font;
    }

    QString elided(const QString& label) const {
        return metrics.elidedText(label, Qt::ElideRight, 8.0 * text);
    }

    // How far a subscript's baseline lies under the label's.
    double lowering() const { return 0.25 * text; }

    // The size of a label's box: its text with the subscript lowered and smaller, a pixel of
    // room on either side.
    QSizeF size(const QString& label) const {
        const LabelPieces pieces = piecesOf(label);
        const double width = metrics.horizontalAdvance(pieces.before) +
                             smallMetrics.horizontalAdvance(pieces.lowered) +
                             metrics.horizontalAdvance(pieces.after);
        double height = metrics.ascent() + metrics.descent();
        if (!pieces.lowered.isEmpty()) {
            height = std::max(height, metrics.ascent() + lowering() + smallMetrics.descent());
        }
        return {width + 2.0, height};
    }

    QFont font;
    QFont small;
    QFontMetricsF metrics;
    QFontMetricsF smallMetrics;
    double text;  // height of a line of text, device units
    double line;  // width of the concrete outline
};

// The box of a label of the given size placed at anchor by the given alignment of the box.
QRectF boxAt(QPointF anchor, QSizeF size, Qt::Alignment align) {
    double x = anchor.x() - size.width() / 2.0;
    if (align & Qt::AlignLeft) x = anchor.x();
    if (align & Qt::AlignRight) x = anchor.x() - size.width();
    double y = anchor.y() - size.height() / 2.0;
    if (align & Qt::AlignTop) y = anchor.y();
    if (align & Qt::AlignBottom) y = anchor.y() - size.height();
    return {QPointF(x, y), size};
}

// A place a label may take: its anchor, how the box aligns to it.
struct Place {
    QPointF anchor;
    Qt::Alignment align;
};

// Lays the flight out at one scale, the model's origin at the device's.
class Sketcher {
public:
    Sketcher(const Type& type, const FlightSketchData& data, const Layout& layout,
             const QPainterPath& concrete, double scale)
        : t_(type), d_(data), l_(layout), scale_(scale) {
        out_.concrete = QTransform::fromScale(scale, -scale).map(concrete);
    }

    FlightSketchLayout flight() {
        const double text = t_.text;
        const QString treadText = t_.elided(d_.treadLabel);
        const QString riserText = t_.elided(d_.riserLabel);
        const QString thicknessText = t_.elided(d_.thicknessLabel);
        const QString spanText = t_.elided(d_.spanLabel);
        const QString riseText = t_.elided(d_.riseLabel);
        const QString stepsText = t_.elided(d_.stepsLabel);
        const QString beamText = QStringLiteral("平台梁");

        const QPointF lowBeam = at(0.0, 0.0);
        const QPointF highBeam = at(l_.span, l_.rise);
        const QPointF lowFoot = at(0.0, -l_.beamDepth);
        const QPointF highFoot = at(l_.span, l_.rise - l_.beamDepth);
        const QPointF lowLanding = at(l_.left, 0.0);
        const QPointF highLanding = at(l_.firstRiser + l_.run, l_.rise);
        const double reach = 0.5 * text;
        const double far = 1e7 * std::max(1.0, text);

        // The beams' centre lines down to their feet; beneath them they go on to the span's
        // dimension line, so no label may stand in their way there, nor on the levels of the
        // landings left of the flight, which the total rise is measured from.
        stroke(QPointF(lowBeam.x(), lowBeam.y() - reach), lowFoot, SketchStrokeKind::CentreLine);
        stroke(QPointF(highBeam.x(), highBeam.y() - reach), highFoot, SketchStrokeKind::CentreLine);
        columns_ = {QLineF(lowFoot, QPointF(lowFoot.x(), far)),
                    QLineF(highFoot, QPointF(highFoot.x(), far))};
        levels_ = {QLineF(lowLanding, QPointF(-far, lowLanding.y())),
                   QLineF(highLanding, QPointF(-far, highLanding.y()))};

        // bs over the top tread.
        const double treadY = l_.treads * l_.riser;
        const QPointF treadStart = at(l_.firstRiser + (l_.treads - 1) * l_.tread, treadY);
        const QPointF treadEnd = at(l_.firstRiser + l_.treads * l_.tread, treadY);
        const double treadDimY = highBeam.y() - 0.9 * text;
        stroke(treadStart, QPointF(treadStart.x(), treadDimY - 0.3 * text),
               SketchStrokeKind::Extension);
        stroke(treadEnd, QPointF(treadEnd.x(), treadDimY - 0.3 * text),
               SketchStrokeKind::Extension);
        dimension(QPointF(treadStart.x(), treadDimY), QPointF(treadEnd.x(), treadDimY));

        // hs beside the first riser.
        const QPointF riserFoot = at(l_.firstRiser, 0.0);
        const QPointF riserTop = at(l_.firstRiser, l_.riser);
        const double riserDimX = riserFoot.x() - 0.8 * text;
        stroke(riserTop, QPointF(riserDimX - 0.3 * text, riserTop.y()),
               SketchStrokeKind::Extension);
        dimension(QPointF(riserDimX, riserFoot.y()), QPointF(riserDimX, riserTop.y()));

        // t square to the soffit half-way up the flight, on past the soffit to its label; where
        // the label would meet the drawing there, a little lower or higher up the flight.
        const SlabMark slab = slabMark(thicknessText);
        stroke(slab.soffit, slab.soffit + slab.away * 0.8, SketchStrokeKind::Extension);
        dimension(slab.soffit, slab.root);

        // The labels of those, each at its usual place or further out until it stands clear.
        const double riserHeight = riserFoot.y() - riserTop.y();
        std::vector<Place> riserPlaces;
        if (riserHeight >= t_.size(riserText).height() + 0.2 * text) {
            riserPlaces.push_back(
                {QPointF(riserDimX - 0.35 * text, (riserFoot.y() + riserTop.y()) / 2.0),
                 Qt::AlignRight | Qt::AlignVCenter});
        }
        riserPlaces.push_back({QPointF(riserDimX - 0.35 * text, riserTop.y() - 0.15 * text),
                               Qt::AlignRight | Qt::AlignBottom});
        label(riserText, riserPlaces, QPointF(0.0, -1.0));
        label(treadText,
              {{QPointF((treadStart.x() + treadEnd.x()) / 2.0, treadDimY - 0.4 * text),
                Qt::AlignHCenter | Qt::AlignBottom}},
              QPointF(0.0, -1.0));
        label(thicknessText, {slab.label}, slab.away / std::hypot(slab.away.x(), slab.away.y()));
        // Each landing beam named under its box, beside its centre line.
        label(beamText,
              {{QPointF(lowBeam.x() - 0.35 * text, lowFoot.y() + 0.2 * text),
                Qt::AlignRight | Qt::AlignTop}},
              QPointF(-1.0, 0.0));
        label(beamText,
              {{QPointF(highBeam.x() + 0.35 * text, highFoot.y() + 0.2 * text),
                Qt::AlignLeft | Qt::AlignTop}},
              QPointF(1.0, 0.0));

        // Hs from the lower landing to the upper one, left of everything between their levels,
        // with the step count under its label.
        if (!riseText.isEmpty()) {
            const double top = highLanding.y() - 0.5 * text;
            const double bottom = lowLanding.y() + 0.5 * text;
            double leftmost = std::min(lowLanding.x(), out_.concrete.boundingRect().left());
            for (const SketchStroke& s : out_.strokes) {
                const QRectF box = QRectF(s.line.p1(), s.line.p2()).normalized();
                if (box.bottom() >= top && box.top() <= bottom) {
                    leftmost = std::min(leftmost, box.left());
                }
            }
            for (const SketchLabel& placed : out_.labels) {
                if (placed.box.bottom() >= top && placed.box.top() <= bottom) {
                    leftmost = std::min(leftmost, placed.box.left());
                }
            }
            const double riseX = leftmost - 0.8 * text;
            stroke(lowLanding, QPointF(riseX - 0.25 * text, lowLanding.y()),
                   SketchStrokeKind::Extension);
            stroke(highLanding, QPointF(riseX - 0.25 * text, highLanding.y()),
                   SketchStrokeKind::Extension);
            dimension(QPointF(riseX, lowLanding.y()), QPointF(riseX, highLanding.y()));
            levels_.clear();
            const double half = (lowLanding.y() + highLanding.y()) / 2.0;
            label(riseText,
                  {{QPointF(riseX - 0.45 * text, half - 0.1 * text),
                    Qt::AlignRight | Qt::AlignBottom}},
                  QPointF(-1.0, 0.0));
            label(
                stepsText,
                {{QPointF(riseX - 0.45 * text, half + 0.1 * text), Qt::AlignRight | Qt::AlignTop}},
                QPointF(0.0, 1.0));
        }

        // L under everything, between the beam centres, which reach down to it.
        const double spanY = bounds().bottom() + 0.7 * text;
        stroke(lowFoot, QPointF(lowFoot.x(), spanY + 0.3 * text), SketchStrokeKind::CentreLine);
        stroke(highFoot, QPointF(highFoot.x(), spanY + 0.3 * text), SketchStrokeKind::CentreLine);
        dimension(QPointF(lowBeam.x(), spanY), QPointF(highBeam.x(), spanY));
        levels_.clear();
        columns_.clear();
        label(spanText,
              {{QPointF((lowBeam.x() + highBeam.x()) / 2.0, spanY + 0.45 * text),
                Qt::AlignHCenter | Qt::AlignTop}},
              QPointF(0.0, 1.0));

        out_.bounds = bounds();
        return std::move(out_);
    }

private:
    QPointF at(double x, double y) const { return {scale_ * x, -scale_ * y}; }

    // Where the slab's thickness is measured: a point of the soffit, the point square above
    // it on the slab's top, the way out from the soffit (0.9 of a line long) and the label's
    // place beyond it.
    struct SlabMark {
        QPointF soffit, root, away;
        Place label;
    };

    SlabMark slabMarkAt(double fraction) const {
        const double x = l_.soffitLow + fraction * (l_.soffitHigh - l_.soffitLow);
        const double soffitY = (x - l_.firstRiser) * l_.tanSlope - l_.thickness / l_.cosSlope;
        const double sine = l_.tanSlope * l_.cosSlope;
        SlabMark mark;
        mark.soffit = at(x, soffitY);
        mark.root = at(x - l_.thickness * sine, soffitY + l_.thickness * l_.cosSlope);
        const QPointF outward = mark.soffit - mark.root;
        const double length = std::hypot(outward.x(), outward.y());
        mark.away = length > 0.0 ? outward * (0.9 * t_.text / length) : QPointF(0.0, 0.9 * t_.text);
        mark.label = {mark.soffit + mark.away,
                      (mark.away.x() < 0.0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop};
        return mark;
    }

    SlabMark slabMark(const QString& text) const {
        const QSizeF size = t_.size(text);
        for (const double fraction : {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8}) {
            const SlabMark mark = slabMarkAt(fraction);
            if (free(boxAt(mark.label.anchor, size, mark.label.align))) return mark;
        }
        return slabMarkAt(0.5);
    }

    void stroke(QPointF from, QPointF to, SketchStrokeKind kind) {
        out_.strokes.push_back({QLineF(from, to), kind});
    }

    // A dimension line with the slanted ticks of a building drawing at both ends.
    void dimension(QPointF from, QPointF to) {
        stroke(from, to, SketchStrokeKind::Dimension);
        const QPointF along = to - from;
        const double length = std::hypot(along.x(), along.y());
        if (!(length > 0.0)) return;
        const QPointF unit = along / length;
        const QPointF normal(-unit.y(), unit.x());
        const QPointF tick = (unit + normal) * (0.25 * t_.text);
        for (const QPointF end : {from, to}) stroke(end - tick, end + tick, SketchStrokeKind::Tick);
    }

    bool free(const QRectF& box) const {
        const double pad = 0.1 * t_.text;
        const QRectF around = box.adjusted(-pad, -pad, pad, pad);
        if (out_.concrete.intersects(around)) return false;
        for (const SketchStroke& s : out_.strokes) {
            if (crosses(s.line, around)) return false;
        }
        for (const auto* kept : {&columns_, &levels_}) {
            for (const QLineF& line : *kept) {
                if (crosses(line, around)) return false;
            }
        }
        for (const SketchLabel& placed : out_.labels) {
            if (placed.box.intersects(around)) return false;
        }
        return true;
    }

    // The label at the first of its places that is clear; else at the last, moved on in the
    // direction given, a quarter of a line at a time, until it is.
    void label(const QString& text, const std::vector<Place>& places, QPointF onward) {
        if (text.isEmpty()) return;
        const QSizeF size = t_.size(text);
        QRectF box;
        for (const Place& place : places) {
            box = boxAt(place.anchor, size, place.align);
            if (free(box)) {
                out_.labels.push_back({text, box});
                return;
            }
        }
        const QPointF step = onward * (0.25 * t_.text);
        // Past everything drawn so far at the latest, which the rectangle of it all bounds.
        const QRectF all = bounds();
        const double most =
            (all.width() + all.height() + size.width() + size.height()) / (0.25 * t_.text) + 8.0;
        for (double moved = 0.0; moved < most && !free(box); ++moved) box.translate(step);
        out_.labels.push_back({text, box});
    }

    QRectF bounds() const {
        QRectF all = out_.concrete.boundingRect();
        for (const SketchStroke& s : out_.strokes) {
            all = all.united(QRectF(s.line.p1(), s.line.p2()).normalized());
        }
        for (const SketchLabel& placed : out_.labels) all = all.united(placed.box);
        return all;
    }

    const Type& t_;
    const FlightSketchData& d_;
    const Layout& l_;
    double scale_;
    FlightSketchLayout out_;
    // Where no label may go for the strokes still to come: the centre lines under the beams'
    // feet, down to the span's dimension line, and the landings' levels left of the flight,
    // out to the total rise's dimension line.
    std::vector<QLineF> columns_;
    std::vector<QLineF> levels_;
};

void translate(FlightSketchLayout& layout, QPointF by) {
    layout.concrete.translate(by);
    for (SketchStroke& s : layout.strokes) s.line.translate(by);
    for (SketchLabel& placed : layout.labels) placed.box.translate(by);
    layout.bounds.translate(by);
}

bool fitsIn(const FlightSketchLayout& layout, QSizeF room) {
    return layout.bounds.width() <= room.width() && layout.bounds.height() <= room.height();
}

// The layout at the largest scale at which it fits in room, its model origin at the device's;
// nullopt where even the labels alone do not fit. The labels take about the same room at any
// scale, the concrete and the dimension lines grow with it: each try estimates the scale that
// leaves the labels' room, and the last steps halve the gap between the largest scale that
// fitted and the smallest that did not (a label moved further out can make a smaller scale
// take more room).
std::optional<FlightSketchLayout> largestFitting(const Type& type, const FlightSketchData& data,
                                                 QSizeF room) {
    const int treads = drawnTreads(data);
    if (treads == 0) return std::nullopt;
    const Layout l = layoutOf(data, treads);
    const QPainterPath concrete = concreteOutline(l);
    const auto at = [&](double scale) { return Sketcher(type, data, l, concrete, scale).flight(); };
    const double across = l.right - l.left;
    const double height = l.rise - l.bottom;
    // The concrete alone fills the room at this scale.
    const double largest = std::min(room.width() / across, room.height() / height);
    if (!std::isfinite(largest) || !(largest > 0.0)) return std::nullopt;
    std::optional<FlightSketchLayout> best;
    double fitted = 0.0;
    double tooLarge = std::numeric_limits<double>::infinity();
    const auto tryScale = [&](double scale) {
        FlightSketchLayout tried = at(scale);
        if (fitsIn(tried, room)) {
            if (scale > fitted) {
                fitted = scale;
                best = tried;
            }
        } else {
            tooLarge = std::min(tooLarge, scale);
        }
        return tried;
    };
    double scale = largest;
    for (int estimate = 0; estimate < 8; ++estimate) {
        const FlightSketchLayout tried = tryScale(scale);
        const double labelsAcross = tried.bounds.width() - across * scale;
        const double labelsDown = tried.bounds.height() - height * scale;
        double next = std::min({(room.width() - labelsAcross) / across,
                                (room.height() - labelsDown) / height, largest});
        if (!std::isfinite(next) || !(next > 0.0)) break;
        if (next >= tooLarge) next = fitted > 0.0 ? (fitted + tooLarge) / 2.0 : 0.9 * tooLarge;
        if (std::abs(next - scale) <= 1e-6 * scale) break;
        scale = next;
    }
    if (!best) tryScale(largest * 1e-6);
    if (!best) return std::nullopt;
    for (int halving = 0; halving < 12 && std::isfinite(tooLarge); ++halving) {
        tryScale((fitted + tooLarge) / 2.0);
    }
    return best;
}

// The type labels are set in at first, then smaller where even the labels alone do not fit.
template <typename Lay>
auto inFittingType(const QFont& font, QPaintDevice* device, Lay&& lay)
    -> std::optional<FlightSketchLayout> {
    for (const double shrink : {1.0, 0.85, 0.7, 0.55}) {
        QFont smaller = font;
        if (shrink < 1.0) {
            if (font.pointSizeF() > 0.0) {
                smaller.setPointSizeF(font.pointSizeF() * shrink);
            } else {
                smaller.setPixelSize(std::max(1, qRound(font.pixelSize() * shrink)));
            }
        }
        const Type type(smaller, device);
        if (std::optional<FlightSketchLayout> layout = lay(type)) {
            layout->font = smaller;
            return layout;
        }
    }
    return std::nullopt;
}

void drawPlaceholder(QPainter& painter, const QRectF& area, const Type& type) {
    QPen pen(QColor(120, 120, 120), type.line, Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRectF frame = area.adjusted(type.line, type.line, -type.line, -type.line);
    if (frame.isEmpty()) return;
    painter.drawRect(frame);
    painter.drawText(frame, Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("梯段尺寸无法绘制"));
}

void drawLabel(QPainter& painter, const Type& type, const SketchLabel& placed) {
    const LabelPieces pieces = piecesOf(placed.text);
    const double baseline = placed.box.top() + type.metrics.ascent();
    double x = placed.box.left() + 1.0;
    painter.setFont(type.font);
    painter.drawText(QPointF(x, baseline), pieces.before);
    x += type.metrics.horizontalAdvance(pieces.before);
    if (!pieces.lowered.isEmpty()) {
        painter.setFont(type.small);
        painter.drawText(QPointF(x, baseline + type.lowering()), pieces.lowered);
        x += type.smallMetrics.horizontalAdvance(pieces.lowered);
        painter.setFont(type.font);
    }
    painter.drawText(QPointF(x, baseline), pieces.after);
}

void drawLayout(QPainter& painter, const Type& type, const FlightSketchLayout& layout) {
    painter.setPen(QPen(Qt::black, type.line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(QColor(225, 225, 225));
    painter.drawPath(layout.concrete);
    painter.setBrush(Qt::NoBrush);
    const QPen centre(QColor(90, 90, 90), 0.6 * type.line, Qt::DashDotLine);
    const QPen thin(QColor(30, 30, 30), 0.6 * type.line, Qt::SolidLine, Qt::FlatCap);
    QPen heavy = thin;
    heavy.setWidthF(type.line * 0.72);
    for (const SketchStroke& s : layout.strokes) {
        painter.setPen(s.kind == SketchStrokeKind::CentreLine ? centre
                       : s.kind == SketchStrokeKind::Tick     ? heavy
                                                              : thin);
        painter.drawLine(s.line);
    }
    painter.setPen(QPen(Qt::black));
    for (const SketchLabel& placed : layout.labels) drawLabel(painter, type, placed);
}

bool usableArea(const QRectF& area) {
    return std::isfinite(area.x()) && std::isfinite(area.y()) && std::isfinite(area.width()) &&
           std::isfinite(area.height()) && area.width() > 0.0 && area.height() > 0.0;
}

}  // namespace

FlightSketchData flightSketchData(const sheet::SheetTexts& sheet) {
    FlightSketchData data{
        scanned(sheet, Field::TreadWidth),        scanned(sheet, Field::RiserHeight),
        scanned(sheet, Field::SlabThickness),     scanned(sheet, Field::Span),
        label("b_{s}", sheet, Field::TreadWidth), label("h_{s}", sheet, Field::RiserHeight),
        label("t", sheet, Field::SlabThickness),  label("L", sheet, Field::Span)};
    if (const auto steps = engine::flightSteps(data.span, data.tread, data.riser)) {
        data.riseLabel = QStringLiteral("H_{s}=") + QString::number(steps->rise, 'g', 12);
        data.stepsLabel = QString::number(steps->steps) + QStringLiteral("级");
    }
    return data;
}

int drawnTreads(const FlightSketchData& d) {
    const std::array<double, 4> sizes{d.tread, d.riser, d.thickness, d.span};
    for (const double size : sizes) {
        if (!std::isfinite(size) || !(size > 0.0) || size > kLargest) return 0;
    }
    const auto [smallest, largest] = std::minmax_element(sizes.begin(), sizes.end());
    if (*largest / *smallest > kSpread) return 0;
    const double slope = d.riser / d.tread;
    if (slope > kSteepest || slope < 1.0 / kSteepest) return 0;
    const auto steps = engine::flightSteps(d.span, d.tread, d.riser);
    if (!steps) return 0;
    return std::min(steps->treads, kMaxDrawnTreads);
}

std::optional<FlightSketchLayout> layoutFlightSketch(const QFont& font, QPaintDevice* device,
                                                     const QRectF& area,
                                                     const FlightSketchData& data) {
    if (!usableArea(area)) return std::nullopt;
    std::optional<FlightSketchLayout> layout = inFittingType(
        font, device, [&](const Type& type) { return largestFitting(type, data, area.size()); });
    if (layout) translate(*layout, area.center() - layout->bounds.center());
    return layout;
}

double flightSketchHeight(const QFont& font, QPaintDevice* device, double width,
                          const FlightSketchData& data) {
    if (!std::isfinite(width) || !(width > 0.0)) return 0.0;
    const std::optional<FlightSketchLayout> layout =
        inFittingType(font, device, [&](const Type& type) {
            return largestFitting(type, data, QSizeF(width, std::numeric_limits<double>::max()));
        });
    return layout ? layout->bounds.height() : 0.0;
}

void drawFlightSketch(QPainter& painter, const QRectF& area, const FlightSketchData& data) {
    if (!painter.isActive() || !usableArea(area)) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (drawnTreads(data) > 0) {
        if (const auto layout = layoutFlightSketch(painter.font(), painter.device(), area, data)) {
            drawLayout(painter, Type(layout->font, painter.device()), *layout);
        }
    } else {
        drawPlaceholder(painter, area, Type(painter.font(), painter.device()));
    }
    painter.restore();
}

}  // namespace quendral::report
