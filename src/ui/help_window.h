#pragma once

#include <QWidget>

class QTextBrowser;

namespace quendral::ui {

// The program's help: its own pages, shown in a window of their own that belongs to the
// main window, with back, forward, contents and close buttons. Esc closes it as well.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner);

    // Opens the window at the contents page and brings it to the front. A window that was
    // closed opens centred on its owner, within the owner's screen.
    void showContents();

    QTextBrowser& browser() { return *browser_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void centreOnOwner();

    QTextBrowser* browser_;
};

}  // namespace quendral::ui
