#pragma once

class QKeyEvent;
class QWidget;

namespace quendral::ui {

// Whether key is the access key (Alt with the letter underlined in the caption) of a button of
// window that is disabled. Such a key must do nothing; left alone, the focused field would
// take its letter as typed text. An enabled button's access key never gets this far: the
// button's shortcut takes it.
//   Alt+C while 计算(&C) is disabled -> true
//   Alt+C while 计算(&C) is enabled  -> false
//   C, Ctrl+C, Alt+Q                 -> false
bool isAccessKeyOfDisabledButton(const QWidget& window, const QKeyEvent& key);

}  // namespace quendral::ui
