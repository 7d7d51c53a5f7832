// Random sheets through Calculate, the re-evaluation of both arrangement lists, an input
// change handler and the zero-geometry guard, on either design basis. Only the user's errors
// may come out, and no field may ever show an infinity or a NaN.
//
// Input: lines separated by "\n". Line 1 picks the decimal separator (its first byte), the
// changed field (its second byte) and the basis (its third byte: odd for GB 50010-2010);
// the next 14 lines are the input fields in table order (Edit1 .. Edit5, TBBH, Edit6 ..
// Edit9, ComboBox1, Edit10, ComboBox2 .. ComboBox4); the two after them are typed into
// ComboBox5 and ComboBox6; the last two are QuasiPermanent and CrackLimit.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/present/calculate.h"
#include "engine/present/input_change.h"
#include "engine/present/pick.h"
#include "numeric/error.h"
#include "sheet/memory_sheet.h"

namespace {

using quendral::UserError;
using quendral::sheet::Field;

std::vector<std::string_view> lines(std::string_view data) {
    std::vector<std::string_view> result;
    while (!data.empty() && result.size() < 19) {
        const std::size_t end = data.find('\n');
        result.push_back(data.substr(0, end));
        if (end == std::string_view::npos) break;
        data.remove_prefix(end + 1);
    }
    return result;
}

template <typename Step>
void allowUserError(Step step) {
    try {
        step();
    } catch (const UserError&) {
    }
}

// A text the number formats write for an infinity or a NaN: never a result of the design.
void requireFiniteTexts(const quendral::sheet::MemorySheet& sheet) {
    for (const quendral::sheet::FieldInfo& row : quendral::sheet::fields()) {
        const std::string text = sheet.text(row.field);
        // The arrangement lists may hold what was typed into them; the rest is the engine's.
        const bool written =
            row.kind == quendral::sheet::Kind::Result || row.kind == quendral::sheet::Kind::Hidden;
        if (written &&
            (text.find("INF") != std::string::npos || text.find("NAN") != std::string::npos)) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> parts =
        lines(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string_view control = parts.empty() ? std::string_view() : parts[0];
    constexpr char kSeparators[] = {'.', ',', '?', '\xB7'};
    const char separator = control.empty() ? '.' : kSeparators[control[0] & 3];

    quendral::sheet::MemorySheet sheet;
    const auto table = quendral::sheet::fields();
    for (std::size_t i = 1; i < parts.size() && i <= 14; ++i) {
        sheet.setText(table[i - 1].field, parts[i]);
    }
    if (control.size() > 2 && (control[2] & 1)) sheet.setText(Field::DesignCode, "GB 50010-2010");
    if (parts.size() > 17) sheet.setText(Field::QuasiPermanent, parts[17]);
    if (parts.size() > 18) sheet.setText(Field::CrackLimit, parts[18]);
    allowUserError([&] { quendral::engine::calculate(sheet, separator); });
    requireFiniteTexts(sheet);

    if (parts.size() > 15) sheet.setText(Field::MidSpanBars, parts[15]);
    if (parts.size() > 16) sheet.setText(Field::SupportBars, parts[16]);
    allowUserError([&] {
        quendral::engine::reevaluate(sheet, quendral::engine::Section::MidSpan, separator);
    });
    allowUserError([&] {
        quendral::engine::reevaluate(sheet, quendral::engine::Section::Support, separator);
    });

    const auto changed = control.size() > 1
                             ? table[static_cast<unsigned char>(control[1]) % table.size()].field
                             : Field::TreadWidth;
    requireFiniteTexts(sheet);
    allowUserError([&] { quendral::engine::inputChanged(sheet, changed); });
    quendral::engine::guardZeroGeometry(sheet);
    return 0;
}
