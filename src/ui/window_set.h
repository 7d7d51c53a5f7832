#pragma once

#include <memory>

#include "ui/support/content_build.h"

namespace quendral::ui {

class AboutWindow;
class MainWindow;
class PictureWindow;
class LandingBeamWindow;
class GeometryDialog;

// The program's five windows, created once in this order and kept until the end: the main
// window, the About window, the geometry conversion dialog, the picture window and the
// landing-beam window. The secondary windows stay hidden until a command shows them.
// With ContentBuild::Deferred (the program's choice, for a faster start) the secondary windows
// build their controls one by one from the event loop once the main window has been painted
// for the first time, or earlier when first needed. Until then the geometry dialog answers
// with its fields' start texts.
class WindowSet {
public:
    explicit WindowSet(ContentBuild build = ContentBuild::Immediate);
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    MainWindow& mainForm() { return *mainForm_; }
    AboutWindow& aboutBox() { return *aboutBox_; }
    GeometryDialog& geometryDialog() { return *geometryDialog_; }
    PictureWindow& photo() { return *photo_; }
    LandingBeamWindow& landingBeamWindow() { return *landingBeamWindow_; }

private:
    std::unique_ptr<MainWindow> mainForm_;
    std::unique_ptr<AboutWindow> aboutBox_;
    std::unique_ptr<GeometryDialog> geometryDialog_;
    std::unique_ptr<PictureWindow> photo_;
    std::unique_ptr<LandingBeamWindow> landingBeamWindow_;
};

}  // namespace quendral::ui
