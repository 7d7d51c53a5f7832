// The main window on the GB 50010-2010 basis: the design-basis choice, the grade lists it
// brings, its own inputs and the serviceability group, and the way back to the original sheet.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "modal_driver.h"
#include "program_fixture.h"
#include "scratch_settings.h"
#include "sheet/fields.h"

using quendral::sheet::Field;
using quendral::ui::test::Program;

namespace {

const QColor kRed(255, 0, 0);

template <typename Widget = QWidget>
Widget* child(const QWidget& window, const QString& name) {
    auto* widget = window.findChild<Widget*>(name);
    if (!widget) qFatal("no control %s", qPrintable(name));
    return widget;
}

QStringList itemsOf(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
    return items;
}

}  // namespace

class CurrentCodeWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<quendral::ui::test::ScratchSettings> settings_;
    std::unique_ptr<Program> program_;

    quendral::ui::MainWindow& form() { return program_->form(); }
    QComboBox* combo(const char* name) { return child<QComboBox>(form(), name); }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(form(), name); }
    QString text(Field field) { return program_->text(field); }
    void chooseBasis(const char* basis) { combo("DesignCode")->setCurrentText(basis); }
    void typeInto(QWidget* field, const QString& typed) {
        if (auto* box = qobject_cast<QComboBox*>(field)) {
            box->lineEdit()->selectAll();
        } else {
            qobject_cast<QLineEdit*>(field)->selectAll();
        }
        QTest::keyClicks(field, typed);
    }
    void calculate() { QTest::mouseClick(child<QPushButton>(form(), "computer"), Qt::LeftButton); }
    bool shown(const char* name) { return child(form(), name)->isVisibleTo(&form()); }

private slots:
    void init() {
        settings_ = std::make_unique<quendral::ui::test::ScratchSettings>();
        program_ = std::make_unique<Program>();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
    }
    void cleanup() {
        program_.reset();
        settings_.reset();
    }

    // The selector cannot be typed into; the original sheet shows nothing else new.
    void originalSheetShowsOnlyTheSelector() {
        QComboBox* selector = combo("DesignCode");
        QVERIFY(!selector->isEditable());
        QCOMPARE(itemsOf(*selector), QStringList({"GBJ 10-89", "GB 50010-2010"}));
        QVERIFY(shown("DesignCode"));
        QVERIFY(!shown("QuasiPermanent"));
        QVERIFY(!shown("zcsy"));
        QVERIFY(!selector->statusTip().trimmed().isEmpty());
    }

    void switchingBasisChangesListsAndWhatShowsAndBack() {
        const QSize original = form().size();
        calculate();
        chooseBasis("GB 50010-2010");
        QCOMPARE(text(Field::ConcreteGrade), QString("C30"));
        QCOMPARE(text(Field::SteelGrade), QString("HRB400"));
        QCOMPARE(itemsOf(*combo("ComboBox1")),
                 QStringList({"C25", "C30", "C35", "C40", "C45", "C50"}));
        QCOMPARE(itemsOf(*combo("ComboBox2")), QStringList({"HPB300", "HRB400", "HRB500"}));
        QVERIFY(shown("QuasiPermanent"));
        QVERIFY(shown("zcsy"));
        QVERIFY(shown("CrackLimit"));
        QTRY_VERIFY(form().height() > original.height());
        QCOMPARE(text(Field::DesignLoad), QString());  // every result cleared
        QVERIFY(child<QPushButton>(form(), "computer")->isEnabled());

        // A grade both bases list stays; the other goes back to the original start grade.
        typeInto(combo("ComboBox1"), "C35");
        chooseBasis("GBJ 10-89");
        QCOMPARE(text(Field::ConcreteGrade), QString("C35"));
        QCOMPARE(text(Field::SteelGrade), QString("1"));
        QCOMPARE(combo("ComboBox1")->count(), 11);
        QVERIFY(!shown("zcsy"));
        QTRY_COMPARE(form().size(), original);
        QVERIFY(program_->prompts->warnings.isEmpty());
    }

    // The grades' hints describe the lists of the basis shown; the original ones come back as
    // they were.
    void gradeHintsFollowTheBasis() {
        const QString concrete = "   选择混凝土强度等级(C10-C60)";
        const QString steel = "   选择钢筋级别(1,2,3) 一级210MPa,二级310MPa,三级360MPa";
        QCOMPARE(combo("ComboBox1")->statusTip(), concrete);
        QCOMPARE(combo("ComboBox2")->statusTip(), steel);
        chooseBasis("GB 50010-2010");
        QCOMPARE(combo("ComboBox1")->statusTip(), QString("   选择混凝土强度等级(C25~C50)"));
        QCOMPARE(combo("ComboBox2")->statusTip(),
                 QString("   选择钢筋牌号 HPB300(fy=270MPa),HRB400(fy=360MPa),HRB500(fy=435MPa)"));
        QTest::mouseMove(combo("ComboBox1"));  // the status panel shows it
        QCOMPARE(child<QLabel>(form(), "zdl")->text(), combo("ComboBox1")->statusTip());
        chooseBasis("GBJ 10-89");
        QCOMPARE(combo("ComboBox1")->statusTip(), concrete);
        QCOMPARE(combo("ComboBox2")->statusTip(), steel);
        QCOMPARE(child<QLabel>(form(), "zdl")->text(), concrete);
    }

    // The window grows downward with the current codes' groups and to the right with the
    // sketch; it moves back onto the screen's available area as far as it went past the
    // bottom or right edge, never past the top or left (run again on a 1366×768 screen).
    void staysOnTheScreenAsItGrows() {
        const QRect area = form().screen()->availableGeometry();
        const auto onScreen = [&] {
            const QRect frame = form().frameGeometry();
            const bool fits = frame.height() <= area.height() && frame.width() <= area.width();
            return frame.top() >= area.top() && frame.left() >= area.left() &&
                   (!fits || area.contains(frame));
        };
        // At the bottom right of the screen, where the grown window would go past both edges.
        form().move(area.bottomRight() -
                    QPoint(form().frameGeometry().width(), form().frameGeometry().height()) +
                    QPoint(1, 1));
        QTRY_VERIFY(area.contains(form().frameGeometry()));
        const QSize original = form().size();
        chooseBasis("GB 50010-2010");
        QTRY_VERIFY(form().height() > original.height());
        QTRY_VERIFY2(onScreen(), qPrintable(QString("%1,%2 %3x%4 in %5x%6")
                                                .arg(form().frameGeometry().x())
                                                .arg(form().frameGeometry().y())
                                                .arg(form().frameGeometry().width())
                                                .arg(form().frameGeometry().height())
                                                .arg(area.width())
                                                .arg(area.height())));
        const int width = form().width();
        QTest::keyClick(&form(), Qt::Key_F3);
        QTRY_VERIFY(form().width() > width);
        QTRY_VERIFY(onScreen());
    }

    void currentCodeDesignFillsTheServiceabilityGroup() {
        chooseBasis("GB 50010-2010");
        calculate();
        // The switch brought the live load of 3.5 kN/m²: no warning.
        QVERIFY(program_->prompts->warnings.isEmpty());
        QCOMPARE(text(Field::MidSpanBars), QString("C12@125"));
        QCOMPARE(text(Field::CrackWidth), QString("0.061"));
        QCOMPARE(text(Field::Deflection), QString("17.53"));
        QCOMPARE(text(Field::DeflectionLimit), QString("17.89"));
        QCOMPARE(text(Field::ShearResistance), QString("99.10"));
        QCOMPARE(text(Field::DistributionBars), QString("C6@150"));
        QCOMPARE(text(Field::GoverningCheck), QString("挠度控制选筋"));
        QVERIFY(edit("Deflection")->palette().color(QPalette::Text) != kRed);

        // Lighter bars from the list: the group follows at once, red where they fail.
        combo("ComboBox5")->lineEdit()->selectAll();
        QTest::keyClicks(combo("ComboBox5"), "C8@140");
        QCOMPARE(text(Field::MidSpanProvided), QString("359.04"));
        QCOMPARE(text(Field::Deflection), QString("44.82"));
        QCOMPARE(edit("Deflection")->palette().color(QPalette::Text), kRed);
        // C14@160 from the list (962.11 mm², h0 98): σsq = 10.61e6/(0.87·98·962.11) = 129.34,
        // ρte = 0.016035, ψ = 0.470, w = 1.9·0.470·129.34/2e5·(38 + 0.08·14/0.016035) = 0.062
        combo("ComboBox5")->setCurrentIndex(1);
        QCOMPARE(text(Field::CrackWidth), QString("0.062"));
        QVERIFY(edit("Deflection")->palette().color(QPalette::Text) != kRed);
    }

    void newInputsClearWhatDependsOnThem() {
        chooseBasis("GB 50010-2010");
        typeInto(edit("Edit9"), "2.5");
        calculate();
        QVERIFY(!text(Field::CrackWidth).isEmpty());
        typeInto(edit("QuasiPermanent"), "0.5");
        QCOMPARE(text(Field::CrackWidth), QString());
        QCOMPARE(text(Field::MidSpanBars), QString());
        QCOMPARE(text(Field::MidSpanArea), QString());  // every result goes on this basis

        calculate();
        typeInto(combo("CrackLimit"), "0.2");
        QCOMPARE(text(Field::Deflection), QString());
        QCOMPARE(text(Field::GoverningCheck), QString());
        QCOMPARE(text(Field::SupportBars), QString());
    }

    // No message box while a grade is typed on this basis: Calculate says what is wrong.
    void gradesAreCheckedByCalculate() {
        chooseBasis("GB 50010-2010");
        typeInto(combo("ComboBox1"), "C9");
        QVERIFY(program_->prompts->warnings.isEmpty());
        calculate();
        QVERIFY(program_->prompts->warnings.contains("警告|混凝土强度等级有错"));
    }

    // Save writes the calculation book for a ".pdf" name and the report for another; either
    // leaves Save for the other of the same calculation, and both ask the results of the
    // inputs shown. The report gets the three serviceability lines.
    void saveWritesTheBookOrTheReport() {
        chooseBasis("GB 50010-2010");
        typeInto(edit("Edit9"), "2.5");
        calculate();
        QTemporaryDir folder;
        program_->prompts->savePath = folder.filePath("TB-1.pdf");
        QTest::mouseClick(child<QPushButton>(form(), "Save"), Qt::LeftButton);
        QFile book(folder.filePath("TB-1.pdf"));
        QVERIFY(book.open(QIODevice::ReadOnly));
        QCOMPARE(book.read(5), QByteArray("%PDF-"));
        QVERIFY(child<QPushButton>(form(), "Save")->isEnabled());
        QVERIFY(program_->prompts->errors.isEmpty());

        program_->prompts->savePath = folder.filePath("TB-1.txt");
        QTest::mouseClick(child<QPushButton>(form(), "Save"), Qt::LeftButton);
        QFile report(folder.filePath("TB-1.txt"));
        QVERIFY(report.open(QIODevice::ReadOnly));
        // The report of the codes in force names its basis in a line of its own.
        QCOMPARE(report.readAll().count("\r\n"), 22);
        // The results are still those of the inputs shown: the book may follow the report.
        QVERIFY(child<QPushButton>(form(), "Save")->isEnabled());
        QVERIFY(!child<QPushButton>(form(), "computer")->isEnabled());
        QVERIFY(QFile::remove(folder.filePath("TB-1.pdf")));
        program_->prompts->savePath = folder.filePath("TB-1.pdf");
        QTest::mouseClick(child<QPushButton>(form(), "Save"), Qt::LeftButton);
        QVERIFY(QFile::exists(folder.filePath("TB-1.pdf")));
        QVERIFY(program_->prompts->errors.isEmpty());
        QVERIFY(program_->prompts->warnings.isEmpty());

        // Once an input changes, neither waits for anything but a Calculate.
        typeInto(edit("Edit9"), "3");
        QVERIFY(child<QPushButton>(form(), "Save")->isEnabled());
        QVERIFY(QFile::remove(folder.filePath("TB-1.txt")));
        program_->prompts->savePath = folder.filePath("TB-1.txt");
        QTest::mouseClick(child<QPushButton>(form(), "Save"), Qt::LeftButton);
        QVERIFY(!QFile::exists(folder.filePath("TB-1.txt")));
        QCOMPARE(program_->prompts->warnings,
                 QStringList{"警告|计算报告需要当前输入的计算结果,请先计算"});
    }

    // On this basis a file that cannot be written is named with the cause, in Chinese.
    void failedSaveNamesTheFileAndTheCause_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cause");
        QTest::newRow("report, missing folder") << "missing/TB-1.txt"
                                                << "所在文件夹不存在";
        QTest::newRow("book, missing folder") << "missing/TB-1.pdf"
                                              << "所在文件夹不存在";
        QTest::newRow("report, a folder") << "folder.txt"
                                          << "该名称是一个文件夹";
        QTest::newRow("report, name over 255 bytes") << QString(84, QChar(0x68AF)) + ".txt"
                                                     << "文件名太长";  // 梯: 3 bytes each
    }
    void failedSaveNamesTheFileAndTheCause() {
        QFETCH(QString, name);
        QFETCH(QString, cause);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("folder.txt"));
        chooseBasis("GB 50010-2010");
        calculate();
        program_->prompts->savePath = folder.filePath(name);
        form().save();
        QCOMPARE(program_->prompts->errors,
                 QStringList{"无法写入文件“" + folder.filePath(name) + "”：" + cause + "."});
        QVERIFY(child<QPushButton>(form(), "Save")->isEnabled());
    }

    // A number the design cannot carry is named with its field and text in the error box.
    void numberBeyondTheDesignNamesItsField() {
        chooseBasis("GB 50010-2010");
        typeInto(edit("Edit3"), "1e308");
        calculate();
        QCOMPARE(program_->prompts->errors, QStringList{"梯板厚度 1e308 超出可计算范围."});
        QVERIFY(!child<QPushButton>(form(), "Save")->isEnabled());
    }

    // F3 shows the elevation of the flight beside the sheet; it follows the geometry, draws
    // without a warning, and goes again with the window's extra width.
    void sketchFollowsTheGeometry() {
        static QStringList messages;
        messages.clear();
        // Drawing says nothing: every message of the painting is kept.
        auto draw = [](QWidget& widget) {
            const auto previous =
                qInstallMessageHandler([](QtMsgType, const QMessageLogContext&,
                                          const QString& text) { messages << text; });
            const QImage drawn = widget.grab().toImage();
            qInstallMessageHandler(previous);
            return drawn;
        };
        const QSize original = form().size();
        QAction* toggle = form().findChild<QAction*>("ShowSketch");
        QVERIFY(toggle);
        QWidget* sketch = child(form(), "FlightSketch");
        QVERIFY(!sketch->isVisible());
        QTest::keyClick(&form(), Qt::Key_F3);
        QTRY_VERIFY(sketch->isVisible());
        QVERIFY(form().width() > original.width());
        const QImage before = draw(*sketch);
        typeInto(edit("Edit2"), "175");
        QVERIFY(draw(*sketch) != before);
        typeInto(edit("Edit1"), "abc");  // nothing to draw to scale: a placeholder
        draw(*sketch);
        toggle->trigger();
        QTRY_COMPARE(form().size(), original);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }

    // The start sheet calculates on the current codes in every locale: the fields read with
    // the locale's separator start with it (run again under a comma locale by CTest).
    void startSheetCalculatesInTheLocale() {
        const QChar point = QLocale::system().decimalPoint().front();
        chooseBasis("GB 50010-2010");
        QCOMPARE(text(Field::QuasiPermanent), QString("0") + point + "3");
        QCOMPARE(text(Field::ImportanceFactor), QString("1") + point + "0");
        calculate();
        QVERIFY2(program_->prompts->errors.isEmpty(),
                 qPrintable(program_->prompts->errors.join(' ')));
        QCOMPARE(text(Field::CrackWidth), QString("0") + point + "061");
        QCOMPARE(combo("CrackLimit")->itemText(1), QString("0") + point + "2");
    }

    // Whatever the screen (run again on a 1366×768 screen, on the 1280×680 left below the
    // panels of a 1920×1080 screen at scale 1.5, and on a 1920×1080 screen at scale 2), the
    // window stays within the screen's available area and each of its controls, as it takes
    // the focus, is scrolled into the part of the window that shows, on either basis, with the
    // sketch shown or not. The command row and the status panel always show.
    void everyControlCanBeReachedOnTheScreen_data() {
        QTest::addColumn<QString>("basis");
        QTest::addColumn<bool>("sketch");
        QTest::newRow("original") << "GBJ 10-89" << false;
        QTest::newRow("current codes") << "GB 50010-2010" << false;
        QTest::newRow("current codes with the sketch") << "GB 50010-2010" << true;
    }
    void everyControlCanBeReachedOnTheScreen() {
        QFETCH(QString, basis);
        QFETCH(bool, sketch);
        chooseBasis(qPrintable(basis));
        if (sketch) QTest::keyClick(&form(), Qt::Key_F3);
        calculate();
        const QRect screenArea = form().screen()->availableGeometry();
        const auto describe = [](const QRect& r) {
            return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        QTRY_VERIFY2(screenArea.contains(form().frameGeometry()),
                     qPrintable(describe(form().frameGeometry()) + " in " + describe(screenArea)));
        // What shows of the window on the screen.
        const QRect shownWindow = QRect(form().mapToGlobal(QPoint()), form().size());
        QVERIFY(screenArea.contains(shownWindow));
        for (const char* name : {"computer", "Save", "help", "about", "exit", "zdl"}) {
            QWidget* always = child(form(), name);
            QVERIFY2(shownWindow.contains(QRect(always->mapToGlobal(QPoint()), always->size())),
                     name);
        }
        auto* area = child<QScrollArea>(form(), "GroupsArea");
        QVERIFY(shownWindow.contains(
            QRect(area->viewport()->mapToGlobal(QPoint()), area->viewport()->size())));
        int reached = 0;
        for (QWidget* control : area->widget()->findChildren<QWidget*>()) {
            const bool isControl = qobject_cast<QLineEdit*>(control) ||
                                   qobject_cast<QComboBox*>(control) ||
                                   qobject_cast<QPushButton*>(control);
            // The line inside a list is reached with its list; hidden fields stand nowhere.
            if (!isControl || qobject_cast<QComboBox*>(control->parentWidget()) ||
                !control->isVisibleTo(&form())) {
                continue;
            }
            control->setFocus(Qt::TabFocusReason);
            QVERIFY2(control->hasFocus() || control->isAncestorOf(QApplication::focusWidget()),
                     qPrintable(control->objectName()));
            // The scroll bars come and go once the events of the scroll are handled.
            const auto shownPart = [&] {
                return QRect(area->viewport()->mapToGlobal(QPoint()), area->viewport()->size());
            };
            const auto at = [&] { return QRect(control->mapToGlobal(QPoint()), control->size()); };
            QTRY_VERIFY2(shownPart().contains(at()),
                         qPrintable(control->objectName() + " at " + describe(at()) + ", shown " +
                                    describe(shownPart())));
            ++reached;
        }
        QVERIFY(reached >= 20);
        // The windows it opens fit as well.
        for (const char* opener : {"Option", "Ptlpj"}) {
            QRect opened;
            QString title;
            quendral::ui::test::whenModalOpens([&](QWidget& window) {
                opened = window.frameGeometry();
                title = window.objectName();
                window.close();
            });
            QTest::mouseClick(child<QPushButton>(form(), opener), Qt::LeftButton);
            QVERIFY2(screenArea.contains(opened),
                     qPrintable(title + " " + describe(opened) + " in " + describe(screenArea)));
        }
    }

    // Where the groups scroll, the wheel over a list that has not the focus scrolls them and
    // leaves the list's choice alone (run on the small screens).
    void wheelOverAListScrollsTheGroups() {
        chooseBasis("GB 50010-2010");
        auto* area = child<QScrollArea>(form(), "GroupsArea");
        QScrollBar* down = area->verticalScrollBar();
        if (!QTest::qWaitFor([&] { return down->isVisible(); }, 1000)) {
            QSKIP("the screen holds the whole window");
        }
        down->setValue(0);
        child(form(), "Edit1")->setFocus();
        QComboBox* grade = combo("ComboBox1");
        const QString before = grade->currentText();
        const QPointF inside(grade->width() / 2.0, grade->height() / 2.0);
        QWheelEvent wheel(inside, grade->mapToGlobal(inside), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grade, &wheel);
        QTRY_VERIFY(down->value() > 0);
        QCOMPARE(grade->currentText(), before);
    }

    // A unit stands right after its field, whatever is wider in the column above it (the
    // suggested thickness under the governing check said in words).
    void unitsStandBesideTheirFields() {
        chooseBasis("GB 50010-2010");
        int units = 0;
        for (const auto& row : quendral::sheet::fields()) {
            QWidget* field = child(form(), QString::fromUtf8(row.name.data(), row.name.size()));
            if (row.unit.empty() || !field->isVisibleTo(&form()) ||
                QString::fromUtf8(row.caption.data(), row.caption.size()).contains('(')) {
                continue;
            }
            const QString unit = QString::fromUtf8(row.unit.data(), row.unit.size());
            QLabel* label = nullptr;
            for (QLabel* candidate : field->parentWidget()->findChildren<QLabel*>()) {
                const QRect at = candidate->geometry();
                if (candidate->text() == unit && at.left() > field->geometry().right() &&
                    qAbs(at.center().y() - field->geometry().center().y()) <= 1 &&
                    (!label || at.left() < label->geometry().left())) {
                    label = candidate;
                }
            }
            QVERIFY2(label, row.name.data());
            QVERIFY2(label->geometry().left() - field->geometry().right() <= 12,
                     qPrintable(QString("%1: %2 px")
                                    .arg(row.name.data())
                                    .arg(label->geometry().left() - field->geometry().right())));
            ++units;
        }
        QVERIFY(units >= 8);
    }

    // Enter walks through the new inputs in their places, and each has a hint.
    void newControlsTakeTheirTurnAndHints() {
        chooseBasis("GB 50010-2010");
        child(form(), "Edit9")->setFocus();
        QStringList walked;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QWidget* focus = QApplication::focusWidget();
            if (qobject_cast<QComboBox*>(focus->parentWidget())) focus = focus->parentWidget();
            walked << focus->objectName();
        }
        QCOMPARE(walked, QStringList({"DesignCode", "QuasiPermanent", "ComboBox1"}));
        for (const auto& row : quendral::sheet::fields()) {
            if (!quendral::sheet::belongsToCurrentCode(row.field)) continue;
            QWidget* control = child(form(), QString::fromUtf8(row.name.data(), row.name.size()));
            QVERIFY2(!control->statusTip().trimmed().isEmpty(), row.name.data());
        }
    }
};

QTEST_MAIN(CurrentCodeWindowTest)
#include "current_code_window_test.moc"
