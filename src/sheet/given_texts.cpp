#include "sheet/given_texts.h"

#include <optional>

namespace quendral::sheet {

namespace {

template <typename Given, typename F>
std::optional<std::string_view> lastGiven(std::span<const Given> given, F field) {
    for (auto text = given.rbegin(); text != given.rend(); ++text) {
        if (text->field == field) return text->text;
    }
    return std::nullopt;
}

template <typename Given, typename F>
void giveOnce(std::vector<Given>& given, F field, std::string_view text) {
    for (Given& entry : given) {
        if (entry.field == field) {
            entry.text.assign(text);
            return;
        }
    }
    given.push_back({field, std::string(text)});
}

}  // namespace

void giveText(std::vector<GivenText>& given, Field field, std::string_view text) {
    giveOnce(given, field, text);
}

void giveText(std::vector<GivenBeamText>& given, BeamField field, std::string_view text) {
    giveOnce(given, field, text);
}

std::string_view textOnFreshSheet(std::span<const GivenText> given, Field field) {
    if (const auto text = lastGiven(given, field)) return *text;
    const auto code = lastGiven(given, Field::DesignCode);
    if (const auto basis = designBasisOf(code.value_or(info(Field::DesignCode).startText))) {
        return startText(field, *basis);
    }
    return info(field).startText;
}

std::string shownOnFreshSheet(std::span<const GivenText> given, Field field,
                              char decimalSeparator) {
    if (const auto text = lastGiven(given, field)) return std::string(*text);
    return localText(field, textOnFreshSheet(given, field), decimalSeparator);
}

std::string_view textOnFreshBeam(std::span<const GivenBeamText> given, BeamField field) {
    return lastGiven(given, field).value_or(info(field).startText);
}

}  // namespace quendral::sheet
