#include "ui/files/design_files.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QUrl>
#include <QWidget>

#include "files/replace_file.h"
#include "numeric/error.h"
#include "sheet/design_file.h"
#include "sheet/memory_beam_form.h"
#include "sheet/opened_texts.h"
#include "ui/files/design_file_reading.h"
#include "ui/files/last_folder.h"
#include "ui/files/recent_designs.h"
#include "ui/forms/widget_sheet.h"
#include "ui/landing_beam_window.h"
#include "ui/project_dialog.h"
#include "ui/support/app_title.h"
#include "ui/support/error_boundary.h"
#include "ui/support/prompts.h"
#include "ui/support/utf8_text.h"

namespace quendral::ui {

using sheet::BeamField;
using sheet::Field;

namespace {

// A menu entry of one of the commands, with its hint for the status panel.
QAction* command(QMenu& menu, const char* name, const char* caption, const char* hint,
                 const QKeySequence& keys = {}) {
    QAction* action = menu.addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromUtf8(name));
    action->setStatusTip(QString::fromUtf8(hint));
    action->setShortcut(keys);
    return action;
}

}  // namespace

QString designWindowTitle(const QString& path, bool modified) {
    QString title = QString::fromUtf8(kApplicationTitle);
    if (!path.isEmpty()) title = QFileInfo(path).fileName() + QStringLiteral(" - ") + title;
    return modified ? QLatin1Char('*') + title : title;
}

QString droppedFile(const QMimeData& data) {
    if (!data.hasUrls()) return {};
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
    return urls.front().toLocalFile();
}

DesignFiles::DesignFiles(QWidget& window, WidgetSheet& sheet, std::function<Prompts&()> prompts,
                         std::function<char()> decimalSeparator)
    : window_(window),
      sheet_(sheet),
      prompts_(std::move(prompts)),
      decimalSeparator_(std::move(decimalSeparator)),
      saved_(inputs()) {
    for (const Field field : sheet::inputsInTabOrder()) {
        sheet_.whenChanged(field, *this, [this] { showTitle(); });
    }
}

DesignFiles::~DesignFiles() = default;

void DesignFiles::attachLandingBeam(LandingBeamWindow& window) {
    landingBeam_ = &window;
    landingBeam_->setInputsChanged([this] { showTitle(); });
    showTitle();
}

void DesignFiles::addMenu(QMenuBar& menus) {
    menu_ = menus.addMenu(QStringLiteral("文件(&F)"));
    menu_->setObjectName("FileMenu");
    // Each command reports an unforeseen failure in the error box, as a button's would.
    const auto run = [this](bool (DesignFiles::*commandOf)()) {
        return [this, commandOf] { reportErrors(prompts_(), [&] { (this->*commandOf)(); }); };
    };
    connect(command(*menu_, "NewDesign", "新建设计(&N)", "   新建设计:两个窗口的输入项恢复为初始值",
                    QKeySequence(Qt::CTRL | Qt::Key_N)),
            &QAction::triggered, this, run(&DesignFiles::newDesign));
    connect(command(*menu_, "OpenDesign", "打开设计(&O)...",
                    "   打开设计文件(*.qdsn),读入两个窗口的全部输入项",
                    QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, run(&DesignFiles::openChosen));
    connect(command(*menu_, "SaveDesign", "保存设计(&S)", "   把两个窗口的全部输入项保存到设计文件",
                    QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, run(&DesignFiles::save));
    connect(command(*menu_, "SaveDesignAs", "另存为(&A)...",
                    "   把两个窗口的全部输入项保存到另一个设计文件",
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
            &QAction::triggered, this, run(&DesignFiles::saveAs));
    menu_->addSeparator();
    connect(command(*menu_, "ProjectInfo", "工程信息(&I)...",
                    "   工程名称、编号、子项和设计、校对、审核人,印在计算书上,随设计文件保存"),
            &QAction::triggered, this, run(&DesignFiles::editProject));
    menu_->addSeparator();
    recentEnd_ = menu_->addSeparator();
    connect(command(*menu_, "ExitProgram", "退出(&X)", "   退出程序,返回系统"), &QAction::triggered,
            &window_, &QWidget::close);
    // The list is read when the menu opens, so that the start reads no settings.
    connect(menu_, &QMenu::aboutToShow, this, &DesignFiles::listRecent);
}

void DesignFiles::listRecent() {
    // The entries of the last showing go; one may still be on its way out of its trigger.
    for (QAction* entry : recent_) {
        menu_->removeAction(entry);
        entry->setParent(nullptr);
        entry->deleteLater();
    }
    recent_.clear();
    const QStringList recent = loadRecentDesigns();
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        auto* entry = new QAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName().replace('&', "&&")),
            menu_);
        entry->setObjectName(QStringLiteral("RecentDesign%1").arg(i + 1));
        entry->setStatusTip(QStringLiteral("   打开设计文件 ") + QDir::toNativeSeparators(path));
        connect(entry, &QAction::triggered, this,
                [this, path] { reportErrors(prompts_(), [&] { openRecent(path); }); });
        menu_->insertAction(recentEnd_, entry);
        recent_.push_back(entry);
    }
    // Without files to list, one separator between the commands and 退出.
    recentEnd_->setVisible(!recent.isEmpty());
}

void DesignFiles::openRecent(const QString& path) {
    if (!open(path) && !QFileInfo::exists(path)) {
        storeRecentDesigns(withoutRecentDesign(loadRecentDesigns(), path));
    }
}

const sheet::BeamTexts& DesignFiles::beamTexts() const {
    // The landing-beam window's inputs before it is attached: their start texts.
    static const sheet::MemoryBeamForm startTexts;
    if (landingBeam_) return *landingBeam_;
    return startTexts;
}

std::vector<std::string> DesignFiles::inputs() const {
    const sheet::BeamTexts& beam = beamTexts();
    std::vector<std::string> texts;
    for (const Field field : sheet::inputsInTabOrder()) texts.push_back(sheet_.text(field));
    for (const BeamField field : sheet::beamInputsInTabOrder()) texts.push_back(beam.text(field));
    for (const sheet::ProjectFieldInfo& row : sheet::projectFields()) {
        texts.push_back(project_.text(row.field));
    }
    return texts;
}

bool DesignFiles::modified() const { return inputs() != saved_; }

void DesignFiles::showTitle() { window_.setWindowTitle(designWindowTitle(path_, modified())); }

void DesignFiles::took(const QString& path) {
    // Absolute, so that the next Ctrl+S finds the file wherever the program then is.
    path_ = QFileInfo(path).absoluteFilePath();
    saved_ = inputs();
    storeRecentDesigns(withRecentDesign(loadRecentDesigns(), path_));
    storeFolderOf(path_);
    showTitle();
}

bool DesignFiles::readyToLeave() {
    // One question at a time: a request to leave that comes while the user still answers
    // for an earlier one (its question open, or the save its 保存 asked for) is refused. It
    // neither asks again nor takes that answer, which settles the earlier request only.
    if (askingToLeave_) return false;
    if (!modified()) return true;
    const QScopedValueRollback<bool> asking(askingToLeave_, true);
    const QString name = path_.isEmpty() ? QString() : QFileInfo(path_).fileName();
    switch (prompts_().askSaveChanges(name)) {
        case SaveChanges::Save:
            return save();
        case SaveChanges::Discard:
            return true;
        case SaveChanges::Cancel:
            break;
    }
    return false;
}

bool DesignFiles::newDesign() {
    if (!readyToLeave()) return false;
    apply(sheet::textsOnOpening({}, decimalSeparator_()));
    path_.clear();
    saved_ = inputs();
    showTitle();
    return true;
}

bool DesignFiles::openChosen() {
    const std::optional<QString> path =
        prompts_().askOpenDesignPath(startFolder(loadLastFolder(), path_));
    return path && open(*path);
}

bool DesignFiles::open(const QString& path) {
    sheet::DesignFile file;
    try {
        file = readDesignFileAt(path);
    } catch (const UserError& refused) {
        // The design file's own messages are whole sentences: shown as they are.
        prompts_().error(toQString(refused.message()));
        return false;
    }
    if (!readyToLeave()) return false;
    apply(sheet::textsOnOpening(file, decimalSeparator_()));
    took(path);
    if (!file.unknown.empty()) {
        prompts_().warning(QStringLiteral("警告"),
                           toQString(sheet::unknownNamesMessage(file.unknown)));
    }
    return true;
}

void DesignFiles::setProject(const sheet::ProjectTexts& project) {
    project_ = project;
    showTitle();
}

bool DesignFiles::editProject() {
    ProjectDialog dialog(project_, &window_);
    if (dialog.exec() != QDialog::Accepted) return false;
    setProject(dialog.texts());
    return true;
}

void DesignFiles::apply(const sheet::OpenedTexts& texts) {
    project_ = texts.project;
    for (const sheet::GivenText& text : texts.sheet) sheet_.setText(text.field, text.text);
    if (!landingBeam_) return;
    sheet::BeamForm& beam = landingBeam_->form();
    for (const sheet::GivenBeamText& text : texts.beam) beam.setText(text.field, text.text);
    // What the file gives counts as the user's; what it leaves out is at its start again.
    landingBeam_->markUntouched(texts.beamAtStart);
}

bool DesignFiles::save() { return path_.isEmpty() ? saveAs() : saveTo(path_); }

bool DesignFiles::saveAs() {
    // The slab mark names the file, in the folder of the design's file where it has one, else
    // in the folder used last.
    const QString name =
        toQString(sheet_.text(Field::SlabMark)) + toQString(sheet::kDesignFileExtension);
    const QString folder =
        path_.isEmpty() ? startFolder(loadLastFolder(), path_) : QFileInfo(path_).absolutePath();
    const std::optional<QString> path = prompts_().askDesignSavePath(inFolder(folder, name));
    return path && saveTo(*path);
}

bool DesignFiles::saveTo(const QString& path) {
    std::string bytes;
    try {
        bytes = sheet::writeDesignFile(sheet_, &beamTexts(), decimalSeparator_(), &project_);
    } catch (const UserError& refused) {
        prompts_().error(toQString(refused.message()));
        return false;
    }
    bool written = false;
    reportErrors(prompts_(), [&] {
        files::replaceFile(path, bytes, files::FailureText::Chinese);
        written = true;
    });
    if (!written) return false;
    took(path);
    emit saved(path_);
    return true;
}

}  // namespace quendral::ui
