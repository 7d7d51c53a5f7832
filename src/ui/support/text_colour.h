#pragma once

class QColor;
class QWidget;

namespace quendral::ui {

// Draws widget's text in colour from now on: the palette role the widget draws its text
// with (its foreground role) takes the colour, in every colour group.
//   a label      -> QPalette::WindowText
//   an edit line -> QPalette::Text
void setTextColour(QWidget& widget, const QColor& colour);

}  // namespace quendral::ui
