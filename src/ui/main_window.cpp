#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>

#include "engine/present/calculate.h"
#include "engine/present/input_change.h"
#include "engine/present/pick.h"
#include "report/book.h"
#include "report/report.h"
#include "report/save_calculation.h"
#include "ui/about_window.h"
#include "ui/files/design_files.h"
#include "ui/files/last_folder.h"
#include "ui/forms/widget_sheet.h"
#include "ui/geometry_dialog.h"
#include "ui/help_window.h"
#include "ui/landing_beam_window.h"
#include "ui/support/access_keys.h"
#include "ui/support/app_title.h"
#include "ui/support/decimal_separator.h"
#include "ui/support/enter_navigation.h"
#include "ui/support/error_boundary.h"
#include "ui/support/fitted_scroll_area.h"
#include "ui/support/flight_sketch_panel.h"
#include "ui/support/hint_tracker.h"
#include "ui/support/inside_screen.h"
#include "ui/support/prompts.h"
#include "ui/support/single_exec.h"

namespace quendral::ui {

using sheet::Command;
using sheet::Field;

namespace {

// Whether the record is that of a Calculate that ran to its end: one that stopped on a warning
// (over-reinforcement, a bad grade, no effective depth) designed part of the flight only.
bool completedCalculation(const std::optional<engine::FlightRecord>& record) {
    return record && std::visit([](const auto& design) { return design.completed; }, *record);
}

}  // namespace

MainWindow::MainWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("MainForm");
    setWindowTitle(QString::fromUtf8(kApplicationTitle));
    controls_ = buildMainWindowControls(*this);
    prompts_ = std::make_unique<WidgetPrompts>(*this);
    hints_ = new HintTracker(this);
    sheet_ = std::make_unique<WidgetSheet>(
        controls_.sheet, [this]() -> Prompts& { return *prompts_; }, [this] { hints_->refresh(); });
    decimalSeparator_ = decimalSeparatorOf(QLocale::system());
    showLocalNumbers();

    connect(hints_, &HintTracker::hintChanged, this, [this] { showHint(); });
    connectFields();
    designFiles_ = std::make_unique<DesignFiles>(
        *this, *sheet_, [this]() -> Prompts& { return *prompts_; },
        [this] { return decimalSeparator_; });
    connect(designFiles_.get(), &DesignFiles::saved, this,
            [this](const QString& path) { showSaved(QStringLiteral("设计文件"), path); });
    // A design file dropped anywhere on the window opens.
    setAcceptDrops(true);
    connect(controls_.sheet.computer, &QPushButton::clicked, this, &MainWindow::calculate);
    connect(controls_.sheet.save, &QPushButton::clicked, this, &MainWindow::save);
    connect(controls_.help, &QPushButton::clicked, this, &MainWindow::showHelp);
    connect(controls_.about, &QPushButton::clicked, this, &MainWindow::showAbout);
    connect(controls_.exit, &QPushButton::clicked, this, &QWidget::close);
    connect(controls_.option, &QPushButton::clicked, this, &MainWindow::openGeometryDialog);
    connect(controls_.sheet.landingBeam, &QPushButton::clicked, this, &MainWindow::openLandingBeam);

    zeroGeometryTimer_ = new QTimer(this);
    zeroGeometryTimer_->setObjectName("Timer1");
    zeroGeometryTimer_->setInterval(100);
    connect(zeroGeometryTimer_, &QTimer::timeout, this, &MainWindow::guardZeroGeometry);
    aboutBandTimer_ = new QTimer(this);
    aboutBandTimer_->setObjectName("Timer2");
    aboutBandTimer_->setInterval(3000);
    connect(aboutBandTimer_, &QTimer::timeout, this, &MainWindow::alternateAboutBand);

    showDesignBasis();
    buildMenus();

    // A report and the landing-beam window each wait for a completed calculation.
    sheet_->setEnabled(Command::Save, false);
    sheet_->setEnabled(Command::LandingBeam, false);

    // Enter, F1 and the access keys of disabled buttons are seen before the focused control
    // sees them.
    qApp->installEventFilter(this);
    sheet_->widget(Field::TreadWidth)->installEventFilter(this);
    // A control that takes the focus (Tab, Enter, a stop's warning) is scrolled into view
    // where the groups scroll.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now) controls_.groupsArea->showWhole(*now);
    });
    controls_.groupsArea->scrollPastLists();
    sheet_->widget(Field::TreadWidth)->setFocus();
    zeroGeometryTimer_->start();
}

MainWindow::~MainWindow() {
    // No key, focus or activation reaches a window whose sheet is going.
    if (qApp) qApp->removeEventFilter(this);
    sheet_->widget(Field::TreadWidth)->removeEventFilter(this);
}

void MainWindow::attachWindows(AboutWindow& about, GeometryDialog& geometry,
                               LandingBeamWindow& landingBeam) {
    about_ = &about;
    geometry_ = &geometry;
    landingBeam_ = &landingBeam;
    // The landing beam is designed with this sheet's grades, class and factors, on the current
    // codes only, and compared with the load of the flight the sheet shows.
    landingBeam_->setMainSheet([this]() -> std::optional<LandingBeamWindow::MainSheet> {
        if (!onCurrentCode()) return std::nullopt;
        return LandingBeamWindow::MainSheet{engine::beam::sheetSideOf(*sheet_, flightLoad()),
                                            decimalSeparator_};
    });
    landingBeam_->setHintChanged([this] { hints_->refresh(); });
    designFiles_->attachLandingBeam(*landingBeam_);
}

void MainWindow::setPrompts(std::unique_ptr<Prompts> prompts) { prompts_ = std::move(prompts); }

sheet::Sheet& MainWindow::designSheet() { return *sheet_; }

template <typename Handler>
void MainWindow::guarded(Handler&& handler) {
    reportErrors(*prompts_, std::forward<Handler>(handler));
}

void MainWindow::connectFields() {
    for (const sheet::FieldInfo& info : sheet::fields()) {
        const Field field = info.field;
        if (info.kind == sheet::Kind::Input && field != Field::SlabMark) {
            sheet_->whenChanged(field, *this, [this, field] {
                record_.reset();
                ++inputChanges_;
                guarded([&] { engine::inputChanged(*sheet_, field, decimalSeparator_); });
                if (field == Field::DesignCode) showDesignBasis();
            });
        } else if (info.kind == sheet::Kind::Arrangement) {
            const auto section =
                field == Field::MidSpanBars ? engine::Section::MidSpan : engine::Section::Support;
            connect(sheet_->combo(field), &QComboBox::editTextChanged, this, [this, section] {
                guarded([&] {
                    engine::reevaluate(*sheet_, section, decimalSeparator_,
                                       record_ ? &*record_ : nullptr);
                });
            });
        }
    }
}

void MainWindow::showLocalNumbers() {
    // The factors and limits of the codes in force start with the locale's separator, as do
    // their lists' items: the window shows numbers as the locale writes them.
    for (const Field field : {Field::QuasiPermanent, Field::CrackLimit, Field::ImportanceFactor}) {
        sheet_->setText(field,
                        sheet::localText(field, sheet::info(field).startText, decimalSeparator_));
    }
    for (const Field list : {Field::CrackLimit, Field::ImportanceFactor}) {
        sheet_->clearItems(list);
        for (const std::string_view item : sheet::items(list)) {
            sheet_->addItem(list, sheet::localText(list, item, decimalSeparator_));
        }
    }
}

void MainWindow::buildMenus() {
    // A slim menu bar above the sheet, which keeps its fields where they were.
    auto* menus = new QMenuBar(this);
    menus->setObjectName("MainMenu");
    layout()->setMenuBar(menus);

    // The elevation of the flight, beside the groups, on request; it follows the geometry.
    sketch_ = new FlightSketchPanel(*sheet_, this);
    sketch_->hide();
    controls_.besideGroups->addWidget(sketch_, 0, Qt::AlignTop);
    for (const Field field :
         {Field::TreadWidth, Field::RiserHeight, Field::SlabThickness, Field::Span}) {
        connect(sheet_->edit(field), &QLineEdit::textChanged, sketch_,
                &FlightSketchPanel::geometryChanged);
    }
    designFiles_->addMenu(*menus);
    QMenu* view = menus->addMenu(QStringLiteral("视图(&V)"));
    sketchAction_ = view->addAction(QStringLiteral("梯段示意图(&S)"));
    sketchAction_->setObjectName("ShowSketch");
    sketchAction_->setCheckable(true);
    sketchAction_->setShortcut(Qt::Key_F3);
    sketchAction_->setStatusTip(QStringLiteral("   在右侧显示或隐藏梯段示意图(F3)"));
    connect(sketchAction_, &QAction::toggled, sketch_, &QWidget::setVisible);

    // Its access key is none of the buttons' (帮助 takes H, 关于 A). F1 stays the key it always
    // was, which opens the focused field's entry: the menu only names it.
    QMenu* help = menus->addMenu(QStringLiteral("帮助(&B)"));
    help->setObjectName("HelpMenu");
    QAction* topics = help->addAction(QStringLiteral("帮助主题(&H)\tF1"));
    topics->setObjectName("HelpTopics");
    topics->setStatusTip(QStringLiteral("   有关程序帮助信息(F1)"));
    connect(topics, &QAction::triggered, this, [this] { showHelp(); });
    QAction* about = help->addAction(QStringLiteral("关于(&A)..."));
    about->setObjectName("AboutProgram");
    about->setStatusTip(QStringLiteral("   程序版权及说明"));
    connect(about, &QAction::triggered, this, [this] { showAbout(); });

    // The status panel shows the hint of the menu entry under the pointer, and the control's
    // again once the menu has closed.
    for (QMenu* menu : menus->findChildren<QMenu*>()) {
        connect(menu, &QMenu::hovered, this,
                [this](QAction* entry) { controls_.zdl->setText(entry->statusTip()); });
        connect(menu, &QMenu::aboutToHide, this, [this] { showHint(); });
    }
}

bool MainWindow::onCurrentCode() const {
    return sheet::designBasisOf(sheet_->text(Field::DesignCode)) ==
           sheet::DesignBasis::Gb50010_2010;
}

void MainWindow::showDesignBasis() {
    // The original sheet looks as it always has; the current codes add their own inputs and
    // the serviceability group, and the window grows to hold them.
    const bool currentCode = onCurrentCode();
    for (QWidget* widget : controls_.currentCodeOnly) widget->setVisible(currentCode);
    // The grades' hints describe the lists of the basis shown.
    const sheet::DesignBasis basis =
        currentCode ? sheet::DesignBasis::Gb50010_2010 : sheet::DesignBasis::Gbj10_89;
    for (const Field grade : {Field::ConcreteGrade, Field::SteelGrade}) {
        sheet_->setHint(grade, sheet::hint(grade, basis));
    }
}

void MainWindow::calculate() {
    // A completed calculation sets the command states itself.
    // Designed into a record of its own: the boxes of its warnings let the user change an
    // input, which must not take the record from under the design being shown, and leaves no
    // record of the inputs before.
    std::optional<engine::FlightRecord> designed;
    const unsigned changesBefore = inputChanges_;
    guarded([&] { engine::calculate(*sheet_, decimalSeparator_, designed); });
    record_.reset();
    if (inputChanges_ == changesBefore) record_ = std::move(designed);
    if (landingBeam_) landingBeam_->flightDesigned(flightLoad());
}

std::optional<double> MainWindow::flightLoad() const {
    const auto* design = record_ ? std::get_if<engine::flight::FlightDesign>(&*record_) : nullptr;
    return design ? design->R : std::nullopt;
}

void MainWindow::save() {
    guarded([&] {
        const QString folder = startFolder(loadLastFolder(), designFiles_->path());
        const std::optional<QString> path =
            prompts_->askSavePath(inFolder(folder, report::proposedFileName(*sheet_)));
        if (!path) return;
        // The report and the book both set out the results of the inputs they show, which
        // only a completed Calculate of those inputs gives (record_ goes with any change of an
        // input): a report of new inputs beside cleared results and the old provided area
        // would be no calculation at all.
        const bool book = report::isBookPath(*path);
        if (!completedCalculation(record_)) {
            prompts_->warning(QStringLiteral("警告"),
                              book ? QStringLiteral("计算书需要当前输入的计算结果,请先计算")
                                   : QStringLiteral("计算报告需要当前输入的计算结果,请先计算"));
            return;
        }
        // A book holds the landing beam's design too where that window shows one; on the
        // original basis it says where the beam is designed.
        std::optional<report::BookBeam> beam;
        if (landingBeam_ && onCurrentCode() && landingBeam_->shownDesign()) {
            beam.emplace(report::BookBeam{landingBeam_->form(), &*landingBeam_->shownDesign()});
        } else if (landingBeam_ && onCurrentCode() && landingBeam_->awaitsDesign()) {
            beam.emplace(report::BookBeam{landingBeam_->form(), nullptr});
        } else if (landingBeam_ && !onCurrentCode()) {
            beam.emplace(report::BookBeam{landingBeam_->form(), nullptr});
        }
        const report::Saved saved =
            report::saveCalculation(*path,
                                    {.sheet = *sheet_,
                                     .record = record_ ? &*record_ : nullptr,
                                     .when = QDateTime::currentDateTime(),
                                     .decimalSeparator = decimalSeparator_,
                                     .beam = beam ? &*beam : nullptr,
                                     .project = &designFiles_->project()},
                                    QLocale::system());
        storeFolderOf(*path);
        showSaved(
            saved == report::Saved::Book ? QStringLiteral("计算书") : QStringLiteral("计算报告"),
            *path);
        // The original program writes its report once per calculation. On the codes in force
        // the results stay current until an input changes, and so does Save: the book of the
        // same results may follow the report, or another copy of either.
        if (saved == report::Saved::Report && !onCurrentCode()) {
            sheet_->setEnabled(Command::Save, false);
        }
    });
}

void MainWindow::showSaved(const QString& what, const QString& path) {
    // In the status panel until the pointer brings another hint. A long path gives up its
    // middle, so that the panel keeps its width and the file's name shows.
    const QString lead = QStringLiteral("   已保存%1 ").arg(what);
    const QFontMetrics metrics = controls_.zdl->fontMetrics();
    const int room = controls_.zdl->contentsRect().width() - metrics.horizontalAdvance(lead) -
                     metrics.averageCharWidth();
    controls_.zdl->setText(
        lead + metrics.elidedText(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()),
                                  Qt::ElideMiddle, std::max(room, 0)));
}

void MainWindow::showHelp() {
    if (!helpWindow_) helpWindow_ = new HelpWindow(this);
    helpWindow_->showContents();
}

void MainWindow::showHelpFor(const QWidget& focused) {
    const sheet::DesignBasis basis =
        onCurrentCode() ? sheet::DesignBasis::Gb50010_2010 : sheet::DesignBasis::Gbj10_89;
    for (const sheet::FieldInfo& info : sheet::fields()) {
        // The text box inside a list stands for the list.
        const QWidget* field = sheet_->widget(info.field);
        if (!field || (field != &focused && !field->isAncestorOf(&focused))) continue;
        const QUrl page = helpPageOf(info.field, basis);
        if (page.isEmpty()) break;
        if (!helpWindow_) helpWindow_ = new HelpWindow(this);
        helpWindow_->showPage(page);
        return;
    }
    showHelp();
}

bool MainWindow::showModal(QDialog* window) {
    // A command whose window is already open (its click queued before the window opened,
    // or sent past the window's block; or the window closed under an error box that is still
    // open) leaves that window to the user: what follows its closing must wait for the
    // showing that is under way.
    if (!window || !execOnce(*window)) return false;
    // The main window is the active one again, whatever the platform picks after a window
    // without owner closes.
    activateWindow();
    return true;
}

void MainWindow::showAbout() {
    // The About window's band alternates while it is open.
    const bool wasRunning = aboutBandTimer_->isActive();
    aboutBandTimer_->start();
    if (showModal(about_)) {
        aboutBandTimer_->stop();
    } else if (!wasRunning) {
        aboutBandTimer_->stop();
    }
}

void MainWindow::openGeometryDialog() {
    // The dialog's results come over as soon as it closes.
    if (showModal(geometry_)) takeGeometryBack();
}

void MainWindow::openLandingBeam() {
    // Already open: as in showModal, and neither its notice nor the flight's load again.
    if (landingBeam_ && runsItsLoop(*landingBeam_)) return;
    if (!onCurrentCode()) {
        // The original codes give no shear design for the beam: the window only takes its
        // inputs, once per completed calculation, and the notice says where the design is.
        prompts_->warning(
            QStringLiteral("安民告示"),
            QStringLiteral(
                "平台梁设计按GB 50010-2010规范进行,请在“设计规范”中选择GB 50010-2010后计算"));
        if (landingBeam_) landingBeam_->showChecks(false);
        showModal(landingBeam_);
        sheet_->setEnabled(Command::LandingBeam, false);
        return;
    }
    // The beam carries the flight's line load, unless the user has typed a load of their own.
    if (landingBeam_) {
        landingBeam_->showChecks(true);
        guarded([&] {
            landingBeam_->offerCurrentCodeStarts();
            landingBeam_->offerFlightLoad(sheet_->text(Field::LandingBeamLoad));
        });
    }
    showModal(landingBeam_);
}

void MainWindow::openDesign(const QString& path) {
    guarded([&] { designFiles_->open(path); });
}

void MainWindow::guardZeroGeometry() {
    // Ticks go on while an error box is open; the box stays the only one (see Prompts).
    guarded([&] { engine::guardZeroGeometry(*sheet_); });
}

void MainWindow::alternateAboutBand() {
    if (about_) about_->alternateBand();
}

void MainWindow::takeGeometryBack() {
    // Each result copied whole; a text that differs from the field's counts as the user's
    // change of that input.
    guarded([&] {
        sheet_->setText(Field::TreadWidth, geometry_->treadWidthText().toStdString());
        sheet_->setText(Field::RiserHeight, geometry_->riserHeightText().toStdString());
        sheet_->setText(Field::SlabThickness, geometry_->slabThicknessText().toStdString());
        sheet_->setText(Field::Span, geometry_->spanText().toStdString());
    });
}

void MainWindow::fitToScreen() {
    QScreen* shown = screen();
    if (!shown) return;
    if (shown != watchedScreen_) {
        disconnect(screenWatch_);
        watchedScreen_ = shown;
        screenWatch_ =
            connect(shown, &QScreen::availableGeometryChanged, this, &MainWindow::fitToScreen);
    }
    // Until the window system has framed the window, a title bar's height stands for the
    // frame; once it has, the window fits again (see event()).
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    fittedFrame_ = frame;
    if (frame.isNull())
        frame.setTop(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    layout()->activate();
    FittedScrollArea& area = *controls_.groupsArea;
    const QSize around =
        size() - area.size() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize room = shown->availableGeometry().size() - around;
    // However small the screen, the groups keep a strip to scroll in.
    area.setRoom(room.expandedTo(QSize(120, 120)));
    layout()->activate();
    if (isVisible()) {
        const QRect outer = frameGeometry();
        const QPoint inside = keptInside(outer, shown->availableGeometry());
        if (inside != outer.topLeft()) move(inside);
    }
}

void MainWindow::showHint() { controls_.zdl->setText(hints_->currentHint()); }

bool MainWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::LocaleChange:
            decimalSeparator_ = decimalSeparatorOf(QLocale::system());
            break;
        case QEvent::Show:
            fitToScreen();
            if (!shownOnce_) {
                shownOnce_ = true;
                const QRect screenArea = screen()->availableGeometry();
                move(screenArea.center() - frameGeometry().center() + pos());
                // The frame the window system puts around the window is known once it shows.
                QTimer::singleShot(0, this, &MainWindow::fitToScreen);
            }
            showHint();
            break;
        case QEvent::ScreenChangeInternal:
            fitToScreen();
            break;
        case QEvent::Move:
            // The window system frames the window some time after it shows.
            if (windowHandle() && windowHandle()->frameMargins() != fittedFrame_) {
                QTimer::singleShot(0, this, &MainWindow::fitToScreen);
            }
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::FocusIn:
            if (watched == sheet_->widget(Field::TreadWidth)) showHint();
            break;
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            if (watched->isWidgetType()) return takeDrop(*static_cast<QWidget*>(watched), *event);
            break;
        case QEvent::KeyPress:
            if (watched->isWidgetType()) {
                auto& receiver = *static_cast<QWidget*>(watched);
                const auto& key = *static_cast<QKeyEvent*>(event);
                // In any window of the program, not only this one.
                if (isAccessKeyOfDisabledButton(*receiver.window(), key)) return true;
                return previewKey(receiver, key);
            }
            break;
        default:
            break;
    }
    return false;
}

bool MainWindow::takeDrop(QWidget& receiver, QEvent& event) {
    // A design file is taken wherever it is dropped on this window, over a field too, which
    // would otherwise take its name as typed text; any other drag goes on as it would.
    if (receiver.window() != this) return false;
    auto& drag = static_cast<QDropEvent&>(event);
    const QString file = droppedFile(*drag.mimeData());
    if (file.isEmpty()) return false;
    // Never a move: the file stays where it is.
    if (!(drag.possibleActions() & Qt::CopyAction)) return false;
    drag.setDropAction(Qt::CopyAction);
    drag.accept();
    if (event.type() == QEvent::Drop) {
        // Opened once the drop is over: the questions and boxes of opening are no part of it.
        QTimer::singleShot(0, this, [this, file] { openDesign(file); });
    }
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    bool leave = false;
    guarded([&] { leave = designFiles_->readyToLeave(); });
    if (leave) {
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The window grows with the groups of the current codes and with the sketch, downward and
    // to the right: what would go past the screen's edge moves back onto it, the status panel
    // at the bottom included.
    const QSize before = event->oldSize();
    const bool grew = before.isValid() && (event->size().width() > before.width() ||
                                           event->size().height() > before.height());
    if (!grew || !isVisible() || !screen()) return;
    const QRect frame = frameGeometry();
    const QPoint inside = keptInside(frame, screen()->availableGeometry());
    if (inside != frame.topLeft()) move(inside);
}

bool MainWindow::previewKey(QWidget& receiver, const QKeyEvent& key) {
    // The key is previewed once, on its way to the focused control of this window.
    if (receiver.window() != this || &receiver != QApplication::focusWidget()) return false;
    if (key.key() == Qt::Key_F1) {
        showHelpFor(receiver);
        return false;  // the focused control still receives F1
    }
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
    if (key.modifiers() & Qt::ControlModifier) return false;
    if (auto* button = qobject_cast<QPushButton*>(&receiver)) {
        button->click();
        return true;
    }
    if (QWidget* next = nextOnEnter(controls_.tabOrder, &receiver)) {
        // As after Tab, the control that has the focus shows it with its focus frame, so the
        // user sees which button the next Enter presses.
        setAttribute(Qt::WA_KeyboardFocusChange);
        next->setFocus(Qt::TabFocusReason);
    }
    return true;
}

}  // namespace quendral::ui
