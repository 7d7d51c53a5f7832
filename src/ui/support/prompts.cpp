#include "ui/support/prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <functional>

#include "report/save_calculation.h"
#include "ui/support/app_title.h"
#include "ui/support/file_columns.h"
#include "ui/support/single_exec.h"

namespace quendral::ui {

namespace {

bool messageBoxOpen() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
        return qobject_cast<const QMessageBox*>(window) && window->isVisible();
    });
}

// Message boxes block every window of the program and sit over the one that is active.
// One box at a time: while a box is open the user's input reaches no other window, so what
// still raises a message then (a timer's tick, an event queued before the box opened) is
// no answer to anything the user did in the box. Its message is dropped, neither stacked
// over the open box nor queued behind it: a queue would ask a click for every tick of a
// repeating timer, and its boxes would come after the state they spoke of had changed. The
// handler that raised it has ended either way.
void showBox(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    if (messageBoxOpen()) return;
    QMessageBox box(icon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

// The save dialog's filter of the calculation book, as the dialog shows and reports it.
const QString kBookFilter = QStringLiteral("计算书(*.pdf)");

// The name the dialog proposes under the chosen filter: ".pdf" for the book, ".txt" for the
// report, in place of the other one; any other name stays as it is.
QString proposedUnder(const QString& filter, const QString& name) {
    const bool book = filter == kBookFilter;
    const QString from = book ? QStringLiteral(".txt") : QStringLiteral(".pdf");
    if (!name.endsWith(from, Qt::CaseInsensitive)) return name;
    return name.chopped(from.size()) + (book ? QStringLiteral(".pdf") : QStringLiteral(".txt"));
}

// The file a confirmed name saves: a typed ".txt" or ".pdf" decides the kind whatever the
// filter; a name with neither gets ".pdf" under the book's filter and stays as typed under
// the others (a report, then).
//   (book filter) "a.txt" -> "a.txt"   "a" -> "a.pdf"   "a.PDF" -> "a.PDF"
//   (text filter) "a" -> "a"           "a.pdf" -> "a.pdf"
QString savedFileNamed(const QString& filter, const QString& chosen) {
    const bool typedKind =
        report::isBookPath(chosen) || chosen.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
    if (typedKind || filter != kBookFilter) return chosen;
    return chosen + QStringLiteral(".pdf");
}

// The design files' filter, as the dialogs show and report it, and their extension.
const QString kDesignFilter = QStringLiteral("Quendral设计文件(*.qdsn)");
const QString kDesignSuffix = QStringLiteral("qdsn");

// An open or save dialog of design files. On saving under the design filter, a name typed
// without an extension gets ".qdsn"; under all files the name stays as typed. Replacing a file
// is asked about once, by confirmedFile, never by the dialog itself.
class DesignFileDialog : public QFileDialog {
public:
    DesignFileDialog(QWidget& owner, const char* name, AcceptMode mode) : QFileDialog(&owner) {
        setObjectName(QString::fromUtf8(name));
        setAcceptMode(mode);
        setFileMode(mode == AcceptOpen ? ExistingFile : AnyFile);
        setOption(HideNameFilterDetails);
        setOption(DontConfirmOverwrite);
        setNameFilters(
            {kDesignFilter + QStringLiteral(" (*.qdsn)"), QStringLiteral("所有文件(*.*) (*)")});
        setWindowModality(Qt::ApplicationModal);
        showFileColumnsInChinese(*this);
    }

    void accept() override {
        if (acceptMode() == AcceptSave) {
            setDefaultSuffix(selectedNameFilter() == kDesignFilter ? kDesignSuffix : QString());
        }
        QFileDialog::accept();
    }
};

// The design file the chosen name names: on saving under the design filter with ".qdsn" where
// the name has no extension, should a dialog of the desktop not have added it.
QString designFileNamed(const QFileDialog& dialog, const QString& chosen) {
    if (dialog.acceptMode() == QFileDialog::AcceptSave &&
        dialog.selectedNameFilter() == kDesignFilter && QFileInfo(chosen).suffix().isEmpty()) {
        return chosen + QLatin1Char('.') + kDesignSuffix;
    }
    return chosen;
}

// Whether the user lets the existing file at path be replaced; 否 is the default and Esc's.
bool mayReplace(const QString& path) {
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kApplicationTitle),
                    QStringLiteral("文件“%1”已存在。\n是否替换?").arg(QFileInfo(path).fileName()),
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setObjectName("ReplaceFileBox");
    QPushButton* replace = box.addButton(QStringLiteral("是(&Y)"), QMessageBox::YesRole);
    QPushButton* keep = box.addButton(QStringLiteral("否(&N)"), QMessageBox::NoRole);
    replace->setObjectName("ReplaceFile");
    keep->setObjectName("KeepFile");
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return box.clickedButton() == replace;
}

// Runs the dialog until the user confirms a file: the path that `named` makes of the chosen
// name, or nullopt when the user cancelled. On saving, an existing file at that path, as
// typed or as the program named it, is replaced only on the user's word (one question, the
// dialog asks none of its own); otherwise the dialog opens again as the user left it. A
// folder of that name is no file to replace: the save that follows says so.
std::optional<QString> confirmedFile(QFileDialog& dialog,
                                     const std::function<QString(const QString&)>& named) {
    for (;;) {
        // A request while the dialog runs is cancelled at once (see WidgetPrompts::askSavePath).
        if (execOnce(dialog) != QDialog::Accepted) return std::nullopt;
        const QStringList chosen = dialog.selectedFiles();
        if (chosen.isEmpty()) return std::nullopt;
        const QString path = named(chosen.first());
        const QFileInfo existing(path);
        const bool replaces = dialog.acceptMode() == QFileDialog::AcceptSave && existing.exists() &&
                              !existing.isDir();
        if (!replaces || mayReplace(path)) return path;
    }
}

std::optional<QString> chosenDesignFile(QFileDialog& dialog) {
    return confirmedFile(dialog,
                         [&](const QString& chosen) { return designFileNamed(dialog, chosen); });
}

}  // namespace

WidgetPrompts::WidgetPrompts(QWidget& owner) : owner_(owner) {}

WidgetPrompts::~WidgetPrompts() = default;

void WidgetPrompts::warning(const QString& caption, const QString& text) {
    showBox(QMessageBox::Warning, caption, text);
}

void WidgetPrompts::error(const QString& text) {
    showBox(QMessageBox::Critical, QString::fromUtf8(kApplicationTitle), text);
}

QFileDialog& WidgetPrompts::saveDialog() {
    if (!saveDialog_) {
        saveDialog_ = std::make_unique<QFileDialog>(&owner_);
        saveDialog_->setObjectName("SaveDialog1");
        saveDialog_->setAcceptMode(QFileDialog::AcceptSave);
        saveDialog_->setFileMode(QFileDialog::AnyFile);
        // The report's file is named by the user: no extension is added. Replacing a file is
        // asked about once, in Chinese, by confirmedFile.
        saveDialog_->setOption(QFileDialog::DontConfirmOverwrite);
        saveDialog_->setOption(QFileDialog::HideNameFilterDetails);
        saveDialog_->setNameFilters({QStringLiteral("文本文件(*.TXT) (*.txt)"),
                                     kBookFilter + QStringLiteral(" (*.pdf)"),
                                     QStringLiteral("所有文件(*.*) (*)")});
        saveDialog_->setWindowModality(Qt::ApplicationModal);
        showFileColumnsInChinese(*saveDialog_);
    }
    return *saveDialog_;
}

std::optional<QString> WidgetPrompts::askSavePath(const QString& proposedName) {
    QFileDialog& dialog = saveDialog();
    // One request at a time: one that comes while the dialog is open (a click queued
    // before it opened, or a dialog closed under a box that is still open) is answered as
    // cancelled at once. It leaves the name the user is typing alone, and the open dialog
    // answers the earlier request only.
    if (runsItsLoop(dialog)) return std::nullopt;
    dialog.selectFile(proposedUnder(dialog.selectedNameFilter(), proposedName));
    return confirmedFile(dialog, [&](const QString& chosen) {
        return savedFileNamed(dialog.selectedNameFilter(), chosen);
    });
}

std::optional<QString> WidgetPrompts::askOpenDesignPath(const QString& startFolder) {
    if (!openDesignDialog_) {
        openDesignDialog_ =
            std::make_unique<DesignFileDialog>(owner_, "OpenDesignDialog", QFileDialog::AcceptOpen);
    }
    if (runsItsLoop(*openDesignDialog_)) return std::nullopt;  // see askSavePath
    if (!startFolder.isEmpty()) openDesignDialog_->setDirectory(startFolder);
    return chosenDesignFile(*openDesignDialog_);
}

std::optional<QString> WidgetPrompts::askDesignSavePath(const QString& proposedName) {
    if (!saveDesignDialog_) {
        saveDesignDialog_ =
            std::make_unique<DesignFileDialog>(owner_, "SaveDesignDialog", QFileDialog::AcceptSave);
    }
    if (runsItsLoop(*saveDesignDialog_)) return std::nullopt;  // see askSavePath
    saveDesignDialog_->selectFile(proposedName);
    return chosenDesignFile(*saveDesignDialog_);
}

SaveChanges WidgetPrompts::askSaveChanges(const QString& designName) {
    if (messageBoxOpen()) return SaveChanges::Cancel;
    const QString text = designName.isEmpty()
                             ? QStringLiteral("当前设计的输入尚未保存,是否保存?")
                             : QStringLiteral("设计“%1”的输入已修改,是否保存?").arg(designName);
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kApplicationTitle), text,
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setObjectName("SaveChangesBox");
    QPushButton* save = box.addButton(QStringLiteral("保存(&S)"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QStringLiteral("不保存(&N)"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    save->setObjectName("SaveChanges");
    discard->setObjectName("DiscardChanges");
    cancel->setObjectName("CancelChanges");
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    if (box.clickedButton() == save) return SaveChanges::Save;
    if (box.clickedButton() == discard) return SaveChanges::Discard;
    return SaveChanges::Cancel;
}

}  // namespace quendral::ui
