/*
 * Reach of the landing beam's top bars: a fifth of l0, drawn by drawnLength.
 */
#include "engine/landing_beam/detailing.h"

#include "engine/common/drawn_length.h"

namespace quendral::engine::beam {

int beamTopBarReach(double span) { return drawnLength(kBeamTopBarReachShare * span); }

}  // namespace quendral::engine::beam
