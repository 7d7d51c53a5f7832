#include "app/startup_probe.h"

#include <QApplication>
#include <QFile>
#include <chrono>
#include <cstdio>

#include "ui/support/after_first_paint.h"

namespace quendral::app {

namespace {

// VmRSS of this process in KiB, 0 when it cannot be read.
long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

}  // namespace

void quitAfterFirstPaint(QWidget& window) {
    ui::runAfterFirstPaint(window, [] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("first-paint %lld rss-kb %ld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                    residentKiB());
        std::fflush(stdout);
        QApplication::quit();
    });
}

}  // namespace quendral::app
