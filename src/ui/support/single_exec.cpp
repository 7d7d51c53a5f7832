#include "ui/support/single_exec.h"

#include <QDialog>
#include <QScopeGuard>
#include <QVariant>

namespace quendral::ui {

namespace {

// Kept on the window itself, so that it goes with the window.
constexpr const char* kLoopRuns = "quendralLoopRuns";

}  // namespace

std::optional<int> execOnce(QDialog& window) {
    if (runsItsLoop(window)) return std::nullopt;
    window.setProperty(kLoopRuns, true);
    const auto ended = qScopeGuard([&window] { window.setProperty(kLoopRuns, false); });
    return window.exec();
}

bool runsItsLoop(const QDialog& window) { return window.property(kLoopRuns).toBool(); }

}  // namespace quendral::ui
