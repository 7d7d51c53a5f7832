#pragma once

#include <QUrl>
#include <QWidget>

#include "sheet/beam_fields.h"
#include "sheet/fields.h"

class QTextBrowser;

namespace quendral::ui {

// The help page that explains a field of the design sheet on the given basis, at the field's
// anchor, its component name: the original inputs on inputs.html, the original results on
// results.html, the fields of the GB 50010-2010 basis, and on that basis the grades, on
// current_code.html. An empty URL for the hidden fields, which never take the focus.
//   (Field::Span, Gbj10_89)               -> "qrc:/help/inputs.html#Edit5"
//   (Field::MidSpanBars, Gbj10_89)        -> "qrc:/help/results.html#ComboBox5"
//   (Field::ConcreteGrade, Gb50010_2010)  -> "qrc:/help/current_code.html#ComboBox1"
//   (Field::CrackWidth, Gb50010_2010)     -> "qrc:/help/current_code.html#CrackWidth"
QUrl helpPageOf(sheet::Field field, sheet::DesignBasis basis);

// The help page of the landing-beam window, and its entry for a field of that window, at the
// field's component name.
//   beamHelpPage()                       -> "qrc:/help/landing_beam.html"
//   beamHelpPageOf(BeamField::Span)      -> "qrc:/help/landing_beam.html#Edit5"
//   beamHelpPageOf(BeamField::LoadShape) -> "qrc:/help/landing_beam.html#radPTHZLX"
QUrl beamHelpPage();
QUrl beamHelpPageOf(sheet::BeamField field);

// The program's help: its own pages, shown in a window of their own that belongs to the
// main window, with back, forward, contents and close buttons. Esc closes it as well.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner);

    // Opens the window at the contents page and brings it to the front. A window that was
    // closed opens centred on its owner, within the owner's screen.
    void showContents();
    // The same at page, scrolled to its anchor.
    void showPage(const QUrl& page);

    QTextBrowser& browser() { return *browser_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void centreOnOwner();

    QTextBrowser* browser_;
};

}  // namespace quendral::ui
