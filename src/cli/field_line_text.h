#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quendral::cli {

// The one line of the human-readable output (the sheet's, the landing beam's, the geometry
// dialog's) that shows a field: "label (name): text", then " unit" where the text shows a
// number (not an empty text, " " or one typed in words), then the field's list items where it
// has any, and the line end.
//   ("跨中配筋", "Edit14", "1432.28", "mm^2/m", {}) -> "跨中配筋 (Edit14): 1432.28 mm^2/m\n"
//   ("梯板承受荷载", "Edit11", " ", "kN/m", {})       -> "梯板承受荷载 (Edit11):  \n"
//   ("跨中选筋", "ComboBox5", "d10@140", "", {"d10@140", "d12@200"})
//     -> "跨中选筋 (ComboBox5): d10@140   可选: d10@140, d12@200\n"
void appendFieldLine(std::string& out, std::string_view label, std::string_view name,
                     std::string_view text, std::string_view unit,
                     std::span<const std::string> items = {});

}  // namespace quendral::cli
