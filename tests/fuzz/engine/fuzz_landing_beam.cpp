// Random landing beams through the design and the re-evaluation of both lists. Only the
// user's errors may come out, and no result, hint or value may ever be an infinity or a NaN.
//
// Input: lines separated by "\n". Line 1 picks the decimal separator (its first byte), the
// concrete grade (its second), the steel grade (its third), the load shape (its fourth:
// 0, 1, 2 by value mod 4, or else the text of line 7), the environment class (its fifth), the
// importance factor (its sixth) and the crack limit (its seventh) of the main sheet, and the
// flight's line load R (its eighth: none, or a few loads); the next 8 lines are the window's
// inputs in table order (Edit1, Edit2, Edit5, TBBH, Edit6, radPTHZLX, Edit3, Edit4); the two
// after them are typed into ComboBox5 and ComboBox6.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/landing_beam/design.h"
#include "numeric/error.h"
#include "sheet/memory_beam_form.h"

namespace {

using quendral::sheet::BeamField;
using quendral::sheet::MemoryBeamForm;

std::vector<std::string_view> lines(std::string_view data) {
    std::vector<std::string_view> result;
    while (!data.empty() && result.size() < 11) {
        const std::size_t end = data.find('\n');
        result.push_back(data.substr(0, end));
        if (end == std::string_view::npos) break;
        data.remove_prefix(end + 1);
    }
    return result;
}

bool nonFinite(std::string_view text) {
    return text.find("INF") != std::string_view::npos || text.find("NAN") != std::string_view::npos;
}

// The results, their hints and the values are the design's own: none may be non-finite.
void requireFinite(const MemoryBeamForm& form,
                   const std::optional<quendral::engine::beam::BeamDesign>& design) {
    for (const quendral::sheet::BeamFieldInfo& row : quendral::sheet::beamFields()) {
        if (row.kind == quendral::sheet::Kind::Input) continue;
        const auto hint = form.hint(row.field);
        if ((row.kind == quendral::sheet::Kind::Result && nonFinite(form.text(row.field))) ||
            (hint && nonFinite(*hint))) {
            std::abort();
        }
        for (const std::string& item : form.items(row.field)) {
            if (nonFinite(item)) std::abort();
        }
    }
    if (!design) return;
    quendral::engine::beam::forEachReportedValue(*design, [](std::string_view, double x) {
        if (!std::isfinite(x)) std::abort();
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> parts =
        lines(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string_view control = parts.empty() ? std::string_view() : parts[0];
    const auto byte = [&](std::size_t i) {
        return i < control.size() ? static_cast<unsigned char>(control[i]) : 0u;
    };
    constexpr std::array<char, 4> kSeparators{'.', ',', '?', '\xB7'};
    // The grades a GB 50010-2010 sheet offers, and one of the old tables' each.
    constexpr std::array<const char*, 7> kConcrete{"C25", "C30", "C35", "C40", "C45", "C50", "C20"};
    constexpr std::array<const char*, 4> kSteel{"HPB300", "HRB400", "HRB500", "2"};
    constexpr std::array<const char*, 6> kEnvironments{"一", "二a", "二b", "三a", "三b", "四"};
    constexpr std::array<const char*, 5> kFactors{"1.0", "0.9", "1,1", "0.8", "x"};
    constexpr std::array<const char*, 5> kCrackLimits{"0.3", "0.2", "0,1", "0", "0.4"};
    constexpr std::array<double, 4> kFlightLoads{0.0, 23.46, 1e300, -5.0};
    const char separator = kSeparators[byte(0) % 4];
    quendral::engine::beam::SheetSide side;
    side.concreteGrade = kConcrete[byte(1) % kConcrete.size()];
    side.steelGrade = kSteel[byte(2) % kSteel.size()];
    side.environment = kEnvironments[byte(4) % kEnvironments.size()];
    side.importanceFactor = kFactors[byte(5) % kFactors.size()];
    side.crackLimit = kCrackLimits[byte(6) % kCrackLimits.size()];
    if (byte(7) % 5 != 4) side.flightLoad = kFlightLoads[byte(7) % 5];

    MemoryBeamForm form;
    const auto table = quendral::sheet::beamFields();
    for (std::size_t i = 1; i < parts.size() && i <= 8; ++i) {
        form.setText(table[i - 1].field, parts[i]);
    }
    if (byte(3) % 4 != 3) form.setText(BeamField::LoadShape, std::to_string(byte(3) % 4));

    std::optional<quendral::engine::beam::BeamDesign> design;
    try {
        quendral::engine::beam::designLandingBeam(form, side, separator, design);
    } catch (const quendral::UserError&) {
    }
    requireFinite(form, design);

    if (parts.size() > 9) form.setText(BeamField::Bars, parts[9]);
    if (parts.size() > 10) form.setText(BeamField::Stirrups, parts[10]);
    for (const BeamField list : {BeamField::Bars, BeamField::Stirrups}) {
        try {
            quendral::engine::beam::reevaluateLandingBeamList(form, list, separator,
                                                              design ? &*design : nullptr);
        } catch (const quendral::UserError&) {
        }
    }
    requireFinite(form, design);
    return 0;
}
