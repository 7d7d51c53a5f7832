#pragma once

#include <optional>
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

// The stops the codes in force add: the environment class and what it asks, the importance
// factor, the moment coefficients that must carry the span, the depth and the compression
// zone of the bars offered.
inline constexpr StopWarning kBadEnvironment{"环境类别有错", sheet::Field::EnvironmentClass};
inline constexpr StopWarning kLowImportanceFactor{"结构重要性系数不应小于0.9",
                                                  sheet::Field::ImportanceFactor};
inline constexpr StopWarning kCrackLimitAboveCode{"裂缝宽度限值大于规范限值",
                                                  sheet::Field::CrackLimit};
inline constexpr StopWarning kConcreteBelowSteel{"采用500MPa级钢筋时混凝土强度等级不应低于C30",
                                                 sheet::Field::ConcreteGrade};
inline constexpr StopWarning kCoefficientsBelowEighth{"跨中与支座弯矩系数之和小于1/8",
                                                      sheet::Field::SupportCoefficient};
inline constexpr StopWarning kMidSpanOverReinforced{"跨中超筋,请加大板厚",
                                                    sheet::Field::SlabThickness};
inline constexpr StopWarning kSupportOverReinforced{"支座超筋,请加大板厚",
                                                    sheet::Field::SlabThickness};
// Warnings of the codes in force that let Calculate go on.
inline constexpr std::string_view kBelowDurabilityGrade = "混凝土强度等级低于环境类别要求";
inline constexpr std::string_view kShearFails = "梯板受剪承载力不足,请加大板厚";
inline constexpr std::string_view kSlenderSlab = "跨厚比大于30,宜加大板厚";

// The stop of a cover below the least the environment class asks, naming that least cover:
//   coverBelowLeast(20) -> {"保护层厚度小于最小值20mm", Cover}
StopWarning coverBelowLeast(int leastCover);

// Shows the warning, then moves the focus to its field.
//   stopWith(sheet, kBadSteelGrade) -> warning "钢筋级别有错", focus on the steel grade
inline void stopWith(sheet::Sheet& sheet, const StopWarning& warning) {
    sheet.warn(warning.text);
    sheet.setFocus(warning.focus);
}

}  // namespace quendral::engine
