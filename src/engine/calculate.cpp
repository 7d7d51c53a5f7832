#include "engine/calculate.h"

#include "engine/design_basis.h"

namespace quendral::engine {

FlightRecord designFlight(const sheet::SheetTexts& sheet, char sep) {
    if (designBasis(sheet) == sheet::DesignBasis::Gb50010_2010) {
        return gb2010::designFlight(gb2010::readSheetInputs(sheet, sep));
    }
    return gbj::designFlight(gbj::readFlightInputs(sheet, sep));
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
    record = designFlight(sheet, sep);
    return showFlight(sheet, *record, sep);
}

Outcome calculate(sheet::Sheet& sheet, char sep) {
    std::optional<FlightRecord> record;
    return calculate(sheet, sep, record);
}

}  // namespace quendral::engine
