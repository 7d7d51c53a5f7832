#pragma once

#include "sheet/sheet.h"
#include "ui/forms/widget_form.h"

class QPushButton;

namespace quendral::ui {

// The design sheet over the main window's controls (see WidgetForm), and the buttons of the
// three commands whose enabled state the sheet carries.
class WidgetSheet : public WidgetForm<sheet::Field, sheet::Sheet> {
public:
    struct Controls {
        WidgetForm::Controls fields{};  // QLineEdit or QComboBox
        QPushButton* computer = nullptr;
        QPushButton* save = nullptr;
        QPushButton* landingBeam = nullptr;
    };

    WidgetSheet(Controls controls, std::function<Prompts&()> prompts,
                std::function<void()> hintChanged);

    void setEnabled(sheet::Command command, bool enabled) override;
    QPushButton* button(sheet::Command command) const;

private:
    QPushButton* computer_;
    QPushButton* save_;
    QPushButton* landingBeam_;
};

}  // namespace quendral::ui
