#pragma once

#include <optional>

class QDialog;

namespace quendral::ui {

// A modal window's own event loop, run once at a time. Its loop runs from exec() until the
// window closes and every window opened over it has closed too: a window closed under an
// error box still runs its loop until the box goes. A second exec() meanwhile is refused by
// Qt and returns at once, as though the user had answered; these turn such a request down
// before it can change the window or act on an answer.
//   execOnce(about)  about's loop runs:  nullopt at once, the window as it was
//                    otherwise:          about.exec()'s result, once the user has closed it
std::optional<int> execOnce(QDialog& window);

// Whether window's loop runs now, started by execOnce.
bool runsItsLoop(const QDialog& window);

}  // namespace quendral::ui
