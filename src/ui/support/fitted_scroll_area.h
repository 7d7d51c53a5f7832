#pragma once

#include <QScrollArea>
#include <QSize>

namespace quendral::ui {

// The size of a scroll area that shows content of the given size within room: the content's
// own size where it fits, so no scroll bar shows; else the room in the direction it overflows,
// and the other direction wider or taller by the scroll bar (of barExtent pixels) it then needs,
// as far as the room allows.
//   content 700x690, room 1366x768, bar 15 -> 700x690   (fits: no bar)
//   content 700x690, room 1280x600, bar 15 -> 715x600   (scrolls up and down)
//   content 980x690, room 960x500,  bar 15 -> 960x500   (scrolls both ways)
//   content 700x590, room 690x600,  bar 15 -> 690x600   (both ways: the bar across leaves too
//                                                        little height)
QSize fittedScrollSize(QSize content, QSize room, int barExtent);

// A scroll area as large as its content, which it shows whole at its own size, but no larger
// than the room it is given (setRoom): beyond it the area scrolls. A window of fixed size whose
// controls stand in such an area keeps its look where the screen holds it, and shrinks to the
// screen with scroll bars where it does not. The content keeps its own size (its layout should
// fix it); the area has no frame and draws no background of its own.
class FittedScrollArea : public QScrollArea {
public:
    explicit FittedScrollArea(QWidget* parent = nullptr);

    // The most the area may take; an empty size stands for no limit.
    void setRoom(QSize room);
    QSize room() const { return room_; }

    // While the area scrolls, the mouse wheel over a list of the content that has not the
    // focus scrolls the area instead of changing the list's choice behind the user's back;
    // where the content fits, lists take the wheel as they always did. For the lists the
    // content holds now.
    void scrollPastLists();

    // Scrolls the content so that a control of it shows whole, with a few pixels around it;
    // the line inside a list shows its list. Nothing for a widget outside the content.
    void showWhole(QWidget& control);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize room_;
};

}  // namespace quendral::ui
