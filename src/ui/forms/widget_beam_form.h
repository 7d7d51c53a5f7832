#pragma once

#include <array>
#include <functional>

#include "sheet/beam_form.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QWidget;

namespace quendral::ui {

class Prompts;

// The landing-beam window's fields over its controls, as the landing-beam design sees them.
// - The load shape is the radio group: its text is the id of the checked item, "0" .. "2".
// - setText replaces a field's whole text, beyond its typing limit.
// - setText, clearItems and addItem on the two lists never run their re-evaluation: that
//   answers only to the user's pick or typing.
// - A hint is the control's status tip; hintChanged() is called after each new one, so the
//   status panel can show it at once when the pointer rests on that field.
class WidgetBeamForm : public sheet::BeamForm {
public:
    struct Controls {
        // QLineEdit or QComboBox; for the load shape the frame of its radio group.
        std::array<QWidget*, sheet::kBeamFieldCount> fields{};
        QButtonGroup* loadShapes = nullptr;  // the radio items with ids 0, 1, 2
    };

    WidgetBeamForm(Controls controls, std::function<Prompts&()> prompts,
                   std::function<void()> hintChanged);

    std::string text(sheet::BeamField field) const override;
    void setText(sheet::BeamField field, std::string_view text) override;
    void clearItems(sheet::BeamField list) override;
    void addItem(sheet::BeamField list, std::string_view item) override;
    void setHint(sheet::BeamField field, std::string_view hint) override;
    void setColour(sheet::BeamField field, sheet::Colour colour) override;
    void setFocus(sheet::BeamField field) override;
    void warn(std::string_view text) override;

    QWidget* widget(sheet::BeamField field) const;
    QLineEdit* edit(sheet::BeamField field) const;   // nullptr for a list or the radio group
    QComboBox* combo(sheet::BeamField field) const;  // nullptr for an edit box or the group

private:
    Controls controls_;
    std::function<Prompts&()> prompts_;
    std::function<void()> hintChanged_;
};

}  // namespace quendral::ui
