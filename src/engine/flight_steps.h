#pragma once

#include <optional>

namespace quendral::engine {

// The steps of a flight between its two landing beams, as far as the sheet tells them: the
// sheet holds the span L between the beams' centres, the tread width bs and the riser height
// hs, not the count of steps. The treads are the whole treads that fit in the span, ⌊L/bs⌋ (the
// width of a landing beam, narrower than a tread, holds none); the risers are one more, the
// last one onto the upper landing. The calculation book prints the count and the rise as
// derived this way, the flight sketch draws them, and the drawing's notation of a plate
// flight (22G101-2: total rise Hs over the step count m + 1, the run ln = m·bs) takes them.
struct FlightSteps {
    int treads;   // m = ⌊L/bs⌋
    int steps;    // m + 1, the risers
    double run;   // ln = m·bs, mm: the horizontal length of the treads
    double rise;  // Hs = (m + 1)·hs, mm: the height the flight climbs
};

// The largest tread count taken: a flight of more treads is no stair.
inline constexpr int kMostTreads = 1'000'000;

// The steps of a flight of span L, tread width bs and riser height hs (mm); nullopt when any
// of them is not a finite number above zero, the tread is wider than the span or more than
// kMostTreads treads fit.
//   flightSteps(3200, 300, 150) -> {10, 11, 3000, 1650}
//   flightSteps(3000, 300, 175) -> {10, 11, 3000, 1925}
//   flightSteps(3299, 300, 150) -> {10, 11, 3000, 1650}   flightSteps(250, 300, 150) -> nullopt
std::optional<FlightSteps> flightSteps(double span, double tread, double riser);

}  // namespace quendral::engine
