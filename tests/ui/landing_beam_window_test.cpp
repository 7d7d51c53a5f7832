#include "ui/landing_beam_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <functional>

#include "modal_driver.h"
#include "pdf_text.h"
#include "program_fixture.h"
#include "recording_prompts.h"
#include "scratch_settings.h"
#include "sheet/beam_fields.h"
#include "sheet/fields.h"
#include "ui/files/design_files.h"
#include "ui/help_window.h"

using quendral::sheet::Field;
using quendral::ui::LandingBeamWindow;
using quendral::ui::test::Program;
using quendral::ui::test::whenModalOpens;

namespace {

template <typename Widget>
Widget& child(const QWidget& window, const char* name) {
    auto* widget = window.findChild<Widget*>(QString::fromUtf8(name));
    if (!widget) qFatal("no element %s", name);
    return *widget;
}

QPushButton& landingBeamButton(quendral::ui::MainWindow& form) {
    return child<QPushButton>(form, "Ptlpj");
}

// Presses Ptlpj and leaves the landing-beam window with the button named closeWith.
void openLandingBeamWindow(Program& program, const char* closeWith) {
    whenModalOpens([closeWith](QWidget& window) {
        QTest::mouseClick(&child<QPushButton>(window, closeWith), Qt::LeftButton);
    });
    program.form().openLandingBeam();
}

// Presses Ptlpj, works the landing-beam window with work and leaves it with 返回.
void workLandingBeamWindow(Program& program, const std::function<void(QWidget&)>& work) {
    whenModalOpens([work](QWidget& window) {
        QVERIFY(QTest::qWaitForWindowActive(&window));
        work(window);
        QTest::mouseClick(&child<QPushButton>(window, "exit"), Qt::LeftButton);
    });
    program.form().openLandingBeam();
}

// A number as the main window writes it: with its locale's decimal separator.
QString written(Program& program, const char* number) {
    return QString::fromUtf8(number).replace('.', QChar(program.form().decimalSeparator()));
}

void chooseCurrentCode(Program& program) {
    child<QComboBox>(program.form(), "DesignCode").setCurrentText("GB 50010-2010");
    // The switch took the live load of 3.5 and ψq 0.3 of the codes in force.
    QCOMPARE(program.text(Field::LiveLoad), written(program, "3.5"));
    QCOMPARE(program.text(Field::QuasiPermanent), written(program, "0.3"));
}

void typeInto(QLineEdit& edit, const QString& text) {
    edit.selectAll();
    QTest::keyClicks(&edit, text);
}

// The worked beam: 250 x 400, span 3600, a uniform landing load of 35 kN/m.
void enterWorkedBeam(QWidget& window) {
    typeInto(child<QLineEdit>(window, "Edit1"), "250");
    typeInto(child<QLineEdit>(window, "Edit2"), "400");
    typeInto(child<QLineEdit>(window, "Edit5"), "3600");
    typeInto(child<QLineEdit>(window, "Edit3"), "35");
}

void compute(QWidget& window) {
    QTest::mouseClick(&child<QPushButton>(window, "computer"), Qt::LeftButton);
}

QString statusPanel(Program& program) { return child<QLabel>(program.form(), "zdl").text(); }

}  // namespace

class LandingBeamWindowTest : public QObject {
    Q_OBJECT
private slots:
    void noticeThenWindowThenButtonDisabled_data();
    void noticeThenWindowThenButtonDisabled();
    void buttonState_data();
    void buttonState();
    void keepsWhatWasTyped();
    void onlyItsButtonsCloseIt();
    void everyTextShowsWhole_data();
    void everyTextShowsWhole();

    // On a GB 50010-2010 sheet.
    void currentCodeDesignsTheBeam();
    void listsFollowThePickWithTheirHints();
    void flightLoadFollowsTheFlightUntilTyped();
    void changedInputClearsTheResults_data();
    void changedInputClearsTheResults();
    void stopMovesTheFocus_data();
    void stopMovesTheFocus();
    void designFilesFollowTheTabOrder();
    void bookHoldsTheDesignedBeam();
    void flightDesignedAgainClearsTheBeam();
    void aPickWorksAgainWhatDependsOnTheBars();
    void currentCodeShowsUnitsAndItsCaption();
    void landingLoadsStartAsTheCodesInForceMeanThem_data();
    void landingLoadsStartAsTheCodesInForceMeanThem();

    // Help, on either basis.
    void helpButtonAndF1OpenTheBeamsHelp_data();
    void helpButtonAndF1OpenTheBeamsHelp();
    void everyFieldHasItsHelpEntry();
};

void LandingBeamWindowTest::noticeThenWindowThenButtonDisabled_data() {
    QTest::addColumn<QString>("closeWith");
    QTest::newRow("计算") << "computer";
    QTest::newRow("返回") << "exit";
}

// On the original basis the notice comes first and says where the beam is designed, then the
// window; either button only closes it, and the landing-beam button waits for the next
// calculation.
void LandingBeamWindowTest::noticeThenWindowThenButtonDisabled() {
    QFETCH(QString, closeWith);
    Program program;
    QVERIFY(QTest::qWaitForWindowActive(&program.form()));
    program.form().calculate();
    QVERIFY(landingBeamButton(program.form()).isEnabled());

    QStringList noticesBeforeWindow;
    QWidget* shown = nullptr;
    whenModalOpens([&](QWidget& window) {
        noticesBeforeWindow = program.prompts->warnings;
        shown = &window;
        QTest::mouseClick(&child<QPushButton>(window, qPrintable(closeWith)), Qt::LeftButton);
    });
    program.form().openLandingBeam();

    QCOMPARE(
        noticesBeforeWindow,
        QStringList{QStringLiteral(
            "安民告示|平台梁设计按GB 50010-2010规范进行,请在“设计规范”中选择GB 50010-2010后计算")});
    QCOMPARE(shown, &program.windows.landingBeamWindow());
    QVERIFY(!shown->isVisible());
    QVERIFY(!landingBeamButton(program.form()).isEnabled());
    // Nothing computed, and nothing read from the main window.
    for (const char* result : {"Edit13", "Edit14", "Edit16", "Edit17"}) {
        QCOMPARE(child<QLineEdit>(*shown, result).text(), QString());
    }
    for (const char* list : {"ComboBox5", "ComboBox6"}) {
        QCOMPARE(child<QComboBox>(*shown, list).currentText(), QString());
    }
    QCOMPARE(child<QLineEdit>(*shown, "Edit6").text(), QStringLiteral("0.1"));
}

void LandingBeamWindowTest::buttonState_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("start") << QStringList{} << false;
    QTest::newRow("calculated") << QStringList{"calculate"} << true;
    QTest::newRow("window shown") << QStringList{"calculate", "window"} << false;
    QTest::newRow("input edited after calculating")
        << QStringList{"calculate", "edit span"} << true;
    QTest::newRow("calculated again")
        << QStringList{"calculate", "window", "edit span", "calculate"} << true;
    // On the current codes the window is the beam's design, open as often as wanted.
    QTest::newRow("current code, window shown")
        << QStringList{"current code", "calculate", "window", "window"} << true;
    QTest::newRow("current code, window computed")
        << QStringList{"current code", "calculate", "window computed"} << true;
    QTest::newRow("back to the original code, window shown")
        << QStringList{"current code", "calculate", "original code", "window"} << false;
}

void LandingBeamWindowTest::buttonState() {
    QFETCH(QStringList, steps);
    QFETCH(bool, enabled);
    Program program;
    QVERIFY(QTest::qWaitForWindowActive(&program.form()));
    for (const QString& step : steps) {
        if (step == "calculate") program.form().calculate();
        if (step == "window") openLandingBeamWindow(program, "exit");
        if (step == "window computed") workLandingBeamWindow(program, compute);
        if (step == "edit span") program.form().designSheet().setText(Field::Span, "3300");
        if (step == "current code") chooseCurrentCode(program);
        if (step == "original code") {
            child<QComboBox>(program.form(), "DesignCode").setCurrentText("GBJ 10-89");
        }
    }
    QCOMPARE(landingBeamButton(program.form()).isEnabled(), enabled);
}

void LandingBeamWindowTest::keepsWhatWasTyped() {
    LandingBeamWindow window;
    whenModalOpens([](QWidget& w) {
        child<QLineEdit>(w, "Edit1").setText("450");
        w.findChildren<QRadioButton*>().at(2)->click();
        child<QComboBox>(w, "ComboBox5").setEditText("d12@150");
        QTest::mouseClick(&child<QPushButton>(w, "exit"), Qt::LeftButton);
    });
    window.exec();

    QString width, list;
    bool triangle = false;
    whenModalOpens([&](QWidget& w) {
        width = child<QLineEdit>(w, "Edit1").text();
        list = child<QComboBox>(w, "ComboBox5").currentText();
        triangle = w.findChildren<QRadioButton*>().at(2)->isChecked();
        QTest::mouseClick(&child<QPushButton>(w, "computer"), Qt::LeftButton);
    });
    window.exec();
    QCOMPARE(width, QStringLiteral("450"));
    QCOMPARE(list, QStringLiteral("d12@150"));
    QVERIFY(triangle);
}

void LandingBeamWindowTest::onlyItsButtonsCloseIt() {
    LandingBeamWindow window;
    QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(window.windowFlags() & Qt::WindowSystemMenuHint));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QLineEdit& width = child<QLineEdit>(window, "Edit1");
    width.setFocus();
    QTest::keyClick(&width, Qt::Key_Escape);
    QTest::keyClick(&width, Qt::Key_Return);
    QVERIFY(window.isVisible());
    QCOMPARE(width.maxLength(), 6);
}

namespace {

// Whether the edit line shows its whole text: the cursor at the end of the text stands as far
// from the cursor at its start as the text is wide, so nothing has been scrolled out of view.
// The line settles its scrolling when drawn.
bool showsWholeText(QLineEdit& line) {
    const int wide = line.fontMetrics().horizontalAdvance(line.text());
    line.setCursorPosition(static_cast<int>(line.text().size()));
    line.grab();
    const int end = line.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    line.setCursorPosition(0);
    line.grab();
    const int start = line.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    return end - start >= wide - 1;
}

}  // namespace

void LandingBeamWindowTest::everyTextShowsWhole_data() {
    QTest::addColumn<QStringList>("beam");  // NAME=TEXT, designed when not empty
    QTest::addColumn<QString>("steel");
    QTest::addColumn<QString>("stirrups");  // as designed
    QTest::addColumn<bool>("currentCode");  // with the units and checks of GB 50010-2010
    QTest::newRow("start") << QStringList{} << ""
                           << "" << false;
    QTest::newRow("start, current codes") << QStringList{} << ""
                                          << "" << true;
    QTest::newRow("worked beam") << QStringList{"Edit1=250", "Edit2=400", "Edit5=3600",
                                                "Edit6=23.46", "Edit3=35"}
                                 << "HRB400"
                                 << "C8@200(2)" << false;
    QTest::newRow("worked beam, current codes")
        << QStringList{"Edit1=250", "Edit2=400", "Edit5=3600", "Edit6=23.46", "Edit3=35"}
        << "HRB400"
        << "C8@200(2)" << true;
    // Moment 1112.62, steel 5685.28 (too much for one layer), shear 618.12, A10@100(2).
    QTest::newRow("deep beam") << QStringList{"Edit1=400", "Edit2=900", "Edit5=7200", "Edit6=60",
                                              "Edit3=100"}
                               << "HPB300"
                               << "A10@100(2)" << false;
    QTest::newRow("deep beam, current codes")
        << QStringList{"Edit1=400", "Edit2=900", "Edit5=7200", "Edit6=60", "Edit3=100"} << "HPB300"
        << "A10@100(2)" << true;
}

// Every caption and text shows whole in the font at hand, at any scale (this test also runs
// under QT_SCALE_FACTOR=2), at the start and with the results of a design: each text is as
// wide as it needs, no two controls on one line touch, and each control stands inside its
// group's frame.
void LandingBeamWindowTest::everyTextShowsWhole() {
    QFETCH(QStringList, beam);
    QFETCH(QString, steel);
    QFETCH(QString, stirrups);
    QFETCH(bool, currentCode);
    LandingBeamWindow window;
    RecordingPrompts prompts;
    window.setPrompts([&prompts]() -> quendral::ui::Prompts& { return prompts; });
    window.showChecks(currentCode);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (!beam.isEmpty()) {
        window.setMainSheet([steel] {
            return LandingBeamWindow::MainSheet{
                quendral::engine::beam::SheetSide{.steelGrade = steel.toStdString(),
                                                  .flightLoad = std::nullopt},
                '.'};
        });
        for (const QString& field : beam) {
            const QStringList nameAndText = field.split('=');
            child<QLineEdit>(window, qPrintable(nameAndText[0])).setText(nameAndText[1]);
        }
        window.design();
        QCOMPARE(child<QComboBox>(window, "ComboBox6").currentText(), stirrups);
        QVERIFY(prompts.errors.isEmpty());
    }
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isWindow() || !control->isVisible()) continue;
        const QString name = control->objectName().isEmpty()
                                 ? QString::fromUtf8(control->metaObject()->className())
                                 : control->objectName();
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        }
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        }
        if (auto* line = qobject_cast<QLineEdit*>(control)) {
            QVERIFY2(showsWholeText(*line), qPrintable(line->text()));
        }
        QWidget& parent = *control->parentWidget();
        if (qobject_cast<QComboBox*>(&parent)) continue;  // the list's own edit line
        // Inside the frame, with a few pixels to spare on the right.
        QVERIFY2(parent.rect().adjusted(1, 1, -3, -1).contains(control->geometry()),
                 qPrintable(name));
        for (QObject* object : parent.children()) {
            auto* other = qobject_cast<QWidget*>(object);
            if (!other || other == control || other->isWindow() || !other->isVisible()) continue;
            const QRect a = control->geometry();
            const QRect b = other->geometry();
            const bool oneLine = a.top() <= b.bottom() && b.top() <= a.bottom();
            if (!oneLine || a.left() > b.left()) continue;
            QVERIFY2(a.right() + 3 < b.left(),
                     qPrintable(name + QStringLiteral(" touches ") + other->objectName() +
                                QLatin1Char(' ') + other->metaObject()->className()));
        }
    }
}

// The worked beam of the flight just calculated (C30, HRB400, live load 3.5). Edit6 takes the
// flight's R "23.46"; with the self weight 1.3·25·0.25·0.4 = 3.25, p = 26.71 kN/m, and over
// L = 3.6 m with q = 35:
//   M = 61.71·3.6²/8 = 99.9702 -> "99.97";  V = 61.71·3.6/2 = 111.078 -> "111.08"
//   bars in one layer, by area: 3C20 (942.48), 2C25, 5C16, 4C18, 3C22; at the 20 mm bars'
//   h0 = 400 − 20 − 10 − 10 = 360: αs = 99.9702e6/(14.3·250·360²) = 0.215769,
//   ξ = 1 − √(1 − 2αs) = 0.246036, As = 14.3·250·0.246036·360/360 = 879.58 -> "879.58"
//   Vc = 0.7·1.43·250·360/1000 = 90.09 < V; (V − Vc)·1000/(360·360) = 0.162 is below
//   0.24·1.43/360·250 = 0.2383 -> "0.238"; two legs of 8 at the widest 200: 100.53/200 = 0.503
void LandingBeamWindowTest::currentCodeDesignsTheBeam() {
    Program program;
    QVERIFY(QTest::qWaitForWindowActive(&program.form()));
    chooseCurrentCode(program);
    program.form().calculate();
    QCOMPARE(program.text(Field::LandingBeamLoad), written(program, "23.46"));
    const QStringList warningsOfTheFlight = program.prompts->warnings;

    QString flightLoad;
    bool openAfterCompute = false;
    QStringList results, barItems;
    whenModalOpens([&](QWidget& window) {
        flightLoad = child<QLineEdit>(window, "Edit6").text();
        enterWorkedBeam(window);
        compute(window);
        openAfterCompute = window.isVisible();
        for (const char* name : {"Edit13", "Edit14", "Edit16", "Edit17"}) {
            results << child<QLineEdit>(window, name).text();
        }
        for (const char* name : {"ComboBox5", "ComboBox6"}) {
            results << child<QComboBox>(window, name).currentText();
        }
        const QComboBox& bars = child<QComboBox>(window, "ComboBox5");
        for (int i = 0; i < bars.count(); ++i) barItems << bars.itemText(i);
        QTest::mouseClick(&child<QPushButton>(window, "exit"), Qt::LeftButton);
    });
    QTest::mouseClick(&landingBeamButton(program.form()), Qt::LeftButton);

    QCOMPARE(flightLoad, written(program, "23.46"));  // as the sheet shows it
    QVERIFY(openAfterCompute);
    // The beam carries R = 23.4567 itself, which its field shows as 23.46.
    QCOMPARE(results, QStringList({written(program, "99.96"), written(program, "879.53"),
                                   written(program, "111.07"), written(program, "0.238"), "3C20",
                                   "C8@200(2)"}));
    QCOMPARE(barItems, QStringList({"3C20", "2C25", "5C16", "4C18", "3C22"}));
    QCOMPARE(program.prompts->warnings, warningsOfTheFlight);  // no notice, no warning
    QVERIFY(program.prompts->errors.isEmpty());
    QVERIFY(!program.windows.landingBeamWindow().isVisible());
    QVERIFY(landingBeamButton(program.form()).isEnabled());
}

// A pick or a typed text in the lists shows its provided steel in the list's hint, and the
// status panel follows the hint of the field under the pointer.
void LandingBeamWindowTest::listsFollowThePickWithTheirHints() {
    Program program;
    QVERIFY(QTest::qWaitForWindowActive(&program.form()));
    chooseCurrentCode(program);
    program.form().calculate();
    // The offscreen platform knows no stacking: the pointer finds the first window that
    // contains it, so the main window steps aside.
    program.form().move(-5000, -5000);

    QStringList seen;
    workLandingBeamWindow(program, [&](QWidget& window) {
        enterWorkedBeam(window);
        compute(window);
        QComboBox& bars = child<QComboBox>(window, "ComboBox5");
        QComboBox& stirrups = child<QComboBox>(window, "ComboBox6");
        QTest::mouseMove(&child<QLineEdit>(window, "Edit13"));
        seen << statusPanel(program);
        QTest::mouseMove(&bars);
        seen << statusPanel(program);
        bars.setCurrentIndex(1);  // 2C25 from the list
        seen << bars.statusTip() << statusPanel(program);
        bars.lineEdit()->selectAll();
        QTest::keyClicks(bars.lineEdit(), "3C18");
        seen << bars.statusTip();
        QTest::keyClicks(bars.lineEdit(), "x");  // no bars of that form
        seen << bars.statusTip();
        stirrups.setCurrentIndex(1);  // C10@200(2)
        seen << stirrups.statusTip();
        stirrups.lineEdit()->selectAll();
        QTest::keyClicks(stirrups.lineEdit(), "A8@150(2)");
        seen << stirrups.statusTip();
    });
    QCOMPARE(seen, QStringList({
                       "   平台梁跨中弯矩设计值(kN-m),已自动计入平台梁自重 " +
                           written(program, "3.25") + "(kN/m)",
                       "   平台梁跨中实配钢筋面积As= " + written(program, "942.48") + "(mm^2)",
                       "   平台梁跨中实配钢筋面积As= " + written(program, "981.75") + "(mm^2)",
                       "   平台梁跨中实配钢筋面积As= " + written(program, "981.75") + "(mm^2)",
                       "   平台梁跨中实配钢筋面积As= " + written(program, "763.41") + "(mm^2)",
                       " ",
                       "   平台梁实配箍筋Asv/s= " + written(program, "0.785") + "(mm^2/mm)",
                       "   平台梁实配箍筋Asv/s= " + written(program, "0.670") + "(mm^2/mm)",
                   }));
    QVERIFY(program.prompts->errors.isEmpty());
}

// Edit6 takes the flight's R at each opening after a calculation until the user types a load
// of their own there, which then stays. A design made for another load does not stay beside
// the new one, nor one made beside another flight: it was checked against the R before.
void LandingBeamWindowTest::flightLoadFollowsTheFlightUntilTyped() {
    Program program;
    QVERIFY(QTest::qWaitForWindowActive(&program.form()));
    chooseCurrentCode(program);
    QStringList shown;  // Edit6 | whether a design shows
    const auto calculateWithLiveLoad = [&](const char* liveLoad) {
        program.form().designSheet().setText(Field::LiveLoad, liveLoad);
        program.form().calculate();
    };
    const auto lookAndDesign = [&](QWidget& window) {
        const bool designed = !child<QLineEdit>(window, "Edit13").text().isEmpty();
        shown << child<QLineEdit>(window, "Edit6").text() + (designed ? "|design" : "|none");
        enterWorkedBeam(window);
        compute(window);
    };

    calculateWithLiveLoad("2.5");  // R 21.06
    workLandingBeamWindow(program, lookAndDesign);
    calculateWithLiveLoad("3.5");  // R 23.46: the program's last value gives way
    workLandingBeamWindow(program, [&](QWidget& window) {
        lookAndDesign(window);
        typeInto(child<QLineEdit>(window, "Edit6"), "25");
        compute(window);
    });
    calculateWithLiveLoad("2.5");  // the typed value stays; the design of the other R goes
    workLandingBeamWindow(program, lookAndDesign);
    QCOMPARE(shown, QStringList({written(program, "21.06") + "|none",
                                 written(program, "23.46") + "|none", "25|none"}));
    QVERIFY(program.prompts->errors.isEmpty());
}

void LandingBeamWindowTest::changedInputClearsTheResults_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("depth typed") << "Edit2" << true;
    QTest::newRow("span typed") << "Edit5" << true;
    QTest::newRow("landing load typed") << "Edit3" << true;
    QTest::newRow("load shape chosen") << "radPTHZLX" << true;
    QTest::newRow("beam mark typed") << "TBBH" << false;
    QTest::newRow("other bars picked") << "ComboBox5" << false;
}

// As on the main window, a design goes when an input it was made from changes.
void LandingBeamWindowTest::changedInputClearsTheResults() {
    QFETCH(QString, change);
    QFETCH(bool, cleared);
    Program program;
    QVERIFY(QTest::qWaitForWindowActive(&program.form()));
    chooseCurrentCode(program);
    program.form().calculate();

    QStringList results;
    workLandingBeamWindow(program, [&](QWidget& window) {
        enterWorkedBeam(window);
        compute(window);
        if (change == "radPTHZLX") {
            window.findChildren<QRadioButton*>().at(2)->click();
        } else if (change == "ComboBox5") {
            child<QComboBox>(window, "ComboBox5").setCurrentIndex(1);
        } else {
            QTest::keyClicks(&child<QLineEdit>(window, qPrintable(change)), "0");
        }
        for (const char* name : {"Edit13", "Edit14", "Edit16", "Edit17"}) {
            results << child<QLineEdit>(window, name).text();
        }
        results << child<QComboBox>(window, "ComboBox6").currentText();
        results << QString::number(child<QComboBox>(window, "ComboBox6").count());
    });
    const QStringList empty{"", "", "", "", "", "0"};
    QCOMPARE(results == empty, cleared);
}

void LandingBeamWindowTest::stopMovesTheFocus_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("warning");
    QTest::newRow("no depth") << "Edit2"
                              << "0" << 0 << "平台梁尺寸有错";
    QTest::newRow("negative flight load") << "Edit6"
                                          << "-1" << 0 << "荷载不能为负";
    QTest::newRow("trapezoid rising over more than half the span")
        << "Edit4"
        << "1900" << 1 << "梯形荷载a值有错";
}

// A warning that stops the design empties the results and puts the focus on the field to
// correct; the window stays open.
void LandingBeamWindowTest::stopMovesTheFocus() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, shape);
    QFETCH(QString, warning);
    Program program;
    QVERIFY(QTest::qWaitForWindowActive(&program.form()));
    chooseCurrentCode(program);
    program.form().calculate();

    QString focus, moment, bars;
    bool open = false;
    int warningsBefore = 0;
    workLandingBeamWindow(program, [&](QWidget& window) {
        enterWorkedBeam(window);
        compute(window);
        warningsBefore = static_cast<int>(program.prompts->warnings.size());
        window.findChildren<QRadioButton*>().at(shape)->click();
        child<QLineEdit>(window, qPrintable(field)).setText(text);
        compute(window);
        focus = window.focusWidget() ? window.focusWidget()->objectName() : QString();
        moment = child<QLineEdit>(window, "Edit13").text();
        bars = child<QComboBox>(window, "ComboBox5").currentText();
        open = window.isVisible();
    });
    QCOMPARE(program.prompts->warnings.mid(warningsBefore), QStringList{"警告|" + warning});
    QCOMPARE(focus, field);
    QCOMPARE(moment, QString());
    QCOMPARE(bars, QString());
    QVERIFY(open);
}

// A design file lists the window's inputs in the order Tab walks them; the load shape is
// walked as its three radio items.
void LandingBeamWindowTest::designFilesFollowTheTabOrder() {
    LandingBeamWindow window;
    QStringList walked;
    QWidget* first = &child<QLineEdit>(window, "Edit1");
    QWidget* widget = first;
    do {
        const QWidget* parent = widget->parentWidget();
        const QString name = qobject_cast<QRadioButton*>(widget) && parent ? parent->objectName()
                                                                           : widget->objectName();
        const auto field = quendral::sheet::beamFieldByName(name.toStdString());
        if (field && quendral::sheet::info(*field).kind == quendral::sheet::Kind::Input &&
            !walked.contains(name)) {
            walked << name;
        }
        widget = widget->nextInFocusChain();
    } while (widget != first);
    QStringList expected;
    for (const quendral::sheet::BeamField field : quendral::sheet::beamInputsInTabOrder()) {
        const std::string_view name = quendral::sheet::name(field);
        expected << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    QCOMPARE(walked, expected);
}

// Save's calculation book holds the landing beam while the window shows the design of its
// inputs with the sheet's grades; once a grade of the sheet has changed, it does not.
void LandingBeamWindowTest::bookHoldsTheDesignedBeam() {
    quendral::ui::test::ScratchSettings settings;  // where the folder used last is kept
    Program program;
    QVERIFY(QTest::qWaitForWindowActive(&program.form()));
    chooseCurrentCode(program);
    program.form().calculate();
    workLandingBeamWindow(program, [](QWidget& window) {
        enterWorkedBeam(window);
        compute(window);
    });
    QTemporaryDir folder;
    const QString path = folder.filePath("TB-1.pdf");
    const auto saveBook = [&] {
        program.prompts->savePath = path;
        QTest::mouseClick(&child<QPushButton>(program.form(), "Save"), Qt::LeftButton);
        return quendral::ui::test::pdfText(path);
    };

    const QString designed = saveBook();
    QVERIFY2(designed.contains("十二、平台梁计算"), qPrintable(designed));
    QVERIFY(designed.contains("=1.0×(26.71×3.6²/8+35×3.6²/8)=99.96kN·m"));
    QVERIFY(designed.contains("纵向受力钢筋：3C20，As=942.48mm²≥As,req=879.53mm²"));
    // The window hands the flight's R to the beam: the book sets the two side by side.
    QVERIFY2(designed.contains("梯板计算所得R=23.46kN/m，满足"), qPrintable(designed));
    QVERIFY(designed.contains("十三、验算汇总"));

    program.form().designSheet().setText(Field::ConcreteGrade, "C35");
    program.form().calculate();
    const QString stale = saveBook();
    QVERIFY(stale.contains("十二、验算汇总"));
    QVERIFY(!stale.contains("、平台梁计算"));
    QVERIFY(program.prompts->errors.isEmpty());
}

// The beam carries the flight's R itself, not the two decimals its field shows (R = 23.5047
// shown 23.50 is no lighter than the flight); a flight designed again for another R clears the
// beam's results as a change of its own inputs does, and the book, which then holds no beam
// chapter, says in its conclusion that the beam waits to be designed again.
void LandingBeamWindowTest::flightDesignedAgainClearsTheBeam() {
    quendral::ui::test::ScratchSettings settings;
    Program program;
    QVERIFY(QTest::qWaitForWindowActive(&program.form()));
    chooseCurrentCode(program);
    program.form().designSheet().setText(Field::LiveLoad, "3.52");
    program.form().calculate();
    QCOMPARE(program.text(Field::LandingBeamLoad), written(program, "23.50"));
    workLandingBeamWindow(program, [&](QWidget& window) {
        QCOMPARE(child<QLineEdit>(window, "Edit6").text(), written(program, "23.50"));
        enterWorkedBeam(window);
        compute(window);
        QVERIFY(!child<QLineEdit>(window, "Edit13").text().isEmpty());
    });
    QCOMPARE(program.prompts->warnings, QStringList());
    QVERIFY(program.windows.landingBeamWindow().shownDesign().has_value());
    QCOMPARE(*program.windows.landingBeamWindow().shownDesign()->pf, 23.504736368439254);

    program.form().designSheet().setText(Field::LiveLoad, "4.0");
    program.form().calculate();
    QVERIFY(!program.windows.landingBeamWindow().shownDesign().has_value());
    QVERIFY(program.windows.landingBeamWindow().awaitsDesign());
    QCOMPARE(child<QLineEdit>(program.windows.landingBeamWindow(), "Edit13").text(), QString());

    QTemporaryDir folder;
    const QString path = folder.filePath("TB-1.pdf");
    program.prompts->savePath = path;
    QTest::mouseClick(&child<QPushButton>(program.form(), "Save"), Qt::LeftButton);
    const QString book = quendral::ui::test::pdfText(path);
    QVERIFY2(!book.contains("、平台梁计算"), qPrintable(book));
    QVERIFY2(book.contains("平台梁未按当前梯板计算结果重新计算"), qPrintable(book));
}

// A pick of other bars works again what depends on them, as on the main window: the worked
// beam 490 deep carrying the flight's R = 23.45674 picks 4C16 instead of 2C22.
// p = 23.45674 + 3.98125 + 35 = 62.43799, M = p·3.6²/8 = 101.14954, V = p·1.8 = 112.38838;
// at the 22 mm bars' h0 449: αs = 101.14954e6/(14.3·250·449²) = 0.140344, ξ = 0.151877,
// As = 14.3·250·ξ·449/360 = 677.20, Vc = 0.7·1.43·250·449 = 112.362 kN < V, the least Asv/s
// 0.238; at the 16 mm bars' h0 452: αs = 0.138488, ξ = 0.149691, As = 671.91,
// Vc = 113.113 ≥ V, no stirrups by calculation, smax 300, side bars 2 a side of 10 mm (G4C10).
void LandingBeamWindowTest::aPickWorksAgainWhatDependsOnTheBars() {
    Program program;
    QVERIFY(QTest::qWaitForWindowActive(&program.form()));
    chooseCurrentCode(program);
    program.form().calculate();
    QStringList before, after;
    const auto look = [](QWidget& window, QStringList& seen) {
        for (const char* name : {"Edit14", "Edit17", "SideBars"}) {
            seen << child<QLineEdit>(window, name).text();
        }
        seen << child<QComboBox>(window, "ComboBox6").currentText();
    };
    workLandingBeamWindow(program, [&](QWidget& window) {
        enterWorkedBeam(window);
        typeInto(child<QLineEdit>(window, "Edit2"), "490");
        compute(window);
        look(window, before);
        QComboBox& bars = child<QComboBox>(window, "ComboBox5");
        bars.lineEdit()->selectAll();
        QTest::keyClicks(bars.lineEdit(), "4C16");
        look(window, after);
    });
    QCOMPARE(before,
             QStringList({written(program, "677.20"), written(program, "0.238"), "", "C8@200(2)"}));
    QCOMPARE(after, QStringList({written(program, "671.91"), written(program, "0.000"), "G4C10",
                                 "C8@300(2)"}));
    QVERIFY(program.prompts->errors.isEmpty());
}

// On a GB 50010-2010 sheet the results show their units, each right after its field, and the
// span is called 计算跨度; back on the original basis every control is where it was, the
// units gone and the caption the original one.
void LandingBeamWindowTest::currentCodeShowsUnitsAndItsCaption() {
    LandingBeamWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto places = [&window] {
        QStringList all;
        for (QWidget* control : window.findChildren<QWidget*>()) {
            // What does not show has no place to keep.
            if (control->isWindow() || !control->isVisibleTo(&window)) continue;
            const QRect r = control->geometry();
            all << QString("%1 %2 %3,%4 %5x%6 %7")
                       .arg(control->objectName(), control->metaObject()->className())
                       .arg(r.x())
                       .arg(r.y())
                       .arg(r.width())
                       .arg(r.height())
                       .arg(control->isVisibleTo(&window));
        }
        return all << QString("window %1x%2").arg(window.width()).arg(window.height());
    };
    const auto spanCaption = [&window] {
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (label->buddy() == &child<QLineEdit>(window, "Edit5")) return label->text();
        }
        return QString();
    };
    const QStringList original = places();
    QCOMPARE(spanCaption(), QString("平台梁计算宽度(mm)"));
    const std::pair<const char*, const char*> units[] = {
        {"Edit13", "kN-m"}, {"Edit14", "mm^2"}, {"Edit16", "kN"}, {"Edit17", "mm^2/mm"}};
    for (const auto& [field, unit] : units) {
        QVERIFY(!child<QLabel>(window, qPrintable(QString(field) + "Unit")).isVisibleTo(&window));
    }

    window.showChecks(true);
    QCOMPARE(spanCaption(), QString("平台梁计算跨度(mm)"));
    for (const auto& [field, unit] : units) {
        const QLineEdit& result = child<QLineEdit>(window, field);
        const QLabel& label = child<QLabel>(window, qPrintable(QString(field) + "Unit"));
        QVERIFY2(label.isVisibleTo(&window), field);
        QCOMPARE(label.text(), QString(unit));
        const int gap = label.geometry().left() - result.geometry().right();
        QVERIFY2(gap > 0 && gap <= 8, field);
        QVERIFY(qAbs(label.geometry().center().y() - result.geometry().center().y()) <= 1);
        QVERIFY2(result.parentWidget()->rect().contains(label.geometry()), field);
    }
    // The first column's units before the second column's captions.
    for (const auto& [first, second] :
         {std::pair{"Edit13", "Edit14"}, std::pair{"Edit16", "Edit17"}}) {
        const QLabel& unit = child<QLabel>(window, qPrintable(QString(first) + "Unit"));
        for (QLabel* caption : window.findChildren<QLabel*>()) {
            if (caption->buddy() == &child<QLineEdit>(window, second)) {
                QVERIFY(unit.geometry().right() < caption->geometry().left());
            }
        }
    }
    window.showChecks(false);
    QCOMPARE(places(), original);
    QCOMPARE(spanCaption(), QString("平台梁计算宽度(mm)"));
}

void LandingBeamWindowTest::landingLoadsStartAsTheCodesInForceMeanThem_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("slabLoad");
    QTest::addColumn<QString>("riseLength");
    QTest::newRow("untouched, current codes") << QStringList{"current code"} << "0"
                                              << "800";
    QTest::newRow("span given first") << QStringList{"span 3300", "current code"} << "0"
                                      << "825";
    QTest::newRow("original codes") << QStringList{"original code"} << "0.1"
                                    << "0.1";
    QTest::newRow("typed as they were") << QStringList{"type 0.1", "current code"} << "0.1"
                                        << "0.1";
    QTest::newRow("held by a design file") << QStringList{"open file", "current code"} << "0.1"
                                           << "0.1";
    QTest::newRow("a design file without them")
        << QStringList{"open file without", "current code"} << "0"
        << "800";
    QTest::newRow("new design after typing")
        << QStringList{"type 0.1", "new design", "current code"} << "0"
        << "800";
}

// q and a start at 0.1 in the original window, which on GB 50010-2010 means no engineer's load
// or length: there they take 0 and a quarter of the span when the window opens, while they
// still hold the start texts neither typed nor read from a design file.
void LandingBeamWindowTest::landingLoadsStartAsTheCodesInForceMeanThem() {
    QFETCH(QStringList, steps);
    QFETCH(QString, slabLoad);
    QFETCH(QString, riseLength);
    quendral::ui::test::ScratchSettings settings;
    QTemporaryDir folder;
    Program program;
    QVERIFY(QTest::qWaitForWindowActive(&program.form()));
    const auto openFile = [&](const QByteArray& beamLines) {
        const QString path = folder.filePath("TB-1.qdsn");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("# Quendral design sheet 1\nDesignCode=GBJ 10-89\n" + beamLines);
        file.close();
        program.form().openDesign(path);
    };
    QString q, a;
    for (const QString& step : steps) {
        if (step == "type 0.1") {
            program.form().calculate();
            workLandingBeamWindow(program, [](QWidget& window) {
                typeInto(child<QLineEdit>(window, "Edit3"), "0.1");
                typeInto(child<QLineEdit>(window, "Edit4"), "0.1");
            });
        } else if (step == "span 3300") {
            program.windows.landingBeamWindow().form().setText(quendral::sheet::BeamField::Span,
                                                               "3300");
        } else if (step == "open file") {
            openFile("ptljs.Edit3=0.1\nptljs.Edit4=0.1\n");
        } else if (step == "open file without") {
            openFile("ptljs.Edit1=250\n");
        } else if (step == "new design") {
            QVERIFY(program.form().designFiles().newDesign());
        } else {
            if (step == "current code") chooseCurrentCode(program);
            program.form().calculate();
            workLandingBeamWindow(program, [&](QWidget& window) {
                q = child<QLineEdit>(window, "Edit3").text();
                a = child<QLineEdit>(window, "Edit4").text();
            });
        }
    }
    QCOMPARE(q, slabLoad);
    QCOMPARE(a, riseLength);
    QVERIFY(program.prompts->errors.isEmpty());
}

void LandingBeamWindowTest::helpButtonAndF1OpenTheBeamsHelp_data() {
    QTest::addColumn<bool>("currentCode");
    QTest::addColumn<QString>("focus");  // "" for the 帮助 button
    QTest::addColumn<QString>("page");
    QTest::newRow("button, original") << false << ""
                                      << "landing_beam.html";
    QTest::newRow("button, current codes") << true << ""
                                           << "landing_beam.html";
    QTest::newRow("span, original") << false << "Edit5"
                                    << "landing_beam.html#Edit5";
    QTest::newRow("landing load") << true << "Edit3"
                                  << "landing_beam.html#Edit3";
    QTest::newRow("inside the bars' list") << true << "ComboBox5"
                                           << "landing_beam.html#ComboBox5";
    QTest::newRow("a load shape's item") << true << "radPTHZLX"
                                         << "landing_beam.html#radPTHZLX";
    QTest::newRow("a result") << true << "Edit14"
                              << "landing_beam.html#Edit14";
    QTest::newRow("a button") << true << "exit"
                              << "landing_beam.html";
}

// The 帮助 button opens the landing beam's page, F1 the entry of the field that has the focus,
// in a help window that the modal landing-beam window does not block (its own).
void LandingBeamWindowTest::helpButtonAndF1OpenTheBeamsHelp() {
    QFETCH(bool, currentCode);
    QFETCH(QString, focus);
    QFETCH(QString, page);
    Program program;
    QVERIFY(QTest::qWaitForWindowActive(&program.form()));
    if (currentCode) chooseCurrentCode(program);
    program.form().calculate();
    QUrl shown;
    bool blocked = true;
    workLandingBeamWindow(program, [&](QWidget& window) {
        if (focus.isEmpty()) {
            QTest::mouseClick(&child<QPushButton>(window, "help"), Qt::LeftButton);
        } else {
            QWidget* target = &child<QWidget>(window, qPrintable(focus));
            if (auto* list = qobject_cast<QComboBox*>(target)) target = list->lineEdit();
            if (focus == "radPTHZLX") target = target->findChildren<QRadioButton*>().at(1);
            target->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        }
        auto* help = window.findChild<quendral::ui::HelpWindow*>();
        QVERIFY(help && help->isVisible());
        shown = help->browser().source();
        // A window of the modal window's own takes input beside it.
        blocked = help->parentWidget() != &window;
        help->close();
    });
    QCOMPARE(shown, QUrl("qrc:/help/" + page));
    QVERIFY(!blocked);
    QVERIFY(program.form().helpWindow() == nullptr);
}

// Every field of the window has its entry on the landing beam's page.
void LandingBeamWindowTest::everyFieldHasItsHelpEntry() {
    QFile file(":/help/landing_beam.html");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    for (const auto& row : quendral::sheet::beamFields()) {
        const QUrl page = quendral::ui::beamHelpPageOf(row.field);
        QCOMPARE(page.fileName(), QString("landing_beam.html"));
        QVERIFY2(text.contains(QString("<a name=\"%1\">").arg(page.fragment())), row.name.data());
    }
}

QTEST_MAIN(LandingBeamWindowTest)
#include "landing_beam_window_test.moc"
