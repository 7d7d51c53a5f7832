#include "ui/landing_beam_window.h"

#include <QKeyEvent>
#include <QPushButton>
#include <utility>

#include "engine/landing_beam/design.h"
#include "engine/landing_beam/flight_load.h"
#include "sheet/beam_fields.h"
#include "ui/forms/landing_beam_controls.h"
#include "ui/forms/landing_beam_layout.h"
#include "ui/forms/widget_beam_form.h"
#include "ui/help_window.h"
#include "ui/support/error_boundary.h"
#include "ui/support/songti.h"

namespace quendral::ui {

using sheet::BeamField;

LandingBeamWindow::LandingBeamWindow(QWidget* parent, ContentBuild build)
    : SecondaryWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("ptljs");
    setWindowTitle(QStringLiteral("平台梁配筋计算"));
    setModal(true);
    setFont(songti(16));
    resize(beam_layout::kClientWidth, beam_layout::kClientHeight);
    if (build == ContentBuild::Immediate) ensureContent();
}

LandingBeamWindow::~LandingBeamWindow() = default;

void LandingBeamWindow::buildContent() {
    const LandingBeamControls controls = buildLandingBeamControls(*this);
    form_ = std::make_unique<WidgetBeamForm>(
        controls.fields, [this]() -> Prompts& { return prompts(); },
        [this] {
            if (hintChanged_) hintChanged_();
        });

    look_ = std::make_unique<CurrentCodeLook>(*this, controls);
    connect(controls.compute, &QPushButton::clicked, this, &LandingBeamWindow::design);
    connect(controls.exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(controls.help, &QPushButton::clicked, this, &LandingBeamWindow::showHelp);
    for (const BeamField list : {BeamField::Bars, BeamField::Stirrups}) {
        form_->whenChanged(list, *this, [this, list] { listChanged(list); });
    }
    // The mark names the beam and changes nothing of its design.
    for (const BeamField field : sheet::beamInputsInTabOrder()) {
        if (field != BeamField::Mark) form_->whenChanged(field, *this, [this] { inputChanged(); });
    }
    // What a design file keeps of the window has changed.
    for (const BeamField field : sheet::beamInputsInTabOrder()) {
        untouched_.insert(field);
        form_->whenChanged(field, *this, [this, field] {
            untouched_.erase(field);
            if (inputsChanged_) inputsChanged_();
        });
    }
    for (std::size_t i = 0; i + 1 < controls.tabOrder.size(); ++i) {
        setTabOrder(controls.tabOrder[i], controls.tabOrder[i + 1]);
    }
}

std::string LandingBeamWindow::text(BeamField field) const {
    if (!form_) return std::string(sheet::info(field).startText);
    return form_->text(field);
}

bool LandingBeamWindow::isRed(BeamField field) const { return form_ && form_->isRed(field); }

sheet::BeamForm& LandingBeamWindow::form() {
    ensureContent();
    return *form_;
}

std::optional<LandingBeamWindow::MainSheet> LandingBeamWindow::mainSheet() const {
    if (!mainSheet_) return std::nullopt;
    return mainSheet_();
}

void LandingBeamWindow::offerFlightLoad(std::string_view lineLoad) {
    ensureContent();
    std::optional<std::string> taken = engine::beam::flightLoadOnOpening(
        form_->text(BeamField::FlightLoad), lastFlightLoad_, lineLoad);
    if (!taken) return;
    form_->setText(BeamField::FlightLoad, *taken);
    lastFlightLoad_ = std::move(taken);
}

void LandingBeamWindow::offerCurrentCodeStarts() {
    ensureContent();
    for (const BeamField field : {BeamField::Width, BeamField::Depth}) {
        if (const auto text = engine::beam::currentCodeSection(field, form_->text(field))) {
            form_->setText(field, *text);
        }
    }
    // The beam's inputs are read with "." or the main sheet's separator.
    const char separator = mainSheet() ? mainSheet()->decimalSeparator : '.';
    for (const BeamField field : {BeamField::SlabLoad, BeamField::RiseLength}) {
        if (!untouched_.contains(field) || form_->text(field) != sheet::info(field).startText) {
            continue;
        }
        if (const auto text = engine::beam::currentCodeLandingLoad(
                field, form_->text(BeamField::Span), separator)) {
            form_->setText(field, *text);
        }
    }
}

void LandingBeamWindow::markUntouched(std::span<const BeamField> untouched) {
    ensureContent();
    untouched_.clear();
    untouched_.insert(untouched.begin(), untouched.end());
}

void LandingBeamWindow::showChecks(bool shown) {
    ensureContent();
    look_->show(shown);
}

void LandingBeamWindow::showHelp() {
    if (!help_) help_ = new HelpWindow(this);
    help_->showPage(beamHelpPage());
}

void LandingBeamWindow::showHelpFor(const QWidget* focused) {
    ensureContent();
    for (const sheet::BeamFieldInfo& row : sheet::beamFields()) {
        // The line inside a list, and a radio item, stand for their field.
        const QWidget* field = form_->widget(row.field);
        if (!focused || !field || (field != focused && !field->isAncestorOf(focused))) continue;
        if (!help_) help_ = new HelpWindow(this);
        help_->showPage(beamHelpPageOf(row.field));
        return;
    }
    showHelp();
}

void LandingBeamWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        showHelpFor(focusWidget());
        return;
    }
    SecondaryWindow::keyPressEvent(event);
}

void LandingBeamWindow::design() {
    ensureContent();
    reportErrors(prompts(), [&] {
        const std::optional<MainSheet> sheet = mainSheet();
        if (!sheet) {
            accept();
            return;
        }
        engine::beam::SheetSide side = sheet->side;
        side.carriesFlightLoad = side.flightLoad && engine::beam::showsFlightLoad(
                                                        form_->text(BeamField::FlightLoad),
                                                        *side.flightLoad, sheet->decimalSeparator);
        // Into a design of its own, kept only when no input changed while its warnings were
        // shown (their boxes let the user type, which drops the window's design).
        std::optional<engine::beam::BeamDesign> designed;
        dropDesign();
        const unsigned changesBefore = inputChanges_;
        try {
            engine::beam::designLandingBeam(*form_, side, sheet->decimalSeparator, designed);
        } catch (...) {
            keepDesign(std::move(designed), changesBefore);
            throw;
        }
        keepDesign(std::move(designed), changesBefore);
    });
}

void LandingBeamWindow::keepDesign(std::optional<engine::beam::BeamDesign> designed,
                                   unsigned changesBefore) {
    if (inputChanges_ != changesBefore) return;
    design_ = std::move(designed);
}

void LandingBeamWindow::dropDesign() {
    designedOnce_ = designedOnce_ || design_.has_value();
    design_.reset();
}

void LandingBeamWindow::flightDesigned(std::optional<double> flightLoad) {
    // A beam designed for another R no longer carries the flight the sheet shows.
    if (!design_ || design_->sheet.flightLoad == flightLoad) return;
    dropDesign();
    reportErrors(prompts(), [&] {
        if (form_ && mainSheet()) engine::beam::clearLandingBeamResults(*form_);
    });
}

void LandingBeamWindow::inputChanged() {
    ++inputChanges_;
    // The design was of the inputs before: no book may show it beside these.
    dropDesign();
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
