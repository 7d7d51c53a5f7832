#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "ui/support/content_build.h"

namespace quendral::ui {

class Prompts;

// A secondary window of the program: a modal dialog whose child controls may be built after
// its frame (see ContentBuild). A derived window builds its controls in buildContent() and,
// at the end of its constructor, calls ensureContent() when it was asked to build at once.
// Its keys follow handleDialogKey: Enter presses only a focused button, Esc does nothing.
class SecondaryWindow : public QDialog {
    Q_OBJECT
public:
    ~SecondaryWindow() override;

    // Builds the child controls now if they are not built yet.
    void ensureContent();
    bool hasContent() const { return contentBuilt_; }

    // A showing builds the controls first.
    void setVisible(bool visible) override;

    // The error box the window reports in: the main window's, which the window tests
    // replace. Without one the window shows its own boxes.
    void setPrompts(std::function<Prompts&()> prompts) { prompts_ = std::move(prompts); }

protected:
    SecondaryWindow(QWidget* parent, Qt::WindowFlags flags);

    virtual void buildContent() = 0;
    Prompts& prompts();
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool contentBuilt_ = false;
    std::function<Prompts&()> prompts_;
    std::unique_ptr<Prompts> ownPrompts_;  // made on the first report without prompts_
};

}  // namespace quendral::ui
