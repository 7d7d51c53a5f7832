#include "ui/support/inside_screen.h"

#include <algorithm>

namespace quendral::ui {

QPoint keptInside(const QRect& frame, const QRect& area) {
    const int left = std::min(frame.left(), area.right() + 1 - frame.width());
    const int top = std::min(frame.top(), area.bottom() + 1 - frame.height());
    return {std::max(left, std::min(frame.left(), area.left())),
            std::max(top, std::min(frame.top(), area.top()))};
}

}  // namespace quendral::ui
