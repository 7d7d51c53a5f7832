#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/gb50010_2010/materials.h"

// The environment a member stands in (GB 50010-2010 Table 3.5.2) and what it asks of the
// concrete: the crack width limit (Table 3.4.5), the least concrete grade (Table 3.5.3, never
// below the floor GB 55008-2021 2.0.2 sets for reinforced concrete) and the least cover
// (Table 8.2.1), all for a 50-year design working life.
namespace quendral::engine::gb2010 {

// The design working life, years, that the class's limits hold for.
inline constexpr int kDesignWorkingLife = 50;

enum class Environment { I, IIa, IIb, IIIa, IIIb };

// The class by its text as the list offers it.
//   environmentOf("一") -> I   environmentOf("二a") -> IIa   environmentOf("三b") -> IIIb
//   environmentOf("二") -> nullopt   environmentOf(" 一") -> nullopt
std::optional<Environment> environmentOf(std::string_view text);

// The text of a class: environmentText(Environment::IIb) -> "二b".
std::string_view environmentText(Environment environment);

// The largest crack width the class allows for reinforced concrete of crack control grade
// three (mm): 0.3 for class 一, 0.2 for the others.
double crackLimitOf(Environment environment);

// The crack width limit of a class as the crack limit field shows it, written with the
// decimal separator.   crackLimitText(I, '.') -> "0.3"   crackLimitText(IIa, ',') -> "0,2"
std::string crackLimitText(Environment environment, char decimalSeparator);

// The least grade of concrete in a reinforced concrete member, whatever its environment
// (GB 55008-2021 2.0.2, mandatory): C25.
inline constexpr int kLeastReinforcedStrength = 25;

// The least concrete grade the durability table gives the class: 20, 25, 30, 35, 40 for 一,
// 二a, 二b, 三a, 三b.
int durabilityTableStrength(Environment environment);

// The least concrete grade of a reinforced member in the class: the table's, and never below
// kLeastReinforcedStrength.   一 -> max(20, 25) = 25   二a -> 25   二b -> 30   三a -> 35   三b ->
// 40
int leastConcreteStrength(Environment environment);

// The least cover of a slab (mm): 15, 20, 25, 30, 40 for 一 .. 三b, 5 more for concrete of
// C25 and below.   slabCover(I, C30) -> 15   slabCover(I, C25) -> 20   slabCover(IIIb, C40) -> 40
double slabCover(Environment environment, const Concrete& concrete);

// The least cover of a beam (mm): 20, 25, 35, 40, 50 for 一 .. 三b, 5 more for C25 and below.
//   beamCover(I, C30) -> 20   beamCover(IIa, C25) -> 30
double beamCover(Environment environment, const Concrete& concrete);

}  // namespace quendral::engine::gb2010
