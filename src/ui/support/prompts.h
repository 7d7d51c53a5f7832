#pragma once

#include <QString>
#include <memory>
#include <optional>

class QFileDialog;
class QWidget;

namespace quendral::ui {

// The answers to the question asked before unsaved inputs are left: 保存, 不保存, 取消.
enum class SaveChanges { Save, Discard, Cancel };

// Everything that stops to ask the user: message boxes and the file dialogs. The windows
// only talk to this interface, so the window tests can answer and record instead.
class Prompts {
public:
    virtual ~Prompts() = default;

    // A modal box with one OK button and the exclamation icon; returns once it is closed.
    virtual void warning(const QString& caption, const QString& text) = 0;
    // The error box: the program's title as caption, the stop icon, one OK button.
    virtual void error(const QString& text) = 0;
    // The save dialog with the proposed file name (a path names the folder to start in as
    // well); the confirmed path, or nullopt when the user cancelled. A path ending in ".pdf"
    // asks for the calculation book, any other for the report.
    virtual std::optional<QString> askSavePath(const QString& proposedName) = 0;

    // The open dialog of design files, in startFolder ("": the dialog's own choice); the
    // chosen path, or nullopt when the user cancelled.
    virtual std::optional<QString> askOpenDesignPath(const QString& startFolder) = 0;
    // The save dialog of design files with the proposed name (a path names the folder to
    // start in as well); the confirmed path, or nullopt when the user cancelled.
    virtual std::optional<QString> askDesignSavePath(const QString& proposedName) = 0;
    // Whether the design's unsaved inputs are saved before they are left; designName is the
    // file's name, "" for a design not saved yet.
    virtual SaveChanges askSaveChanges(const QString& designName) = 0;
};

// The real boxes and the real dialogs, modal to every window of the program. The save dialog
// offers the report (文本文件), the book (计算书) and all files. A typed ".txt" or ".pdf" decides
// what is saved whatever the filter; with the book's filter chosen, a name with neither gets
// ".pdf", and the next dialog proposes the ".pdf" name. The design files have an open and a
// save dialog of their own, with the filters Quendral设计文件(*.qdsn) and all files; under the
// first a name typed without an extension gets ".qdsn".
// Saving onto an existing file, as typed or as the program named it, asks once before the
// file is replaced, a box naming the file (是/否, 否 the default; the dialog asks nothing of
// its own): 否 goes back to the dialog, as it was left.
// The file dialogs show their detail columns in Chinese (showFileColumnsInChinese).
// The unsaved-changes question is a box with 保存 (the default), 不保存 and 取消 (Esc, and the
// close button). One message box at a time: a warning or error that comes while a box is
// open is dropped, and the call returns at once; the question is answered 取消 then, since
// nothing the user did in the open box asked it. Each file dialog answers one request at a
// time: a request that comes while it is open is answered as cancelled at once and leaves
// the open dialog as it is.
class WidgetPrompts : public Prompts {
public:
    // The save dialog belongs to owner and keeps its filter choice from one use to the next.
    explicit WidgetPrompts(QWidget& owner);
    ~WidgetPrompts() override;

    void warning(const QString& caption, const QString& text) override;
    void error(const QString& text) override;
    std::optional<QString> askSavePath(const QString& proposedName) override;
    std::optional<QString> askOpenDesignPath(const QString& startFolder) override;
    std::optional<QString> askDesignSavePath(const QString& proposedName) override;
    SaveChanges askSaveChanges(const QString& designName) override;

private:
    QFileDialog& saveDialog();

    QWidget& owner_;
    // Each made at its first use, not at start-up.
    std::unique_ptr<QFileDialog> saveDialog_;
    std::unique_ptr<QFileDialog> openDesignDialog_;
    std::unique_ptr<QFileDialog> saveDesignDialog_;
};

}  // namespace quendral::ui
