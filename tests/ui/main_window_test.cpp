#include "ui/main_window.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

#include "modal_driver.h"
#include "recording_prompts.h"
#include "scratch_settings.h"
#include "sheet/fields.h"
#include "ui/geometry_dialog.h"
#include "ui/help_window.h"
#include "ui/window_set.h"

using namespace quendral::ui;

namespace {

// Closes each modal window of the program as soon as it is shown, so a command that opens
// one returns, and keeps the names of the windows it closed.
class ModalCloser : public QObject {
public:
    ModalCloser() {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                closed << modal->objectName();
                modal->close();
            }
        });
        timer_.start();
    }
    QStringList closed;

private:
    QTimer timer_;
};

// Whether the browser shows the anchor of that name in its viewport.
bool anchorShown(QTextBrowser& browser, const QString& name) {
    QTextDocument& page = *browser.document();
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            if (!piece.fragment().charFormat().anchorNames().contains(name)) continue;
            const int top = static_cast<int>(page.documentLayout()->blockBoundingRect(block).top() -
                                             browser.verticalScrollBar()->value());
            return top >= 0 && top < browser.viewport()->height();
        }
    }
    return false;
}

const QStringList kResults = {"Edit11",    "Edit12", "Edit13", "Edit14",
                              "ComboBox5", "Edit16", "Edit17", "ComboBox6"};

}  // namespace

class MainFormTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScratchSettings> settings_;
    std::unique_ptr<WindowSet> windows_;
    RecordingPrompts* prompts_ = nullptr;

    MainWindow& form() { return windows_->mainForm(); }
    QWidget* control(const QString& name) {
        auto* found = form().findChild<QWidget*>(name);
        if (!found) qFatal("no control %s", qPrintable(name));
        return found;
    }
    QLineEdit* edit(const QString& name) { return qobject_cast<QLineEdit*>(control(name)); }
    QComboBox* combo(const QString& name) { return qobject_cast<QComboBox*>(control(name)); }
    QPushButton* button(const QString& name) { return qobject_cast<QPushButton*>(control(name)); }
    QString text(const QString& name) {
        if (QComboBox* box = combo(name)) return box->currentText();
        return edit(name)->text();
    }
    // The user replaces a field's text by typing it, key by key.
    void typeInto(const QString& name, const QString& typed) {
        QWidget* field = control(name);
        if (QComboBox* box = combo(name)) {
            box->lineEdit()->selectAll();
        } else {
            edit(name)->selectAll();
        }
        if (typed.isEmpty()) {
            QTest::keyClick(field, Qt::Key_Delete);
        } else {
            QTest::keyClicks(field, typed);
        }
    }
    void calculate() { QTest::mouseClick(button("computer"), Qt::LeftButton); }
    QString states() {
        auto on = [this](const char* name) { return button(name)->isEnabled() ? "1" : "0"; };
        return QString("%1%2%3").arg(on("computer"), on("Save"), on("Ptlpj"));
    }
    void pressEnter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
    QString focused() {
        QWidget* widget = QApplication::focusWidget();
        // The text box inside a combo box stands for the combo box.
        if (widget && qobject_cast<QComboBox*>(widget->parentWidget()))
            widget = widget->parentWidget();
        return widget ? widget->objectName() : QString();
    }

private slots:
    void init() {
        settings_ = std::make_unique<test::ScratchSettings>();
        windows_ = std::make_unique<WindowSet>();
        auto prompts = std::make_unique<RecordingPrompts>();
        prompts_ = prompts.get();
        form().setPrompts(std::move(prompts));
        form().show();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
    }
    void cleanup() {
        windows_.reset();
        settings_.reset();
    }

    void startsWithTheDefaultSheet() {
        QCOMPARE(form().windowTitle(), QString("Quendral计算程序"));
        QCOMPARE(states(), QString("100"));
        QCOMPARE(text("Edit11"), QString(" "));
        QCOMPARE(text("Edit12"), QString(" "));
        QCOMPARE(text("Edit13"), QString());
        QCOMPARE(combo("ComboBox5")->count(), 0);
        QCOMPARE(text("KZJ"), QString("KZJ"));
        QVERIFY(!control("KZJ")->isVisible());
        QCOMPARE(combo("ComboBox1")->count(), 11);
        QCOMPARE(text("ComboBox4"), QString("0"));
        QCOMPARE(focused(), QString("Edit1"));
        QCOMPARE(form().zeroGeometryTimer().interval(), 100);
        QVERIFY(form().zeroGeometryTimer().isActive());
        QCOMPARE(form().aboutBandTimer().interval(), 3000);
        QVERIFY(!form().aboutBandTimer().isActive());
        QVERIFY(prompts_->warnings.isEmpty() && prompts_->errors.isEmpty());
    }

    // The lists keep what the user types (no completion from the list, no item added by
    // Enter); the input lists (grades and coefficients) and the edit boxes are bold, down to
    // the lists' pop-ups, and the bar arrangement lists plain.
    void listsKeepTypingAsTypedInTheirFonts() {
        const QList<QPair<QString, bool>> lists = {{"ComboBox1", true},  {"ComboBox2", true},
                                                   {"ComboBox3", true},  {"ComboBox4", true},
                                                   {"ComboBox5", false}, {"ComboBox6", false}};
        // The pop-up draws its items as any editable list's does.
        QComboBox editable;
        editable.setEditable(true);
        const QString itemDrawing = editable.view()->itemDelegate()->metaObject()->className();
        for (const auto& [name, bold] : lists) {
            QComboBox* box = combo(name);
            QVERIFY2(box->isEditable() && !box->completer() && !box->lineEdit()->completer(),
                     qPrintable(name));
            QCOMPARE(box->insertPolicy(), QComboBox::NoInsert);
            QCOMPARE(box->font().bold(), bold);
            QCOMPARE(box->lineEdit()->font().bold(), bold);
            QCOMPARE(box->view()->font().bold(), bold);
            QCOMPARE(box->view()->itemDelegate()->metaObject()->className(), itemDrawing);
        }
        for (const char* name : {"Edit1", "Edit5", "Edit10", "Edit11", "Edit17", "KZJ"})
            QVERIFY2(edit(name)->font().bold(), name);

        const int items = combo("ComboBox1")->count();
        typeInto("ComboBox1", "C2");
        QTest::keyClick(control("ComboBox1"), Qt::Key_Return);
        QCOMPARE(text("ComboBox1"), QString("C2"));
        QCOMPARE(combo("ComboBox1")->count(), items);
    }

    void defaultCalculateShowsEveryResult() {
        calculate();
        QVERIFY2(prompts_->errors.isEmpty(), qPrintable(prompts_->errors.join('\n')));
        const QStringList expected = {"10.79",   "17.26", "11.05",   "555.42",
                                      "d10@140", "0.00",  "#150.00", "d6@190"};
        for (int i = 0; i < kResults.size(); ++i) QCOMPARE(text(kResults[i]), expected[i]);
        QCOMPARE(text("KZJ"), QString("561.00"));
        QCOMPARE(text("ZZJ"), QString("148.81"));
        QCOMPARE(combo("ComboBox5")->count(), 2);
        QCOMPARE(control("ComboBox5")->statusTip(),
                 QString("   梯板跨中实配钢筋面积As= 561.00(mm^2/m)"));
        QCOMPARE(states(), QString("011"));

        // Picking another arrangement recomputes its provided area, nothing else.
        combo("ComboBox5")->setCurrentIndex(1);
        QCOMPARE(text("KZJ"), QString("565.49"));
        QCOMPARE(states(), QString("011"));
    }

    // Clicks and keys through the enabled states of Calculate, Save and the landing beam.
    void buttonStatesFollowTheCommands() {
        QTemporaryDir folder;
        // The access key presses Calculate the way a click does, after the button shows it.
        QTest::keyClick(&form(), Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(states(), QString("011"));

        typeInto("Edit6", "0.2");  // an edit enables Calculate and leaves the others alone
        QCOMPARE(states(), QString("111"));
        calculate();
        QCOMPARE(states(), QString("011"));

        prompts_->savePath.reset();  // a cancelled dialog changes nothing
        QTest::mouseClick(button("Save"), Qt::LeftButton);
        QCOMPARE(prompts_->proposedNames, QStringList{"TB-1.txt"});
        QCOMPARE(states(), QString("011"));

        prompts_->savePath = folder.filePath("missing/TB-1.txt");  // a failed write
        QTest::mouseClick(button("Save"), Qt::LeftButton);
        QCOMPARE(prompts_->errors, QStringList{"Invalid filename."});
        QCOMPARE(states(), QString("011"));

        prompts_->savePath = folder.filePath("report");
        QTest::mouseClick(button("Save"), Qt::LeftButton);
        QVERIFY(QFile::exists(folder.filePath("report")));  // no extension added
        QCOMPARE(states(), QString("001"));

        ModalCloser closer;
        QTest::mouseClick(button("Ptlpj"), Qt::LeftButton);
        QCOMPARE(prompts_->warnings,
                 QStringList{"安民告示|平台梁设计按GB 50010-2010规范进行,请在“设计规范”中选择GB "
                             "50010-2010后计算"});
        QCOMPARE(closer.closed, QStringList{"ptljs"});
        QCOMPARE(states(), QString("000"));

        // An abandoned calculation leaves every state as it was.
        typeInto("ComboBox4", "1/9");
        QCOMPARE(states(), QString("100"));
        calculate();
        QCOMPARE(states(), QString("100"));
    }

    // The access key of a disabled button does nothing: the focused field takes no letter
    // from it, and no error follows.
    void accessKeyOfADisabledButtonTypesNothing_data() {
        QTest::addColumn<bool>("calculated");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("disabled");
        QTest::newRow("Alt+C, Calculate done") << true << "Edit1" << int(Qt::Key_C) << "computer";
        QTest::newRow("Alt+C in a list") << true << "ComboBox2" << int(Qt::Key_C) << "computer";
        QTest::newRow("Alt+S before any calculation")
            << false << "Edit6" << int(Qt::Key_S) << "Save";
    }
    void accessKeyOfADisabledButtonTypesNothing() {
        QFETCH(bool, calculated);
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(QString, disabled);
        if (calculated) calculate();
        QVERIFY(!button(disabled)->isEnabled());
        const QString before = text(field);
        control(field)->setFocus();
        QWidget* receiver = QApplication::focusWidget();
        QTest::keyClick(receiver, Qt::Key_End);
        QTest::keyClick(receiver, Qt::Key(key), Qt::AltModifier);
        QCOMPARE(text(field), before);
        QVERIFY2(prompts_->errors.isEmpty(), qPrintable(prompts_->errors.join('\n')));
        // An ordinary letter is still typed.
        QTest::keyClick(receiver, Qt::Key(key));
        QCOMPARE(text(field), before + QChar(key).toLower());
    }

    void editClearsExactlyTheDependentResults_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("cleared");
        const QStringList areas = {"Edit14", "ComboBox5", "Edit17", "ComboBox6"};
        for (const char* field : {"Edit1", "Edit3", "Edit5", "Edit6", "Edit9"}) {
            QTest::newRow(field) << field << "7" << kResults;
        }
        QTest::newRow("cover") << "Edit10"
                               << "20" << areas;
        QTest::newRow("concrete grade") << "ComboBox1"
                                        << "C25" << areas;
        QTest::newRow("steel grade") << "ComboBox2"
                                     << "2" << areas;
        QTest::newRow("mid-span coefficient")
            << "ComboBox3"
            << "0.1" << QStringList{"Edit13", "Edit14", "ComboBox5"};
        QTest::newRow("support coefficient")
            << "ComboBox4"
            << "1/8" << QStringList{"Edit16", "Edit17", "ComboBox6"};
        QTest::newRow("slab mark") << "TBBH"
                                   << "TB-2" << QStringList{};
    }
    void editClearsExactlyTheDependentResults() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QStringList, cleared);
        calculate();
        QMap<QString, QString> before;
        for (const QString& result : kResults) before[result] = text(result);

        // Set whole, as a paste or a pick does, so a grade is checked once.
        if (QComboBox* box = combo(field)) {
            box->setEditText(typed);
        } else {
            edit(field)->setText(typed);
        }
        QVERIFY2(prompts_->errors.isEmpty() && prompts_->warnings.isEmpty(),
                 qPrintable(prompts_->errors.join('\n') + prompts_->warnings.join('\n')));
        for (const QString& result : kResults) {
            QCOMPARE(text(result), cleared.contains(result) ? QString() : before[result]);
        }
        for (const char* list : {"ComboBox5", "ComboBox6"}) {
            if (!cleared.contains(list)) continue;
            QCOMPARE(combo(list)->count(), 0);
            QCOMPARE(control(list)->statusTip(), QString(" "));
        }
        QCOMPARE(text("KZJ"), QString("561.00"));
        QCOMPARE(text("ZZJ"), QString("148.81"));
        QCOMPARE(button("computer")->isEnabled(), !cleared.isEmpty());
        QVERIFY(button("Save")->isEnabled());
    }

    void gradeChecks_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("error");
        QTest::newRow("C64 accepted") << "ComboBox1"
                                      << "C64"
                                      << ""
                                      << "";
        QTest::newRow("C100 reads 10") << "ComboBox1"
                                       << "C100"
                                       << ""
                                       << "";
        QTest::newRow("C65") << "ComboBox1"
                             << "C65"
                             << "混凝土强度等级有错"
                             << "";
        QTest::newRow("C9") << "ComboBox1"
                            << "C9"
                            << "混凝土强度等级有错"
                            << "";
        QTest::newRow("lone C") << "ComboBox1"
                                << "C"
                                << ""
                                << "'' is not a valid integer value.";
        QTest::newRow("Cx5") << "ComboBox1"
                             << "Cx5"
                             << ""
                             << "'x5' is not a valid integer value.";
        QTest::newRow("steel 3") << "ComboBox2"
                                 << "3"
                                 << ""
                                 << "";
        QTest::newRow("steel 0") << "ComboBox2"
                                 << "0"
                                 << "钢筋级别有错"
                                 << "";
        QTest::newRow("steel 4") << "ComboBox2"
                                 << "4"
                                 << "钢筋级别有错"
                                 << "";
        QTest::newRow("steel emptied") << "ComboBox2"
                                       << ""
                                       << ""
                                       << "'' is not a valid integer value.";
    }
    void gradeChecks() {
        QFETCH(QString, field);
        QFETCH(QString, newText);
        QFETCH(QString, warning);
        QFETCH(QString, error);
        calculate();
        control("Edit4")->setFocus();
        combo(field)->setEditText(newText);

        const bool accepted = warning.isEmpty() && error.isEmpty();
        QCOMPARE(prompts_->warnings,
                 warning.isEmpty() ? QStringList{} : QStringList{"警告|" + warning});
        QCOMPARE(prompts_->errors, error.isEmpty() ? QStringList{} : QStringList{error});
        QCOMPARE(text(field), newText);  // the text stays as typed
        QCOMPARE(text("Edit14"), accepted ? QString() : QString("555.42"));
        QCOMPARE(button("computer")->isEnabled(), accepted);
        QCOMPARE(focused(), warning.isEmpty() ? QString("Edit4") : field);
    }

    void gradeIsCheckedOnEveryKeystroke() {
        typeInto("ComboBox1", "C30");
        // "C" cannot be read, "C3" is grade 3, "C30" is accepted.
        QCOMPARE(prompts_->errors, QStringList{"'' is not a valid integer value."});
        QCOMPARE(prompts_->warnings, QStringList{"警告|混凝土强度等级有错"});
        QCOMPARE(text("ComboBox1"), QString("C30"));
    }

    void zeroGeometryGuard_data() {
        QTest::addColumn<QString>("span");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("emptied") << "" << false;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("0.0") << "0.0" << false;
        QTest::newRow("letters") << "abc" << false;
        QTest::newRow("3a reads 3") << "3a" << true;
        QTest::newRow("below the 48-bit range") << "1e-40" << false;
        QTest::newRow("above the 48-bit range") << "1e39" << true;
        QTest::newRow("3300") << "3300" << true;
    }
    void zeroGeometryGuard() {
        QFETCH(QString, span);
        QFETCH(bool, enabled);
        calculate();
        edit("Edit5")->setText(span);
        QVERIFY(button("computer")->isEnabled());  // the change handler enables
        // The guard runs on Timer1's tick, before the spy hears of it.
        QSignalSpy ticks(&form().zeroGeometryTimer(), &QTimer::timeout);
        QVERIFY(ticks.wait());
        QCOMPARE(button("computer")->isEnabled(), enabled);
        QVERIFY(prompts_->errors.isEmpty());
    }

    void enterMovesThroughTheTabOrder() {
        control("Edit5")->setFocus();
        pressEnter();
        QCOMPARE(focused(), QString("Option"));
        control("TBBH")->setFocus();
        pressEnter();  // the landing-beam button is disabled at start
        QCOMPARE(focused(), QString("Edit6"));
        QCOMPARE(text("Edit6"), QString("0.1"));  // Enter never reaches the field
        control("ComboBox6")->setFocus();
        pressEnter();
        QCOMPARE(focused(), QString("computer"));
        pressEnter();  // Enter on a button presses it
        QCOMPARE(text("Edit11"), QString("10.79"));

        control("ComboBox6")->setFocus();
        pressEnter();  // Calculate is now disabled
        QCOMPARE(focused(), QString("Save"));
        control("ComboBox3")->setFocus();
        pressEnter();
        QCOMPARE(focused(), QString("ComboBox4"));
        QCOMPARE(text("ComboBox3"), QString("1/10"));
        QCOMPARE(combo("ComboBox3")->count(), 3);  // nothing added by Enter
    }

    // A control that Enter moves the focus to shows its focus frame, as after Tab, also when
    // no Tab has been pressed yet.
    void enterShowsTheFocusFrame() {
        control("Edit5")->setFocus();
        pressEnter();
        QCOMPARE(focused(), QString("Option"));
        QStyleOptionButton drawn;
        drawn.initFrom(button("Option"));
        QVERIFY(drawn.state & QStyle::State_HasFocus);
        QVERIFY(drawn.state & QStyle::State_KeyboardFocusChange);
    }

    // Tab walks the order Enter uses; the results and the disabled buttons are skipped.
    void tabFollowsTheSheetOrder() {
        const QStringList expected = {
            "Edit1",     "Edit2",    "Edit3",     "Edit4",     "Edit5",     "Option",
            "TBBH",      "Edit6",    "Edit7",     "Edit8",     "Edit9",     "DesignCode",
            "ComboBox1", "Edit10",   "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5",
            "ComboBox6", "computer", "help",      "about",     "exit"};
        control("Edit1")->setFocus();
        QStringList walked = {focused()};
        while (walked.size() <= expected.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (focused() == "Edit1") break;
            walked << focused();
        }
        QCOMPARE(walked, expected);
    }

    // A design file lists the inputs in the order Tab walks them, those of both bases.
    void designFilesFollowTheTabOrder() {
        QStringList walked;
        QWidget* widget = control("Edit1");
        do {
            const QString name = widget->objectName();
            const auto field = quendral::sheet::fieldByName(name.toStdString());
            if (field && quendral::sheet::info(*field).kind == quendral::sheet::Kind::Input &&
                !walked.contains(name)) {
                walked << name;
            }
            widget = widget->nextInFocusChain();
        } while (widget != control("Edit1"));
        QStringList expected;
        for (const quendral::sheet::Field field : quendral::sheet::inputsInTabOrder()) {
            const std::string_view name = quendral::sheet::name(field);
            expected << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        }
        QCOMPARE(walked, expected);
    }

    // Each field stands at its place in the field table: inside its group, captions and
    // fields of one row on one line, rows top to bottom, columns left to right, and the first
    // fields of all groups in one column down the window.
    void fieldsStandAtTheirPlaces() {
        using quendral::sheet::Kind;
        const QStringList groups = {"Label2", "hzcs", "qt", "jsjg", "zcsy"};
        std::vector<int> firstColumnLefts;
        for (const auto& a : quendral::sheet::fields()) {
            QWidget* field = control(QString::fromUtf8(a.name.data(), a.name.size()));
            const QWidget* group = field->parentWidget();
            QCOMPARE(group->objectName(), groups.at(static_cast<int>(a.place.group)));
            // Hidden fields, and those of the other design basis, stand nowhere.
            if (a.kind == Kind::Hidden || !field->isVisibleTo(&form())) continue;
            QVERIFY(group->rect().contains(field->geometry()));
            const QRect at = field->geometry();
            if (a.place.column == 0)
                firstColumnLefts.push_back(field->mapTo(&form(), QPoint()).x());
            for (const auto& b : quendral::sheet::fields()) {
                QWidget* otherField = control(QString::fromUtf8(b.name.data(), b.name.size()));
                if (b.kind == Kind::Hidden || b.place.group != a.place.group ||
                    !otherField->isVisibleTo(&form())) {
                    continue;
                }
                const QRect other = otherField->geometry();
                if (b.place.row == a.place.row) {
                    QCOMPARE(other.center().y(), at.center().y());
                    if (b.place.column > a.place.column) QVERIFY(other.left() > at.right());
                } else if (b.place.row > a.place.row) {
                    QVERIFY(other.top() > at.bottom());
                }
            }
            // The caption stands just left of its field, on its line.
            QLabel* caption = nullptr;
            for (QLabel* label : group->findChildren<QLabel*>()) {
                if (label->buddy() == field) caption = label;
            }
            QVERIFY2(caption, a.name.data());
            QCOMPARE(caption->text(), QString::fromUtf8(a.caption.data(), a.caption.size()));
            QVERIFY(caption->geometry().right() < at.left());
            QVERIFY(qAbs(caption->geometry().center().y() - at.center().y()) <= 1);
        }
        QCOMPARE(std::count(firstColumnLefts.begin(), firstColumnLefts.end(), firstColumnLefts[0]),
                 static_cast<long>(firstColumnLefts.size()));
    }

    void badCoefficientShowsTheErrorBox() {
        calculate();
        typeInto("ComboBox3", "1/9");
        edit("Edit1")->setText("310");  // new loads, so the partial write shows
        calculate();
        QCOMPARE(prompts_->errors, QStringList{"'1/9' is not a valid floating point value."});
        QVERIFY(text("Edit11") != QString());
        QCOMPARE(text("Edit13"), QString());  // no moment after the failed coefficient
        QCOMPARE(states(), QString("111"));
        // The program goes on: the next command works.
        typeInto("ComboBox3", "1/8");
        calculate();
        QCOMPARE(prompts_->errors.size(), 1);
        QCOMPARE(states(), QString("011"));
    }

    void hintOfTheControlUnderThePointer() {
        auto* zdl = qobject_cast<QLabel*>(control("zdl"));
        QCOMPARE(zdl->text(), QString());
        QTest::mouseMove(control("Save"));  // disabled, yet its hint shows
        QCOMPARE(zdl->text(), QString("   计算结果输出到文件"));
        QTest::mouseMove(control("Edit5"));
        QCOMPARE(zdl->text(), QString("   输入楼梯计算跨度(单位为mm)"));
        QTest::mouseMove(control("ComboBox5"));  // no hint of its own at start
        QCOMPARE(zdl->text(), QString());

        calculate();  // the provided area shows at once where the pointer rests
        QCOMPARE(zdl->text(), QString("   梯板跨中实配钢筋面积As= 561.00(mm^2/m)"));
        typeInto("ComboBox3", "1/8");
        QCOMPARE(zdl->text(), QString(" "));
    }

    // After a save the status panel says what was written where, until the pointer brings
    // another hint; a path too long for the panel gives up its middle, never the file's name,
    // and the panel keeps its width.
    void statusPanelSaysWhatWasSaved() {
        auto* zdl = qobject_cast<QLabel*>(control("zdl"));
        QTemporaryDir folder;
        const int width = form().width();
        QTest::mouseMove(control("Save"));
        calculate();
        prompts_->savePath = folder.filePath("TB-1.pdf");
        form().save();
        QCOMPARE(zdl->text(), "   已保存计算书 " + folder.filePath("TB-1.pdf"));
        prompts_->savePath = folder.filePath("TB-1.txt");
        form().save();
        QCOMPARE(zdl->text(), "   已保存计算报告 " + folder.filePath("TB-1.txt"));
        QTest::mouseMove(control("Edit5"));
        QCOMPARE(zdl->text(), QString("   输入楼梯计算跨度(单位为mm)"));

        // A failed save says nothing of a file (the results stay current: Save is called as
        // the button would be).
        prompts_->savePath = folder.filePath("missing/TB-2.txt");
        form().save();
        QCOMPARE(prompts_->errors, QStringList{"Invalid filename."});
        QCOMPARE(zdl->text(), QString("   输入楼梯计算跨度(单位为mm)"));

        const QString deep = folder.filePath(QString(80, 'd') + "/" + QString(80, 'e'));
        QVERIFY(QDir().mkpath(deep));
        prompts_->savePath = deep + "/TB-1.pdf";
        form().save();
        QVERIFY2(zdl->text().startsWith("   已保存计算书 /"), qPrintable(zdl->text()));
        QVERIFY2(zdl->text().contains("…") && zdl->text().endsWith("eee/TB-1.pdf"),
                 qPrintable(zdl->text()));
        QCOMPARE(form().width(), width);
        QVERIFY(zdl->fontMetrics().horizontalAdvance(zdl->text()) <= zdl->contentsRect().width());
    }

    void helpOpensAtItsContents_data() {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("button") << -1;
        QTest::newRow("F1") << int(Qt::NoModifier);
        QTest::newRow("Ctrl+F1") << int(Qt::ControlModifier);
        QTest::newRow("Shift+Alt+F1") << int(Qt::ShiftModifier | Qt::AltModifier);
    }
    void helpOpensAtItsContents() {
        QFETCH(int, modifiers);
        if (modifiers < 0) {
            QTest::mouseClick(button("help"), Qt::LeftButton);
        } else {
            // F1 on a button, which has no page of its own.
            button("help")->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1,
                            Qt::KeyboardModifiers(modifiers));
        }
        HelpWindow* help = form().helpWindow();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->browser().source(), QUrl("qrc:/help/index.html"));
        QVERIFY(help->browser().toPlainText().contains("目录"));
        // Every page the contents lead to is there.
        for (const char* page : {"inputs", "results", "formulas", "bars", "report", "book",
                                 "geometry", "warnings", "operation", "landing_beam"}) {
            QVERIFY2(QFile::exists(QString(":/help/%1.html").arg(page)), page);
        }
    }

    // The menu bar's 帮助 menu: 帮助主题 (naming F1) opens the contents, 关于 the About window;
    // each shows its hint in the status panel.
    void helpMenuOpensTheContentsAndTheAboutWindow() {
        auto* menu = form().findChild<QMenu*>("HelpMenu");
        QVERIFY(menu);
        QCOMPARE(menu->menuAction()->text(), QString("帮助(&B)"));
        QStringList entries;
        for (QAction* entry : menu->actions()) {
            entries << entry->text();
            QVERIFY(!entry->statusTip().trimmed().isEmpty());
        }
        QCOMPARE(entries, (QStringList{"帮助主题(&H)\tF1", "关于(&A)..."}));
        auto* topics = form().findChild<QAction*>("HelpTopics");
        topics->trigger();
        HelpWindow* help = form().helpWindow();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->browser().source(), QUrl("qrc:/help/index.html"));
        help->close();

        QString opened;
        test::whenModalOpens([&](QWidget& window) {
            opened = window.objectName();
            window.close();
        });
        form().findChild<QAction*>("AboutProgram")->trigger();
        QCOMPARE(opened, QString("AboutBox"));
    }

    // F1 opens the page of the field that has the focus, at the field's own entry; the grades
    // on the page of the basis shown.
    void f1OpensTheHelpOfTheFocusedField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("basis");
        QTest::addColumn<QString>("page");
        QTest::newRow("span") << "Edit5"
                              << "GBJ 10-89"
                              << "inputs.html#Edit5";
        QTest::newRow("inside a list") << "ComboBox3"
                                       << "GBJ 10-89"
                                       << "inputs.html#ComboBox3";
        QTest::newRow("grade, original") << "ComboBox1"
                                         << "GBJ 10-89"
                                         << "inputs.html#ComboBox1";
        QTest::newRow("grade, current codes") << "ComboBox2"
                                              << "GB 50010-2010"
                                              << "current_code.html#ComboBox2";
        QTest::newRow("bars") << "ComboBox5"
                              << "GB 50010-2010"
                              << "results.html#ComboBox5";
        QTest::newRow("crack limit") << "CrackLimit"
                                     << "GB 50010-2010"
                                     << "current_code.html#CrackLimit";
        QTest::newRow("design basis") << "DesignCode"
                                      << "GBJ 10-89"
                                      << "current_code.html#DesignCode";
    }
    void f1OpensTheHelpOfTheFocusedField() {
        QFETCH(QString, field);
        QFETCH(QString, basis);
        QFETCH(QString, page);
        combo("DesignCode")->setCurrentText(basis);
        calculate();  // the lists of bars take their items
        control(field)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        HelpWindow* help = form().helpWindow();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->browser().source(), QUrl("qrc:/help/" + page));
        QTRY_VERIFY(anchorShown(help->browser(), QUrl(page).fragment()));
    }

    // Every field that can take the focus has its entry on its page, on either basis.
    void everyFieldHasItsHelpEntry() {
        using quendral::sheet::DesignBasis;
        for (const auto& row : quendral::sheet::fields()) {
            for (const DesignBasis basis : {DesignBasis::Gbj10_89, DesignBasis::Gb50010_2010}) {
                const QUrl page = helpPageOf(row.field, basis);
                if (row.kind == quendral::sheet::Kind::Hidden) {
                    QVERIFY(page.isEmpty());
                    continue;
                }
                QFile file(":/help/" + page.fileName());
                QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(page.toString()));
                const QString anchor = QString("<a name=\"%1\">").arg(page.fragment());
                QVERIFY2(QString::fromUtf8(file.readAll()).contains(anchor),
                         qPrintable(page.toString()));
            }
        }
    }

    // A book and a report set out the calculation of the inputs they show: without a
    // completed Calculate of them each is refused with its message, and no file is written or
    // replaced (a report of changed inputs would show them beside cleared results and the old
    // provided area).
    void saveNeedsACompletedCalculation_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("written");
        QTest::newRow("calculated") << QStringList{"calculate"} << "TB-1.pdf" << true;
        QTest::newRow("never calculated") << QStringList{} << "TB-1.pdf" << false;
        QTest::newRow("input changed since")
            << QStringList{"calculate", "edit"} << "TB-1.pdf" << false;
        QTest::newRow("design opened since")
            << QStringList{"calculate", "open"} << "TB-1.PDF" << false;
        // No effective depth: the design stops after the loads and moments.
        QTest::newRow("stopped on a warning")
            << QStringList{"thin slab", "calculate"} << "TB-1.pdf" << false;
        QTest::newRow("calculated again")
            << QStringList{"calculate", "edit", "calculate"} << "TB-1.pdf" << true;
        QTest::newRow("report calculated") << QStringList{"calculate"} << "TB-1.txt" << true;
        QTest::newRow("report of changed inputs")
            << QStringList{"calculate", "edit"} << "TB-1.txt" << false;
        QTest::newRow("report never calculated") << QStringList{} << "TB-1.txt" << false;
        QTest::newRow("report of a design opened since")
            << QStringList{"calculate", "open"} << "TB-1" << false;
        QTest::newRow("report stopped on a warning")
            << QStringList{"thin slab", "calculate"} << "TB-1.txt" << false;
    }
    void saveNeedsACompletedCalculation() {
        QFETCH(QStringList, steps);
        QFETCH(QString, name);
        QFETCH(bool, written);
        QTemporaryDir folder;
        const QString design = folder.filePath("other.qdsn");
        QFile other(design);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("# Quendral design sheet 1\nEdit5=4200\n");
        other.close();
        for (const QString& step : steps) {
            if (step == "calculate") calculate();
            if (step == "edit") typeInto("Edit6", "0.2");
            if (step == "open") form().openDesign(design);
            if (step == "thin slab") typeInto("Edit3", "15");
        }
        const QString path = folder.filePath(name);
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        prompts_->warnings.clear();
        prompts_->savePath = path;
        form().save();  // as the button does, enabled or not

        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        const QString refusal = name.endsWith(".txt") || name == "TB-1"
                                    ? "警告|计算报告需要当前输入的计算结果,请先计算"
                                    : "警告|计算书需要当前输入的计算结果,请先计算";
        if (written) {
            QVERIFY(bytes != "old");
            QVERIFY(name.endsWith(".txt") || bytes.startsWith("%PDF-"));
            QVERIFY(!prompts_->warnings.contains(refusal));
        } else {
            QCOMPARE(bytes, QByteArray("old"));
            QCOMPARE(prompts_->warnings, QStringList{refusal});
        }
        QVERIFY2(prompts_->errors.isEmpty(), qPrintable(prompts_->errors.join('\n')));
    }

    // The help window opens centred on the main window and closes by Esc or by 关闭's access
    // key.
    void helpWindowClosesFromTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Alt+C") << int(Qt::Key_C) << int(Qt::AltModifier);
    }
    void helpWindowClosesFromTheKeyboard() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QTest::mouseClick(button("help"), Qt::LeftButton);
        HelpWindow* help = form().helpWindow();
        QTRY_COMPARE(QApplication::activeWindow(), help);
        const QPoint offset = help->geometry().center() - form().geometry().center();
        QVERIFY2(offset.manhattanLength() <= 2,
                 qPrintable(QString("%1,%2").arg(offset.x()).arg(offset.y())));
        QTest::keyClick(&help->browser(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(!help->isVisible());
    }

    void aboutRunsTimer2UntilTheMainWindowIsActiveAgain() {
        ModalCloser closer;
        bool timerRanWhileOpen = false;
        QTimer::singleShot(0, this,
                           [&] { timerRanWhileOpen = form().aboutBandTimer().isActive(); });
        QTest::mouseClick(button("about"), Qt::LeftButton);
        QCOMPARE(closer.closed, QStringList{"AboutBox"});
        QVERIFY(timerRanWhileOpen);
        QTRY_VERIFY(!form().aboutBandTimer().isActive());
    }

    void geometryComesBackOnlyFromTheGeometryDialog() {
        ModalCloser closer;
        calculate();
        typeInto("Edit1", "280");
        QTest::mouseClick(button("about"), Qt::LeftButton);
        QTRY_VERIFY(!form().aboutBandTimer().isActive());
        QCOMPARE(text("Edit1"), QString("280"));  // the user's tread width stays

        QTest::mouseClick(button("Option"), Qt::LeftButton);
        QCOMPARE(closer.closed, (QStringList{"AboutBox", "TBHS"}));
        QTRY_COMPARE(text("Edit1"), QString("300"));
        QCOMPARE(text("Edit11"), QString());
        QVERIFY(button("computer")->isEnabled());
    }

    // A command whose window is already open (its click queued before the window opened,
    // or sent past the window's block) leaves that window open in front and does nothing
    // else: no second showing, no notice again, and the geometry comes over only once the
    // user has returned from its dialog.
    void commandOfAnOpenWindowLeavesItAlone_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("关于") << "about"
                              << "AboutBox";
        QTest::newRow("梯板尺寸计算") << "Option"
                                      << "TBHS";
        QTest::newRow("平台梁, with its notice") << "Ptlpj"
                                                 << "ptljs";
    }
    void commandOfAnOpenWindowLeavesItAlone() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QTest::failOnWarning(QRegularExpression("Recursive call"));
        calculate();  // the landing beam's button waits for a completed calculation
        const QString tread = text("Edit1");
        QString inFront;
        QString active;
        QString treadWhileOpen;
        QString converted;
        qsizetype noticesBefore = 0;
        qsizetype noticesAfter = 0;
        test::whenModalOpens([&](QWidget& open) {
            if (window == "TBHS") {
                // The dialog converts another total run: its tread width is not the sheet's.
                auto* run = open.findChild<QLineEdit*>("Edit2");
                run->selectAll();
                QTest::keyClicks(run, "3900");
                QTest::mouseClick(open.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
                converted = windows_->geometryDialog().treadWidthText();
            }
            noticesBefore = prompts_->warnings.size();
            QTest::mouseClick(button(command), Qt::LeftButton);
            QCoreApplication::processEvents();
            noticesAfter = prompts_->warnings.size();
            inFront = QApplication::activeModalWidget()->objectName();
            active = QApplication::activeWindow()->objectName();
            treadWhileOpen = text("Edit1");
            open.close();
        });
        QTest::mouseClick(button(command), Qt::LeftButton);
        QCOMPARE(inFront, window);
        QCOMPARE(active, window);
        QCOMPARE(noticesAfter, noticesBefore);
        QCOMPARE(treadWhileOpen, tread);
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        if (window == "TBHS") {
            QVERIFY(converted != tread);
            QTRY_COMPARE(text("Edit1"), converted);
        } else {
            QCOMPARE(text("Edit1"), tread);
        }
    }

    // The same for a window already closed under a box that is still open (the error box of
    // a conversion, its 返回 pressed past the box): until the box goes, the window's command
    // opens nothing, and the main window does not take the activation from the box.
    void commandOfAWindowClosedUnderABoxLeavesItAlone() {
        QTest::failOnWarning(QRegularExpression("Recursive call"));
        bool reopened = true;
        QWidget* active = nullptr;
        QMessageBox* over = nullptr;
        test::whenModalOpens([&](QWidget& dialog) {
            QMessageBox box(QMessageBox::Critical, "Quendral", "over the dialog", QMessageBox::Ok,
                            &dialog);
            over = &box;
            QTimer::singleShot(0, &box, [&] {
                dialog.close();
                QTest::mouseClick(button("Option"), Qt::LeftButton);
                QCoreApplication::processEvents();
                reopened = dialog.isVisible();
                active = QApplication::activeWindow();
                box.close();
            });
            box.exec();
        });
        QTest::mouseClick(button("Option"), Qt::LeftButton);
        QVERIFY(!reopened);
        QCOMPARE(active, over);
    }

    void typedLimitAndWrittenTexts() {
        typeInto("Edit5", "1234567");
        QCOMPARE(text("Edit5"), QString("123456"));
        typeInto("Edit10", "1234567");
        QCOMPARE(text("Edit10"), QString("1234567"));
        // A text the program writes is shown whole and runs the change handler.
        calculate();
        form().designSheet().setText(quendral::sheet::Field::Span, "3200.00");
        QCOMPARE(text("Edit5"), QString("3200.00"));
        QCOMPARE(text("Edit11"), QString());
    }

    // Inside a modal window of the program: its hints reach the status panel; F1 in the
    // landing-beam window opens that window's own help, not the main window's.
    void modalWindowHintsAndItsOwnHelp() {
        calculate();
        // The offscreen platform knows no stacking: the pointer finds the first window that
        // contains it, so the main window steps aside.
        form().move(-5000, -5000);
        QString hintInside;
        bool mainHelp = true;
        QUrl ownHelp;
        test::whenModalOpens([&](QWidget& window) {
            auto* field = window.findChild<QLineEdit*>("Edit1");
            QVERIFY(field);
            QTest::mouseMove(field);
            hintInside = qobject_cast<QLabel*>(control("zdl"))->text();
            field->setFocus();
            QTest::keyClick(field, Qt::Key_F1);
            mainHelp = form().helpWindow() != nullptr;
            if (auto* help = window.findChild<HelpWindow*>()) {
                ownHelp = help->browser().source();
                help->close();
            }
            window.close();
        });
        QTest::mouseClick(button("Ptlpj"), Qt::LeftButton);
        QCOMPARE(hintInside, QString("   输入平台梁截面宽度b(单位为mm)"));
        QVERIFY(!mainHelp);
        QCOMPARE(ownHelp, QUrl("qrc:/help/landing_beam.html#Edit1"));
    }

    // The results are written with the locale's decimal separator (this test also runs
    // under a German locale, where it is the comma).
    void resultsUseTheLocaleSeparator() {
        const QChar separator = QLocale::system().decimalPoint().at(0);
        QCOMPARE(form().decimalSeparator(), separator.toLatin1());
        calculate();
        QCOMPARE(text("Edit11"), QString("10") + separator + "79");
        QCOMPARE(text("KZJ"), QString("561") + separator + "00");
        combo("ComboBox5")->setCurrentIndex(1);
        QCOMPARE(text("KZJ"), QString("565") + separator + "49");
        QVERIFY(prompts_->errors.isEmpty());
    }

    // Whatever lands in a field, the window reports through its boxes and goes on: no
    // exception escapes a handler, and the default design still calculates afterwards.
    void anyTextInAnyFieldIsSurvived() {
        const QStringList nasty = {"",
                                   " ",
                                   "-",
                                   ".",
                                   "1e999999",
                                   "-1e4932",
                                   "99999999999999999999999",
                                   "$FFFFFFFF",
                                   QString(QChar(0)) + "1",
                                   "混凝土",
                                   "d10@140d10@140",
                                   QString(20000, QChar(0x68af)),
                                   QString(100000, QLatin1Char('9'))};
        const QStringList fields = {"Edit1",     "Edit3",     "Edit4",     "Edit8",
                                    "Edit10",    "ComboBox1", "ComboBox2", "ComboBox3",
                                    "ComboBox4", "ComboBox5", "ComboBox6", "TBBH"};
        for (const QString& field : fields) {
            for (const QString& text : nasty) {
                if (QComboBox* box = combo(field)) {
                    box->setEditText(text);
                } else {
                    edit(field)->setText(text);
                }
                form().calculate();
                form().guardZeroGeometry();
            }
        }
        QSignalSpy ticks(&form().zeroGeometryTimer(), &QTimer::timeout);
        QVERIFY(ticks.wait());                 // a real tick of the guard as well
        for (const QString& field : fields) {  // back to the default design, same window
            const auto& info =
                quendral::sheet::info(*quendral::sheet::fieldByName(field.toStdString()));
            form().designSheet().setText(info.field, info.startText);
        }
        form().designSheet().setText(quendral::sheet::Field::SupportArea, "");
        calculate();
        QCOMPARE(text("Edit17"), QString("#150.00"));
    }

    // An input the original scan reads otherwise than typed ("1.0 " is 10) keeps its number
    // and is shown: its text in the warning colour, the warning after its hint in the status
    // line, and among the warnings of Calculate; typed again whole, it is plain.
    void inputReadOtherwiseThanTypedIsShown() {
        const QColor black = edit("Edit7")->palette().color(QPalette::Text);
        QTest::mouseClick(edit("Edit7"), Qt::LeftButton);
        typeInto("Edit7", "1.0 ");
        QVERIFY(edit("Edit7")->palette().color(QPalette::Text) != black);
        QTest::mouseMove(edit("Edit7"));
        const QString warning = QString("面层自重(kN/m^2)按 10 读入，输入为“1.0 ”");
        QVERIFY2(qobject_cast<QLabel*>(control("zdl"))->text().endsWith(warning),
                 qPrintable(qobject_cast<QLabel*>(control("zdl"))->text()));
        calculate();
        QVERIFY2(prompts_->warnings.contains("警告|" + warning),
                 qPrintable(prompts_->warnings.join('\n')));
        // The number read stands: the design load is that of a finish of 10 kN/m².
        const QString misreadLoad = text("Edit11");
        typeInto("Edit7", "10");
        calculate();
        QCOMPARE(text("Edit11"), misreadLoad);
        QCOMPARE(edit("Edit7")->palette().color(QPalette::Text), black);
        QCOMPARE(qobject_cast<QLabel*>(control("zdl"))->text(), QString("   输入楼梯梯板面层自重"));
    }

    void exitClosesTheProgram() {
        QTest::keyClick(&form(), Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(!form().isVisible());
    }
};

QTEST_MAIN(MainFormTest)
#include "main_window_test.moc"
