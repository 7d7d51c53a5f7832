#include "ui/support/prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "report/save_calculation.h"
#include "ui/support/app_title.h"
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

// The name with the extension of the chosen kind: ".pdf" for the book, ".txt" for the
// report, when it has the other one; any other name stays as it is.
QString withSuffixFor(const QString& filter, const QString& name) {
    const bool book = filter == kBookFilter;
    const QString from = book ? QStringLiteral(".txt") : QStringLiteral(".pdf");
    if (!name.endsWith(from, Qt::CaseInsensitive)) return name;
    return name.chopped(from.size()) + (book ? QStringLiteral(".pdf") : QStringLiteral(".txt"));
}

// The design files' filter, as the dialogs show and report it, and their extension.
const QString kDesignFilter = QStringLiteral("Quendral设计文件(*.qdsn)");
const QString kDesignSuffix = QStringLiteral("qdsn");

// An open or save dialog of design files. On saving under the design filter, a name typed
// without an extension gets ".qdsn" before the dialog checks it, so that replacing the file it
// then names is confirmed; under all files the name stays as typed.
class DesignFileDialog : public QFileDialog {
public:
    DesignFileDialog(QWidget& owner, const char* name, AcceptMode mode) : QFileDialog(&owner) {
        setObjectName(QString::fromUtf8(name));
        setAcceptMode(mode);
        setFileMode(mode == AcceptOpen ? ExistingFile : AnyFile);
        setOption(HideNameFilterDetails);
        setNameFilters(
            {kDesignFilter + QStringLiteral(" (*.qdsn)"), QStringLiteral("所有文件(*.*) (*)")});
        setWindowModality(Qt::ApplicationModal);
    }

    void accept() override {
        if (acceptMode() == AcceptSave) {
            setDefaultSuffix(selectedNameFilter() == kDesignFilter ? kDesignSuffix : QString());
        }
        QFileDialog::accept();
    }
};

// The chosen file; on saving under the design filter with ".qdsn" where the name has no
// extension, should a dialog of the desktop not have added it.
std::optional<QString> chosenFile(QFileDialog& dialog) {
    // A request while the dialog runs is cancelled at once (see WidgetPrompts::askSavePath).
    if (execOnce(dialog) != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    if (dialog.acceptMode() == QFileDialog::AcceptSave &&
        dialog.selectedNameFilter() == kDesignFilter &&
        QFileInfo(chosen.first()).suffix().isEmpty()) {
        return chosen.first() + QLatin1Char('.') + kDesignSuffix;
    }
    return chosen.first();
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
        // The report file is named by the user alone: no extension is added and an existing
        // file is replaced without a question.
        saveDialog_->setOption(QFileDialog::DontConfirmOverwrite);
        saveDialog_->setOption(QFileDialog::HideNameFilterDetails);
        saveDialog_->setNameFilters({QStringLiteral("文本文件(*.TXT) (*.txt)"),
                                     kBookFilter + QStringLiteral(" (*.pdf)"),
                                     QStringLiteral("所有文件(*.*) (*)")});
        saveDialog_->setWindowModality(Qt::ApplicationModal);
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
    dialog.selectFile(withSuffixFor(dialog.selectedNameFilter(), proposedName));
    if (execOnce(dialog) != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    // A book is known by its ".pdf"; the report's name stays as typed.
    if (dialog.selectedNameFilter() == kBookFilter && !report::isBookPath(chosen.first())) {
        const QString named = withSuffixFor(kBookFilter, chosen.first());
        return report::isBookPath(named) ? named : named + QStringLiteral(".pdf");
    }
    return chosen.first();
}

std::optional<QString> WidgetPrompts::askOpenDesignPath() {
    if (!openDesignDialog_) {
        openDesignDialog_ =
            std::make_unique<DesignFileDialog>(owner_, "OpenDesignDialog", QFileDialog::AcceptOpen);
    }
    return chosenFile(*openDesignDialog_);
}

std::optional<QString> WidgetPrompts::askDesignSavePath(const QString& proposedName) {
    if (!saveDesignDialog_) {
        saveDesignDialog_ =
            std::make_unique<DesignFileDialog>(owner_, "SaveDesignDialog", QFileDialog::AcceptSave);
    }
    if (runsItsLoop(*saveDesignDialog_)) return std::nullopt;  // see askSavePath
    saveDesignDialog_->selectFile(proposedName);
    return chosenFile(*saveDesignDialog_);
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
