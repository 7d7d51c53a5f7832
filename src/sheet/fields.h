#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "sheet/beam_fields.h"
#include "sheet/field_table.h"

namespace quendral::sheet {

// Every field of the main window's design sheet, by its role. The component name of each
// (Edit1, ComboBox5, KZJ, ...), which the controls, the command line and the reports use,
// is in the field table: name(Field::Span) -> "Edit5".
enum class Field {
    // The flight's geometry and its mark.
    TreadWidth,
    RiserHeight,
    SlabThickness,
    SlabWidth,
    Span,
    SlabMark,
    // The applied loads.
    RailingWeight,
    FinishWeight,
    PlasterWeight,
    LiveLoad,
    // Materials and cover.
    ConcreteGrade,
    Cover,
    SteelGrade,
    // The moment coefficients.
    MidSpanCoefficient,
    SupportCoefficient,
    // Results: the loads, then each section's moment, required area and bar arrangements.
    DesignLoad,
    LandingBeamLoad,
    MidSpanMoment,
    MidSpanArea,
    MidSpanBars,
    SupportMoment,
    SupportArea,
    SupportBars,
    // The provided area of each section's chosen arrangement, hidden, for the report.
    MidSpanProvided,
    SupportProvided,  // KZJ, ZZJ: hidden provided areas
    // The fields of the GB 50010-2010 design basis, last so that the original fields keep
    // their places. The component names are the role names.
    DesignCode,
    QuasiPermanent,
    CrackLimit,  // inputs
    DistributionBars,
    CrackWidth,
    Deflection,
    DeflectionLimit,  // results of the serviceability checks
    GoverningCheck,   // which rule fixed the mid-span bars, in words
    EnvironmentClass,
    ImportanceFactor,    // inputs: the environment class and the importance factor γ0
    ShearResistance,     // result: the shear the slab carries, Vc
    SuggestedThickness,  // result: a thickness at which a failing flight would pass
};
inline constexpr int kFieldCount = 37;

// The design basis a sheet is designed on, chosen by the text of DesignCode.
enum class DesignBasis {
    Gbj10_89,     // "GBJ 10-89": the original tables, 48-bit arithmetic; the start basis
    Gb50010_2010  // "GB 50010-2010": GB 55001-2021 loads, GB 50010-2010 sections and checks
};

// designBasisOf("GBJ 10-89") -> Gbj10_89   designBasisOf("GB 50010-2010") -> Gb50010_2010
// designBasisOf("gb 50010-2010") -> nullopt: the text must match exactly.
std::optional<DesignBasis> designBasisOf(std::string_view text);
// designBasisText(DesignBasis::Gb50010_2010) -> "GB 50010-2010"
std::string_view designBasisText(DesignBasis basis);

// Whether only the GB 50010-2010 basis reads or writes the field: DesignCode and the fields
// after it. A sheet on the original basis shows, reads and writes none of them.
//   belongsToCurrentCode(Field::CrackWidth) -> true   (Field::Span) -> false
constexpr bool belongsToCurrentCode(Field field) { return field >= Field::DesignCode; }

// The commands whose enabled state the sheet carries: Calculate, Save and the landing-beam
// window, each a button.
enum class Command { Calculate, Save, LandingBeam };

// The framed groups of the main window, top to bottom: flight geometry (楼梯参数), applied
// loads (外加荷载), materials and cover (其它), results (计算结果), and on a GB 50010-2010
// sheet the serviceability checks (正常使用验算).
enum class Group { FlightGeometry, AppliedLoads, Others, Results, Serviceability };

// Where a field stands on the main window: in its group, on a grid row counted from 0 at the
// group's top, with its caption in the given grid column, the field in the next one and the
// unit, where the caption does not give it, in the one after. Three fields on a row therefore
// have their captions in columns 0, 3 and 6. A hidden field rides along in its group without a
// row or column (both -1).
// Tab and Enter walk the groups top to bottom and, within a group, the fields that take
// typing in the order of the field table.
using Place = GridPlace<Group>;

template <>
struct FieldTable<Field> {
    using Place = sheet::Place;
    static constexpr std::size_t kCount = kFieldCount;
    static std::span<const FieldRow<Field>> rows();
};

// A row of the design sheet's field table; its kind is Input, Result, Arrangement or Hidden.
using FieldInfo = FieldRow<Field>;

// All 37 fields, in the order of the enum above.
inline std::span<const FieldInfo> fields() { return FieldTable<Field>::rows(); }

inline const FieldInfo& info(Field field) { return rowOf(field); }
inline std::string_view name(Field field) { return info(field).name; }

// fieldByName("Edit5") -> Field::Span; fieldByName("Edit15") -> nullopt.
inline std::optional<Field> fieldByName(std::string_view name) { return fieldNamed<Field>(name); }

// The 20 input fields in the order Tab walks them on the window: the groups top to bottom,
// within a group the order of the field table.
//   Edit1 .. Edit5, TBBH, Edit6 .. Edit9, DesignCode, QuasiPermanent, ComboBox1, Edit10,
//   ComboBox2, EnvironmentClass, ImportanceFactor, ComboBox3, ComboBox4, CrackLimit
std::span<const Field> inputsInTabOrder();

// The fixed items of the input combo boxes on the original basis; empty for every other field.
//   items(Field::SteelGrade) -> {"1", "2", "3"}   items(Field::DesignCode) -> both bases
std::span<const std::string_view> items(Field field);

// The items on the given basis: the grade lists differ, the other lists are the same.
//   items(Field::ConcreteGrade, Gb50010_2010) -> {"C25", "C30", "C35", "C40", "C45", "C50"}
//   items(Field::SteelGrade, Gb50010_2010)    -> {"HPB300", "HRB400", "HRB500"}
std::span<const std::string_view> items(Field field, DesignBasis basis);

// Whether the field's number is read with the locale's decimal separator (the strict number
// parse): the quasi-permanent factor, the crack limit, the importance factor and a typed moment
// coefficient. Every other input is read with "." whatever the locale (the lenient scan), or
// holds no number.
//   readsLocaleNumber(Field::CrackLimit) -> true   (Field::MidSpanCoefficient) -> true
//   readsLocaleNumber(Field::LiveLoad) -> false
bool readsLocaleNumber(Field field);

// A start text, list item or a design file's text as the sheet shows it under the locale's
// decimal separator: for a field that readsLocaleNumber, a number written with "." (as the
// strict parse reads one: [blanks][sign]digits[.digits][(E|e)[sign]digits][blanks]) takes the
// separator; every other text stays as it is.
//   localText(Field::CrackLimit, "0.3", ',') -> "0,3"
//   localText(Field::SupportCoefficient, " .05E1 ", ',') -> " ,05E1 "
//   localText(Field::CrackLimit, "0.3 mm", ',') -> "0.3 mm" (no number)
//   localText(Field::RailingWeight, "0.1", ',') -> "0.1"
std::string localText(Field field, std::string_view text, char decimalSeparator);

// The same on the given basis: on GB 50010-2010 every numeric input shows the locale's
// separator, as that basis reads it (readsEitherPoint).
//   localText(Field::LiveLoad, "3.5", ',', Gb50010_2010) -> "3,5"
//   localText(Field::LiveLoad, "3.5", ',', Gbj10_89) -> "3.5"
std::string localText(Field field, std::string_view text, char decimalSeparator, DesignBasis basis);

// A number of the landing-beam window as it shows it: a number written with "." takes the
// locale's separator.   localText(BeamField::SlabLoad, "35.5", ',') -> "35,5"
//   localText(BeamField::Mark, "PTL-1.5", ',') -> "PTL-1.5"
std::string localText(BeamField field, std::string_view text, char decimalSeparator);

// Whether a design file of the given basis holds the field's number with ".": the fields that
// readsLocaleNumber, and on GB 50010-2010, which reads every numeric input with "." and the
// locale's separator alike, the geometry, the loads and the cover too.
//   readsEitherPoint(Field::LiveLoad, Gb50010_2010) -> true   (Field::LiveLoad, Gbj10_89) -> false
bool readsEitherPoint(Field field, DesignBasis basis);

// The text as a design file of the given basis holds it, the same in every locale: for a field
// that readsEitherPoint, a number written with the locale's separator takes "."; every other
// text stays as it is. A file's text read with ',' as the separator is also how a reader takes
// the numbers of files that were written with a comma.
//   fileText(Field::CrackLimit, "0,3", ',', Gbj10_89) -> "0.3"
//   fileText(Field::CrackLimit, "0.3", ',', Gbj10_89) -> "0.3"
//   fileText(Field::LiveLoad, "1,5", ',', Gbj10_89) -> "1,5" (read with "." in every locale)
//   fileText(Field::LiveLoad, "3,5", ',', Gb50010_2010) -> "3.5"
std::string fileText(Field field, std::string_view text, char decimalSeparator, DesignBasis basis);

// The same for an input of the landing-beam window, whose numbers the beam's design reads with
// "." and the locale's separator alike.   fileText(BeamField::SlabLoad, "35,5", ',') -> "35.5"
std::string fileText(BeamField field, std::string_view text, char decimalSeparator);

// The text a field starts with on the given basis: the start text of the table, except on a
// GB 50010-2010 sheet for the grades, which start as "C30" and "HRB400", the live load, "3.5",
// and its quasi-permanent factor, "0.3".
std::string_view startText(Field field, DesignBasis basis);

// The status-panel hint of a field on the given basis: the table's hint, except for the
// grades of a GB 50010-2010 sheet, which describe that basis's lists.
//   hint(Field::ConcreteGrade, Gb50010_2010) -> "   选择混凝土强度等级(C25~C50)"
//   hint(Field::ConcreteGrade, Gbj10_89)     -> "   选择混凝土强度等级(C10-C60)"
std::string_view hint(Field field, DesignBasis basis);

// The command's component name: commandName(Command::Calculate) -> "computer".
std::string_view commandName(Command command);

}  // namespace quendral::sheet
