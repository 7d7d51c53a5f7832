#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendral::engine::beam {

// -- Longitudinal bars of the landing beam

// Each side of a beam keeps the cover to the stirrups (20 mm) and an 8 mm stirrup clear of the
// longitudinal bars (mm).
inline constexpr double kSideAllowance = 28.0;
// The least clear distance between bars of one layer, besides the bar diameter (mm).
inline constexpr int kLeastClearSpacing = 25;

// The clear distance between n bars of diameter d in one layer of a beam b wide (mm):
// (b − 2·28 − n·d)/(n − 1).   clearSpacing(250, 4, 16) -> 43.33
double clearSpacing(double width, int count, int diameter);

// Whether n bars of diameter d sit in one layer of a beam b wide: their clear distance is at
// least 25 mm and at least d.
//   fitsOneLayer(154, 3, 16) -> true (clear 25)   fitsOneLayer(153, 3, 16) -> false
//   fitsOneLayer(250, 7, 12) -> false (clear 18.3)
bool fitsOneLayer(double width, int count, int diameter);

struct BeamBars {
    int count;
    int diameter;
    double area;  // provided, mm²: count·π·d²/4
};

// The list of longitudinal bars for the required area As (mm²) of a beam b wide (mm): for
// each diameter 12, 14, 16, 18, 20, 22, 25, the least count n ≥ 2 whose area reaches As,
// when those n bars fit one layer (a diameter whose count does not fit is left out, as is
// one that would need more than 9999 bars). By area, then diameter.
//   As 787.04, b 250 -> 4C16 (804.25), 3C20 (942.48), 2C25 (981.75), 4C18 (1017.88),
//                      3C22 (1140.40); 7 of 12 and 6 of 14 do not fit
//   As 3000, b 150 -> empty
std::vector<BeamBars> longitudinalBars(double requiredArea, double width);

// The text of a list entry: count, steel letter, diameter.   beamBarsText(3, "C", 16) -> "3C16"
std::string beamBarsText(int count, std::string_view letter, int diameter);

// The bars of a text of the form digits, one character other than a digit (the steel's
// letter), digits, both numbers above zero; nullopt for anything else.
//   parseBeamBarsText("3C16") -> {3, 16, 603.19}   parseBeamBarsText("2Φ20") -> {2, 20, 628.32}
//   parseBeamBarsText("C16") -> nullopt   parseBeamBarsText("3C") -> nullopt   "0C16" -> nullopt
std::optional<BeamBars> parseBeamBarsText(std::string_view text);

// -- Stirrups of the landing beam, two legs

// The widest stirrup spacing of a beam h deep (mm), by whether the shear passes what the
// concrete alone carries (0.7·ft·b·h0):
//   h ≤ 300: 150 / 200   h ≤ 500: 200 / 300   h ≤ 800: 250 / 350   above: 300 / 400
//   stirrupSpacingLimit(400, true) -> 200   stirrupSpacingLimit(400, false) -> 300
double stirrupSpacingLimit(double depth, bool shearAboveConcrete);

struct Stirrups {
    int diameter;
    int spacing;
    double provided;  // Asv/s, mm²/mm: 2·π·d²/4 ÷ s
};

// The least stirrup diameter of a beam h deep (mm): 6, and 8 above 800.
//   leastStirrupDiameter(800) -> 6   leastStirrupDiameter(801) -> 8
int leastStirrupDiameter(double depth);

// The stirrups for a required Asv/s (mm²/mm): for each diameter 6, 8, 10 from the least
// (leastStirrupDiameter) the widest spacing of 100, 150, ..., 400 that is not above
// smax and whose two legs provide Asv/s; a diameter without one is left out. By provided
// Asv/s, then diameter.
//   Asv/s 0.238, smax 200, h 400 -> A6@200 (0.283), A8@200 (0.503), A10@200 (0.785)
//   Asv/s 0.6, smax 300, h 600   -> A10@250 (0.628), A8@150 (0.670); 6 mm would need 94
//   Asv/s 0, smax 400, h 900     -> A8@400 (0.251), A10@400 (0.393)
std::vector<Stirrups> stirrups(double requiredPerLength, double maxSpacing, double depth);

// stirrupText("A", 8, 200) -> "A8@200(2)"
std::string stirrupText(std::string_view letter, int diameter, int spacing);

// A stirrup text read back: diameter and spacing (mm), legs, and the Asv/s they provide.
struct StirrupSet {
    int diameter;
    int spacing;
    int legs;
    double provided;  // mm²/mm: legs·π·d²/4 ÷ s
};

// The stirrups of a text by the rules of stirrupProvided.
//   parseStirrupText("A8@200(2)") -> {8, 200, 2, 0.503}   parseStirrupText("C10@100(4)") ->
//   {10, 100, 4, 3.142}   parseStirrupText("A8@") -> nullopt
std::optional<StirrupSet> parseStirrupText(std::string_view text);

// The Asv/s (mm²/mm) of a stirrup text: steel letter (one character other than a digit),
// diameter, "@", spacing and optionally the legs in brackets, two when not given; all numbers
// above zero. nullopt for anything else.
//   stirrupProvided("A8@200(2)") -> 0.503   stirrupProvided("C10@100(4)") -> 3.142
//   stirrupProvided("A8@200") -> 0.503   stirrupProvided("A8@200(") -> nullopt
std::optional<double> stirrupProvided(std::string_view text);

}  // namespace quendral::engine::beam
