#include "ui/support/text_colour.h"

#include <QPalette>
#include <QWidget>

namespace quendral::ui {

void setTextColour(QWidget& widget, const QColor& colour) {
    QPalette colours = widget.palette();
    colours.setColor(widget.foregroundRole(), colour);
    widget.setPalette(colours);
}

}  // namespace quendral::ui
