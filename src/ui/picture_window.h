#pragma once

#include "ui/support/secondary_window.h"

namespace quendral::ui {

// The picture window, opened from the About window: the team's group picture at its natural
// size from the top-left corner, clipped by the window, which the user may resize. It closes
// by its title-bar button, not by Esc, like the program's other windows.
class PictureWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit PictureWindow(QWidget* parent = nullptr, ContentBuild build = ContentBuild::Immediate);

private:
    void buildContent() override;
};

}  // namespace quendral::ui
