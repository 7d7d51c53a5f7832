// The field tables of the three windows. A field's caption is what its window shows, its unit
// what the command line prints beside its number: the two must agree.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "sheet/beam_fields.h"
#include "sheet/fields.h"
#include "sheet/geometry_fields.h"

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
}

}  // namespace
