#include "ui/support/room_for_texts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <vector>

namespace quendral::ui {

namespace {

// The room kept between neighbours on a line and between a group's controls and its frame:
// what the places give, but at least kLeast, and at most kKept of it is held on to when a
// control grows; room beyond that is free space that a neighbour may grow into.
constexpr int kLeast = 3;
constexpr int kKept = 8;

int roomToKeep(int drawn) { return std::clamp(drawn, kLeast, kKept); }

// What an edit line keeps free beside its text: the margin on each side and the cursor.
constexpr int kLinePadding = 2 * 2 + 1;

int textWidth(const QWidget& widget, const QString& text) {
    return widget.fontMetrics().horizontalAdvance(text);
}

// The width at which widget shows its whole text.
int widthForText(const QWidget& widget) {
    QStyle& style = *widget.style();
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->sizeHint().width();
    }
    if (const auto* box = qobject_cast<const QComboBox*>(&widget)) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.frame = box->hasFrame();
        const QWidget& line = box->lineEdit() ? *static_cast<QWidget*>(box->lineEdit()) : widget;
        const QSize text(textWidth(line, box->currentText()) + kLinePadding,
                         line.fontMetrics().height());
        return style.sizeFromContents(QStyle::CT_ComboBox, &option, text, box).width();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame() ? style.pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const QSize text(textWidth(*edit, edit->text()) + kLinePadding,
                         edit->fontMetrics().height());
        return style.sizeFromContents(QStyle::CT_LineEdit, &option, text, edit).width();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->sizeHint().width();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.textAlignment = group->alignment();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect caption =
            style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        return caption.right() + 1 + caption.left();  // the caption's indent on both sides
    }
    return widget.width();
}

// Edit lines, lists and group boxes stand in columns that should stay lined up.
bool keepsItsColumn(const QWidget& widget) {
    return qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QGroupBox*>(&widget);
}

bool onOneLine(const QRect& a, const QRect& b) {
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// One control at its place as drawn, and where it goes.
struct Placed {
    QWidget* widget;
    QRect drawn;
    QRect place;
};

// Grows and moves the children of parent; returns the room they need, from parent's
// top-left corner to their right and bottom edges with the margins.
QSize arrangeChildren(QWidget& parent) {
    std::vector<Placed> children;
    for (QObject* object : parent.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || child->isHidden()) continue;
        Placed placed{child, child->geometry(), child->geometry()};
        // A group box settles its own contents first; what they need may widen it.
        if (qobject_cast<QGroupBox*>(child)) {
            placed.place.setSize(placed.place.size().expandedTo(arrangeChildren(*child)));
        }
        children.push_back(placed);
    }

    bool changed = true;
    while (changed) {
        changed = false;
        auto update = [&changed](int& value, int least) {
            if (value < least) {
                value = least;
                changed = true;
            }
        };
        for (Placed& c : children) {
            int width = c.place.width();
            update(width, widthForText(*c.widget));
            c.place.setWidth(width);
        }
        for (Placed& a : children) {
            for (Placed& b : children) {
                if (&a == &b) continue;
                if (keepsItsColumn(*a.widget) && keepsItsColumn(*b.widget)) {
                    if (a.drawn.left() == b.drawn.left()) {
                        int left = b.place.left();
                        update(left, a.place.left());
                        b.place.moveLeft(left);
                    }
                    if (a.drawn.right() == b.drawn.right()) {
                        int width = b.place.width();
                        update(width, a.place.right() - b.place.left() + 1);
                        b.place.setWidth(width);
                    }
                }
                if (onOneLine(a.drawn, b.drawn) && a.drawn.left() < b.drawn.left()) {
                    const int gap = roomToKeep(b.drawn.left() - a.drawn.right() - 1);
                    int left = b.place.left();
                    update(left, a.place.right() + 1 + gap);
                    b.place.moveLeft(left);
                }
            }
        }
    }

    QRect drawnAll;
    QRect placedAll;
    for (const Placed& c : children) {
        if (c.place != c.drawn) c.widget->setGeometry(c.place);
        drawnAll |= c.drawn;
        placedAll |= c.place;
    }
    if (children.empty()) return QSize();
    const int rightMargin = roomToKeep(parent.width() - drawnAll.right() - 1);
    const int bottomMargin = roomToKeep(parent.height() - drawnAll.bottom() - 1);
    return QSize(std::max(placedAll.right() + 1 + rightMargin, widthForText(parent)),
                 placedAll.bottom() + 1 + bottomMargin);
}

}  // namespace

void makeRoomForTexts(QWidget& window) {
    window.resize(window.size().expandedTo(arrangeChildren(window)));
}

}  // namespace quendral::ui
