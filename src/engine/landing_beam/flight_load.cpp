/*
 * Works out the texts the landing-beam window's fields take from the flight or by default: the
 * flight's line load while the user has not edited that field, a 250 × 400 section for size fields
 * still at their start text, a zero slab load and a quarter-span rise length.
 */
#include "engine/landing_beam/flight_load.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/flight/inputs.h"
#include "numeric/held_decimal.h"
#include "sheet/beam_fields.h"

namespace quendral::engine::beam {

std::optional<std::string> flightLoadOnOpening(std::string_view shown,
                                               const std::optional<std::string>& lastTaken,
                                               std::string_view lineLoad) {
    // A blank line load (empty or only spaces) gives nothing, so the field keeps its text.
    if (lineLoad.find_first_not_of(' ') == std::string_view::npos) return std::nullopt;
    // As the sheet shows it: the beam's window shows its numbers with the same separator.
    const std::string taken(lineLoad);
    // Any other text is the user's own edit and is kept.
    const bool untouched = shown == sheet::info(sheet::BeamField::FlightLoad).startText ||
                           (lastTaken && shown == *lastTaken) || shown == taken;
    if (!untouched) return std::nullopt;
    return taken;
}

bool showsFlightLoad(std::string_view shown, double flightLoad, char decimalSeparator) {
    // Either separator counts, as both read back as the same number.
    return shown == numeric::fieldFixed(flightLoad, 2, '.') ||
           shown == numeric::fieldFixed(flightLoad, 2, decimalSeparator);
}

std::optional<std::string> currentCodeSection(sheet::BeamField field, std::string_view shown) {
    if (shown != sheet::info(field).startText) return std::nullopt;
    if (field == sheet::BeamField::Width) return "250";
    if (field == sheet::BeamField::Depth) return "400";
    return std::nullopt;
}

}  // namespace quendral::engine::beam

namespace quendral::engine::beam {

std::optional<std::string> currentCodeLandingLoad(sheet::BeamField field, std::string_view span,
                                                  char decimalSeparator) {
    if (field == sheet::BeamField::SlabLoad) return "0";
    if (field != sheet::BeamField::RiseLength) return std::nullopt;
    const std::optional<double> l0 = model::inputNumber(span, decimalSeparator);
    // A span that is no number, not above zero or not finite gives no rise length.
    if (!l0 || !(*l0 > 0.0) || !std::isfinite(*l0)) return std::nullopt;
    // The shortest text that reads back as the quarter, never in exponent form.
    char text[400];
    // 400 characters hold any finite double in fixed form.
    const auto written =
        std::to_chars(text, text + sizeof text, *l0 / 4.0, std::chars_format::fixed);
    if (written.ec != std::errc()) return std::nullopt;
    return std::string(text, written.ptr);
}

}  // namespace quendral::engine::beam
