#pragma once

#include <string>
#include <string_view>

#include "sheet/fields.h"
#include "sheet/sheet_texts.h"

namespace quendral::sheet {

// What the engine may do to the design sheet, and nothing more. The main window implements
// it over its controls; MemorySheet implements it for the command line and the tests.
class Sheet : public SheetTexts {
public:
    // Replaces the whole text, beyond any typing limit. For an arrangement list this sets the
    // displayed text without re-evaluating the arrangement.
    virtual void setText(Field field, std::string_view text) = 0;

    // The list of a combo box: the two arrangement lists, mid-span and support, and the grade
    // boxes when the design basis changes.
    virtual void clearItems(Field list) = 0;
    virtual void addItem(Field list, std::string_view item) = 0;
    virtual void setHint(Field list, std::string_view hint) = 0;

    // The text colour of a required area or an arrangement list.
    virtual void setColour(Field field, Colour colour) = 0;

    virtual void setFocus(Field field) = 0;
    virtual void setEnabled(Command command, bool enabled) = 0;

    // A modal warning box with caption "警告", one OK button and the exclamation icon;
    // returns when the user has closed it.
    virtual void warn(std::string_view text) = 0;
};

}  // namespace quendral::sheet
