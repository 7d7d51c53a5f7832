#pragma once

#include <optional>
#include <string_view>

// The actions of the codes in force and how they are combined (GB 55001-2021): the partial
// factors, the live load of a stair, the importance factor of the safety class.
namespace quendral::engine::gb2010 {

// The partial factors of GB 55001-2021 for dead and live load.
inline constexpr double kDeadLoadFactor = 1.3;
inline constexpr double kLiveLoadFactor = 1.5;

// The safety class an importance factor γ0 stands for (GB 55001-2021 3.1.12): 1.1 一级, 1.0
// 二级, 0.9 三级; nothing for another γ0, such as one raised above its class's own.
//   safetyClassOf(1.0) -> "二级"   safetyClassOf(0.9) -> "三级"   safetyClassOf(1.05) -> nullopt
std::optional<std::string_view> safetyClassOf(double gamma0);

// The least characteristic live load on a stair (kN/m²): 2.0 for multi-storey housing, 3.5
// elsewhere (GB 55001-2021 Table 4.2.2). Below the lesser the design points it out and goes on.
inline constexpr double kLeastStairLiveLoad = 2.0;

// The least importance factor γ0, that of safety class 三级.
inline constexpr double kLeastImportanceFactor = 0.9;

}  // namespace quendral::engine::gb2010
