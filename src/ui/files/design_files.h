#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "sheet/beam_texts.h"
#include "sheet/project_fields.h"

class QAction;
class QMenu;
class QMenuBar;
class QMimeData;
class QWidget;

namespace quendral::sheet {
struct OpenedTexts;
}  // namespace quendral::sheet

namespace quendral::ui {

class Prompts;
class LandingBeamWindow;
class WidgetSheet;

// The main window's title for the design file at path ("" before the design is first saved
// or opened), marked "*" while the inputs differ from what the file holds.
//   ("", false) -> "Quendral计算程序"           ("", true) -> "*Quendral计算程序"
//   ("/d/TB-1.qdsn", false) -> "TB-1.qdsn - Quendral计算程序"
//   ("/d/TB-1.qdsn", true)  -> "*TB-1.qdsn - Quendral计算程序"
QString designWindowTitle(const QString& path, bool modified);

// The file a drag brings to the window to be opened: the one local file of its URLs; "" when
// it brings anything else (text, a remote URL, several files).
//   {file:///d/TB-1.qdsn} -> "/d/TB-1.qdsn"   {file:///d/a, file:///d/b} -> ""
QString droppedFile(const QMimeData& data);

// The design files of the main window: the 文件 menu (新建设计, 打开设计, 保存设计, 另存为,
// 工程信息, the files used last, 退出), the file's name in the title with its unsaved mark, and
// the question before unsaved inputs are left. A design file holds the inputs of the main sheet
// and of the landing-beam window and the design's project (sheet/design_file.h); they differ
// from it as soon as any of them shows another text than when the file was last opened or
// saved (before that, than at start).
// - The project's texts live here, as the file's: the project dialog edits them, 新建设计
//   empties them, opening a file takes the file's. They change no result, so changing them
//   clears none; only the title's unsaved mark follows them.
// - Saving goes through a temporary file that replaces the target only when complete, as the
//   report does; a failure shows in the error box naming the file and the cause in Chinese
//   ("无法写入文件“/d/TB-1.qdsn”：没有写入权限"). A save that went through says so (saved()).
// - Opening reads the whole file first: a file that cannot be read or is refused shows its
//   message in the error box and changes nothing. Then, should unsaved inputs be left, the
//   user is asked; then every input takes its text (sheet::textsOnOpening) through the
//   window's fields, each as the user's typing would, so each change handler clears what it
//   clears for a typed change and the results wait for Calculate. Names the file holds that
//   are no inputs are listed in a warning box last.
// - Only a file that was opened or saved joins the recent list; a listed file that has gone
//   is reported when chosen and leaves the list. Its folder is the one the file dialogs start
//   in next (last_folder.h); 另存为 proposes the folder of the design's own file first.
class DesignFiles : public QObject {
    Q_OBJECT
public:
    // window: the main window, whose title this keeps and which 退出 closes. The window and
    // sheet must outlive this.
    DesignFiles(QWidget& window, WidgetSheet& sheet, std::function<Prompts&()> prompts,
                std::function<char()> decimalSeparator);
    ~DesignFiles() override;

    // The landing-beam window whose inputs the files hold as well; until it is attached, its
    // start texts stand for them.
    void attachLandingBeam(LandingBeamWindow& window);
    // Adds the 文件 menu at the end of menus.
    void addMenu(QMenuBar& menus);

    // The commands; each gives whether it went through (false: cancelled or failed).
    bool newDesign();
    bool openChosen();               // the open dialog, then open()
    bool open(const QString& path);  // also a file dropped or named on the command line
    bool save();                     // into the file of the design; without one, saveAs()
    bool saveAs();                   // the save dialog proposes the slab mark's name
    // The project dialog over the window; 确定 takes its texts (setProject).
    bool editProject();
    // Before the window closes: whether it may, once the user has answered for unsaved
    // inputs (保存 goes through only when the save does). A request that comes while the
    // user still answers for an earlier one is refused (false) without a question.
    bool readyToLeave();

    const QString& path() const { return path_; }
    // The design's project and sign-off, as the book prints them.
    const sheet::ProjectTexts& project() const { return project_; }
    void setProject(const sheet::ProjectTexts& project);
    bool modified() const;

signals:
    // A design file was written, at path (absolute).
    void saved(const QString& path);

private:
    const sheet::BeamTexts& beamTexts() const;
    std::vector<std::string> inputs() const;
    bool saveTo(const QString& path);
    void apply(const sheet::OpenedTexts& texts);
    void took(const QString& path);
    void showTitle();
    void listRecent();
    void openRecent(const QString& path);

    QWidget& window_;
    WidgetSheet& sheet_;
    std::function<Prompts&()> prompts_;
    std::function<char()> decimalSeparator_;
    LandingBeamWindow* landingBeam_ = nullptr;
    QString path_;
    sheet::ProjectTexts project_;
    std::vector<std::string> saved_;  // the inputs as the file holds them
    QMenu* menu_ = nullptr;
    QAction* recentEnd_ = nullptr;  // the separator after the recent files
    std::vector<QAction*> recent_;
    bool askingToLeave_ = false;  // readyToLeave() waits for the user's answer
};

}  // namespace quendral::ui
