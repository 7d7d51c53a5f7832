// Design files in the windows: what the windows save opens again the same and calculates as
// quendral-calc calculates it, a refused file changes nothing, unsaved inputs are asked about,
// the files used last are offered, a dropped file or one named at start opens.
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <optional>

#include "app/hidden_options.h"
#include "modal_driver.h"
#include "pdf_text.h"
#include "program_fixture.h"
#include "recording_prompts.h"
#include "scratch_settings.h"
#include "sheet/design_file.h"
#include "ui/files/design_files.h"
#include "ui/files/recent_designs.h"
#include "ui/landing_beam_window.h"
#include "ui/main_window.h"
#include "ui/support/prompts.h"

using quendral::sheet::BeamField;
using quendral::sheet::Field;
using quendral::ui::MainWindow;
using quendral::ui::SaveChanges;
using quendral::ui::test::Program;

Q_DECLARE_METATYPE(quendral::ui::SaveChanges)

namespace {

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QAction& action(const QWidget& window, const char* name) {
    auto* found = window.findChild<QAction*>(QString::fromUtf8(name));
    if (!found) qFatal("no action %s", name);
    return *found;
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The fields of a quendral-calc JSON result of the design file at path, run under the
// program's locale or the one `locale` names (LC_ALL).
QJsonObject calcFields(const QStringList& options, const QString& path,
                       const QString& locale = {}) {
    QProcess calc;
    if (!locale.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LC_ALL", locale);
        calc.setProcessEnvironment(environment);
    }
    calc.start(QStringLiteral(QUENDRAL_CALC), QStringList(options)
                                                  << QStringLiteral("--json") << path);
    if (!calc.waitForFinished(60000)) return {};
    return QJsonDocument::fromJson(calc.readAllStandardOutput())
        .object()
        .value(QStringLiteral("fields"))
        .toObject();
}

}  // namespace

class DesignFileWindowTest : public QObject {
    Q_OBJECT

    quendral::ui::test::ScratchSettings settings_;
    std::unique_ptr<QTemporaryDir> folder_;  // each test's own
    std::unique_ptr<Program> program_;

    MainWindow& form() { return program_->form(); }
    RecordingPrompts& prompts() { return *program_->prompts; }
    quendral::ui::LandingBeamWindow& beamWindow() { return program_->windows.landingBeamWindow(); }
    QString path(const QString& name) const { return folder_->filePath(name); }

    void startProgram() {
        program_.reset();
        program_ = std::make_unique<Program>();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
    }
    // A text changed through the sheet, as the user's typing changes it.
    void type(Field field, const char* text) { form().designSheet().setText(field, text); }
    QString text(Field field) { return program_->text(field); }
    void saveAs(const QString& name) {
        prompts().designSavePath = path(name);
        action(form(), "SaveDesignAs").trigger();
    }
    void openFile(const QString& file) {
        prompts().openDesignPath = file;
        action(form(), "OpenDesign").trigger();
    }
    // Every input of both windows as it shows: the main window's, then the landing beam's.
    QStringList inputs() {
        QStringList texts;
        for (const Field field : quendral::sheet::inputsInTabOrder()) texts << text(field);
        for (const BeamField field : quendral::sheet::beamInputsInTabOrder()) {
            texts << qs(beamWindow().text(field));
        }
        return texts;
    }
    QStringList recentEntries() {
        auto* menu = form().findChild<QMenu*>("FileMenu");
        menu->popup(form().mapToGlobal(QPoint(0, 0)));
        QStringList entries;
        for (int i = 1; auto* entry = form().findChild<QAction*>(QString("RecentDesign%1").arg(i));
             ++i) {
            entries << entry->text();
        }
        menu->hide();
        return entries;
    }

private slots:
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        quendral::ui::storeRecentDesigns({});
        QSettings(QStringLiteral("quendral"), QStringLiteral("quendral")).remove("LastFolder");
        startProgram();
    }
    void cleanup() { program_.reset(); }

    // The 文件 menu comes before 视图 and 帮助; no title takes an access key of the buttons; each
    // command has its keys and a hint the status panel shows while the pointer is on it.
    void menuHasItsCommandsAndHints() {
        auto* bar = form().findChild<QMenuBar*>("MainMenu");
        QStringList titles;
        for (QAction* menu : bar->actions()) titles << menu->text();
        QCOMPARE(titles, (QStringList{"文件(&F)", "视图(&V)", "帮助(&B)"}));
        auto* menu = form().findChild<QMenu*>("FileMenu");
        QStringList commands;
        for (QAction* entry : menu->actions()) {
            if (entry->isSeparator()) continue;
            commands << entry->text() + ' ' + entry->shortcut().toString();
            QVERIFY(!entry->statusTip().trimmed().isEmpty());
        }
        QCOMPARE(commands, (QStringList{"新建设计(&N) Ctrl+N", "打开设计(&O)... Ctrl+O",
                                        "保存设计(&S) Ctrl+S", "另存为(&A)... Ctrl+Shift+S",
                                        "工程信息(&I)... ", "退出(&X) "}));
        auto* panel = form().findChild<QLabel*>("zdl");
        menu->popup(form().mapToGlobal(QPoint(0, 0)));
        menu->setActiveAction(&action(form(), "OpenDesign"));
        QCOMPARE(panel->text(), action(form(), "OpenDesign").statusTip());
        menu->hide();
        QCOMPARE(panel->text(), QString());
        // Alt+C still calculates.
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        QTest::keyClick(&form(), Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(text(Field::SupportArea), QString("#150.00"));
        action(form(), "ExitProgram").trigger();
        QVERIFY(!form().isVisible());
    }

    // The title names the file and marks inputs of either window that differ from it (before
    // the first save, from the start sheet). Ctrl+S asks for a name once; 另存为 always.
    void titleMarksUnsavedInputs() {
        QCOMPARE(form().windowTitle(), QString("Quendral计算程序"));
        type(Field::Span, "3600");
        QCOMPARE(form().windowTitle(), QString("*Quendral计算程序"));
        type(Field::Span, "3200");
        QCOMPARE(form().windowTitle(), QString("Quendral计算程序"));

        type(Field::SlabMark, "TB-7");
        prompts().designSavePath = path("TB-7.qdsn");
        QTest::keyClick(&form(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(prompts().proposedDesignNames, QStringList{"TB-7.qdsn"});
        QCOMPARE(form().windowTitle(), QString("TB-7.qdsn - Quendral计算程序"));
        QCOMPARE(bytesOf(path("TB-7.qdsn")).toStdString(),
                 quendral::sheet::writeDesignFile(form().designSheet(), &beamWindow(),
                                                  form().decimalSeparator(),
                                                  &form().designFiles().project()));

        beamWindow().form().setText(BeamField::Width, "250");
        QCOMPARE(form().windowTitle(), QString("*TB-7.qdsn - Quendral计算程序"));
        QTest::keyClick(&form(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(prompts().proposedDesignNames.size(), 1);
        QCOMPARE(form().windowTitle(), QString("TB-7.qdsn - Quendral计算程序"));
        QVERIFY(bytesOf(path("TB-7.qdsn")).contains("\nptljs.Edit1=250\n"));

        prompts().designSavePath.reset();
        QTest::keyClick(&form(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(prompts().proposedDesignNames.last(), path("TB-7.qdsn"));

        // The question names the file.
        type(Field::SlabMark, "TB-8");
        prompts().saveChanges = SaveChanges::Cancel;
        QVERIFY(!form().close());
        QCOMPARE(prompts().saveChangesAsked, QStringList{"TB-7.qdsn"});
        QVERIFY(prompts().errors.isEmpty());
    }

    // A saved design file is named in the status panel; Ctrl+S onto the file already open
    // asks for no name and says so again. A file that cannot be written names itself and the
    // cause, on either basis.
    void statusPanelSaysTheDesignWasSaved() {
        auto* panel = form().findChild<QLabel*>("zdl");
        prompts().designSavePath = path("TB-1.qdsn");
        QTest::keyClick(&form(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(panel->text(), "   已保存设计文件 " + path("TB-1.qdsn"));
        panel->clear();
        type(Field::Span, "3600");
        QTest::keyClick(&form(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(prompts().proposedDesignNames.size(), 1);
        QCOMPARE(panel->text(), "   已保存设计文件 " + path("TB-1.qdsn"));

        panel->clear();
        QVERIFY(QDir(folder_->path()).mkdir("TB-2.qdsn"));
        for (const char* basis : {"GBJ 10-89", "GB 50010-2010"}) {
            type(Field::DesignCode, basis);
            prompts().errors.clear();
            saveAs("TB-2.qdsn");
            QCOMPARE(prompts().errors,
                     QStringList{"无法写入文件“" + path("TB-2.qdsn") + "”：该名称是一个文件夹."});
            QCOMPARE(panel->text(), QString());
        }
    }

    // Every text of both windows comes back as it was saved: blanks, Chinese, "=", long ones.
    void roundTripKeepsEveryText() {
        const QString longText = QString(400, QChar(u'梯')) + "=end";
        const QStringList samples = {"", " ", "梯板甲", "a=b==c", longText, " 1/10 ", "=", "x y"};
        type(Field::DesignCode, "GB 50010-2010");
        int i = 0;
        for (const Field field : quendral::sheet::inputsInTabOrder()) {
            if (field != Field::DesignCode) type(field, samples[i++ % samples.size()].toUtf8());
        }
        for (const BeamField field : quendral::sheet::beamInputsInTabOrder()) {
            const QString beamText =
                field == BeamField::LoadShape ? "2" : samples[i++ % samples.size()];
            beamWindow().form().setText(field, beamText.toStdString());
        }
        const QStringList saved = inputs();
        QVERIFY(saved.contains(longText) && saved.contains("") && saved.contains("a=b==c"));
        saveAs("round.qdsn");

        startProgram();
        openFile(path("round.qdsn"));
        QCOMPARE(inputs(), saved);
        QCOMPARE(form().windowTitle(), QString("round.qdsn - Quendral计算程序"));
        QVERIFY(prompts().errors.isEmpty() && prompts().warnings.isEmpty());
    }

    // The project dialog edits the design's project and sign-off: 确定 takes the texts, marks the
    // design unsaved and keeps the results; 取消 changes nothing; the file keeps them and gives
    // them back; 新建设计 empties them.
    void projectTextsTravelWithTheDesign() {
        form().calculate();
        const QString support = text(Field::SupportArea);
        QVERIFY(!support.trimmed().isEmpty());
        const auto fill = [](const QStringList& texts, bool accept) {
            quendral::ui::test::whenModalOpens([texts, accept](QWidget& dialog) {
                const char* names[] = {"ProjectName", "ProjectNumber", "SubProject",
                                       "Designer",    "Checker",       "Approver"};
                for (int i = 0; i < texts.size(); ++i) {
                    dialog.findChild<QLineEdit*>(names[i])->setText(texts[i]);
                }
                QTest::keyClick(&dialog, accept ? Qt::Key_Return : Qt::Key_Escape);
            });
        };
        fill({"某住宅楼", "2026-018", "1#楼", "张三", "", "王五"}, true);
        action(form(), "ProjectInfo").trigger();
        const quendral::sheet::ProjectTexts& project = form().designFiles().project();
        using quendral::sheet::ProjectField;
        QCOMPARE(qs(project.text(ProjectField::ProjectName)), QString("某住宅楼"));
        QCOMPARE(qs(project.text(ProjectField::Checker)), QString());
        QCOMPARE(qs(project.text(ProjectField::Approver)), QString("王五"));
        QCOMPARE(form().windowTitle(), QString("*Quendral计算程序"));
        QCOMPARE(text(Field::SupportArea), support);

        fill({"别的工程"}, false);
        action(form(), "ProjectInfo").trigger();
        QCOMPARE(qs(project.text(ProjectField::ProjectName)), QString("某住宅楼"));

        // The book of the shown results prints them: first page, footer, sign-off.
        prompts().savePath = path("TB-1.pdf");
        form().save();
        const QString book = quendral::ui::test::pdfText(path("TB-1.pdf"));
        QVERIFY2(book.contains("工程名称某住宅楼") && book.contains("工程编号2026-018") &&
                     book.contains("子项1#楼") && book.contains("设计：张三") &&
                     book.contains("审核：王五") && book.contains("某住宅楼梯板TB-1计算书第1页"),
                 qPrintable(book));

        saveAs("project.qdsn");
        const QByteArray bytes = bytesOf(path("project.qdsn"));
        QVERIFY(
            bytes.endsWith("\nProjectName=某住宅楼\nProjectNumber=2026-018\nSubProject=1#楼\n"
                           "Designer=张三\nChecker=\nApprover=王五\n"));
        startProgram();
        openFile(path("project.qdsn"));
        QCOMPARE(qs(form().designFiles().project().text(ProjectField::SubProject)),
                 QString("1#楼"));
        QCOMPARE(form().windowTitle(), QString("project.qdsn - Quendral计算程序"));
        action(form(), "NewDesign").trigger();
        QCOMPARE(form().designFiles().project(), quendral::sheet::ProjectTexts{});
    }

    // The file the window saved calculates through quendral-calc as the windows calculated it.
    void commandLineCalculatesTheSame() {
        type(Field::DesignCode, "GB 50010-2010");
        type(Field::SlabThickness, "130");
        type(Field::ConcreteGrade, "C35");
        type(Field::LiveLoad, "3.5");
        form().calculate();
        // The worked beam: 250 x 400, span 3600, a uniform landing load of 35 kN/m.
        beamWindow().form().setText(BeamField::Width, "250");
        beamWindow().form().setText(BeamField::Depth, "400");
        beamWindow().form().setText(BeamField::Span, "3600");
        beamWindow().form().setText(BeamField::SlabLoad, "35");
        beamWindow().offerFlightLoad(form().designSheet().text(Field::LandingBeamLoad));
        beamWindow().design();
        QVERIFY(!text(Field::MidSpanBars).isEmpty());
        QVERIFY2(!beamWindow().text(BeamField::Stirrups).empty(),
                 qPrintable((prompts().warnings + prompts().errors).join('\n')));
        saveAs("calc.qdsn");

        const QJsonObject sheet = calcFields({}, path("calc.qdsn"));
        QCOMPARE(sheet.size(), quendral::sheet::kFieldCount);
        for (const auto& info : quendral::sheet::fields()) {
            QCOMPARE(sheet.value(qs(info.name)).toString(), text(info.field));
        }
        const QJsonObject beam = calcFields({"--landing-beam"}, path("calc.qdsn"));
        QCOMPARE(beam.size(), quendral::sheet::kBeamFieldCount);
        for (const auto& info : quendral::sheet::beamFields()) {
            QCOMPARE(beam.value(qs(info.name)).toString(), qs(beamWindow().text(info.field)));
        }
        QVERIFY(prompts().errors.isEmpty());
    }

    // A design saved under the locale's separator holds its numbers with ".", and a file
    // holding them with "." or with "," (as one saved under a comma locale before) opens with
    // the locale's separator and calculates as quendral-calc calculates it in the C locale.
    // (Also run under a German locale, where the separator is the comma.)
    void numbersOpenInEveryLocale() {
        const QChar sep = QChar(form().decimalSeparator());
        const auto local = [&](QString number) { return number.replace('.', sep); };
        type(Field::DesignCode, "GB 50010-2010");
        type(Field::QuasiPermanent, local("0.5").toUtf8());
        type(Field::CrackLimit, local("0.2").toUtf8());
        type(Field::SupportCoefficient, local("0.05").toUtf8());
        type(Field::LiveLoad, "3.5");
        saveAs("saved.qdsn");
        const QByteArray saved = bytesOf(path("saved.qdsn"));
        for (const char* line :
             {"\nQuasiPermanent=0.5\n", "\nCrackLimit=0.2\n", "\nImportanceFactor=1.0\n",
              "\nComboBox4=0.05\n", "\nEdit9=3.5\n"}) {
            QVERIFY2(saved.contains(line), line);
        }
        QByteArray written = saved;
        written.replace("=0.5\n", "=0,5\n")
            .replace("=0.2\n", "=0,2\n")
            .replace("=0.05\n", "=0,05\n");
        writeFile(path("comma.qdsn"), written);

        for (const QString& file : QStringList{"saved.qdsn", "comma.qdsn"}) {
            startProgram();
            openFile(path(file));
            QCOMPARE(text(Field::QuasiPermanent), local("0.5"));
            QCOMPARE(text(Field::CrackLimit), local("0.2"));
            QCOMPARE(text(Field::SupportCoefficient), local("0.05"));
            // On the codes in force every number shows with the locale's separator.
            QCOMPARE(text(Field::LiveLoad), local("3.5"));
            QCOMPARE(form().windowTitle(), file + " - Quendral计算程序");
            form().calculate();
            QVERIFY2(prompts().errors.isEmpty(), qPrintable(prompts().errors.join('\n')));
            QVERIFY(!text(Field::CrackWidth).isEmpty());
            const QJsonObject calc = calcFields({}, path(file), "C.UTF-8");
            for (const Field field :
                 {Field::SupportMoment, Field::CrackWidth, Field::Deflection, Field::MidSpanBars}) {
                QCOMPARE(calc.value(qs(quendral::sheet::name(field))).toString(),
                         text(field).replace(sep, '.'));
            }
        }
    }

    // A file that cannot be opened shows why and changes nothing: not the inputs, the title,
    // the file of the design or the recent list; the unsaved inputs are not asked about.
    void refusedFileChangesNothing_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");  // %1: the path
        const QString notFile = "无法读取设计文件“%1”:不是普通文件";
        QTest::newRow("newer format")
            << "file" << QByteArray("# Quendral design sheet 2\nEdit1=280\n")
            << "设计文件格式版本过新(版本2),本程序只能读取版本1,请升级程序";
        QTest::newRow("binary") << "file" << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)
                                << "设计文件含有NUL字节或无效的UTF-8字节,不是文本文件,无法打开";
        QTest::newRow("100 MB") << "100 MB" << QByteArray("# Quendral design sheet 1\n")
                                << "设计文件过大(超过64 MiB),无法打开";
        QTest::newRow("missing") << "missing" << QByteArray() << "无法读取设计文件“%1”:文件不存在";
        QTest::newRow("folder") << "folder" << QByteArray() << notFile;
        QTest::newRow("pipe") << "pipe" << QByteArray() << notFile;
        if (geteuid() != 0) {  // the superuser reads any file
            QTest::newRow("unreadable") << "unreadable" << QByteArray("# Quendral design sheet 1\n")
                                        << "无法读取设计文件“%1”:没有读取权限";
        }
    }
    void refusedFileChangesNothing() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString file = path("refused.qdsn");
        if (kind == "folder") {
            QVERIFY(QDir().mkdir(file));
        } else if (kind == "pipe") {
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        } else if (kind != "missing") {
            writeFile(file, bytes);
            if (kind == "100 MB") QVERIFY(QFile::resize(file, qint64{100} << 20));
            if (kind == "unreadable") QVERIFY(QFile::setPermissions(file, {}));
        }
        type(Field::SlabMark, "TB-5");
        saveAs("before.qdsn");
        type(Field::Span, "3900");
        const QStringList before = inputs();
        const QString title = form().windowTitle();
        const QStringList recent = quendral::ui::loadRecentDesigns();

        openFile(file);
        QCOMPARE(prompts().errors, QStringList{QString(message).replace("%1", file)});
        QCOMPARE(inputs(), before);
        QCOMPARE(form().windowTitle(), title);
        QCOMPARE(quendral::ui::loadRecentDesigns(), recent);
        QVERIFY(prompts().saveChangesAsked.isEmpty());
        QTest::keyClick(&form(), Qt::Key_S, Qt::ControlModifier);  // still the file before
        QVERIFY(bytesOf(path("before.qdsn")).contains("\nEdit5=3900\n"));
    }

    // Closing, opening another file or starting anew with unsaved inputs asks 保存/不保存/取消:
    // 保存 goes on only once the inputs are saved, 不保存 goes on, 取消 stops.
    void unsavedInputsAreAskedAbout_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<SaveChanges>("answer");
        QTest::addColumn<QString>("saveAs");  // the save dialog's answer: "" cancels
        QTest::addColumn<bool>("goesOn");
        QTest::newRow("close, 保存") << "close" << SaveChanges::Save << "mine.qdsn" << true;
        QTest::newRow("close, 保存 cancelled") << "close" << SaveChanges::Save << "" << false;
        // The error box names the file and the cause.
        QTest::newRow("close, 保存 failed")
            << "close" << SaveChanges::Save << "no folder/mine.qdsn" << false;
        QTest::newRow("close, 不保存") << "close" << SaveChanges::Discard << "mine.qdsn" << true;
        QTest::newRow("close, 取消") << "close" << SaveChanges::Cancel << "mine.qdsn" << false;
        QTest::newRow("open, 保存") << "open" << SaveChanges::Save << "mine.qdsn" << true;
        QTest::newRow("open, 取消") << "open" << SaveChanges::Cancel << "mine.qdsn" << false;
        QTest::newRow("new, 不保存") << "new" << SaveChanges::Discard << "mine.qdsn" << true;
        QTest::newRow("new, 保存 cancelled") << "new" << SaveChanges::Save << "" << false;
    }
    void unsavedInputsAreAskedAbout() {
        QFETCH(QString, command);
        QFETCH(SaveChanges, answer);
        QFETCH(QString, saveAs);
        QFETCH(bool, goesOn);
        writeFile(path("other.qdsn"), "# Quendral design sheet 1\nEdit5=4200\n");
        // Nothing to ask about yet.
        action(form(), "NewDesign").trigger();
        QVERIFY(prompts().saveChangesAsked.isEmpty());

        type(Field::Span, "3900");
        prompts().saveChanges = answer;
        if (!saveAs.isEmpty()) prompts().designSavePath = path(saveAs);
        if (command == "close") {
            QCOMPARE(form().close(), goesOn);
            QCOMPARE(form().isVisible(), !goesOn);
        } else if (command == "open") {
            openFile(path("other.qdsn"));
            QCOMPARE(text(Field::Span), goesOn ? QString("4200") : QString("3900"));
        } else {
            action(form(), "NewDesign").trigger();
            QCOMPARE(text(Field::Span), goesOn ? QString("3200") : QString("3900"));
        }
        QCOMPARE(prompts().saveChangesAsked, QStringList{""});
        const bool saved = answer == SaveChanges::Save && goesOn;
        QCOMPARE(QFile::exists(path("mine.qdsn")), saved);
        if (saved) QVERIFY(bytesOf(path("mine.qdsn")).contains("\nEdit5=3900\n"));
        QCOMPARE(prompts().errors,
                 saveAs.startsWith("no folder") && answer == SaveChanges::Save
                     ? QStringList{"无法写入文件“" + path(saveAs) + "”：所在文件夹不存在."}
                     : QStringList());
        if (!goesOn) QCOMPARE(form().windowTitle(), QString("*Quendral计算程序"));
    }

    // The five files opened or saved last, newest first; a listed file that has gone is
    // reported and leaves the list. The list lives in the (test's own) user settings.
    void recentFilesAreOffered() {
        for (const char* mark : {"a", "b", "c", "d", "e", "f"}) {
            type(Field::SlabMark, mark);
            saveAs(QString(mark) + ".qdsn");
        }
        QCOMPARE(recentEntries(),
                 (QStringList{"&1 f.qdsn", "&2 e.qdsn", "&3 d.qdsn", "&4 c.qdsn", "&5 b.qdsn"}));
        QCOMPARE(action(form(), "RecentDesign1").statusTip(), "   打开设计文件 " + path("f.qdsn"));
        action(form(), "RecentDesign4").trigger();
        QCOMPARE(text(Field::SlabMark), QString("c"));
        QCOMPARE(form().windowTitle(), QString("c.qdsn - Quendral计算程序"));
        QCOMPARE(recentEntries(),
                 (QStringList{"&1 c.qdsn", "&2 f.qdsn", "&3 e.qdsn", "&4 d.qdsn", "&5 b.qdsn"}));

        QVERIFY(QFile::remove(path("e.qdsn")));
        action(form(), "RecentDesign3").trigger();
        QCOMPARE(prompts().errors,
                 QStringList{"无法读取设计文件“" + path("e.qdsn") + "”:文件不存在"});
        QCOMPARE(text(Field::SlabMark), QString("c"));
        QCOMPARE(recentEntries(),
                 (QStringList{"&1 c.qdsn", "&2 f.qdsn", "&3 d.qdsn", "&4 b.qdsn"}));
        QVERIFY(QFile::exists(settings_.folder() + "/quendral/quendral.conf"));
    }

    // A design file dropped anywhere on the main window opens, over a field too; a drag of
    // several files or of text is not taken. Names that are no inputs are reported, and the
    // results wait for Calculate.
    void droppedFileOpens() {
        writeFile(path("dropped.qdsn"), "# Quendral design sheet 1\nEdit1=280\nEdit99=1\n");
        form().calculate();
        QVERIFY(!text(Field::DesignLoad).trimmed().isEmpty());
        QWidget* field = form().findChild<QLineEdit*>("Edit3");
        QMimeData two;
        two.setUrls({QUrl::fromLocalFile(path("dropped.qdsn")), QUrl::fromLocalFile(path("x"))});
        QDragEnterEvent refused(QPoint(2, 2), Qt::CopyAction, &two, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &refused);
        QVERIFY(!refused.isAccepted());

        QMimeData one;
        one.setUrls({QUrl::fromLocalFile(path("dropped.qdsn"))});
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(QPoint(2, 2), offered, &one, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QVERIFY(enter.isAccepted());
        QCOMPARE(enter.dropAction(), Qt::CopyAction);
        QDropEvent drop(QPointF(2, 2), offered, &one, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &drop);
        QVERIFY(drop.isAccepted());
        QTRY_COMPARE(text(Field::TreadWidth), QString("280"));
        QCOMPARE(text(Field::SlabThickness), QString("120"));  // no name typed into the field
        QCOMPARE(text(Field::DesignLoad), QString());
        QVERIFY(form().findChild<QPushButton*>("computer")->isEnabled());
        QCOMPARE(prompts().warnings,
                 QStringList{"警告|设计文件中以下各行不是本程序的输入项,已略去:第3行 Edit99"});
    }

    // quendral FILE: the file opens as the window first shows, and its geometry stays.
    void fileNamedAtStartOpens() {
        writeFile(path("start.qdsn"), "# Quendral design sheet 1\nEdit1=280\nEdit5=3600\n");
        program_.reset();
        const quendral::app::HiddenOptions options = quendral::app::readHiddenOptions(
            {"quendral", "--screenshot", "a.png", path("start.qdsn"), "b.qdsn"});
        QCOMPARE(options.designFile, path("start.qdsn"));
        QCOMPARE(options.screenshotFile, QString("a.png"));
        QCOMPARE(quendral::app::readHiddenOptions({"quendral", "--", "-a.qdsn"}).designFile,
                 QString("-a.qdsn"));

        quendral::ui::WindowSet windows;
        auto recorder = std::make_unique<RecordingPrompts>();
        RecordingPrompts& recorded = *recorder;
        windows.mainForm().setPrompts(std::move(recorder));
        windows.mainForm().show();
        windows.mainForm().openDesign(options.designFile);
        QVERIFY(QTest::qWaitForWindowActive(&windows.mainForm()));
        const auto shown = [&](Field field) {
            return QString::fromStdString(windows.mainForm().designSheet().text(field));
        };
        QCOMPARE(shown(Field::TreadWidth), QString("280"));
        QCOMPARE(shown(Field::Span), QString("3600"));
        QCOMPARE(windows.mainForm().windowTitle(), QString("start.qdsn - Quendral计算程序"));
        QVERIFY(recorded.errors.isEmpty());
    }

    // The real question box and the real save dialog of design files.
    void questionBoxAnswers_data() {
        QTest::addColumn<QString>("button");  // "" for Esc
        QTest::addColumn<SaveChanges>("answer");
        QTest::newRow("保存") << "SaveChanges" << SaveChanges::Save;
        QTest::newRow("不保存") << "DiscardChanges" << SaveChanges::Discard;
        QTest::newRow("取消") << "CancelChanges" << SaveChanges::Cancel;
        QTest::newRow("Esc") << "" << SaveChanges::Cancel;
    }
    void questionBoxAnswers() {
        QFETCH(QString, button);
        QFETCH(SaveChanges, answer);
        quendral::ui::WidgetPrompts prompts(form());
        QString shown;
        quendral::ui::test::whenModalOpens([&](QWidget& box) {
            shown = qobject_cast<QMessageBox*>(&box)->text();
            if (button.isEmpty()) {
                QTest::keyClick(&box, Qt::Key_Escape);
            } else {
                QTest::mouseClick(box.findChild<QPushButton*>(button), Qt::LeftButton);
            }
        });
        QCOMPARE(prompts.askSaveChanges("TB-1.qdsn"), answer);
        QCOMPARE(shown, QString("设计“TB-1.qdsn”的输入已修改,是否保存?"));
    }

    // A request to leave the inputs that comes while the user still answers for an earlier
    // one (a click queued before the question opened, the close of a session) is refused at
    // once: it asks no second question, takes no answer of the open one and changes nothing.
    // The answer settles the earlier request alone. (A second close while a close asks never
    // gets this far: Qt lets one close of a window run at a time.)
    void secondRequestWhileAskedIsRefused_data() {
        QTest::addColumn<QString>("first");   // "close" or "new" (新建设计)
        QTest::addColumn<QString>("second");  // likewise, while the last window below is open
        QTest::addColumn<QString>("button");  // the answer to the question
        QTest::addColumn<QStringList>("windows");
        const QStringList question{"SaveChangesBox"};
        const QStringList questionAndSave{"SaveChangesBox", "SaveDesignDialog"};
        QTest::newRow("close while 新建设计 asks") << "new"
                                                   << "close"
                                                   << "DiscardChanges" << question;
        QTest::newRow("close while 新建设计 saves") << "new"
                                                    << "close"
                                                    << "SaveChanges" << questionAndSave;
        QTest::newRow("新建设计 while a close saves") << "close"
                                                      << "new"
                                                      << "SaveChanges" << questionAndSave;
    }
    void secondRequestWhileAskedIsRefused() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, button);
        QFETCH(QStringList, windows);
        form().setPrompts(std::make_unique<quendral::ui::WidgetPrompts>(form()));
        type(Field::Span, "3900");
        const auto request = [&](const QString& command) {
            if (command == "close") return form().close();
            action(form(), "NewDesign").trigger();
            return true;
        };
        QStringList seen;  // each modal window as it came to the front
        QString afterSecond;
        // Works each window from inside its event loop. The second request runs from a timer
        // of its own, so that a question it might open is seen and closed here as well.
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || (!seen.isEmpty() && seen.last() == modal->objectName())) return;
            seen << modal->objectName();
            if (seen.size() > windows.size()) {
                modal->close();
                return;
            }
            QTimer::singleShot(0, this, [&, modal = QPointer<QWidget>(modal)] {
                if (seen.size() == windows.size()) {
                    const bool went = request(second);
                    afterSecond = text(Field::Span) + (went ? "" : " refused");
                }
                if (!modal || QApplication::activeModalWidget() != modal) return;
                if (auto* dialog = qobject_cast<QFileDialog*>(modal.data())) {
                    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path("mine.qdsn"));
                    QMetaObject::invokeMethod(dialog, "accept");
                } else {
                    QTest::mouseClick(modal->findChild<QPushButton*>(button), Qt::LeftButton);
                }
            });
        });
        poll.start();
        QVERIFY(request(first));
        QCOMPARE(seen, windows);
        QCOMPARE(afterSecond, second == "close" ? QString("3900 refused") : QString("3900"));
        QCOMPARE(form().isVisible(), first == "new");
        QCOMPARE(text(Field::Span), first == "new" ? QString("3200") : QString("3900"));
        QCOMPARE(QFile::exists(path("mine.qdsn")), button == "SaveChanges");
    }

    // The file dialogs start in the folder used last, which the user's settings keep: a design
    // opened or saved, a report or book written, each makes its folder the last. A last folder
    // that has gone gives way to the open design's folder; 另存为 proposes the design's own
    // folder first.
    void dialogsStartInTheFolderUsedLast() {
        for (const char* folder : {"jobs", "designs", "reports"}) {
            QVERIFY(QDir(folder_->path()).mkpath(folder));
        }
        QSettings(QStringLiteral("quendral"), QStringLiteral("quendral"))
            .setValue("LastFolder", path("jobs"));
        startProgram();
        // The folders the open dialog, the report's and 另存为's start in; each cancelled.
        const auto startFolders = [&] {
            prompts().openDesignPath.reset();
            prompts().savePath.reset();
            prompts().designSavePath.reset();
            action(form(), "OpenDesign").trigger();
            form().save();
            action(form(), "SaveDesignAs").trigger();
            return QStringList{prompts().openDesignFolders.last(),
                               QFileInfo(prompts().proposedNames.last()).path(),
                               QFileInfo(prompts().proposedDesignNames.last()).path()};
        };
        QCOMPARE(startFolders(), QStringList(3, path("jobs")));

        writeFile(path("designs/TB-2.qdsn"), "# Quendral design sheet 1\nTBBH=TB-2\n");
        openFile(path("designs/TB-2.qdsn"));
        QCOMPARE(startFolders(), QStringList(3, path("designs")));
        QCOMPARE(QFileInfo(prompts().proposedNames.last()).fileName(), QString("TB-2.txt"));

        form().calculate();
        prompts().savePath = path("reports/TB-2.txt");
        form().save();
        QVERIFY(QFile::exists(path("reports/TB-2.txt")));
        QCOMPARE(startFolders(), (QStringList{path("reports"), path("reports"), path("designs")}));

        QVERIFY(QDir(path("reports")).removeRecursively());
        QCOMPARE(startFolders(), QStringList(3, path("designs")));
        QVERIFY(prompts().errors.isEmpty());
    }

    // Each file dialog answers one request at a time: one that comes while it is open is
    // cancelled at once and leaves the name typed in the open dialog, which still answers the
    // first request.
    void fileDialogAnswersOneRequestAtATime_data() {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("report") << "report";
        QTest::newRow("open design") << "open";
        QTest::newRow("save design") << "save";
    }
    void fileDialogAnswersOneRequestAtATime() {
        QFETCH(QString, dialog);
        QTest::failOnWarning(QRegularExpression("Recursive call"));
        writeFile(path("mine.qdsn"), "# Quendral design sheet 1\nEdit5=4200\n");
        quendral::ui::WidgetPrompts prompts(form());
        const auto ask = [&]() -> std::optional<QString> {
            if (dialog == "report") return prompts.askSavePath("TB-1.txt");
            if (dialog == "open") return prompts.askOpenDesignPath(QString());
            return prompts.askDesignSavePath("TB-1.qdsn");
        };
        std::optional<QString> second = QString("not asked");
        QString typed;
        QString typedAfter;
        // An existing file to open; a new one to save, which asks nothing before it is chosen.
        const QString chosen = dialog == "open" ? path("mine.qdsn") : path("new.qdsn");
        quendral::ui::test::whenModalOpens([&](QWidget& window) {
            auto& open = static_cast<QFileDialog&>(window);
            auto* name = open.findChild<QLineEdit*>("fileNameEdit");
            name->setText(chosen);  // as the user types it
            typed = name->text();
            second = ask();
            typedAfter = name->text();
            open.QDialog::accept();  // as the dialog's button, past its check of the folder
        });
        QCOMPARE(ask(), std::optional<QString>(chosen));
        QCOMPARE(second, std::nullopt);
        QCOMPARE(typedAfter, typed);
    }

    void saveDialogAddsTheExtension_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("design filter") << 0 << "TB-9"
                                       << "TB-9.qdsn";
        QTest::newRow("design filter, own extension") << 0 << "TB-9.txt"
                                                      << "TB-9.txt";
        QTest::newRow("all files") << 1 << "TB-9"
                                   << "TB-9";
    }
    void saveDialogAddsTheExtension() {
        QFETCH(int, filter);
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        quendral::ui::WidgetPrompts prompts(form());
        QString proposed;
        QStringList filters;
        quendral::ui::test::whenModalOpens([&](QWidget& window) {
            auto& dialog = static_cast<QFileDialog&>(window);
            proposed = dialog.findChild<QLineEdit*>("fileNameEdit")->text();
            filters = dialog.nameFilters();
            dialog.selectNameFilter(filters.at(filter));
            dialog.selectFile(path(typed));
            // As the Save button does: through the dialog's own check of the name.
            QMetaObject::invokeMethod(&dialog, "accept");
        });
        QCOMPARE(prompts.askDesignSavePath("TB-1.qdsn"), std::optional<QString>(path(chosen)));
        QCOMPARE(proposed, QString("TB-1.qdsn"));
        QCOMPARE(filters, (QStringList{"Quendral设计文件(*.qdsn) (*.qdsn)", "所有文件(*.*) (*)"}));
    }
};

QTEST_MAIN(DesignFileWindowTest)
#include "design_file_window_test.moc"
