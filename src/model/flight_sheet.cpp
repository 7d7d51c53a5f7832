/*
 * Reads a stair flight's inputs from a sheet's texts into a FlightSheet, driven by one table whose
 * rows pair each numeric field with its two messages and an accessor that returns the matching
 * Number member. readFlightSheet walks the table, parses each text and stores the value beside the
 * text. flightNumber and numberIn let other code find a row and reach the member it names.
 * startFlightSheet fills a sheet with the start texts, reads it once and keeps the result for the
 * life of the program.
 */
#include "model/flight_sheet.h"

#include <array>

#include "sheet/fields.h"
#include "sheet/memory_sheet.h"

namespace quendral::model {

using sheet::Field;

namespace {

// The array's size of 15 must match the rows listed. readFlightSheet visits the rows in this
// order. Two accessors point into the setting rather than into the flight's own members, so a row
// added here is read without any change to readFlightSheet.
constexpr std::array<FlightNumber, 15> kFlightNumbers{{
    {Field::TreadWidth, "踏步宽度", "踏步宽度输入有错",
     [](FlightSheet& s) -> Number& { return s.tread; }},
    {Field::RiserHeight, "踏步高度", "踏步高度输入有错",
     [](FlightSheet& s) -> Number& { return s.riser; }},
    {Field::SlabThickness, "梯板厚度", "梯板厚度输入有错",
     [](FlightSheet& s) -> Number& { return s.thickness; }},
    {Field::SlabWidth, "梯板宽度", "梯板宽度输入有错",
     [](FlightSheet& s) -> Number& { return s.width; }},
    {Field::Span, "楼梯跨度", "楼梯跨度输入有错", [](FlightSheet& s) -> Number& { return s.span; }},
    {Field::RailingWeight, "栏杆自重", "栏杆自重输入有错",
     [](FlightSheet& s) -> Number& { return s.railing; }},
    {Field::FinishWeight, "面层自重", "面层自重输入有错",
     [](FlightSheet& s) -> Number& { return s.finish; }},
    {Field::PlasterWeight, "抹灰自重", "抹灰自重输入有错",
     [](FlightSheet& s) -> Number& { return s.plaster; }},
    {Field::LiveLoad, "活荷载", "活荷载输入有错",
     [](FlightSheet& s) -> Number& { return s.liveLoad; }},
    {Field::QuasiPermanent, "准永久值系数", "准永久值系数输入有错",
     [](FlightSheet& s) -> Number& { return s.quasiPermanent; }},
    {Field::Cover, "保护层厚度", "保护层厚度输入有错",
     [](FlightSheet& s) -> Number& { return s.cover; }},
    {Field::ImportanceFactor, "结构重要性系数", "结构重要性系数输入有错",
     [](FlightSheet& s) -> Number& { return s.setting.importanceFactor; }},
    {Field::MidSpanCoefficient, "跨中弯矩系数", "跨中弯矩系数输入有错",
     [](FlightSheet& s) -> Number& { return s.midSpanCoefficient; }},
    {Field::SupportCoefficient, "支座弯矩系数", "支座弯矩系数输入有错",
     [](FlightSheet& s) -> Number& { return s.supportCoefficient; }},
    {Field::CrackLimit, "裂缝宽度限值", "裂缝宽度限值输入有错",
     [](FlightSheet& s) -> Number& { return s.setting.crackLimit; }},
}};

// The number of an input's text: a moment coefficient as coefficientOf reads it, any other
// input as inputNumber does.
std::optional<double> valueOf(Field field, std::string_view text, char sep) {
    // Both moment coefficients are looked up in their section's fraction list before inputNumber
    // sees the text. For example, "1/10" in either field reads 0.1 from the list.
    if (field == Field::MidSpanCoefficient) return coefficientOf(text, Section::MidSpan, sep);
    if (field == Field::SupportCoefficient) return coefficientOf(text, Section::Support, sep);
    return inputNumber(text, sep);
}

}  // namespace

std::span<const FlightNumber> flightNumbers() { return kFlightNumbers; }

// This is a linear search over the table: the first row with a matching field is returned, and a
// field without a row gives nullptr.
const FlightNumber* flightNumber(Field field) {
    for (const FlightNumber& row : kFlightNumbers) {
        if (row.field == field) return &row;
    }
    return nullptr;
}

Number& numberIn(FlightSheet& sheet, const FlightNumber& row) { return row.of(sheet); }

// It reuses the non-const accessor, so one table serves both overloads, and hands the member back
// as const.
const Number& numberIn(const FlightSheet& sheet, const FlightNumber& row) {
    return row.of(const_cast<FlightSheet&>(sheet));
}

std::optional<double> coefficientOf(std::string_view text, Section section, char sep) {
    struct Listed {
        std::string_view text;
        double value;
    };
    // Listed texts are compared whole and exactly, so " 1/12" misses the list and goes to
    // inputNumber. Each value is written as a quotient, so 1/12 gets the double nearest to it.
    static constexpr std::array<Listed, 3> kMidSpan{
        {{"1/12", 1.0 / 12.0}, {"1/10", 0.1}, {"1/8", 0.125}}};
    // The support list adds 1/24 to the three mid-span fractions, so "1/24" is listed only for
    // Section::Support.
    static constexpr std::array<Listed, 4> kSupport{
        {{"1/24", 1.0 / 24.0}, {"1/12", 1.0 / 12.0}, {"1/10", 0.1}, {"1/8", 0.125}}};
    const std::span<const Listed> listed = section == Section::MidSpan
                                               ? std::span<const Listed>(kMidSpan)
                                               : std::span<const Listed>(kSupport);
    for (const Listed& row : listed) {
        if (row.text == text) return row.value;
    }
    // A text not in the list is parsed with the separator, so "0,09" with ',' gives 0.09. The
    // separator plays no part for a listed text.
    return inputNumber(text, sep);
}

FlightSheet readFlightSheet(const sheet::SheetTexts& sheet, char sep) {
    FlightSheet read;
    // The three grade and class texts are copied as they stand. The setting's two numbers come
    // from the loop, through the rows for ImportanceFactor and CrackLimit.
    read.setting.concreteGrade = sheet.text(Field::ConcreteGrade);
    read.setting.steelGrade = sheet.text(Field::SteelGrade);
    read.setting.environment = sheet.text(Field::EnvironmentClass);
    for (const FlightNumber& row : kFlightNumbers) {
        const std::string& text = sheet.text(row.field);
        // Every row gets both its parsed value and its raw text. A text that is no number leaves a
        // nullopt value, with the text kept for the design's message.
        numberIn(read, row) = {valueOf(row.field, text, sep), text};
    }
    return read;
}

const FlightSheet& startFlightSheet() {
    // The static initializer runs on the first call only, so later calls return the same object.
    static const FlightSheet kStart = [] {
        sheet::MemorySheet start;
        for (const FlightNumber& row : kFlightNumbers) {
            start.setText(row.field, sheet::startText(row.field, sheet::DesignBasis::Gb50010_2010));
        }
        // The sheet is read with '.', which inputNumber accepts as the separator whatever
        // character is passed.
        return readFlightSheet(start, '.');
    }();
    return kStart;
}

}  // namespace quendral::model
