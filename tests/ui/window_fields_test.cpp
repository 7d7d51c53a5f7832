// Each window shows what its field table says of each field: the control named by its
// component name, with its start text, its hint in the status tip and its caption beside it.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <string_view>

#include "program_fixture.h"
#include "sheet/beam_fields.h"
#include "sheet/fields.h"
#include "sheet/geometry_fields.h"
#include "ui/geometry_dialog.h"
#include "ui/landing_beam_window.h"

namespace {

using namespace quendral::sheet;

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The text a control shows: an edit line's, a list's, or for a choice the id of its checked
// radio item.
QString shownText(const QWidget& control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) return edit->text();
    if (const auto* box = qobject_cast<const QComboBox*>(&control)) return box->currentText();
    if (const auto* items = control.findChild<QButtonGroup*>()) {
        return QString::number(items->checkedId());
    }
    return QStringLiteral("?");
}

// The caption beside a control: the label whose buddy it is, or a frame's title.
QString captionOf(const QWidget& control) {
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) return frame->title();
    for (const QLabel* label : control.parentWidget()->findChildren<QLabel*>()) {
        if (label->buddy() == &control) return label->text();
    }
    return QString();
}

// withCaptions: whether the window shows each field's caption (the geometry dialog shows
// its formulas instead).
template <typename F>
void expectShowsItsTable(const QWidget& window, bool withCaptions) {
    for (const FieldRow<F>& row : FieldTable<F>::rows()) {
        const auto* control = window.findChild<QWidget*>(qs(row.name));
        QVERIFY2(control, row.name.data());
        QCOMPARE(shownText(*control), qs(row.startText));
        QCOMPARE(control->statusTip(), qs(row.hint));
        if (withCaptions) QCOMPARE(captionOf(*control), qs(row.caption));
    }
}

}  // namespace

class WindowFieldsTest : public QObject {
    Q_OBJECT

private slots:
    void mainWindowShowsItsTable() {
        quendral::ui::test::Program program;
        expectShowsItsTable<Field>(program.form(), true);
    }
    void landingBeamWindowShowsItsTable() {
        quendral::ui::LandingBeamWindow window;
        expectShowsItsTable<BeamField>(window, true);
    }
    void geometryDialogShowsItsTable() {
        quendral::ui::GeometryDialog dialog;
        expectShowsItsTable<GeometryField>(dialog, false);
    }
};

QTEST_MAIN(WindowFieldsTest)
#include "window_fields_test.moc"
