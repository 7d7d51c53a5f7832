#include "ui/window_set.h"

#include <QTimer>

#include "ui/about_window.h"
#include "ui/geometry_dialog.h"
#include "ui/landing_beam_window.h"
#include "ui/main_window.h"
#include "ui/picture_window.h"
#include "ui/support/after_first_paint.h"
#include "ui/support/prompts.h"

namespace quendral::ui {

namespace {

// Builds the deferred windows' controls one window per turn of the event loop, so that a
// click arriving meanwhile waits for one window's build at most.
template <typename Window, typename... Later>
void buildOneByOne(QObject& context, Window* window, Later*... later) {
    window->ensureContent();
    if constexpr (sizeof...(later) > 0) {
        QTimer::singleShot(0, &context, [&context, later...] { buildOneByOne(context, later...); });
    }
}

}  // namespace

WindowSet::WindowSet(ContentBuild build)
    : mainForm_(std::make_unique<MainWindow>()),
      aboutBox_(std::make_unique<AboutWindow>(nullptr, build)),
      geometryDialog_(std::make_unique<GeometryDialog>(nullptr, build)),
      photo_(std::make_unique<PictureWindow>(nullptr, build)),
      landingBeamWindow_(std::make_unique<LandingBeamWindow>(nullptr, build)) {
    aboutBox_->setPictureWindow(photo_.get());
    // The secondary windows report their errors in the main window's error box.
    auto errorBox = [form = mainForm_.get()]() -> Prompts& { return form->prompts(); };
    aboutBox_->setPrompts(errorBox);
    geometryDialog_->setPrompts(errorBox);
    landingBeamWindow_->setPrompts(errorBox);
    mainForm_->attachWindows(*aboutBox_, *geometryDialog_, *landingBeamWindow_);
    if (build == ContentBuild::Deferred) {
        // The pending builds belong to the main window: the set destroys it last, with no
        // event loop turning after the secondary windows are gone, so none reaches a window
        // that no longer exists.
        runAfterFirstPaint(*mainForm_, [this] {
            buildOneByOne(*mainForm_, aboutBox_.get(), geometryDialog_.get(), photo_.get(),
                          landingBeamWindow_.get());
        });
    }
}

// Members go in reverse order: the secondary windows before the main window that refers to
// them.
WindowSet::~WindowSet() = default;

}  // namespace quendral::ui
