// The field tables of the three windows. A field's caption is what its window shows, its unit
// what the command line prints beside its number: the two must agree.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "sheet/beam_fields.h"
#include "sheet/fields.h"
#include "sheet/geometry_fields.h"
#include "sheet/project_fields.h"

namespace {

using namespace quendral::sheet;

// A caption that names a unit in brackets ("栏杆自重(kN/m)", "裂缝宽度限值(mm)") names the
// unit of its row; one without brackets leaves the unit to a label beside the field or to
// nothing.
template <typename F>
void expectCaptionsNameTheirUnits() {
    for (const FieldRow<F>& row : FieldTable<F>::rows()) {
        SCOPED_TRACE(std::string(row.name));
        if (row.caption.find('(') == std::string_view::npos) continue;
        EXPECT_FALSE(row.unit.empty());
        EXPECT_NE(row.caption.find("(" + std::string(row.unit) + ")"), std::string_view::npos);
    }
}

TEST(FieldTables, CaptionsThatNameAUnitNameTheirRowsUnit) {
    expectCaptionsNameTheirUnits<Field>();
    expectCaptionsNameTheirUnits<BeamField>();
    expectCaptionsNameTheirUnits<GeometryField>();
}

// Every field the main window and the landing-beam window show stands beside a caption (the
// load shape's is the title of its frame), and every field the user types into on the main
// window has a hint for the status panel.
TEST(FieldTables, ShownFieldsHaveTheirCaptionsAndInputsTheirHints) {
    for (const FieldInfo& row : fields()) {
        SCOPED_TRACE(std::string(row.name));
        if (row.kind == Kind::Hidden) continue;
        EXPECT_FALSE(row.caption.empty());
        if (row.kind == Kind::Input) {
            EXPECT_FALSE(row.hint.empty());
        }
    }
    for (const BeamFieldInfo& row : beamFields()) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_FALSE(row.caption.empty());
    }
}

// Every input of every window says what it is in English words, which quendral-calc's --help
// lists beside its name; so does every other field of the three tables.
template <typename F>
void expectEveryFieldHasARole() {
    for (const FieldRow<F>& row : FieldTable<F>::rows()) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_FALSE(row.role.empty());
        // English words: printable ASCII, no Chinese caption copied in.
        for (const char c : row.role) {
            EXPECT_TRUE(c >= 0x20 && c < 0x7F) << row.role;
        }
    }
}

TEST(FieldTables, EveryFieldSaysWhatItIsInEnglish) {
    expectEveryFieldHasARole<Field>();
    expectEveryFieldHasARole<BeamField>();
    expectEveryFieldHasARole<GeometryField>();
    expectEveryFieldHasARole<ProjectField>();
}

// The project's texts share the design file and the sheet files with the main sheet's fields:
// no name of the one is a name of the other, and each is an input with a caption and a hint
// that starts empty.
TEST(FieldTables, ProjectFieldsHaveNamesOfTheirOwn) {
    for (const ProjectFieldInfo& row : projectFields()) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_FALSE(fieldByName(row.name).has_value());
        EXPECT_FALSE(beamFieldByName(row.name).has_value());
        EXPECT_EQ(row.kind, Kind::Input);
        EXPECT_TRUE(row.startText.empty());
        EXPECT_FALSE(row.caption.empty());
        EXPECT_FALSE(row.hint.empty());
    }
}

// Each hint of the landing-beam window describes the beam's own field: none is a hint of the
// flight's sheet, and every input has one.
TEST(FieldTables, BeamHintsAreTheBeamsOwn) {
    for (const BeamFieldInfo& row : beamFields()) {
        SCOPED_TRACE(std::string(row.name));
        if (row.kind == Kind::Input) {
            EXPECT_FALSE(row.hint.empty());
        }
        if (row.hint.empty()) continue;
        for (const FieldInfo& flight : fields()) {
            EXPECT_NE(row.hint, flight.hint);
        }
    }
}

// On the original basis every hint is the table's, byte for byte; on GB 50010-2010 the grades
// describe that basis's lists, naming every item of them.
TEST(FieldTables, HintsOfTheBasisShown) {
    for (const FieldInfo& row : fields()) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_EQ(hint(row.field, DesignBasis::Gbj10_89), row.hint);
        const bool grade = row.field == Field::ConcreteGrade || row.field == Field::SteelGrade;
        EXPECT_EQ(hint(row.field, DesignBasis::Gb50010_2010) == row.hint, !grade);
    }
    EXPECT_EQ(hint(Field::ConcreteGrade, DesignBasis::Gbj10_89), "   选择混凝土强度等级(C10-C60)");
    EXPECT_EQ(hint(Field::SteelGrade, DesignBasis::Gbj10_89),
              "   选择钢筋级别(1,2,3) 一级210MPa,二级310MPa,三级360MPa");
    const auto concrete = items(Field::ConcreteGrade, DesignBasis::Gb50010_2010);
    EXPECT_EQ(hint(Field::ConcreteGrade, DesignBasis::Gb50010_2010),
              "   选择混凝土强度等级(" + std::string(concrete.front()) + "~" +
                  std::string(concrete.back()) + ")");
    for (const std::string_view steel : items(Field::SteelGrade, DesignBasis::Gb50010_2010)) {
        EXPECT_NE(hint(Field::SteelGrade, DesignBasis::Gb50010_2010).find(steel),
                  std::string_view::npos)
            << steel;
    }
    // The design strengths fy of HPB300, HRB400 and HRB500.
    for (const std::string_view fy : {"270MPa", "360MPa", "435MPa"}) {
        EXPECT_NE(hint(Field::SteelGrade, DesignBasis::Gb50010_2010).find(fy),
                  std::string_view::npos)
            << fy;
    }
}

}  // namespace
