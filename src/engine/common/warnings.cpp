#include "engine/common/warnings.h"

#include <array>

namespace quendral::engine {

namespace {

// A numeric input of the codes in force: its name in the user's words and the stop of a text
// that is no number.
struct NumericInput {
    sheet::Field field;
    std::string_view name;
    std::string_view badNumberText;
};

constexpr std::array<NumericInput, 15> kNumericInputs{{
    {sheet::Field::TreadWidth, "踏步宽度", "踏步宽度输入有错"},
    {sheet::Field::RiserHeight, "踏步高度", "踏步高度输入有错"},
    {sheet::Field::SlabThickness, "梯板厚度", "梯板厚度输入有错"},
    {sheet::Field::SlabWidth, "梯板宽度", "梯板宽度输入有错"},
    {sheet::Field::Span, "楼梯跨度", "楼梯跨度输入有错"},
    {sheet::Field::RailingWeight, "栏杆自重", "栏杆自重输入有错"},
    {sheet::Field::FinishWeight, "面层自重", "面层自重输入有错"},
    {sheet::Field::PlasterWeight, "抹灰自重", "抹灰自重输入有错"},
    {sheet::Field::LiveLoad, "活荷载", "活荷载输入有错"},
    {sheet::Field::Cover, "保护层厚度", "保护层厚度输入有错"},
    {sheet::Field::QuasiPermanent, "准永久值系数", "准永久值系数输入有错"},
    {sheet::Field::CrackLimit, "裂缝宽度限值", "裂缝宽度限值输入有错"},
    {sheet::Field::ImportanceFactor, "结构重要性系数", "结构重要性系数输入有错"},
    {sheet::Field::MidSpanCoefficient, "跨中弯矩系数", "跨中弯矩系数输入有错"},
    {sheet::Field::SupportCoefficient, "支座弯矩系数", "支座弯矩系数输入有错"},
}};

const NumericInput* numericInput(sheet::Field field) {
    for (const NumericInput& row : kNumericInputs) {
        if (row.field == field) return &row;
    }
    return nullptr;
}

}  // namespace

std::optional<StopWarning> badNumber(sheet::Field field) {
    const NumericInput* input = numericInput(field);
    if (!input) return std::nullopt;
    return StopWarning{input->badNumberText, field};
}

std::optional<std::string_view> numericInputName(sheet::Field field) {
    const NumericInput* input = numericInput(field);
    if (!input) return std::nullopt;
    return input->name;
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
