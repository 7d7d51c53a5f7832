#include "ui/support/access_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>

namespace quendral::ui {

bool isAccessKeyOfDisabledButton(const QWidget& window, const QKeyEvent& key) {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return false;
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key.key())));
    const auto buttons = window.findChildren<QAbstractButton*>();
    return std::any_of(buttons.begin(), buttons.end(), [&](const QAbstractButton* button) {
        return button->window() == &window && !button->isEnabled() &&
               QKeySequence::mnemonic(button->text()) == pressed;
    });
}

}  // namespace quendral::ui
