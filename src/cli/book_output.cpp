#include "cli/book_output.h"

#include <QFile>
#include <QGuiApplication>
#include <QtMessageHandler>
#include <clocale>
#include <memory>

#include "cli/writing_time.h"
#include "report/book.h"

namespace quendral::cli {

namespace {

QtMessageHandler previousHandler = nullptr;

// Qt's notices about the environment (no runtime folder, no session) are not the user's
// business: standard error carries the program's own messages.
void onlySevere(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if ((type == QtCriticalMsg || type == QtFatalMsg) && previousHandler != nullptr) {
        previousHandler(type, context, message);
    }
}

// A GUI application without a display: the command line never shows a window, whatever
// platform the environment names. The C library's locale, which Qt sets from the environment,
// is put back afterwards: every other text the program writes stays in the C locale.
class OffscreenApplication {
public:
    OffscreenApplication() : locale_(std::setlocale(LC_ALL, nullptr)) {
        previousHandler = qInstallMessageHandler(onlySevere);
        if (QCoreApplication::instance() == nullptr) {
            application_ = std::make_unique<QGuiApplication>(argc_, argv_);
        }
    }
    ~OffscreenApplication() {
        application_.reset();
        qInstallMessageHandler(previousHandler);
        std::setlocale(LC_ALL, locale_.c_str());
    }
    OffscreenApplication(const OffscreenApplication&) = delete;
    OffscreenApplication& operator=(const OffscreenApplication&) = delete;

private:
    std::string locale_;
    char name_[14] = "quendral-calc";
    char platformOption_[10] = "-platform";
    char platform_[10] = "offscreen";
    int argc_ = 3;
    char* argv_[4] = {name_, platformOption_, platform_, nullptr};
    std::unique_ptr<QGuiApplication> application_;
};

}  // namespace

void writeBook(const SheetRun& run, const std::string& path, const std::optional<ReportTime>& at,
               char decimalSeparator, const BeamRun* beam, const sheet::ProjectTexts& project) {
    const OffscreenApplication application;
    std::optional<report::BookBeam> bookBeam;
    if (beam) {
        bookBeam.emplace(report::BookBeam{beam->form, beam->design ? &*beam->design : nullptr});
    }
    report::saveBook({.sheet = run.sheet,
                      .record = run.record ? &*run.record : nullptr,
                      .when = writingTime(at),
                      .decimalSeparator = decimalSeparator,
                      .beam = bookBeam ? &*bookBeam : nullptr,
                      .project = &project},
                     QFile::decodeName(QByteArray::fromStdString(path)));
}

}  // namespace quendral::cli
