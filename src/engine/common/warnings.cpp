#include "engine/common/warnings.h"

#include <array>

namespace quendral::engine {

StopWarning coverBelowLeast(int leastCover) {
    // The least covers of the environment classes, with 5 mm more for weak concrete.
    static constexpr std::array<StopWarning, 8> kCovers{{
        {"保护层厚度小于最小值15mm", sheet::Field::Cover},
        {"保护层厚度小于最小值20mm", sheet::Field::Cover},
        {"保护层厚度小于最小值25mm", sheet::Field::Cover},
        {"保护层厚度小于最小值30mm", sheet::Field::Cover},
        {"保护层厚度小于最小值35mm", sheet::Field::Cover},
        {"保护层厚度小于最小值40mm", sheet::Field::Cover},
        {"保护层厚度小于最小值45mm", sheet::Field::Cover},
        {"保护层厚度小于最小值50mm", sheet::Field::Cover},
    }};
    const int index = (leastCover - 15) / 5;
    return index >= 0 && index < static_cast<int>(kCovers.size()) ? kCovers[index] : kCovers.back();
}

}  // namespace quendral::engine
