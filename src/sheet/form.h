#pragma once

#include <string_view>

#include "sheet/form_texts.h"

namespace quendral::sheet {

// What a calculation may do to a window's fields, and nothing more. A window implements it
// over its controls (ui::WidgetForm); MemoryForm implements it for the command line and the
// tests. F is the form's field enum.
template <typename F>
class Form : public FormTexts<F> {
public:
    // Replaces the whole text, beyond any typing limit. For an arrangement list this sets the
    // displayed text without re-evaluating the arrangement; for a choice, a text naming one
    // of its items ("0", "1", ...) chooses it and any other text changes nothing.
    virtual void setText(F field, std::string_view text) = 0;

    // The list of a combo box: the arrangement lists, and the main sheet's grade boxes when
    // the design basis changes.
    virtual void clearItems(F list) = 0;
    virtual void addItem(F list, std::string_view item) = 0;
    // The status-panel hint of a field.
    virtual void setHint(F field, std::string_view hint) = 0;

    // The text colour of a required area or an arrangement list.
    virtual void setColour(F field, Colour colour) = 0;

    virtual void setFocus(F field) = 0;

    // A modal warning box with caption "警告", one OK button and the exclamation icon;
    // returns when the user has closed it.
    virtual void warn(std::string_view text) = 0;
};

}  // namespace quendral::sheet
