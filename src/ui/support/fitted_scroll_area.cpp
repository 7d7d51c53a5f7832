#include "ui/support/fitted_scroll_area.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace quendral::ui {

QSize fittedScrollSize(QSize content, QSize room, int barExtent) {
    bool down = content.height() > room.height();
    const bool across = content.width() + (down ? barExtent : 0) > room.width();
    if (across && !down) down = content.height() + barExtent > room.height();
    const int width = content.width() + (down ? barExtent : 0);
    const int height = content.height() + (across ? barExtent : 0);
    return {std::min(width, room.width()), std::min(height, room.height())};
}

FittedScrollArea::FittedScrollArea(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    // The window's background shows through, as it would behind controls placed on it.
    viewport()->setAutoFillBackground(false);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void FittedScrollArea::setRoom(QSize room) {
    if (room == room_) return;
    room_ = room;
    updateGeometry();
}

void FittedScrollArea::showWhole(QWidget& control) {
    QWidget* content = widget();
    if (!content || !content->isAncestorOf(&control)) return;
    QWidget* shown = &control;
    if (auto* list = qobject_cast<QComboBox*>(control.parentWidget())) shown = list;
    // Unlike ensureWidgetVisible, which is content with a text field's cursor showing, the
    // whole control.
    const QRect at(shown->mapTo(content, QPoint()), shown->size());
    constexpr int kAround = 6;
    ensureVisible(at.center().x(), at.center().y(), at.width() / 2 + kAround,
                  at.height() / 2 + kAround);
}

QSize FittedScrollArea::sizeHint() const {
    const QWidget* content = widget();
    if (!content) return {0, 0};
    const QSize own = content->sizeHint().expandedTo(content->minimumSize());
    if (room_.isEmpty()) return own;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return fittedScrollSize(own, room_, bar);
}

void FittedScrollArea::scrollPastLists() {
    if (!widget()) return;
    for (QComboBox* list : widget()->findChildren<QComboBox*>()) list->installEventFilter(this);
}

bool FittedScrollArea::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        auto* list = qobject_cast<QComboBox*>(watched);
        const bool scrolls = verticalScrollBar()->isVisible() || horizontalScrollBar()->isVisible();
        if (list && scrolls && !list->hasFocus()) {
            QCoreApplication::sendEvent(viewport(), event);
            return true;
        }
    }
    // The content's size follows its layout (a basis that shows more groups, a panel shown
    // beside them): the area and the window it stands in follow it at once, as a window laid
    // out without the area would.
    if (watched == widget() && event->type() == QEvent::Resize) {
        updateGeometry();
        if (parentWidget() && parentWidget()->layout()) parentWidget()->layout()->activate();
    }
    return QScrollArea::eventFilter(watched, event);
}

}  // namespace quendral::ui
