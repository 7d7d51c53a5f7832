#pragma once

#include <QFont>
#include <QObject>
#include <QPainter>
#include <QTextObjectInterface>
#include <vector>

#include "report/flight_sketch.h"

namespace quendral::report {

// Draws the flight sketches of a book's document where it holds them: drawn with QPainter at
// the place the layout gives, so the PDF keeps them as lines and text, not as a picture.
class BookSketchObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    static constexpr int kObjectType = QTextFormat::UserObject + 1;
    // Properties of the object's character format: which sketch, and its size in the
    // document's units.
    static constexpr int kIndex = QTextFormat::UserProperty + 1;
    static constexpr int kWidth = QTextFormat::UserProperty + 2;
    static constexpr int kHeight = QTextFormat::UserProperty + 3;

    BookSketchObject(std::vector<FlightSketchData> sketches, QFont font, QObject* parent)
        : QObject(parent), sketches_(std::move(sketches)), font_(std::move(font)) {}

    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override {
        return {format.doubleProperty(kWidth), format.doubleProperty(kHeight)};
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                    const QTextFormat& format) override {
        const int index = format.intProperty(kIndex);
        if (index < 0 || static_cast<std::size_t>(index) >= sketches_.size()) return;
        painter->save();
        painter->setFont(font_);
        drawFlightSketch(*painter, rect, sketches_[static_cast<std::size_t>(index)]);
        painter->restore();
    }

private:
    std::vector<FlightSketchData> sketches_;
    QFont font_;
};

}  // namespace quendral::report
