#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>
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
#include "ui/support/file_columns.h"
#include "ui/support/fitted_scroll_area.h"
#include "ui/support/hint_tracker.h"
#include "ui/support/inside_screen.h"
#include "ui/support/prompts.h"
#include "ui/support/room_for_texts.h"
#include "ui/support/single_exec.h"
#include "ui/support/text_colour.h"
#include "ui/support/typing_limit.h"

using namespace quendral::ui;

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Answers the modal windows of the program as they open, one step each: a file dialog takes
// the next of `dialogSteps`, a message box is recorded and answered with the next of
// `boxAnswers` (a button's object name). The steps wait for each window to be up, however
// long a loaded machine takes.
class ModalScript : public QObject {
public:
    using DialogStep = std::function<void(QFileDialog&)>;
    ModalScript(QList<DialogStep> dialogSteps, QStringList boxAnswers)
        : dialogSteps_(std::move(dialogSteps)), boxAnswers_(std::move(boxAnswers)) {
        poll_.setInterval(10);
        connect(&poll_, &QTimer::timeout, this, [this] { step(); });
        poll_.start();
    }
    QStringList boxTexts;
    int dialogsShown = 0;

private:
    void step() {
        QWidget* modal = QApplication::activeModalWidget();
        // A window answered waits to close; opened again, it is answered again.
        if (answered_ && !answered_->isVisible()) answered_ = nullptr;
        if (!modal || !modal->isVisible() || modal == answered_) return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            answered_ = box;
            boxTexts << box->text();
            const QString answer = boxAnswers_.isEmpty() ? QString() : boxAnswers_.takeFirst();
            auto* button = answer.isEmpty() ? nullptr : box->findChild<QAbstractButton*>(answer);
            QTimer::singleShot(0, box, [box, button] {
                if (button) {
                    button->click();
                } else {
                    box->close();
                }
            });
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            answered_ = dialog;
            ++dialogsShown;
            const DialogStep next =
                dialogSteps_.isEmpty() ? DialogStep() : dialogSteps_.takeFirst();
            QTimer::singleShot(0, dialog, [dialog, next] {
                if (next) {
                    next(*dialog);
                } else {
                    dialog->reject();
                }
            });
        }
    }
    QTimer poll_;
    QList<DialogStep> dialogSteps_;
    QStringList boxAnswers_;
    QPointer<QWidget> answered_;
};

// A dialog step: the filter chosen and the name typed, then confirmed as the Save button does
// once the dialog has checked the name (the check itself waits on the dialog's folder listing,
// which a test cannot).
ModalScript::DialogStep typeAndConfirm(const QString& path, int filter) {
    return [path, filter](QFileDialog& dialog) {
        dialog.selectNameFilter(dialog.nameFilters().at(filter));
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);  // as the user types it
        dialog.QDialog::accept();
    };
}

}  // namespace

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

    // Saving onto an existing file asks once, naming it, whether the user typed its name or
    // the program named it (the book's ".pdf", the design's ".qdsn"): 是 replaces it, 否 goes
    // back to the dialog as the user left it. A typed ".txt" or ".pdf" decides the kind whatever
    // the filter; the book's filter gives ".pdf" to a name with neither. A folder of that name
    // and a name that leads to no file ask nothing.
    void savingOntoAFileAsksOnce_data() {
        QTest::addColumn<QString>("dialog");  // "report" (its filter chosen), "book", "design"
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("existing");  // ending in "/": a folder
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("chosen");  // "" for cancelled
        QTest::addColumn<int>("dialogs");
        QTest::newRow("report typed over a file, 是")
            << "report"
            << "keep.txt"
            << "keep.txt" << QStringList{"ReplaceFile"} << "keep.txt" << 1;
        QTest::newRow("report typed over a file, 否, then cancelled")
            << "report"
            << "keep.txt"
            << "keep.txt" << QStringList{"KeepFile"} << "" << 2;
        QTest::newRow("report without extension over a file, Esc")
            << "report"
            << "keep"
            << "keep" << QStringList{""} << "" << 2;
        QTest::newRow("book typed under the report's filter")
            << "report"
            << "new.pdf"
            << "other.pdf" << QStringList{} << "new.pdf" << 1;
        QTest::newRow("report typed under the book's filter, 是")
            << "book"
            << "keep.txt"
            << "keep.txt" << QStringList{"ReplaceFile"} << "keep.txt" << 1;
        QTest::newRow("report typed under the book's filter, nothing to replace")
            << "book"
            << "keep.TXT"
            << "keep.pdf" << QStringList{} << "keep.TXT" << 1;
        QTest::newRow("book without extension, 是")
            << "book"
            << "keep"
            << "keep.pdf" << QStringList{"ReplaceFile"} << "keep.pdf" << 1;
        QTest::newRow("book without extension, Esc") << "book"
                                                     << "keep"
                                                     << "keep.pdf" << QStringList{""} << "" << 2;
        QTest::newRow("book typed whole, 否, then cancelled")
            << "book"
            << "keep.PDF"
            << "keep.PDF" << QStringList{"KeepFile"} << "" << 2;
        QTest::newRow("book named as a folder") << "book"
                                                << "keep"
                                                << "keep.pdf/" << QStringList{} << "keep.pdf" << 1;
        QTest::newRow("book, nothing to replace")
            << "book"
            << "keep"
            << "other.pdf" << QStringList{} << "keep.pdf" << 1;
        QTest::newRow("design without extension, 否, then cancelled")
            << "design"
            << "TB-9"
            << "TB-9.qdsn" << QStringList{"KeepFile"} << "" << 2;
        QTest::newRow("design without extension, 是")
            << "design"
            << "TB-9"
            << "TB-9.qdsn" << QStringList{"ReplaceFile"} << "TB-9.qdsn" << 1;
        QTest::newRow("design typed whole, 是")
            << "design"
            << "TB-9.qdsn"
            << "TB-9.qdsn" << QStringList{"ReplaceFile"} << "TB-9.qdsn" << 1;
    }
    void savingOntoAFileAsksOnce() {
        QFETCH(QString, dialog);
        QFETCH(QString, typed);
        QFETCH(QString, existing);
        QFETCH(QStringList, answers);
        QFETCH(QString, chosen);
        QFETCH(int, dialogs);
        QWidget owner;
        owner.show();
        WidgetPrompts prompts(owner);
        QTemporaryDir folder;
        const bool isFolder = existing.endsWith('/');
        if (isFolder) existing.chop(1);
        QVERIFY(isFolder ? QDir(folder.path()).mkdir(existing)
                         : writeFile(folder.filePath(existing), "old"));
        QString typedAgain;  // the name the dialog shows when it opens again
        // The second showing is cancelled.
        ModalScript script({typeAndConfirm(folder.filePath(typed), dialog == "book" ? 1 : 0),
                            [&](QFileDialog& shown) {
                                typedAgain = shown.findChild<QLineEdit*>("fileNameEdit")->text();
                                shown.reject();
                            }},
                           answers);
        const std::optional<QString> answer = dialog == "design"
                                                  ? prompts.askDesignSavePath("TB-1.qdsn")
                                                  : prompts.askSavePath("TB-1.txt");
        QCOMPARE(answer,
                 chosen.isEmpty() ? std::nullopt : std::optional<QString>(folder.filePath(chosen)));
        QCOMPARE(script.dialogsShown, dialogs);
        QCOMPARE(script.boxTexts.size(), answers.size());
        for (const QString& text : script.boxTexts) {
            QCOMPARE(text, QString("文件“%1”已存在。\n是否替换?").arg(existing));
        }
        if (dialogs == 2) QCOMPARE(typedAgain, folder.filePath(typed));  // as the user left it
        if (!isFolder) QCOMPARE(bytesOf(folder.filePath(existing)), QByteArray("old"));
    }

    // The dialogs check the name as their Save button does and ask nothing of their own (their
    // question would be the toolkit's, in English): the one question is the program's.
    void dialogsAskNoQuestionOfTheirOwn_data() {
        QTest::addColumn<bool>("design");
        QTest::addColumn<QString>("name");
        QTest::newRow("report") << false << "TB-1.txt";
        QTest::newRow("book") << false << "TB-1.pdf";
        QTest::newRow("design") << true << "TB-1.qdsn";
    }
    void dialogsAskNoQuestionOfTheirOwn() {
        QFETCH(bool, design);
        QFETCH(QString, name);
        QWidget owner;
        owner.show();
        WidgetPrompts prompts(owner);
        QTemporaryDir folder;
        QVERIFY(writeFile(folder.filePath(name), "old"));
        ModalScript script(
            {[&](QFileDialog& dialog) {
                dialog.findChild<QLineEdit*>("fileNameEdit")->setText(folder.filePath(name));
                // The dialog's own check, as its Save button runs it.
                static_cast<QDialog&>(dialog).accept();
            }},
            {"ReplaceFile"});
        const std::optional<QString> answer =
            design ? prompts.askDesignSavePath("TB-1.qdsn") : prompts.askSavePath("TB-1.txt");
        QCOMPARE(answer, std::optional<QString>(folder.filePath(name)));
        QCOMPARE(script.boxTexts, QStringList{QString("文件“%1”已存在。\n是否替换?").arg(name)});
    }

    // Each file dialog starts in the folder it is given; the save dialogs propose the name.
    void fileDialogsStartInTheGivenFolder() {
        QWidget owner;
        owner.show();
        WidgetPrompts prompts(owner);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath("a") && QDir(folder.path()).mkpath("b"));
        QStringList seen;
        const auto look = [&](QFileDialog& dialog) {
            seen << QDir(dialog.directory()).absolutePath() + " " +
                        dialog.findChild<QLineEdit*>("fileNameEdit")->text();
            dialog.reject();
        };
        {
            ModalScript script({look, look, look}, {});
            prompts.askSavePath(folder.filePath("a/TB-1.txt"));
            prompts.askOpenDesignPath(folder.filePath("b"));
            prompts.askDesignSavePath(folder.filePath("a/TB-1.qdsn"));
        }
        QCOMPARE(seen, (QStringList{folder.filePath("a") + " TB-1.txt", folder.filePath("b") + " ",
                                    folder.filePath("a") + " TB-1.qdsn"}));
    }

    void windowKeptInsideTheScreen_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("placed");
        const QRect screen(0, 0, 1366, 728);  // 1366×768 less a taskbar of 40
        QTest::newRow("grown past the bottom")
            << QRect(233, 141, 900, 640) << screen << QPoint(233, 88);
        QTest::newRow("grown past the right")
            << QRect(900, 10, 600, 400) << screen << QPoint(766, 10);
        QTest::newRow("taller than the screen")
            << QRect(100, 50, 900, 800) << screen << QPoint(100, 0);
        QTest::newRow("inside") << QRect(10, 20, 300, 200) << screen << QPoint(10, 20);
        QTest::newRow("taskbar at the top")
            << QRect(0, 60, 500, 760) << QRect(0, 40, 1366, 728) << QPoint(0, 40);
        // Already past the left edge by the user's hand: moved no further.
        QTest::newRow("left of the screen, grown down")
            << QRect(-50, 300, 400, 500) << screen << QPoint(-50, 228);
    }
    void windowKeptInsideTheScreen() {
        QFETCH(QRect, frame);
        QFETCH(QRect, area);
        QFETCH(QPoint, placed);
        QCOMPARE(keptInside(frame, area), placed);
    }

    // A scroll area takes its content's size where the room holds it, else the room in the
    // direction it overflows and, the other way, room for the scroll bar it then needs.
    void scrollAreaFitsTheRoom_data() {
        QTest::addColumn<QSize>("content");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QSize>("size");
        QTest::newRow("fits") << QSize(700, 690) << QSize(1366, 768) << QSize(700, 690);
        QTest::newRow("fits exactly") << QSize(700, 690) << QSize(700, 690) << QSize(700, 690);
        QTest::newRow("too tall") << QSize(700, 690) << QSize(1280, 600) << QSize(715, 600);
        QTest::newRow("too tall, no room for the bar")
            << QSize(700, 690) << QSize(710, 600) << QSize(710, 600);
        QTest::newRow("too wide") << QSize(980, 400) << QSize(960, 540) << QSize(960, 415);
        QTest::newRow("both") << QSize(980, 690) << QSize(960, 500) << QSize(960, 500);
        // The bar across leaves too little height: a bar down as well.
        QTest::newRow("too wide, then too tall")
            << QSize(700, 590) << QSize(690, 600) << QSize(690, 600);
    }
    void scrollAreaFitsTheRoom() {
        QFETCH(QSize, content);
        QFETCH(QSize, room);
        QFETCH(QSize, size);
        QCOMPARE(fittedScrollSize(content, room, 15), size);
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

    // The file dialogs in Chinese, their columns whole: the headers, the folder's and the
    // files' types, sizes and dates, and every text of the dialog's own (the names of files
    // and folders aside) are Chinese, whatever the system's language; after qtTextsAreChinese.
    void fileDialogColumnsAreChineseAndWhole() {
        QVERIFY(useChineseQtTexts(*QCoreApplication::instance()));
        QWidget owner;
        owner.show();
        WidgetPrompts prompts(owner);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath("楼梯"));
        QVERIFY(writeFile(folder.filePath("梯板.pdf"), "%PDF-") &&
                writeFile(folder.filePath("梯板"), ""));
        QStringList headers;
        QStringList rows;
        QStringList cut;
        QStringList texts;
        ModalScript script(
            {[&](QFileDialog& dialog) {
                auto* details = dialog.findChild<QTreeView*>("treeView");
                QAbstractItemModel* model = details->model();
                // Every file shows, whatever its type.
                dialog.selectNameFilter(dialog.nameFilters().at(2));
                QVERIFY(
                    QTest::qWaitFor([&] { return model->rowCount(details->rootIndex()) == 3; }));
                QTest::qWait(50);  // the columns take their widths
                for (int column = 0; column < 4; ++column) {
                    headers << model->headerData(column, Qt::Horizontal).toString();
                }
                for (int row = 0; row < 3; ++row) {
                    QStringList cells;
                    for (int column = 0; column < 4; ++column) {
                        cells << model->index(row, column, details->rootIndex()).data().toString();
                    }
                    rows << cells.join('|');
                }
                const auto* view = static_cast<QAbstractItemView*>(details);
                for (int column = 1; column < 4; ++column) {
                    if (details->header()->sectionSize(column) < view->sizeHintForColumn(column)) {
                        cut << headers.at(column);
                    }
                }
                if (details->header()->length() > details->viewport()->width()) {
                    cut << "the view";
                }
                texts << dialog.windowTitle();
                for (auto* label : dialog.findChildren<QLabel*>()) {
                    if (label->isVisible()) texts << label->text();
                }
                for (auto* button : dialog.findChildren<QAbstractButton*>()) {
                    if (!button->isVisible()) continue;
                    texts << button->text() << button->toolTip();
                }
                auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
                for (int i = 0; i < types->count(); ++i) texts << types->itemText(i);
                dialog.reject();
            }},
            {});
        prompts.askSavePath(folder.filePath("TB-1.txt"));
        QCOMPARE(headers, (QStringList{"名称", "大小", "类型", "修改日期"}));
        rows.sort();
        QCOMPARE(rows.size(), 3);
        const QRegularExpression written(
            "^(楼梯\\|\\|文件夹|梯板\\|0 字节\\|文件|梯板\\.pdf\\|5 字节\\|PDF 文件)"
            "\\|\\d{4}/\\d{1,2}/\\d{1,2} \\d{2}:\\d{2}$");
        for (const QString& row : rows) QVERIFY2(written.match(row).hasMatch(), qPrintable(row));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
        // The filters' patterns in brackets are the files' own names.
        const QRegularExpression english("[A-Za-z]{2,}");
        for (QString text : texts) {
            text.remove(QRegularExpression("\\(.*\\)"));
            QVERIFY2(!english.match(text).hasMatch(), qPrintable(text));
        }
    }
};

QTEST_MAIN(UiHelpersTest)
#include "ui_helpers_test.moc"
