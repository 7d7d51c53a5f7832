#pragma once

#include <string>
#include <string_view>

#include "sheet/beam_fields.h"
#include "sheet/beam_texts.h"

namespace quendral::sheet {

// What the landing-beam design may do to the landing-beam window, and nothing more. The
// window implements it over its controls; MemoryBeamForm implements it for the command line
// and the tests.
class BeamForm : public BeamTexts {
public:
    // Replaces the whole text, beyond any typing limit. For ComboBox5/ComboBox6 this sets the
    // displayed text without re-evaluating it.
    virtual void setText(BeamField field, std::string_view text) = 0;

    // The two lists, ComboBox5 (longitudinal bars) and ComboBox6 (stirrups).
    virtual void clearItems(BeamField list) = 0;
    virtual void addItem(BeamField list, std::string_view item) = 0;
    // The status-panel hint of a field: the two lists and the moment.
    virtual void setHint(BeamField field, std::string_view hint) = 0;

    // The required area: red when its compression depth passes the limit, else black.
    virtual void setColour(BeamField field, Colour colour) = 0;

    virtual void setFocus(BeamField field) = 0;

    // A modal warning box with caption "警告", one OK button and the exclamation icon;
    // returns when the user has closed it.
    virtual void warn(std::string_view text) = 0;
};

}  // namespace quendral::sheet
