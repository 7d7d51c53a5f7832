#pragma once

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/sheet_texts.h"

namespace quendral::report::testing {

// The texts of a design sheet and their colours, all the report reads; a field not given is
// empty and black.
class TextSheet : public sheet::SheetTexts {
public:
    using Texts = std::map<sheet::Field, std::string>;
    explicit TextSheet(Texts texts) : texts_(std::move(texts)) {}

    std::string text(sheet::Field field) const override {
        const auto found = texts_.find(field);
        return found == texts_.end() ? std::string() : found->second;
    }
    bool isRed(sheet::Field field) const override {
        const auto found = colours_.find(field);
        return found != colours_.end() && found->second == sheet::Colour::Red;
    }
    void setText(sheet::Field field, std::string_view text) { texts_[field] = std::string(text); }
    void setColour(sheet::Field field, sheet::Colour colour) { colours_[field] = colour; }

private:
    Texts texts_;
    std::map<sheet::Field, sheet::Colour> colours_;
};

// The sheet at its start texts after one completed calculation.
inline TextSheet calculatedSheet() {
    using sheet::Field;
    return TextSheet({{Field::TreadWidth, "300"},
                      {Field::RiserHeight, "150"},
                      {Field::SlabThickness, "120"},
                      {Field::SlabWidth, "1600"},
                      {Field::Span, "3200"},
                      {Field::SlabMark, "TB-1"},
                      {Field::RailingWeight, "0.1"},
                      {Field::FinishWeight, "1.0"},
                      {Field::PlasterWeight, "0.4"},
                      {Field::LiveLoad, "1.5"},
                      {Field::ConcreteGrade, "C20"},
                      {Field::Cover, "15"},
                      {Field::SteelGrade, "1"},
                      {Field::MidSpanCoefficient, "1/10"},
                      {Field::SupportCoefficient, "0"},
                      {Field::DesignLoad, "10.79"},
                      {Field::LandingBeamLoad, "17.26"},
                      {Field::MidSpanMoment, "11.05"},
                      {Field::MidSpanArea, "555.42"},
                      {Field::MidSpanBars, "d10@140"},
                      {Field::SupportMoment, "0.00"},
                      {Field::SupportArea, "#150.00"},
                      {Field::SupportBars, "d6@190"},
                      {Field::MidSpanProvided, "561.00"},
                      {Field::SupportProvided, "148.81"}});
}

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The worked example in GBK, written independently of the report code.
inline std::string workedExample() {
    return readBytes(QUENDRAL_REPORT_TEST_DATA "/worked_example.txt");
}

// The lines of a report without their CR LF; a last piece without CR LF is kept as a line
// of its own so that a missing line end shows.
inline std::vector<std::string> crlfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(bytes.substr(start, end - start));
    }
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
}

}  // namespace quendral::report::testing
