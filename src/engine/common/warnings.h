#pragma once

#include <string_view>

#include "sheet/sheet.h"

namespace quendral::engine {

// A warning that stops a command: the text of the warning box and the field the focus goes
// back to, so the user can correct it there.
struct StopWarning {
    std::string_view text;
    sheet::Field focus;
};

// A concrete grade the strength table lacks (Calculate) or the grade check rejects (its
// change handler).
inline constexpr StopWarning kBadConcreteGrade{"混凝土强度等级有错", sheet::Field::ConcreteGrade};
// A steel grade other than 1, 2 and 3.
inline constexpr StopWarning kBadSteelGrade{"钢筋级别有错", sheet::Field::SteelGrade};
// Cover and bar offset deeper than the slab: no section to design.
inline constexpr StopWarning kNoEffectiveDepth{"梯板有效高度不足", sheet::Field::SlabThickness};
// A moment beyond what any compression depth of the slab carries (1 − 2αs < 0).
inline constexpr StopWarning kOverReinforced{"超筋", sheet::Field::SlabThickness};

// Warnings that let Calculate go on: the compression depth of a section passes its limit.
inline constexpr std::string_view kMidSpanOverLimit = "跨中超筋";
inline constexpr std::string_view kSupportOverLimit = "支座超筋";

// Warnings of the GB 50010-2010 basis. Those without a field stop on the field they name.
inline constexpr std::string_view kBadFlightGeometry = "梯段几何尺寸有错";  // not above zero
inline constexpr std::string_view kNegativeLoad = "荷载或保护层不能为负";
inline constexpr StopWarning kBadQuasiPermanent{"准永久值系数有错", sheet::Field::QuasiPermanent};
inline constexpr StopWarning kBadCrackLimit{"裂缝宽度限值有错", sheet::Field::CrackLimit};
inline constexpr std::string_view kBadCoefficient = "弯矩系数有错";
// Warnings that let the GB 50010-2010 Calculate go on.
inline constexpr std::string_view kLowLiveLoad = "活荷载小于2.0kN/m^2";
inline constexpr std::string_view kTooMuchSteel = "配筋面积过大,请加大板厚";
inline constexpr std::string_view kServiceabilityFails = "挠度或裂缝宽度不满足,请加大板厚";
inline constexpr std::string_view kTooMuchDistributionSteel = "分布筋面积过大";

// Shows the warning, then moves the focus to its field.
//   stopWith(sheet, kBadSteelGrade) -> warning "钢筋级别有错", focus on the steel grade
inline void stopWith(sheet::Sheet& sheet, const StopWarning& warning) {
    sheet.warn(warning.text);
    sheet.setFocus(warning.focus);
}

}  // namespace quendral::engine
