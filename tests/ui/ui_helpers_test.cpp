#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "numeric/error.h"
#include "recording_prompts.h"
#include "report/save_calculation.h"
#include "ui/support/chinese_qt_texts.h"
#include "ui/support/decimal_separator.h"
#include "ui/support/enter_navigation.h"
#include "ui/support/error_boundary.h"
#include "ui/support/hint_tracker.h"
#include "ui/support/prompts.h"
#include "ui/support/room_for_texts.h"
#include "ui/support/single_exec.h"
#include "ui/support/text_colour.h"
#include "ui/support/typing_limit.h"

using namespace quendral::ui;

class UiHelpersTest : public QObject {
    Q_OBJECT
private slots:
    void decimalSeparator_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<char>("separator");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << '.';
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ',';
        QTest::newRow("Chinese") << QLocale(QLocale::Chinese, QLocale::China) << '.';
        // The Arabic decimal separator is no ASCII character and falls back to the full stop.
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << '.';
    }
    void decimalSeparator() {
        QFETCH(QLocale, locale);
        QFETCH(char, separator);
        QCOMPARE(decimalSeparatorOf(locale), separator);
    }

    void typingLimitHoldsForTypingOnly() {
        QLineEdit edit;
        applyTypingLimit(edit, 6);
        edit.show();
        QTest::keyClicks(&edit, "1234567");
        QCOMPARE(edit.text(), QString("123456"));

        setTextBeyondLimit(edit, 6, "3200.00");
        QCOMPARE(edit.text(), QString("3200.00"));
        // An over-long text can be shortened by typing but not lengthened.
        QTest::keyClick(&edit, Qt::Key_End);
        QTest::keyClicks(&edit, "9");
        QCOMPARE(edit.text(), QString("3200.00"));
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClicks(&edit, "78");
        QCOMPARE(edit.text(), QString("3200.7"));

        QLineEdit unlimited;
        applyTypingLimit(unlimited, 0);
        unlimited.show();
        QTest::keyClicks(&unlimited, "0123456789abc");
        QCOMPARE(unlimited.text(), QString("0123456789abc"));
    }

    void enterSkipsDisabledHiddenAndNonTabControls() {
        QWidget form;
        std::vector<QWidget*> order;
        for (int i = 0; i < 5; ++i) order.push_back(new QPushButton(QString::number(i), &form));
        form.show();
        order[1]->setEnabled(false);
        order[2]->hide();
        order[4]->setFocusPolicy(Qt::ClickFocus);
        QCOMPARE(nextOnEnter(order, order[0]), order[3]);
        QCOMPARE(nextOnEnter(order, order[3]), order[0]);  // wraps past the last one
        // A control inside a listed one counts as that control.
        auto* inner = new QLineEdit(order[3]);
        QCOMPARE(nextOnEnter(order, inner), order[0]);
        for (QWidget* widget : order) widget->setEnabled(false);
        QCOMPARE(nextOnEnter(order, order[0]), nullptr);
    }

    // The real save dialog: the slab mark's name proposed, the two filters, the filter choice
    // kept for the next report, and the typed name used as it stands.
    void saveDialogKeepsItsFilterChoice() {
        QWidget owner;
        owner.show();
        WidgetPrompts prompts(owner);
        QTemporaryDir folder;
        QStringList filtersSeen;
        QString proposedSeen;
        // The answer waits for the dialog to be up, however long a loaded machine takes.
        QTimer poll;
        poll.setInterval(10);
        auto answer = [&](const QString& typed, int filter) {
            QObject::disconnect(&poll, nullptr, nullptr, nullptr);
            QObject::connect(&poll, &QTimer::timeout, &owner, [&, typed, filter] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!dialog || !dialog->isVisible()) return;
                poll.stop();
                filtersSeen << dialog->selectedNameFilter();
                auto* nameEdit = dialog->findChild<QLineEdit*>("fileNameEdit");
                proposedSeen = nameEdit->text();
                QCOMPARE(dialog->nameFilters().size(), 3);
                dialog->selectNameFilter(dialog->nameFilters().at(filter));
                dialog->selectFile(folder.filePath(typed));  // the name the user confirms
                // Accepted as the Save button does once the dialog has checked the name; the
                // check itself waits on the dialog's folder listing, which a test cannot.
                dialog->QDialog::accept();
            });
            poll.start();
        };
        answer("report", 2);
        const std::optional<QString> first = prompts.askSavePath("TB-1.txt");
        QCOMPARE(proposedSeen, QString("TB-1.txt"));
        QVERIFY(first.has_value());
        QCOMPARE(*first, folder.filePath("report"));  // no extension added
        answer("second.TXT", 0);
        prompts.askSavePath("TB-2.txt");
        QCOMPARE(proposedSeen, QString("TB-2.txt"));
        QCOMPARE(filtersSeen.at(0), QString("文本文件(*.TXT)"));
        QCOMPARE(filtersSeen.at(1), QString("所有文件(*.*)"));

        // The book: a report's name confirmed under its filter becomes ".pdf", and the next
        // dialog proposes the book's name.
        answer("TB-3.txt", 1);
        const std::optional<QString> book = prompts.askSavePath("TB-3.txt");
        QCOMPARE(proposedSeen, QString("TB-3.txt"));
        QCOMPARE(*book, folder.filePath("TB-3.pdf"));
        answer("next.pdf", 1);
        prompts.askSavePath("TB-4.txt");
        QCOMPARE(proposedSeen, QString("TB-4.pdf"));  // the book's filter was kept
        QVERIFY(quendral::report::isBookPath("TB-4.PDF") &&
                !quendral::report::isBookPath("TB-4.txt"));
    }

    // The colour reaches the text as drawn, whichever palette role the control draws it with.
    void textColourReachesTheDrawnText() {
        const QColor red(255, 0, 0);
        auto redPixels = [&](QWidget& widget) {
            const QImage drawn = widget.grab().toImage();
            int count = 0;
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) count += drawn.pixelColor(x, y) == red;
            }
            return count;
        };
        QLabel label(QStringLiteral("MMMM"));
        QLineEdit edit(QStringLiteral("MMMM"));
        QFont large = label.font();
        large.setPixelSize(24);
        for (QWidget* widget : {static_cast<QWidget*>(&label), static_cast<QWidget*>(&edit)}) {
            widget->setFont(large);
            widget->resize(200, 40);
            QCOMPARE(redPixels(*widget), 0);
            setTextColour(*widget, red);
            QVERIFY2(redPixels(*widget) > 20, widget->metaObject()->className());
        }
    }

    // A window whose texts fit keeps every place; a caption wider than its place pushes its
    // field along its line, the field's column follows, and free room is used before the
    // window grows.
    void roomForTextsMovesOnlyWhatMust() {
        QWidget window;
        window.resize(300, 80);
        auto* fitting = new QLabel(QStringLiteral("ab"), &window);
        fitting->setGeometry(10, 10, 60, 20);
        auto* upper = new QLineEdit(&window);
        upper->setGeometry(80, 10, 50, 20);
        auto* caption = new QLabel(QStringLiteral("ab"), &window);
        caption->setGeometry(10, 40, 60, 20);  // 10 pixels before the field: 8 kept
        auto* lower = new QLineEdit(&window);
        lower->setGeometry(80, 40, 50, 20);
        auto* unit = new QLabel(QStringLiteral("m"), &window);
        unit->setGeometry(250, 40, 20, 20);
        const std::vector<QRect> places = {fitting->geometry(), upper->geometry(),
                                           caption->geometry(), lower->geometry(),
                                           unit->geometry()};

        makeRoomForTexts(window);
        QCOMPARE((std::vector<QRect>{fitting->geometry(), upper->geometry(), caption->geometry(),
                                     lower->geometry(), unit->geometry()}),
                 places);
        QCOMPARE(window.size(), QSize(300, 80));

        caption->setText(QString(40, QLatin1Char('W')));
        makeRoomForTexts(window);
        QVERIFY(caption->width() >= caption->sizeHint().width());
        QCOMPARE(lower->x(), caption->geometry().right() + 1 + 8);
        QCOMPARE(upper->x(), lower->x());          // one column still
        QCOMPARE(fitting->geometry(), places[0]);  // nothing made it move
        QCOMPARE(unit->x(), std::max(250, lower->geometry().right() + 1 + 8));
        QCOMPARE(window.width(), std::max(300, unit->geometry().right() + 1 + 8));
    }

    // A message that comes while a box is open opens no second box over it, whichever kind
    // either one is; the first box stays, and the late call returns at once.
    void oneMessageBoxAtATime_data() {
        QTest::addColumn<bool>("firstIsError");
        QTest::addColumn<bool>("secondIsError");
        QTest::newRow("error over error") << true << true;
        QTest::newRow("error over warning") << false << true;
        QTest::newRow("warning over error") << true << false;
    }
    void oneMessageBoxAtATime() {
        QFETCH(bool, firstIsError);
        QFETCH(bool, secondIsError);
        QWidget owner;
        owner.show();
        WidgetPrompts prompts(owner);
        auto openBoxes = [] {
            int count = 0;
            for (QWidget* window : QApplication::topLevelWidgets())
                count += qobject_cast<QMessageBox*>(window) && window->isVisible();
            return count;
        };
        int mostBoxes = 0;
        QString shownText;
        // Should a second box open over the first, this closes it again so the test goes on.
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, &owner, [&] {
            mostBoxes = std::max(mostBoxes, openBoxes());
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->text() == "second") box->close();
        });
        // Runs in the event loop of the first box, once it is open.
        QTimer::singleShot(0, &owner, [&] {
            auto* first = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            shownText = first->text();
            if (secondIsError) {
                prompts.error("second");
            } else {
                prompts.warning("警告", "second");
            }
            mostBoxes = std::max(mostBoxes, openBoxes());
            first->close();
        });
        closer.start();
        if (firstIsError) {
            prompts.error("first");
        } else {
            prompts.warning("警告", "first");
        }
        QCOMPARE(shownText, QString("first"));
        QCOMPARE(mostBoxes, 1);
    }

    // A window's loop runs once at a time: while it runs, open or closed under a window
    // that still runs its own loop, a second request is turned down at once and leaves the
    // window as it is. Once the loop has ended, the window runs again, and with the answer.
    void windowRunsItsLoopOnceAtATime_data() {
        QTest::addColumn<bool>("closedFirst");
        QTest::newRow("while open") << false;
        QTest::newRow("closed, under a window still open") << true;
    }
    void windowRunsItsLoopOnceAtATime() {
        QFETCH(bool, closedFirst);
        QTest::failOnWarning(QRegularExpression("Recursive call"));
        QDialog window;
        std::optional<int> second = 1;
        bool runsInside = false;
        QTimer::singleShot(0, &window, [&] {
            if (closedFirst) window.close();
            // The loop of a window over it, as an error box's: the first loop goes on until
            // it ends.
            QEventLoop over;
            QTimer::singleShot(0, &over, [&] {
                second = execOnce(window);
                over.quit();
            });
            over.exec();
            runsInside = runsItsLoop(window);
            if (!closedFirst) window.accept();
        });
        QCOMPARE(execOnce(window),
                 std::optional<int>(closedFirst ? QDialog::Rejected : QDialog::Accepted));
        QCOMPARE(second, std::nullopt);
        QVERIFY(runsInside);
        QVERIFY(!runsItsLoop(window));
        QTimer::singleShot(0, &window, [&] { window.done(7); });
        QCOMPARE(execOnce(window), std::optional<int>(7));
    }

    void hintIsLentByTheNearestEnclosingControl() {
        QWidget window;
        auto* group = new QWidget(&window);
        auto* inner = new QWidget(group);
        QCOMPARE(HintTracker::hintOf(inner), QString());
        group->setStatusTip("group");
        QCOMPARE(HintTracker::hintOf(inner), QString("group"));
        inner->setStatusTip(" ");
        QCOMPARE(HintTracker::hintOf(inner), QString(" "));
        QCOMPARE(HintTracker::hintOf(nullptr), QString());
    }

    // The error box shows the whole message, as the command line does: a NUL byte in a
    // rejected text does not cut it short.
    void errorBoxShowsTheWholeMessage() {
        using namespace std::string_literals;
        RecordingPrompts prompts;
        const std::string message = "'1\0' is not a valid floating point value"s;
        reportErrors(prompts, [&] { throw quendral::UserError(message); });
        reportErrors(prompts, [] { throw 1; });
        QCOMPARE(prompts.errors,
                 QStringList({QString::fromStdString(message + "."), "Unknown error."}));
    }

    // Qt's standard dialogs speak Chinese whatever the locale (the test runs under the
    // build's locale); last here, since the texts stay Chinese for the rest of the run.
    void qtTextsAreChinese() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(useChineseQtTexts(*QCoreApplication::instance()));
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        QCOMPARE(dialog.findChild<QLabel*>("lookInLabel")->text(), QString("查找范围："));
        QCOMPARE(dialog.findChild<QLabel*>("fileNameLabel")->text(), QString("文件名称(&N)："));
        QStringList buttons;
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) buttons << button->text();
        QVERIFY2(buttons.contains("保存(&S)") && buttons.contains("取消"),
                 qPrintable(buttons.join(' ')));
        QMessageBox box(QMessageBox::Warning, "警告", "超筋", QMessageBox::Ok);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QString("确定"));
    }
};

QTEST_MAIN(UiHelpersTest)
#include "ui_helpers_test.moc"
