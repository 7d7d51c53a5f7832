#include "engine/calculate.h"

#include "engine/design_basis.h"

namespace quendral::engine {

namespace {

// Designs into `record`, made in place: a record is large, and Calculate keeps it.
void designInto(const sheet::SheetTexts& sheet, char sep, std::optional<FlightRecord>& record) {
    if (designBasis(sheet) == sheet::DesignBasis::Gb50010_2010) {
        const gb2010::SheetInputs inputs = gb2010::readSheetInputs(sheet, sep);
        gb2010::designFlight(inputs, std::get<gb2010::FlightDesign>(
                                         record.emplace(std::in_place_type<gb2010::FlightDesign>)));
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
    std::visit(
        [&](const auto& design) {
            completed = design.completed;
            showFlight(sheet, design, sep);
        },
        record);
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
