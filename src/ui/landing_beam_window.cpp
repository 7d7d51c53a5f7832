#include "ui/landing_beam_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "engine/landing_beam/design.h"
#include "engine/landing_beam/flight_load.h"
#include "ui/forms/widget_beam_form.h"
#include "ui/support/button_icons.h"
#include "ui/support/error_boundary.h"
#include "ui/support/room_for_texts.h"
#include "ui/support/songti.h"
#include "ui/support/text_colour.h"
#include "ui/support/typing_limit.h"

namespace quendral::ui {

using sheet::BeamField;

namespace {

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The fields use the small bold sans-serif of the main window's fields.
QFont fieldFont() {
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(12);
    font.setBold(true);
    return font;
}

QLabel* label(std::string_view text, QPoint at, QWidget& parent, int pixelSize = 16) {
    auto* label = new QLabel(toQString(text), &parent);
    label->setFont(songti(pixelSize));
    label->move(at);
    label->adjustSize();
    return label;
}

// The caption of a field, from the field table.
QLabel* caption(BeamField field, QPoint at, QWidget& parent, int pixelSize = 16) {
    return label(sheet::info(field).caption, at, parent, pixelSize);
}

QGroupBox* group(const char* name, std::string_view caption, QRect place, QWidget& parent) {
    auto* box = new QGroupBox(toQString(caption), &parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setGeometry(place);
    return box;
}

// The properties every field takes from the field table: its component name as object name
// and its status-panel hint; no pop-up tip.
template <typename Control>
Control* named(Control* control, BeamField field, QRect place) {
    const sheet::BeamFieldInfo& row = sheet::info(field);
    control->setObjectName(toQString(row.name));
    control->setFont(fieldFont());
    control->setStatusTip(toQString(row.hint));
    control->setGeometry(place);
    return control;
}

// An input field with its start text and typing limit.
QLineEdit* input(BeamField field, QRect place, QWidget& parent) {
    auto* edit =
        named(new QLineEdit(toQString(sheet::info(field).startText), &parent), field, place);
    applyTypingLimit(*edit, sheet::info(field).typingLimit);
    return edit;
}

// A result of the design: empty until the design writes it; the user can select and copy it.
QLineEdit* resultBox(BeamField field, QRect place, QWidget& parent) {
    auto* edit = named(new QLineEdit(&parent), field, place);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    return edit;
}

QComboBox* arrangementList(BeamField field, QRect place, QWidget& parent) {
    auto* box = named(new QComboBox(&parent), field, place);
    box->setEditable(true);
    // What the user types stays as typed: Enter adds nothing to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->setFont(fieldFont());
    return box;
}

QPushButton* button(const char* name, const char* caption, ButtonPicture picture, int left,
                    QDialog& window) {
    auto* button = new QPushButton(QString::fromUtf8(caption), &window);
    button->setObjectName(QString::fromUtf8(name));
    button->setIcon(buttonIcon(picture));
    button->setAutoDefault(false);
    button->setGeometry(left, 271, 89, 33);
    return button;
}

// The widest texts the results are expected to show; the room made for the texts holds them.
constexpr std::pair<BeamField, const char*> kWidestResults[] = {
    {BeamField::Moment, "9999.99"},    {BeamField::RequiredArea, "#9999.99"},
    {BeamField::Bars, "10A25"},        {BeamField::Shear, "9999.99"},
    {BeamField::StirrupArea, "9.999"}, {BeamField::Stirrups, "A10@400(2)"},
};

}  // namespace

LandingBeamWindow::LandingBeamWindow(QWidget* parent, ContentBuild build)
    : SecondaryWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("ptljs");
    setWindowTitle(QStringLiteral("平台梁配筋计算"));
    setModal(true);
    setFont(songti(16));
    // With its frame the window measures about 530 x 341.
    resize(522, 312);
    if (build == ContentBuild::Immediate) ensureContent();
}

LandingBeamWindow::~LandingBeamWindow() = default;

void LandingBeamWindow::buildContent() {
    using enum BeamField;
    WidgetBeamForm::Controls controls;
    const auto put = [&controls](BeamField field, QWidget* control) {
        controls.fields[static_cast<std::size_t>(field)] = control;
    };

    QGroupBox* beam = group("grpPTCS", "平台梁参数", QRect(8, 8, 505, 85), *this);
    caption(Width, QPoint(16, 24), *beam);
    put(Width, input(Width, QRect(168, 24, 49, 21), *beam));
    caption(Depth, QPoint(300, 24), *beam);
    put(Depth, input(Depth, QRect(420, 24, 49, 21), *beam));
    caption(Span, QPoint(16, 56), *beam);
    put(Span, input(Span, QRect(168, 54, 49, 21), *beam));
    caption(Mark, QPoint(300, 56), *beam);
    put(Mark, input(Mark, QRect(420, 54, 49, 21), *beam));

    QGroupBox* loads = group("grpWJHZ", "外加荷载(均为设计值)", QRect(8, 104, 269, 157), *this);
    caption(FlightLoad, QPoint(16, 24), *loads);
    put(FlightLoad, input(FlightLoad, QRect(168, 24, 53, 21), *loads));
    QGroupBox* loadKind =
        group("radPTHZLX", sheet::info(LoadShape).caption, QRect(8, 48, 129, 97), *loads);
    put(LoadShape, loadKind);
    controls.loadShapes = new QButtonGroup(loadKind);
    int top = 20;
    int id = 0;
    for (const std::string_view kind : sheet::items(LoadShape)) {
        auto* item = new QRadioButton(toQString(kind), loadKind);
        item->setGeometry(8, top, 117, 22);
        controls.loadShapes->addButton(item, id++);
        top += 24;
    }
    controls.loadShapes->button(0)->setChecked(true);
    caption(SlabLoad, QPoint(144, 76), *loads, 19);
    put(SlabLoad, input(SlabLoad, QRect(168, 76, 53, 21), *loads));
    label("kN/m", QPoint(228, 80), *loads);
    caption(RiseLength, QPoint(144, 116), *loads, 19);
    put(RiseLength, input(RiseLength, QRect(168, 116, 53, 21), *loads));
    label("mm", QPoint(228, 116), *loads, 19);

    QGroupBox* results = group("grpJSJG", "计算结果", QRect(284, 104, 229, 157), *this);
    caption(Moment, QPoint(8, 24), *results);
    put(Moment, resultBox(Moment, QRect(76, 24, 49, 21), *results));
    caption(RequiredArea, QPoint(133, 24), *results);
    put(RequiredArea, resultBox(RequiredArea, QRect(168, 24, 53, 21), *results));
    caption(Bars, QPoint(9, 56), *results);
    put(Bars, arrangementList(Bars, QRect(44, 54, 85, 24), *results));
    QLabel* barsNote = label("实配纵筋", QPoint(133, 60), *results, 12);
    caption(Shear, QPoint(4, 92), *results);
    put(Shear, resultBox(Shear, QRect(72, 92, 53, 21), *results));
    caption(StirrupArea, QPoint(133, 92), *results);
    put(StirrupArea, resultBox(StirrupArea, QRect(168, 92, 53, 21), *results));
    caption(Stirrups, QPoint(5, 124), *results);
    put(Stirrups, arrangementList(Stirrups, QRect(40, 122, 89, 24), *results));
    QLabel* stirrupsNote = label("实配箍筋", QPoint(133, 128), *results, 12);
    for (QLabel* note : {barsNote, stirrupsNote}) setTextColour(*note, QColor(0, 128, 0));

    form_ = std::make_unique<WidgetBeamForm>(
        controls, [this]() -> Prompts& { return prompts(); },
        [this] {
            if (hintChanged_) hintChanged_();
        });

    QPushButton* compute = button("computer", "计算(&C)", ButtonPicture::Calculate, 136, *this);
    QPushButton* exit = button("exit", "返回(&X)", ButtonPicture::Exit, 289, *this);
    connect(compute, &QPushButton::clicked, this, &LandingBeamWindow::design);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    for (const BeamField list : {Bars, Stirrups}) {
        connect(form_->combo(list), &QComboBox::editTextChanged, this,
                [this, list] { listChanged(list); });
    }
    for (const BeamField field : {Width, Depth, Span, FlightLoad, SlabLoad, RiseLength}) {
        connect(form_->edit(field), &QLineEdit::textChanged, this,
                &LandingBeamWindow::inputChanged);
    }
    connect(controls.loadShapes, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) inputChanged();
    });
    // What a design file keeps of the window has changed.
    const auto inputsChanged = [this] {
        if (inputsChanged_) inputsChanged_();
    };
    for (const BeamField field : sheet::beamInputsInTabOrder()) {
        if (QLineEdit* edit = form_->edit(field)) {
            connect(edit, &QLineEdit::textChanged, this, inputsChanged);
        }
    }
    connect(controls.loadShapes, &QButtonGroup::idToggled, this,
            [inputsChanged](int, bool checked) {
                if (checked) inputsChanged();
            });

    const QList<QAbstractButton*> items = controls.loadShapes->buttons();
    const auto at = [this](BeamField field) { return form_->widget(field); };
    QWidget* order[] = {at(Width), at(Depth),    at(Mark), at(Span),     at(FlightLoad),
                        items[0],  items[1],     items[2], at(SlabLoad), at(RiseLength),
                        at(Bars),  at(Stirrups), exit,     compute};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

    // Room for the captions and for the widest results; the results then start empty.
    for (const auto& [field, text] : kWidestResults) form_->setText(field, text);
    makeRoomForTexts(*this);
    for (const auto& [field, text] : kWidestResults) form_->setText(field, "");
}

std::string LandingBeamWindow::text(BeamField field) const {
    if (!form_) return std::string(sheet::info(field).startText);
    return form_->text(field);
}

sheet::BeamForm& LandingBeamWindow::form() {
    ensureContent();
    return *form_;
}

std::optional<LandingBeamWindow::MainSheet> LandingBeamWindow::mainSheet() const {
    if (!mainSheet_) return std::nullopt;
    return mainSheet_();
}

void LandingBeamWindow::offerFlightLoad(std::string_view lineLoad, char decimalSeparator) {
    ensureContent();
    std::optional<std::string> taken = engine::beam::flightLoadOnOpening(
        form_->text(BeamField::FlightLoad), lastFlightLoad_, lineLoad, decimalSeparator);
    if (!taken) return;
    form_->setText(BeamField::FlightLoad, *taken);
    lastFlightLoad_ = std::move(taken);
}

void LandingBeamWindow::design() {
    ensureContent();
    reportErrors(prompts(), [&] {
        const std::optional<MainSheet> sheet = mainSheet();
        if (!sheet) {
            accept();
            return;
        }
        engine::beam::designLandingBeam(*form_, sheet->concreteGrade, sheet->steelGrade,
                                        sheet->decimalSeparator, design_);
    });
}

void LandingBeamWindow::inputChanged() {
    // The design was of the inputs before: no book may show it beside these.
    design_.reset();
    reportErrors(prompts(), [&] {
        if (mainSheet()) engine::beam::clearLandingBeamResults(*form_);
    });
}

void LandingBeamWindow::listChanged(BeamField list) {
    reportErrors(prompts(), [&] {
        if (const std::optional<MainSheet> sheet = mainSheet()) {
            engine::beam::reevaluateLandingBeamList(*form_, list, sheet->decimalSeparator,
                                                    design_ ? &*design_ : nullptr);
        }
    });
}

}  // namespace quendral::ui
