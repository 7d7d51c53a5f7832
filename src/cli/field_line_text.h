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

// The line of a check: "label (name): text unit (限值 limit unit) verdict", the verdict
// "不满足" when the field is red and "满足" otherwise; a text without a number is shown alone.
//   ("裂缝宽度", "CrackWidth", "0.061", "mm", "0.3", false)
//     -> "裂缝宽度 (CrackWidth): 0.061 mm (限值 0.3 mm) 满足\n"
//   ("挠度", "Deflection", "", "mm", "17.89", false) -> "挠度 (Deflection): \n"
void appendCheckLine(std::string& out, std::string_view label, std::string_view name,
                     std::string_view text, std::string_view unit, std::string_view limit,
                     bool red);

}  // namespace quendral::cli
