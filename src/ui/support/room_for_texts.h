#pragma once

class QWidget;

namespace quendral::ui {

// Makes room for every text of a window whose controls stand at fixed places, so that no
// caption, label or field text is cut off in the font at hand (the places were drawn for the
// classic serif type, whose Latin letters are narrower than those of the fallback font):
// - a control grows to the right until its whole text shows: a label or button its size
//   hint, an edit line or list its text, a group box its caption;
// - edit lines, lists and group boxes side by side in one group that shared a left or right
//   edge keep sharing it;
// - a control keeps its gap to the control before it on the same line, moving to the right
//   where the one before has grown: the gap the places give, but at least 3 pixels, and of
//   a wider gap only 8 pixels (the rest is free room to grow into);
// - a group box, and at last the window, grows to keep its right and bottom margins around
//   its controls by the same rule.
// Nothing moves or grows where the texts fit, so such a window keeps its layout to the pixel.
//   "平台梁计算宽度(mm)" at 16 wider than its 152 pixels -> Edit5 moves right, and Edit1 with it
void makeRoomForTexts(QWidget& window);

}  // namespace quendral::ui
