#include "engine/present/calculate.h"

#include "engine/design_basis.h"
#include "engine/present/flight.h"
#include "engine/present/original_flight.h"

namespace quendral::engine {

namespace {

// Designs into `record`, made in place: a record is large, and Calculate keeps it.
void designInto(const sheet::SheetTexts& sheet, char sep, std::optional<FlightRecord>& record) {
    if (designBasis(sheet) == sheet::DesignBasis::Gb50010_2010) {
        const model::FlightSheet inputs = model::readFlightSheet(sheet, sep);
        flight::designFlight(inputs, std::get<flight::FlightDesign>(
                                         record.emplace(std::in_place_type<flight::FlightDesign>)));
        return;
    }
    const gbj::FlightInputs inputs = gbj::readFlightInputs(sheet, sep);
    gbj::designFlight(
        inputs, std::get<gbj::FlightDesign>(record.emplace(std::in_place_type<gbj::FlightDesign>)));
}

}  // namespace

FlightRecord designFlight(const sheet::SheetTexts& sheet, char sep) {
    std::optional<FlightRecord> record;
    designInto(sheet, sep, record);
    return std::move(*record);
}

Outcome showFlight(sheet::Sheet& sheet, const FlightRecord& record, char sep) {
    bool completed = false;
    if (const auto* original = std::get_if<gbj::FlightDesign>(&record)) {
        completed = original->completed;
        present::original::showFlight(sheet, *original, sep);
    } else {
        const auto& current = std::get<flight::FlightDesign>(record);
        completed = current.completed;
        present::showFlight(sheet, current, sep);
    }
    return completed ? Outcome::Completed : Outcome::Stopped;
}

Outcome calculate(sheet::Sheet& sheet, char sep, std::optional<FlightRecord>& record) {
    record.reset();
    designInto(sheet, sep, record);
    return showFlight(sheet, *record, sep);
}

Outcome calculate(sheet::Sheet& sheet, char sep) {
    std::optional<FlightRecord> record;
    return calculate(sheet, sep, record);
}

}  // namespace quendral::engine
