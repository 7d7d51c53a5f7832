#pragma once

#include <string>

namespace quendral::sheet {

// Text colours a calculation sets on fields: red marks a section whose compression depth
// passes its limit, and a failed crack-width or deflection check.
// A field's text colour: black, red for a check not met, the warning colour for what asks the
// user to look again (an input read otherwise than typed, a "should" the design does not meet).
enum class Colour { Black, Red, Warning };

// A form's texts and their colours, read only: what the reports, the calculation book and
// the design files need of a window. Every Form is one; a report test can hold just texts.
// F is the form's field enum: Field, BeamField or GeometryField.
template <typename F>
class FormTexts {
public:
    virtual ~FormTexts() = default;

    // The text the field shows as it stands, "" for an empty field. A choice among radio
    // items (the landing beam's load shape) gives the index of the chosen item: "0", "1", ...
    virtual std::string text(F field) const = 0;
    // Whether the field's text shows in red.
    virtual bool isRed(F field) const = 0;
};

}  // namespace quendral::sheet
