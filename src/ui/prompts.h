#pragma once

#include <QString>
#include <memory>
#include <optional>

class QFileDialog;
class QWidget;

namespace quendral::ui {

// Everything that stops to ask the user: message boxes and the save dialog. The windows
// only talk to this interface, so the window tests can answer and record instead.
class Prompts {
public:
    virtual ~Prompts() = default;

    // A modal box with one OK button and the exclamation icon; returns once it is closed.
    virtual void warning(const QString& caption, const QString& text) = 0;
    // The error box: the program's title as caption, the stop icon, one OK button.
    virtual void error(const QString& text) = 0;
    // The save dialog with the proposed file name; the confirmed path, or nullopt when the
    // user cancelled. A path ending in ".pdf" asks for the calculation book, any other for
    // the report.
    virtual std::optional<QString> askSavePath(const QString& proposedName) = 0;
};

// Whether a path the save dialog gave names the calculation book: it ends in ".pdf", in any
// case.   "TB-1.pdf" -> true   "TB-1.PDF" -> true   "TB-1.txt" -> false
bool isBookPath(const QString& path);

// The real boxes and the real dialog, modal to every window of the program. The dialog offers
// the report (文本文件), the book (计算书) and all files. With the book's filter chosen, a name
// ending in ".txt" becomes ".pdf" and one without ".pdf" gets it, and the next dialog proposes
// the ".pdf" name. One message box
// at a time: a warning or error that comes while a box is open is dropped, and the call
// returns at once.
class WidgetPrompts : public Prompts {
public:
    // The save dialog belongs to owner and keeps its filter choice from one use to the next.
    explicit WidgetPrompts(QWidget& owner);
    ~WidgetPrompts() override;

    void warning(const QString& caption, const QString& text) override;
    void error(const QString& text) override;
    std::optional<QString> askSavePath(const QString& proposedName) override;

private:
    QFileDialog& saveDialog();

    QWidget& owner_;
    std::unique_ptr<QFileDialog> saveDialog_;  // made at the first Save, not at start-up
};

}  // namespace quendral::ui
