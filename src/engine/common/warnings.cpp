#include "engine/common/warnings.h"

#include <array>

namespace quendral::engine {

std::optional<StopWarning> badNumber(sheet::Field field) {
    using sheet::Field;
    static constexpr std::array<StopWarning, 15> kNumbers{{
        {"踏步宽度输入有错", Field::TreadWidth},
        {"踏步高度输入有错", Field::RiserHeight},
        {"梯板厚度输入有错", Field::SlabThickness},
        {"梯板宽度输入有错", Field::SlabWidth},
        {"楼梯跨度输入有错", Field::Span},
        {"栏杆自重输入有错", Field::RailingWeight},
        {"面层自重输入有错", Field::FinishWeight},
        {"抹灰自重输入有错", Field::PlasterWeight},
        {"活荷载输入有错", Field::LiveLoad},
        {"保护层厚度输入有错", Field::Cover},
        {"准永久值系数输入有错", Field::QuasiPermanent},
        {"裂缝宽度限值输入有错", Field::CrackLimit},
        {"结构重要性系数输入有错", Field::ImportanceFactor},
        {"跨中弯矩系数输入有错", Field::MidSpanCoefficient},
        {"支座弯矩系数输入有错", Field::SupportCoefficient},
    }};
    for (const StopWarning& row : kNumbers) {
        if (row.focus == field) return row;
    }
    return std::nullopt;
}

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
