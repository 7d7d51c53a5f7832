#pragma once

#include <QPoint>
#include <QRect>

namespace quendral::ui {

// Where a window's frame goes so that it shows whole on the screen's available area: moved
// left and up by as much as it reaches past the right and bottom edges, but never past the
// left or top edge, so that a frame larger than the area has its title bar on the screen.
//   frame (100,141 900x640), area (0,0 1366x728) -> (100,88)
//   frame (900,10 600x400),  area (0,0 1366x728) -> (766,10)
//   frame (100,50 900x800),  area (0,0 1366x728) -> (100,0)
//   a frame inside the area -> its own top-left
QPoint keptInside(const QRect& frame, const QRect& area);

}  // namespace quendral::ui
