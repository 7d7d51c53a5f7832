#pragma once

// How the drawing details the landing beam's top bars (22G101-1, a beam whose end supports
// are taken as hinged).
namespace quendral::engine::beam {

// The landing beam's top bars reach from the support face into the span at least this share
// of its span (l0/5).
inline constexpr double kBeamTopBarReachShare = 0.2;

// How far the landing beam's top bars reach from the support face, ⌈l0/5⌉ mm.
//   beamTopBarReach(3600) -> 720   beamTopBarReach(3201) -> 641
int beamTopBarReach(double span);

}  // namespace quendral::engine::beam
