#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quendral::engine::beam {

// -- Longitudinal bars of the landing beam

// The diameters of a beam's longitudinal bars, mm.
inline constexpr std::array<int, 7> kBeamDiameters{12, 14, 16, 18, 20, 22, 25};
// The least clear distance between bars of one layer, besides the bar diameter (mm).
inline constexpr int kLeastClearSpacing = 25;

// The clear distance between n bars of diameter d in one layer of a beam b wide whose sides
// keep `side` mm (the cover and the stirrup) clear of the bars:
// (b − 2·side − n·d)/(n − 1).   clearSpacing(250, 30, 4, 16) -> 41.33
double clearSpacing(double width, double side, int count, int diameter);

// The least clear distance between bars of diameter d in one layer: max(25, d) mm.
//   leastClearSpacing(16) -> 25   leastClearSpacing(28) -> 28
int leastClearSpacing(int diameter);

// Whether n bars of diameter d sit in one layer: their clear distance is at least 25 mm and
// at least d.
//   fitsOneLayer(160, 30, 3, 16) -> true (clear 26)   fitsOneLayer(250, 30, 7, 12) -> false
bool fitsOneLayer(double width, double side, int count, int diameter);

struct BeamBars {
    int count;
    int diameter;
    double area;  // provided, mm²: count·π·d²/4
};

// The least count n ≥ 2 of bars of diameter d whose area reaches As (mm²); nullopt beyond 9999.
//   leastBars(787.04, 16) -> {4, 16, 804.25}   leastBars(100, 25) -> {2, 25, 981.75}
std::optional<BeamBars> leastBars(double requiredArea, int diameter);

// A diameter the beam's bars may have, with the area it needs at its own effective depth.
struct BeamCandidate {
    int diameter;
    double requiredArea;  // mm²
};

// The list of longitudinal bars of a beam b wide whose sides keep `side` mm clear: for each
// candidate the least count reaching its area (leastBars), when those bars fit one layer (a
// diameter whose count does not fit is left out). By area, then diameter.
//   every diameter needing 787.04, b 250, side 30 -> 4C16 (804.25), 3C20 (942.48),
//   2C25 (981.75), ...; 7 of 12 and 6 of 14 do not fit
std::vector<BeamBars> longitudinalBars(std::span<const BeamCandidate> candidates, double width,
                                       double side);

// The text of a list entry: count, steel letter, diameter.   beamBarsText(3, "C", 16) -> "3C16"
std::string beamBarsText(int count, std::string_view letter, int diameter);

// The bars of a text of the form digits, one character other than a digit (the steel's
// letter), digits, both numbers above zero; nullopt for anything else.
//   parseBeamBarsText("3C16") -> {3, 16, 603.19}   parseBeamBarsText("2Φ20") -> {2, 20, 628.32}
//   parseBeamBarsText("C16") -> nullopt   parseBeamBarsText("3C") -> nullopt   "0C16" -> nullopt
std::optional<BeamBars> parseBeamBarsText(std::string_view text);

// The area of one round bar of diameter d, mm²: π·d²/4.   barArea(16) -> 201.06
double barArea(int diameter);

// -- Top and side bars of the landing beam

// The diameter of the beam's two top bars (架立筋, GB 50010-2010 9.2.6): the least of 8, 10,
// 12, 14, 16, 18, 20, 22, 25 (up to `largest`) that is at least 8 mm for a span below 4 m,
// 10 mm up to 6 m and 12 mm beyond, and whose two bars reach a quarter of the bottom steel
// the moment needs; the largest when none reaches it.
//   topBarDiameter(3600, 787.04, 25) -> 12 (2·113.1 = 226.2 ≥ 196.8; 2·78.5 = 157 is less)
//   topBarDiameter(6500, 100, 25) -> 12
int topBarDiameter(double span, double bottomArea, int largest);

// The area of the two top bars of diameter d, mm²: topBarsArea(10) -> 157.08
double topBarsArea(int diameter);
// What the top bars must reach, a quarter of the bottom steel: topBarsNeed(510.1) -> 127.525
double topBarsNeed(double bottomArea);

// The least diameter of the top bars by the span (mm): 8 below 4 m, 10 up to 6 m, 12 beyond.
//   leastTopBarDiameter(3600) -> 8   leastTopBarDiameter(6000) -> 10   (6001) -> 12
int leastTopBarDiameter(double span);

// The side bars of a deep beam (腰筋, 9.2.13), when its effective depth h0 is 450 mm or more:
// n = ⌈h0/200⌉ − 1 bars a side, of the least diameter of 10 .. 20 whose n bars reach 0.1 % of
// b·h0; 20 mm when none does (enough false). nullopt for a shallower beam.
//   sideBars(565, 250) -> {2, 10, true} (2·78.5 = 157 ≥ 141.25)   sideBars(365, 250) -> nullopt
//   sideBars(1e22, 250) -> {9999, 20, false} (a count beyond any beam is held at 9999)
inline constexpr double kSideBarsFromDepth = 450.0;  // h0 from which side bars are needed, mm
inline constexpr double kSideBarsSpacing = 200.0;    // the widest spacing up the side, mm
inline constexpr double kSideBarsRatio = 0.001;      // each side's area over b·h0
struct SideBars {
    int perSide;
    int diameter;
    bool enough;
};
std::optional<SideBars> sideBars(double h0, double width);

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

// The depth above which a beam's stirrups are at least 8 mm thick (mm, GB 50010-2010 9.2.9).
inline constexpr double kThickStirrupDepth = 800.0;
// The least stirrup diameter of a beam h deep (mm, GB 50010-2010 9.2.9): 6, and 8 above 800.
// The design offers 8 and 10 mm only; a typed stirrup is checked against this.
//   leastStirrupDiameter(800) -> 6   leastStirrupDiameter(801) -> 8
int leastStirrupDiameter(double depth);

// The diameters of the beam's stirrups, mm: 8 and 10.
inline constexpr std::array<int, 2> kStirrupDiameters{8, 10};

// The stirrups for a required Asv/s (mm²/mm): for each diameter of kStirrupDiameters the
// widest spacing of 100, 150, ..., 400 that is not above smax and whose two legs provide
// Asv/s; a diameter without one is left out. By provided Asv/s, then diameter.
//   Asv/s 0.238, smax 200 -> A8@200 (0.503), A10@200 (0.785)
//   Asv/s 0.6, smax 300   -> A10@250 (0.628), A8@150 (0.670)
//   Asv/s 0, smax 400     -> A8@400 (0.251), A10@400 (0.393)
std::vector<Stirrups> stirrups(double requiredPerLength, double maxSpacing);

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
