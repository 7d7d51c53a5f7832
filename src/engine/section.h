#pragma once

namespace quendral::engine {

// The two sections of the flight that are designed: mid-span (bottom bars) and support (top
// bars).
enum class Section { MidSpan, Support };

}  // namespace quendral::engine
