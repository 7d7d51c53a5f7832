// The whole program under random keys and clicks, with its real message boxes: it must
// neither crash nor ever show one message box over another.
//   QUENDRAL_RANDOM_SEED=n   another sequence of events (the default one is fixed)
//   QUENDRAL_RANDOM_STEPS=n  more or fewer events (default 4000)
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <array>
#include <memory>
#include <random>

#include "recording_prompts.h"
#include "scratch_settings.h"
#include "sheet/fields.h"
#include "ui/about_window.h"
#include "ui/main_window.h"
#include "ui/support/prompts.h"
#include "ui/window_set.h"

using quendral::sheet::Field;
using quendral::ui::MainWindow;
using quendral::ui::WidgetPrompts;
using quendral::ui::WindowSet;

namespace {

// The real message boxes, the unsaved-changes question among them; the file dialogs answer by
// themselves with a file in a scratch folder, or as cancelled, so that no file lands anywhere
// else and none is read from anywhere else. Opening takes the design files saved there, or
// one that is not there.
class BoxesWithoutSaveDialog : public WidgetPrompts {
public:
    BoxesWithoutSaveDialog(QWidget& owner, const QString& folder)
        : WidgetPrompts(owner), folder_(folder) {}
    // The name alone: a proposal in the folder used last is in this folder.
    std::optional<QString> askSavePath(const QString& proposedName) override {
        if ((++asked_ % 2) == 0) return std::nullopt;
        return folder_ + QLatin1Char('/') + QFileInfo(proposedName).fileName();
    }
    std::optional<QString> askDesignSavePath(const QString& proposedName) override {
        return askSavePath(proposedName);
    }
    std::optional<QString> askOpenDesignPath(const QString&) override {
        const QStringList saved = QDir(folder_).entryList({"*.qdsn"}, QDir::Files, QDir::Name);
        const int pick = ++opened_ % (saved.size() + 2);
        if (pick == 0) return std::nullopt;
        if (pick == 1) return folder_ + QStringLiteral("/gone.qdsn");
        return folder_ + QLatin1Char('/') + saved[pick - 2];
    }

private:
    QString folder_;
    int asked_ = 0;
    int opened_ = 0;
};

int openMessageBoxes() {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        count += qobject_cast<QMessageBox*>(window) && window->isVisible();
    return count;
}

QString boxTexts() {
    QStringList texts;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            texts << box->text();
    }
    return texts.join(QStringLiteral(" | "));
}

// A key pressed and released as the window system delivers it, Alt held around it where
// asked. Unlike QTest::keyClick it stops as soon as the window is gone: a key can close a
// pop-up menu, which then goes before the rest of the keystroke arrives.
void pressKey(QWindow* window, Qt::Key key, Qt::KeyboardModifiers held) {
    const QPointer<QWindow> alive(window);
    const QString text = key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde
                             ? QString(QChar(key)).toLower()
                             : QString();
    auto send = [&](QEvent::Type type, int code, Qt::KeyboardModifiers modifiers,
                    const QString& typed) {
        if (!alive) return;
        qt_handleKeyEvent(alive, type, code, modifiers, typed);
        QCoreApplication::processEvents();
    };
    if (held & Qt::AltModifier) send(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier, QString());
    const QString typed = held & Qt::ShiftModifier ? text.toUpper() : text;
    send(QEvent::KeyPress, key, held, typed);
    send(QEvent::KeyRelease, key, held, typed);
    if (held & Qt::AltModifier) send(QEvent::KeyRelease, Qt::Key_Alt, held, QString());
}

unsigned environmentNumber(const char* name, unsigned fallback) {
    bool ok = false;
    const unsigned value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// What stands open, for a failure's message: each shown window by its kind and name, a
// message box with its text.
QString openWindows() {
    QStringList shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        QString name = QString::fromLatin1(window->metaObject()->className());
        if (!window->objectName().isEmpty()) name += QLatin1Char(' ') + window->objectName();
        if (auto* box = qobject_cast<QMessageBox*>(window)) name += " \"" + box->text() + '"';
        if (window == QApplication::activeModalWidget())
            name += QStringLiteral(" (modal, in front)");
        if (window == QApplication::activePopupWidget()) name += QStringLiteral(" (pop-up)");
        shown << name;
    }
    return shown.isEmpty() ? QStringLiteral("none") : shown.join(QStringLiteral("; "));
}

// Sends one random event after another through the event loop, whatever window is open; a
// command that opens a modal window runs its own event loop, and the events go on from there.
// It stops after its number of events or a minute, whichever comes first. The events follow
// from the seed, though the program's timers may fall between them differently from run to
// run. Then, until it goes, it only closes what opens: it is finished once nothing has stood
// open for a while, and goes on closing whatever opens later (an access key's click comes
// from Qt's timer 100 ms after the key, a close can come after the last event).
class RandomUser : public QObject {
    static constexpr qint64 kMostMilliseconds = 60000;
    static constexpr qint64 kQuietMilliseconds = 300;  // longer than an access key's delay

public:
    RandomUser(MainWindow& form, unsigned seed, unsigned steps)
        : form_(form), random_(seed), stepsLeft_(steps) {}

    void start() {
        clock_.start();
        QTimer::singleShot(0, this, [this] { step(); });
    }
    bool finished() const { return finished_; }
    const QString& fault() const { return fault_; }

private:
    // Never one message box over another, at any moment the user looks.
    void checkBoxes() {
        if (const int boxes = openMessageBoxes(); boxes > 1 && fault_.isEmpty()) {
            fault_ = QStringLiteral("%1 message boxes stood open: %2").arg(boxes).arg(boxTexts());
        }
    }

    void step() {
        checkBoxes();
        if (stepsLeft_ == 0 || clock_.hasExpired(kMostMilliseconds) || !fault_.isEmpty()) {
            QTimer::singleShot(1, this, [this] { unwind(); });
            return;
        }
        --stepsLeft_;
        // The next event is due before this one runs: a modal window opened by this one
        // turns the event loop from which the next comes.
        QTimer::singleShot(1, this, [this] { step(); });
        act();
    }

    // Ends a drag the events may have begun (its event loop waits for the button to come up
    // or for Esc), then closes the modal windows and pop-ups one by one, the top one first.
    // As in step(), the next turn is due before this one does anything that may open a
    // window: a window opened meanwhile runs its own event loop, and the next turn closes it
    // from there.
    void unwind() {
        QTimer::singleShot(5, this, [this] { unwind(); });
        checkBoxes();
        if (!letGo_) {
            letGo_ = true;
            quiet_.start();
            if (QWindow* window = form_.windowHandle()) {
                QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
                pressKey(window, Qt::Key_Escape, Qt::NoModifier);
            }
            return;
        }
        if (closeFront()) {
            quiet_.start();
        } else if (quiet_.hasExpired(kQuietMilliseconds)) {
            finished_ = true;
        }
    }

    // Closes the pop-up or modal window in front, as Esc or the title bar's close button
    // would; one that is still open on the next turn is hidden by force. False when none
    // is open.
    bool closeFront() {
        QWidget* front = QApplication::activePopupWidget();
        if (!front) front = QApplication::activeModalWidget();
        if (!front) {
            closed_ = nullptr;
            return false;
        }
        if (front != closed_) {
            closed_ = front;
            front->close();
        } else if (auto* dialog = qobject_cast<QDialog*>(front)) {
            dialog->reject();
        } else {
            front->hide();
        }
        return true;
    }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::vector<QWidget*> visibleWindows() {
        std::vector<QWidget*> windows;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) windows.push_back(window);
        }
        return windows;
    }

    // The window in front: a pop-up list, a modal window, else the active window.
    QWidget* front() {
        if (QWidget* popup = QApplication::activePopupWidget()) return popup;
        if (QWidget* modal = QApplication::activeModalWidget()) return modal;
        return QApplication::activeWindow() ? QApplication::activeWindow() : &form_;
    }

    void act() {
        if (!form_.isVisible()) form_.show();  // after 退出: the program starts again
        const int kind = below(100);
        if (kind < 55) {
            typeKey(front());
        } else if (kind < 85) {
            const auto windows = visibleWindows();
            click(below(2) == 0
                      ? front()
                      : windows[static_cast<std::size_t>(below(static_cast<int>(windows.size())))]);
        } else if (kind < 95) {
            pokeAnyControl();
        } else if (kind < 97) {
            // The title bar's close button, where the window has one.
            QWidget* window = front();
            if (window->windowFlags() & Qt::WindowCloseButtonHint) window->close();
        } else {
            form_.guardZeroGeometry();  // a tick of the zero-geometry guard at any moment
        }
    }

    // A key as the window system delivers it: to the window in front, or not at all while a
    // modal window blocks it.
    void typeKey(QWidget* window) {
        static constexpr std::array kKeys{
            Qt::Key_0,      Qt::Key_1,      Qt::Key_2,       Qt::Key_3,      Qt::Key_5,
            Qt::Key_9,      Qt::Key_Period, Qt::Key_Minus,   Qt::Key_Slash,  Qt::Key_C,
            Qt::Key_D,      Qt::Key_E,      Qt::Key_Q,       Qt::Key_Space,  Qt::Key_Backspace,
            Qt::Key_Delete, Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,
            Qt::Key_Escape, Qt::Key_Up,     Qt::Key_Down,    Qt::Key_Home,   Qt::Key_End,
            Qt::Key_F1,
        };
        static constexpr std::array kAccessKeys{Qt::Key_C, Qt::Key_S, Qt::Key_H, Qt::Key_A,
                                                Qt::Key_X, Qt::Key_T, Qt::Key_B, Qt::Key_F};
        QWindow* handle = window->windowHandle();
        if (!handle) return;
        if (below(6) == 0) {
            pressKey(handle, kAccessKeys[static_cast<std::size_t>(below(kAccessKeys.size()))],
                     Qt::AltModifier);
        } else {
            const Qt::KeyboardModifiers held = below(10) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
            pressKey(handle, kKeys[static_cast<std::size_t>(below(kKeys.size()))], held);
        }
    }

    // A click, double-click or pointer move somewhere in the window, as the window system
    // delivers it.
    void click(QWidget* window) {
        QWindow* handle = window->windowHandle();
        if (!handle || window->width() <= 0 || window->height() <= 0) return;
        const QPoint at(below(window->width()), below(window->height()));
        switch (below(6)) {
            case 0:
                QTest::mouseMove(handle, at);
                break;
            case 1:
                QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, at);
                break;
            case 2:
                QTest::mouseClick(handle, Qt::RightButton, Qt::NoModifier, at);
                break;
            default:
                QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, at);
                break;
        }
    }

    // A click or key sent straight to some control of any shown window, past the window
    // system and so past a modal window's block, as an automation tool may do. It lets a
    // handler run while a box is open.
    void pokeAnyControl() {
        std::vector<QWidget*> controls;
        for (QWidget* window : visibleWindows()) {
            for (QWidget* control : window->findChildren<QWidget*>()) {
                if (control->isVisible() && control->isEnabled() && !control->isWindow() &&
                    (qobject_cast<QPushButton*>(control) || qobject_cast<QLineEdit*>(control))) {
                    controls.push_back(control);
                }
            }
        }
        if (controls.empty()) return;
        QWidget* control =
            controls[static_cast<std::size_t>(below(static_cast<int>(controls.size())))];
        if (qobject_cast<QPushButton*>(control)) {
            QTest::mouseClick(control, Qt::LeftButton);
        } else {
            static constexpr std::array kTyped{Qt::Key_0, Qt::Key_7, Qt::Key_Q, Qt::Key_Period,
                                               Qt::Key_Backspace};
            QTest::keyClick(control, kTyped[static_cast<std::size_t>(below(kTyped.size()))]);
        }
    }

    MainWindow& form_;
    std::mt19937 random_;
    unsigned stepsLeft_;
    QElapsedTimer clock_;
    QElapsedTimer quiet_;       // since a window last stood open while unwinding
    QPointer<QWidget> closed_;  // the window last closed
    bool letGo_ = false;
    bool finished_ = false;
    QString fault_;
};

// The last resort against a hang. An event loop that the user cannot close holds the
// test's own wait below it, which then never times out; CTest would end the test without a
// word of why. A timer's tick comes through any event loop: at the deadline this one ends
// the test with what stood open.
class HangWatch : public QObject {
public:
    HangWatch(qint64 deadlineMs, QString what) {
        clock_.start();
        ticks_.callOnTimeout(this, [this, deadlineMs, what] {
            if (!clock_.hasExpired(deadlineMs)) return;
            qFatal("%s still stuck in an event loop after %lld s; open: %s", qPrintable(what),
                   deadlineMs / 1000, qPrintable(openWindows()));
        });
        ticks_.start(200);
    }

private:
    QElapsedTimer clock_;
    QTimer ticks_;
};

}  // namespace

class RandomInputTest : public QObject {
    Q_OBJECT
    // The design files used last, which the 文件 menu lists, are kept apart from the user's.
    quendral::ui::test::ScratchSettings settings_;

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // The error of a calculation that runs while the error box of a bad steel grade is open
    // opens no second box over it.
    void errorWhileAnErrorBoxIsOpen() {
        WindowSet windows;
        MainWindow& form = windows.mainForm();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.designSheet().setText(Field::TreadWidth, "0");  // Calculate divides by zero
        int mostBoxes = 0;
        QStringList shown;
        QTimer::singleShot(0, &form, [&] {
            shown << boxTexts();
            form.calculate();
            mostBoxes = std::max(mostBoxes, openMessageBoxes());
            QApplication::activeModalWidget()->close();
        });
        // Should a second box open, this notes it and closes it so the test goes on.
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, this, [&] {
            mostBoxes = std::max(mostBoxes, openMessageBoxes());
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->text().contains("division")) box->close();
        });
        watch.start();
        form.designSheet().setText(Field::SteelGrade, "3q");
        QCOMPARE(shown, QStringList{"'3q' is not a valid integer value."});
        QCOMPARE(mostBoxes, 1);
    }

    void randomKeysAndClicks() {
        const unsigned seed = environmentNumber("QUENDRAL_RANDOM_SEED", 20240611);
        const unsigned steps = environmentNumber("QUENDRAL_RANDOM_STEPS", 4000);
        QTemporaryDir scratch;
        WindowSet windows;
        MainWindow& form = windows.mainForm();
        form.setPrompts(std::make_unique<BoxesWithoutSaveDialog>(form, scratch.path()));
        windows.aboutBox().setLinkOpener([](const QUrl&) {});  // no browser is started
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        // A minute of events, then the closing: the test's own deadlines stand well before
        // CTest's 120 s.
        const QString run = QStringLiteral("seed %1").arg(seed);
        const HangWatch watch(95000, run);
        RandomUser user(form, seed, steps);
        user.start();
        QTRY_VERIFY2_WITH_TIMEOUT(
            user.finished(),
            qPrintable(run + QStringLiteral(": windows still open after 80 s: ") + openWindows()),
            80000);
        QVERIFY2(user.fault().isEmpty(), qPrintable(run + QStringLiteral(": ") + user.fault()));

        // The program still works: the default design calculates as at start.
        auto recorder = std::make_unique<RecordingPrompts>();
        RecordingPrompts& prompts = *recorder;
        form.setPrompts(std::move(recorder));
        for (const auto& info : quendral::sheet::fields()) {
            if (info.kind == quendral::sheet::Kind::Input)
                form.designSheet().setText(info.field, info.startText);
        }
        form.designSheet().setText(Field::SupportArea, "");
        form.calculate();
        QCOMPARE(QString::fromStdString(form.designSheet().text(Field::SupportArea)),
                 QString("#150.00"));
        QVERIFY2(prompts.errors.isEmpty(), qPrintable(prompts.errors.join('\n')));
    }
};

QTEST_MAIN(RandomInputTest)
#include "random_input_test.moc"
