#pragma once

#include <QMargins>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "engine/present/calculate.h"
#include "sheet/fields.h"
#include "ui/forms/main_window_controls.h"

class QAction;
class QDialog;
class QLabel;
class QScreen;

namespace quendral::ui {

class DesignFiles;
class FlightSketchPanel;
class HelpWindow;
class HintTracker;
class Prompts;
class AboutWindow;
class LandingBeamWindow;
class GeometryDialog;
class WidgetSheet;

// The main window: the design sheet with its commands. It wires the controls to the
// engine and to the report; every handler runs inside the error box's boundary.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    // The secondary windows, created after this one; the commands show them, and the geometry
    // dialog's results come over when it closes.
    void attachWindows(AboutWindow& about, GeometryDialog& geometry,
                       LandingBeamWindow& landingBeam);

    // Message boxes and the save dialog go through prompts; the window tests put their own
    // recorder here.
    void setPrompts(std::unique_ptr<Prompts> prompts);
    Prompts& prompts() { return *prompts_; }

    sheet::Sheet& designSheet();
    // The design files of both windows' inputs: the 文件 menu's commands.
    DesignFiles& designFiles() { return *designFiles_; }
    char decimalSeparator() const { return decimalSeparator_; }
    QTimer& zeroGeometryTimer() { return *zeroGeometryTimer_; }
    QTimer& aboutBandTimer() { return *aboutBandTimer_; }
    HelpWindow* helpWindow() { return helpWindow_; }  // nullptr until Help is first used

    // The commands, as the buttons run them.
    void calculate();
    void save();
    void showHelp();
    // F1: the help page of the field that has the focus (helpPageOf), else the contents.
    void showHelpFor(const QWidget& focused);
    void showAbout();
    void openGeometryDialog();
    void openLandingBeam();
    // Opens a design file named on the command line or dropped on the window.
    void openDesign(const QString& path);

    // The timers' ticks.
    void guardZeroGeometry();
    void alternateAboutBand();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    template <typename Handler>
    void guarded(Handler&& handler);
    void connectFields();
    bool onCurrentCode() const;
    // The flight's line load R on the landing beam as the shown design gives it; nullopt
    // without a design of the codes in force.
    std::optional<double> flightLoad() const;
    void showDesignBasis();
    void buildMenus();
    void showLocalNumbers();
    bool previewKey(QWidget& receiver, const QKeyEvent& key);
    // The geometry dialog's tread width, riser height, slab thickness and span into the sheet.
    void takeGeometryBack();
    bool takeDrop(QWidget& receiver, QEvent& event);
    void showHint();
    // Says in the status panel what was saved where: "   已保存计算书 /d/TB-1.pdf".
    void showSaved(const QString& what, const QString& path);
    // Shows a secondary window modally; false, doing nothing, while it is already open.
    bool showModal(QDialog* window);
    // Gives the groups the room the screen's available area leaves them: where they do not
    // fit they scroll, and the window stays within the area.
    void fitToScreen();

    MainWindowControls controls_;
    std::unique_ptr<Prompts> prompts_;
    std::unique_ptr<WidgetSheet> sheet_;
    HintTracker* hints_ = nullptr;
    // Goes before the sheet it watches.
    std::unique_ptr<DesignFiles> designFiles_;
    FlightSketchPanel* sketch_ = nullptr;
    QAction* sketchAction_ = nullptr;
    HelpWindow* helpWindow_ = nullptr;
    QTimer* zeroGeometryTimer_ = nullptr;
    QTimer* aboutBandTimer_ = nullptr;
    AboutWindow* about_ = nullptr;
    GeometryDialog* geometry_ = nullptr;
    LandingBeamWindow* landingBeam_ = nullptr;
    // The design the sheet's results show, with the user's picks; dropped when an input
    // changes, as the results are cleared.
    std::optional<engine::FlightRecord> record_;
    // How many input changes the sheet has seen: a Calculate keeps its record only when none
    // came while it showed its results.
    unsigned inputChanges_ = 0;
    char decimalSeparator_ = '.';
    bool shownOnce_ = false;
    QScreen* watchedScreen_ = nullptr;
    QMargins fittedFrame_;  // the frame the window was last fitted with
    QMetaObject::Connection screenWatch_;
};

}  // namespace quendral::ui
