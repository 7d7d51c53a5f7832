#include "ui/forms/widget_sheet.h"

#include <QPushButton>
#include <utility>

namespace quendral::ui {

WidgetSheet::WidgetSheet(Controls controls, std::function<Prompts&()> prompts,
                         std::function<void()> hintChanged)
    : WidgetForm(controls.fields, std::move(prompts), std::move(hintChanged)),
      computer_(controls.computer),
      save_(controls.save),
      landingBeam_(controls.landingBeam) {}

QPushButton* WidgetSheet::button(sheet::Command command) const {
    switch (command) {
        case sheet::Command::Calculate:
            return computer_;
        case sheet::Command::Save:
            return save_;
        case sheet::Command::LandingBeam:
            return landingBeam_;
    }
    return nullptr;
}

void WidgetSheet::setEnabled(sheet::Command command, bool enabled) {
    button(command)->setEnabled(enabled);
}

}  // namespace quendral::ui
