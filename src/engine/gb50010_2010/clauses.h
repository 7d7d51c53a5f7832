#pragma once

#include <string_view>

// Where the codes in force state the rules the design applies, as the calculation book cites
// them beside each check and in its table of checks. A clause without a code's number is
// GB 50010-2010's (2015 edition), which the book says once.
namespace quendral::engine::gb2010::clause {

// Loads (GB 55001-2021): the combination, the importance factor and the least live load.
inline constexpr std::string_view kLoadCombination = "GB 55001-2021 第3.1.13条";
inline constexpr std::string_view kImportanceFactor = "GB 55001-2021 第3.1.12条";
inline constexpr std::string_view kLiveLoad = "GB 55001-2021 表4.2.2";
// Durability and cover.
inline constexpr std::string_view kDurability = "表3.5.3";
inline constexpr std::string_view kLeastReinforcedGrade = "GB 55008-2021 第2.0.2条";
inline constexpr std::string_view kCover = "表8.2.1";
// The cover of a bar in tension is at least its diameter.
inline constexpr std::string_view kCoverAtLeastDiameter = "第8.2.1条";
// Sections: flexure, the least steel, shear.
inline constexpr std::string_view kBalancedDepth = "第6.2.7条";
inline constexpr std::string_view kFlexure = "第6.2.10条";
inline constexpr std::string_view kLeastSteel = "第8.5.1条";
inline constexpr std::string_view kLeastSteelGeneral = "GB 55008-2021 第4.4.6条";
inline constexpr std::string_view kSlabShear = "第6.3.3条";
inline constexpr std::string_view kBeamSectionLimit = "第6.3.1条";
inline constexpr std::string_view kBeamShear = "第6.3.4条";
// A beam whose concrete alone takes the shear needs no stirrups by calculation, only those of
// the detailing rules.
inline constexpr std::string_view kShearByConcrete = "第6.3.7条";
// Serviceability: crack width and its limit; the deflection worked by the methods of
// structural mechanics with the member's stiffness, the long-term stiffness B = Bs/θ, the
// short-term stiffness, the long-term factor θ; the deflection limit.
inline constexpr std::string_view kCrackWidth = "第7.1.2条";
inline constexpr std::string_view kCrackLimit = "表3.4.5";
inline constexpr std::string_view kDeflection = "第7.2.1条";
inline constexpr std::string_view kLongTermStiffness = "第7.2.2条";
inline constexpr std::string_view kStiffness = "第7.2.3条";
inline constexpr std::string_view kLongTerm = "第7.2.5条";
inline constexpr std::string_view kDeflectionLimit = "表3.4.3";
// Detailing: anchorage, slabs, beams.
inline constexpr std::string_view kAnchorage = "第8.3.1条";
inline constexpr std::string_view kSpanOverThickness = "第9.1.2条";
inline constexpr std::string_view kSupportBars = "第9.1.6条";
inline constexpr std::string_view kDistributionBars = "第9.1.7条";
inline constexpr std::string_view kBeamBarSpacing = "第9.2.1条";
inline constexpr std::string_view kBeamTopBars = "第9.2.6条";
inline constexpr std::string_view kStirrups = "第9.2.9条";
inline constexpr std::string_view kSideBars = "第9.2.13条";

}  // namespace quendral::engine::gb2010::clause
