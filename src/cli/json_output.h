#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/run.h"

namespace quendral::cli {

// Appends the JSON result of one sheet, on one line without the line end, written with the one
// JSON writer (cli/json_writer.h):
//   {"completed":true,"error":null,"warnings":[],"focus":null,
//    "fields":{"Edit1":"300",...,"ZZJ":"148.81"},"items":{"ComboBox5":[...],"ComboBox6":[...]},
//    "hints":{"ComboBox5":"...","ComboBox6":"..."},
//    "colours":{"Edit14":0,"ComboBox5":0,"Edit17":0,"ComboBox6":0},
//    "buttons":{"computer":false,"Save":true,"Ptlpj":true}}
// Fields follow the sheet's table order. A hint or colour never set is null, and so is the
// focus when nothing moved it. With `file` (--files), "file" comes first and names it:
//   {"file":"TB-1.qdsn","completed":true,...}
void appendJson(std::string& out, const SheetRun& run,
                std::optional<std::string_view> file = std::nullopt);

// Appends the JSON line of a file the command could not take (--jsonl --files), without the
// line end; `message` is what standard error would say of it.
//   ("a.qdsn", "cannot open 'a.qdsn'")
//     -> {"file":"a.qdsn","input_error":"cannot open 'a.qdsn'"}
void appendInputErrorJson(std::string& out, std::string_view file, std::string_view message);

// A text colour as the JSON writes it: 255 for red, 0 for black, 128 for the warning colour.
inline constexpr int kWarningColourNumber = 128;
int colourNumber(sheet::Colour colour);

// Appends a colour as the JSON writes it: its colourNumber, or null when never set.
void appendJsonColour(std::string& out, const std::optional<sheet::Colour>& colour);

}  // namespace quendral::cli
