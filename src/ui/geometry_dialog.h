#pragma once

#include <QString>
#include <memory>

#include "sheet/geometry_fields.h"
#include "ui/forms/widget_form.h"
#include "ui/support/secondary_window.h"

namespace quendral::ui {

// The geometry conversion dialog: turns the overall dimensions of a flight into tread width,
// riser height, span and a slab thickness, which the main window takes over each time the
// dialog closes. It keeps its texts from one showing to the next.
class GeometryDialog : public SecondaryWindow {
    Q_OBJECT
public:
    explicit GeometryDialog(QWidget* parent = nullptr,
                            ContentBuild build = ContentBuild::Immediate);
    ~GeometryDialog() override;

    // The separator the conversion writes and reads numbers with; it follows the locale.
    void setDecimalSeparator(char separator) { decimalSeparator_ = separator; }

    // The four results as they stand in the dialog's fields, copied whole into the main
    // window's tread width, riser height, slab thickness and span. Before the fields are
    // built they are the fields' start texts.
    QString treadWidthText() const;
    QString riserHeightText() const;
    QString slabThicknessText() const;
    QString spanText() const;

    // The convert button: the conversion works on the fields; an error leaves the fields
    // written before it and shows in the error box.
    void convert();

protected:
    bool event(QEvent* event) override;

private:
    void buildContent() override;
    QString fieldText(sheet::GeometryField field) const;

    std::unique_ptr<WidgetForm<sheet::GeometryField>> form_;
    char decimalSeparator_ = '.';
};

}  // namespace quendral::ui
