#include "report/flight_sketch.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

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

// Model (mm) to device coordinates, one scale both ways.
struct Mapping {
    double scale, originX, originY;
    QPointF operator()(double x, double y) const {
        return {originX + scale * x, originY - scale * y};
    }
};

// The landings, the flight and both beams as one outline of concrete.
QPainterPath concreteOutline(const Layout& l, const Mapping& at) {
    QPolygonF flight;
    flight << at(l.firstRiser, 0.0);
    for (int i = 0; i < l.treads; ++i) {
        const double x = l.firstRiser + i * l.tread;
        const double y = (i + 1) * l.riser;
        flight << at(x, y) << at(x + l.tread, y);
    }
    const double top = l.firstRiser + l.run;
    flight << at(top, l.rise) << at(l.soffitHigh, l.rise) << at(l.soffitHigh, l.rise - l.thickness)
           << at(l.soffitLow, -l.thickness) << at(l.firstRiser, -l.thickness);
    QPainterPath outline;
    outline.addPolygon(flight);
    outline.closeSubpath();

    auto box = [&](double x1, double y1, double x2, double y2) {
        QPainterPath path;
        path.addRect(QRectF(at(x1, y2), at(x2, y1)).normalized());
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

class Sketcher {
public:
    Sketcher(QPainter& painter, const QRectF& area)
        : p_(painter),
          area_(area),
          font_(painter.font()),
          small_(smaller(painter.font())),
          metrics_(font_, painter.device()),
          smallMetrics_(small_, painter.device()),
          text_(metrics_.height()),
          line_(std::max(1.0, text_ / 14.0)) {}

    void placeholder() {
        QPen pen(QColor(120, 120, 120), line_, Qt::DashLine);
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
        const QRectF frame = area_.adjusted(line_, line_, -line_, -line_);
        if (frame.isEmpty()) return;
        p_.drawRect(frame);
        p_.drawText(frame, Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("梯段尺寸无法绘制"));
    }

    void flight(const FlightSketchData& data, int treads) {
        const Layout l = layoutOf(data, treads);
        const QString treadText = elided(data.treadLabel);
        const QString riserText = elided(data.riserLabel);
        const QString thicknessText = elided(data.thicknessLabel);
        const QString spanText = elided(data.spanLabel);
        const QString riseText = elided(data.riseLabel);
        const QString stepsText = elided(data.stepsLabel);
        const QString beamText = QStringLiteral("平台梁");
        const double riseWidth = std::max(width(riseText), width(stepsText));

        // Room for the dimension lines and their labels around the elevation: on the left the
        // riser's label and the total rise with its label, on the right the upper beam's label.
        const double left = width(riserText) + riseWidth + 2.6 * text_;
        const QRectF inner =
            area_.adjusted(left, 2.4 * text_, -(width(beamText) + 0.8 * text_), -3.8 * text_);
        if (!(inner.width() > 0.0) || !(inner.height() > 0.0)) return;
        const double across = l.right - l.left;
        const double height = l.rise - l.bottom;
        const double scale = std::min(inner.width() / across, inner.height() / height);
        const Mapping at{
            scale, inner.left() + (inner.width() - scale * across) / 2.0 - scale * l.left,
            inner.bottom() - (inner.height() - scale * height) / 2.0 + scale * l.bottom};

        p_.setPen(QPen(Qt::black, line_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p_.setBrush(QColor(225, 225, 225));
        p_.drawPath(concreteOutline(l, at));

        // Centre lines of the landing beams, which the span is measured between.
        const double reach = 0.6 * text_;
        p_.setPen(QPen(QColor(90, 90, 90), 0.6 * line_, Qt::DashDotLine));
        const QPointF lowBeam = at(0.0, 0.0);
        const QPointF highBeam = at(l.span, l.rise);
        const double below = at(0.0, l.bottom).y() + 2.4 * text_;
        p_.drawLine(QPointF(lowBeam.x(), lowBeam.y() - reach), QPointF(lowBeam.x(), below));
        p_.drawLine(QPointF(highBeam.x(), highBeam.y() - reach), QPointF(highBeam.x(), below));

        // Each landing beam named under its box, beside its centre line.
        p_.setPen(QPen(Qt::black));
        const double lowBeamFoot = at(0.0, -l.beamDepth).y() + 0.2 * text_;
        const double highBeamFoot = at(l.span, l.rise - l.beamDepth).y() + 0.2 * text_;
        drawLabel(QPointF(lowBeam.x() - 0.3 * text_, lowBeamFoot), beamText,
                  Qt::AlignRight | Qt::AlignTop);
        drawLabel(QPointF(highBeam.x() + 0.3 * text_, highBeamFoot), beamText,
                  Qt::AlignLeft | Qt::AlignTop);

        dimensionPen();
        // L under everything, between the beam centres.
        const double spanY = below - 0.4 * text_;
        dimension(QPointF(lowBeam.x(), spanY), QPointF(highBeam.x(), spanY));
        drawLabel(QPointF((lowBeam.x() + highBeam.x()) / 2.0, spanY + 0.15 * text_), spanText,
                  Qt::AlignHCenter | Qt::AlignTop);

        // bs over the top tread.
        const double treadY = l.treads * l.riser;
        const QPointF treadStart = at(l.firstRiser + (l.treads - 1) * l.tread, treadY);
        const QPointF treadEnd = at(l.firstRiser + l.treads * l.tread, treadY);
        const double treadDimY = at(0.0, l.rise).y() - 0.9 * text_;
        extension(treadStart, QPointF(treadStart.x(), treadDimY - reach / 2.0));
        extension(treadEnd, QPointF(treadEnd.x(), treadDimY - reach / 2.0));
        dimension(QPointF(treadStart.x(), treadDimY), QPointF(treadEnd.x(), treadDimY));
        drawLabel(QPointF((treadStart.x() + treadEnd.x()) / 2.0, treadDimY - 0.25 * text_),
                  treadText, Qt::AlignHCenter | Qt::AlignBottom);

        // hs beside the first riser, its label above the lower landing, clear of it.
        const QPointF riserFoot = at(l.firstRiser, 0.0);
        const QPointF riserTop = at(l.firstRiser, l.riser);
        const double riserDimX = riserFoot.x() - 0.8 * text_;
        extension(riserTop, QPointF(riserDimX - reach / 2.0, riserTop.y()));
        dimension(QPointF(riserDimX, riserFoot.y()), QPointF(riserDimX, riserTop.y()));
        const QPointF riserAnchor(riserDimX - 0.3 * text_, riserTop.y() - 0.1 * text_);
        drawLabel(riserAnchor, riserText, Qt::AlignRight | Qt::AlignBottom);

        // Hs from the lower landing to the upper one, left of everything, with the step count
        // under its label.
        if (!riseText.isEmpty()) {
            const QPointF lowLanding = at(l.left, 0.0);
            const QPointF highLanding = at(l.firstRiser + l.run, l.rise);
            const double riseX =
                std::min(lowLanding.x(), riserAnchor.x() - width(riserText)) - 0.8 * text_;
            extension(lowLanding, QPointF(riseX - reach / 2.0, lowLanding.y()));
            extension(highLanding, QPointF(riseX - reach / 2.0, highLanding.y()));
            dimension(QPointF(riseX, lowLanding.y()), QPointF(riseX, highLanding.y()));
            const double middle = (lowLanding.y() + highLanding.y()) / 2.0;
            drawLabel(QPointF(riseX - 0.3 * text_, middle), riseText,
                      Qt::AlignRight | Qt::AlignBottom);
            drawLabel(QPointF(riseX - 0.3 * text_, middle), stepsText,
                      Qt::AlignRight | Qt::AlignTop);
        }

        // t square to the soffit half-way up the flight, its label under the slab.
        const double middle = (l.soffitLow + l.soffitHigh) / 2.0;
        const double soffitY = (middle - l.firstRiser) * l.tanSlope - l.thickness / l.cosSlope;
        const double sine = l.tanSlope * l.cosSlope;
        const QPointF soffit = at(middle, soffitY);
        const QPointF root = at(middle - l.thickness * sine, soffitY + l.thickness * l.cosSlope);
        const QPointF outward = soffit - root;
        const double length = std::hypot(outward.x(), outward.y());
        const QPointF away =
            length > 0.0 ? outward * (0.9 * text_ / length) : QPointF(0.0, 0.9 * text_);
        // The dimension line across the slab goes on past the soffit to its label.
        extension(soffit, soffit + away * 0.8);
        dimension(soffit, root);
        drawLabel(soffit + away, thicknessText,
                  (away.x() < 0.0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    }

private:
    static QFont smaller(QFont font) {
        if (font.pointSizeF() > 0.0) {
            font.setPointSizeF(font.pointSizeF() * 0.7);
        } else {
            font.setPixelSize(std::max(1, font.pixelSize() * 7 / 10));
        }
        return font;
    }

    QString elided(const QString& text) const {
        return metrics_.elidedText(text, Qt::ElideRight, 8.0 * text_);
    }

    // The width of a label with its subscript lowered and smaller.
    double width(const QString& text) const {
        const LabelPieces pieces = piecesOf(text);
        return metrics_.horizontalAdvance(pieces.before) +
               smallMetrics_.horizontalAdvance(pieces.lowered) +
               metrics_.horizontalAdvance(pieces.after);
    }

    // A label placed at anchor by the given alignment of its box, its subscript lowered.
    void drawLabel(QPointF anchor, const QString& text, Qt::Alignment align) {
        if (text.isEmpty()) return;
        const QRectF box = textBox(anchor, text, align);
        const LabelPieces pieces = piecesOf(text);
        const double baseline =
            box.top() + (box.height() + metrics_.ascent() - metrics_.descent()) / 2.0;
        double x = box.left() + 1.0;
        p_.setFont(font_);
        p_.drawText(QPointF(x, baseline), pieces.before);
        x += metrics_.horizontalAdvance(pieces.before);
        if (!pieces.lowered.isEmpty()) {
            p_.setFont(small_);
            p_.drawText(QPointF(x, baseline + 0.25 * text_), pieces.lowered);
            x += smallMetrics_.horizontalAdvance(pieces.lowered);
            p_.setFont(font_);
        }
        p_.drawText(QPointF(x, baseline), pieces.after);
    }

    // The box of a label placed at anchor by the given alignment of the box.
    QRectF textBox(QPointF anchor, const QString& text, Qt::Alignment align) const {
        const QSizeF size(width(text) + 2.0, text_);
        double x = anchor.x() - size.width() / 2.0;
        if (align & Qt::AlignLeft) x = anchor.x();
        if (align & Qt::AlignRight) x = anchor.x() - size.width();
        double y = anchor.y() - size.height() / 2.0;
        if (align & Qt::AlignTop) y = anchor.y();
        if (align & Qt::AlignBottom) y = anchor.y() - size.height();
        return {QPointF(x, y), size};
    }

    void dimensionPen() {
        p_.setPen(QPen(QColor(30, 30, 30), 0.6 * line_, Qt::SolidLine, Qt::FlatCap));
        p_.setBrush(Qt::NoBrush);
    }

    void extension(QPointF from, QPointF to) { p_.drawLine(from, to); }

    // A dimension line with the slanted ticks of a building drawing at both ends.
    void dimension(QPointF from, QPointF to) {
        p_.drawLine(from, to);
        const QPointF along = to - from;
        const double length = std::hypot(along.x(), along.y());
        if (!(length > 0.0)) return;
        const QPointF unit = along / length;
        const QPointF normal(-unit.y(), unit.x());
        const QPointF tick = (unit + normal) * (0.25 * text_);
        const QPen saved = p_.pen();
        QPen heavy = saved;
        heavy.setWidthF(line_ * 1.2);
        p_.setPen(heavy);
        for (const QPointF end : {from, to}) p_.drawLine(end - tick, end + tick);
        p_.setPen(saved);
    }

    QPainter& p_;
    QRectF area_;
    QFont font_;
    QFont small_;
    QFontMetricsF metrics_;
    QFontMetricsF smallMetrics_;
    double text_;  // height of a line of text, device units
    double line_;  // width of the concrete outline
};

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

void drawFlightSketch(QPainter& painter, const QRectF& area, const FlightSketchData& data) {
    if (!painter.isActive() || !usableArea(area)) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Sketcher sketch(painter, area);
    if (const int treads = drawnTreads(data); treads > 0) {
        sketch.flight(data, treads);
    } else {
        sketch.placeholder();
    }
    painter.restore();
}

}  // namespace quendral::report
