#pragma once

namespace quendral::engine {

// A length on the drawing: whole millimetres, rounded up.   drawnLength(281.96) -> 282
//   drawnLength(750) -> 750
int drawnLength(double millimetres);

}  // namespace quendral::engine
