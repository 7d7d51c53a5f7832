#pragma once

#include <QString>
#include <array>

#include "engine/geometry.h"
#include "ui/support/secondary_window.h"

class QLineEdit;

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

    // The convert button: the fields' texts go through the conversion and come back; an
    // error leaves the fields written before it and shows in the error box.
    void convert();

protected:
    bool event(QEvent* event) override;

private:
    void buildContent() override;
    QString fieldText(engine::GeometryField field) const;
    QLineEdit& edit(engine::GeometryField field) const {
        return *edits_[static_cast<std::size_t>(field)];
    }

    std::array<QLineEdit*, engine::kGeometryFieldCount> edits_{};
    char decimalSeparator_ = '.';
};

}  // namespace quendral::ui
