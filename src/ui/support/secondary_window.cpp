#include "ui/support/secondary_window.h"

#include <QKeyEvent>

#include "ui/support/dialog_keys.h"
#include "ui/support/prompts.h"

namespace quendral::ui {

SecondaryWindow::SecondaryWindow(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

SecondaryWindow::~SecondaryWindow() = default;

void SecondaryWindow::ensureContent() {
    if (contentBuilt_) return;
    contentBuilt_ = true;
    buildContent();
}

void SecondaryWindow::setVisible(bool visible) {
    if (visible) ensureContent();
    QDialog::setVisible(visible);
}

Prompts& SecondaryWindow::prompts() {
    if (prompts_) return prompts_();
    if (!ownPrompts_) ownPrompts_ = std::make_unique<WidgetPrompts>(*this);
    return *ownPrompts_;
}

void SecondaryWindow::keyPressEvent(QKeyEvent* event) {
    if (!handleDialogKey(*this, *event)) QDialog::keyPressEvent(event);
}

}  // namespace quendral::ui
