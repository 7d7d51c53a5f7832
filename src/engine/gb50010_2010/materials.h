#pragma once

#include <optional>
#include <string_view>

namespace quendral::engine::gb2010 {

// Concrete of the GB 50010-2010 basis (N/mm²): design compressive and tensile strength,
// characteristic tensile strength, modulus of elasticity.
struct Concrete {
    std::string_view grade;
    int strength;  // the grade's number: 30 for C30
    double fc;
    double ft;
    double ftk;
    double Ec;
};

// Reinforcing steel of the GB 50010-2010 basis.
struct Steel {
    std::string_view grade;
    double fy;                 // design tensile strength, N/mm²
    double Es;                 // modulus of elasticity, N/mm²
    double bond;               // ν, relative bond of the bar surface (plain bars 0.7)
    std::string_view letter;   // written before the diameter: "A", "C", "E"
    double minimumRatioFloor;  // the least ratio of steel to the whole section
    int largestDiameter;       // the largest bar made of it, mm (plain bars up to 22)
    bool ribbed;               // ribbed bars; HPB300 is plain round bar
};

// The grade by its exact text, C25 .. C50 in steps of 5; anything else has no row.
//   concreteOf("C30") -> {"C30", 30, 14.3, 1.43, 2.01, 3.00e4}   concreteOf("C20") -> nullopt
std::optional<Concrete> concreteOf(std::string_view text);

// HPB300, HRB400 or HRB500 by exact text; anything else has no row.
//   steelOf("HRB400") -> {"HRB400", 360, 2.0e5, 1.0, "C", 0.002, 25, true}
//   steelOf("1") -> nullopt
std::optional<Steel> steelOf(std::string_view text);

// The least concrete grade of a reinforced member with this steel (GB 55008-2021 2.0.2): C30
// with bars of 500 MPa and more, C25 otherwise.
//   leastConcreteFor(HRB500) -> 30   leastConcreteFor(HRB400) -> 25
int leastConcreteFor(const Steel& steel);

// The rectangular stress block of concrete up to C50.
inline constexpr double kBeta1 = 0.8;
inline constexpr double kUltimateStrain = 0.0033;  // εcu
// The least ratio of tension steel by the concrete: 0.45·ft ÷ fy.
inline constexpr double kMinimumRatioByStrength = 0.45;

// The limit of the relative compression depth of a section reinforced with this steel,
// with β1 = 0.8 and εcu = 0.0033 (concrete up to C50): ξb = 0.8 ÷ (1 + fy ÷ (0.0033·Es)).
//   HRB400 -> 0.5176   HPB300 -> 0.5757   HRB500 -> 0.4822
double compressionLimit(const Steel& steel);

// The least ratio of tension steel: the steel's floor or 0.45·ft ÷ fy, whichever is more.
//   C30, HRB400 -> 0.002 (0.45·1.43/360 = 0.00179 is less)   C50, HPB300 -> 0.00315
double minimumRatio(const Concrete& concrete, const Steel& steel);

}  // namespace quendral::engine::gb2010
