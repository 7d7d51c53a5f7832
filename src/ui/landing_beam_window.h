#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "engine/landing_beam/design.h"
#include "sheet/beam_fields.h"
#include "sheet/beam_form.h"
#include "ui/forms/widget_beam_form.h"
#include "ui/support/secondary_window.h"

namespace quendral::ui {

class CurrentCodeLook;
class HelpWindow;

// The landing-beam window: the inputs of the landing beam that carries the flight and, on a
// GB 50010-2010 sheet, the beam's design into the result fields. What the user typed stays
// for the next showing. It has no title-bar buttons: 返回 closes it, and 计算 as well where
// there is no design to run. Its texts are those a design file keeps: while its controls are
// not built yet, the fields' start texts.
class LandingBeamWindow : public SecondaryWindow, public sheet::BeamTexts {
    Q_OBJECT
public:
    // What the design takes from the main sheet: its grades, environment class, importance
    // factor, crack width limit and the flight's line load, and the decimal separator its
    // numbers are written with.
    struct MainSheet {
        engine::beam::SheetSide side;
        char decimalSeparator = '.';
    };
    using MainSheetReader = std::function<std::optional<MainSheet>()>;

    explicit LandingBeamWindow(QWidget* parent = nullptr,
                               ContentBuild build = ContentBuild::Immediate);
    ~LandingBeamWindow() override;

    // Where 计算 and the two lists read the main sheet, at each use. nullopt, or no reader at
    // all, stands for a sheet whose basis has no landing-beam design: 计算 then only closes
    // the window, and a pick or text in the lists is taken as it is.
    void setMainSheet(MainSheetReader reader) { mainSheet_ = std::move(reader); }
    // Called after the design has given a field a new hint, so that the status panel can show
    // it at once.
    void setHintChanged(std::function<void()> hintChanged) {
        hintChanged_ = std::move(hintChanged);
    }

    // Called after any input of the window has changed, the mark included, whether typed or
    // set.
    void setInputsChanged(std::function<void()> inputsChanged) {
        inputsChanged_ = std::move(inputsChanged);
    }

    std::string text(sheet::BeamField field) const override;
    bool isRed(sheet::BeamField field) const override;
    // The window's fields: as an opened design file sets them, each as the user's typing
    // would, and as the calculation book reads the beam's design; the controls are built
    // first.
    sheet::BeamForm& form();

    // Before a showing: the flight's line load R as the main sheet shows it (Edit12) goes into
    // Edit6 unless the user has typed a load of their own there
    // (flightLoadOnOpening). A new load clears the results designed for the old one.
    //   Edit6 "0.1", R "18.66" -> Edit6 "18.66";  Edit6 "25" typed -> stays "25"
    void offerFlightLoad(std::string_view lineLoad);

    // After the flight was designed again (nullopt: its results were cleared): a beam designed
    // for another line load R loses its results, as after a change of its own inputs.
    void flightDesigned(std::optional<double> flightLoad);

    // The design the window shows, with the user's picks; none before 计算 and after any
    // input changed.
    const std::optional<engine::beam::BeamDesign>& shownDesign() const { return design_; }
    // Whether the beam had a design and lost it to a change since: it waits for 计算 again.
    bool awaitsDesign() const { return designedOnce_ && !design_; }

    // On a GB 50010-2010 sheet a width and depth still at their start texts become 250 × 400
    // (engine::beam::currentCodeSection), and the landing slab's load q and the trapezoid's rise
    // a that still hold the start texts the window was built with or a new design left them
    // (markUntouched), neither typed nor read from a design file, become 0 and l0/4
    // (engine::beam::currentCodeLandingLoad).
    //   q "0.1", a "0.1", span "3600" untouched -> q "0", a "900";  q typed "0.1" -> stays
    void offerCurrentCodeStarts();

    // The inputs that now hold their start texts untouched, as a new design or a design file
    // that gives no text for them leaves them; every other input counts as set.
    void markUntouched(std::span<const sheet::BeamField> untouched);

    // Shows or hides what the beam has on a GB 50010-2010 sheet only: the detailing bars and
    // the serviceability checks, the results' units and the span's caption 平台梁计算跨度
    // (CurrentCodeLook); the window grows to hold them, its buttons beneath them.
    void showChecks(bool shown);

    // The 帮助 button: the help page of the landing beam, in a help window of this window's
    // own (the main window's would wait behind this modal one).
    void showHelp();
    // F1: the help entry of the field that has the focus (beamHelpPageOf), else the page.
    void showHelpFor(const QWidget* focused);

    // The 计算 button: designs the beam into the result fields and leaves the window open;
    // a warning that stops the design puts the focus on the field to correct, an error shows
    // in the error box. Without a design to run (see setMainSheet) it closes the window.
    void design();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildContent() override;
    std::optional<MainSheet> mainSheet() const;
    // A changed input of the beam: on a sheet with a design, the results go (see
    // clearLandingBeamResults); elsewhere the window only holds what is typed.
    void inputChanged();
    void listChanged(sheet::BeamField list);
    // Forgets the design shown, remembering that there was one.
    void dropDesign();
    // Takes a design just shown as the window's, unless an input changed since changesBefore.
    void keepDesign(std::optional<engine::beam::BeamDesign> designed, unsigned changesBefore);

    std::unique_ptr<WidgetBeamForm> form_;
    MainSheetReader mainSheet_;
    std::function<void()> hintChanged_;
    std::function<void()> inputsChanged_;
    // The R that Edit6 took last: while Edit6 still shows it, the user has not typed there.
    std::optional<std::string> lastFlightLoad_;
    std::optional<engine::beam::BeamDesign> design_;
    bool designedOnce_ = false;
    unsigned inputChanges_ = 0;  // changes of the inputs seen, for keepDesign
    // The inputs still at the start texts the window was built with (or a new design left),
    // neither typed nor opened from a file.
    std::set<sheet::BeamField> untouched_;
    std::unique_ptr<CurrentCodeLook> look_;
    HelpWindow* help_ = nullptr;  // made when first asked for
};

}  // namespace quendral::ui
