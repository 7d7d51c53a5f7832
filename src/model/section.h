#pragma once

namespace quendral::model {

// The two sections of a slab that are designed: mid-span (bottom bars) and support (top bars).
enum class Section { MidSpan, Support };

}  // namespace quendral::model

namespace quendral::engine {
using model::Section;
}  // namespace quendral::engine
