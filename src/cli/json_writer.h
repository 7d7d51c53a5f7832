#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quendral::cli {

// The one JSON writer of quendral-calc: every mode's result (the sheet, the batch, the files,
// the geometry dialog, the landing beam) is written with these, so each escapes texts and
// writes numbers the same way. JSON is only read (batch lines) with nlohmann-json.

// Appends text as a JSON string, quotes included. Printable ASCII stands as it is but for the
// quote and the backslash; LF, CR and Tab take their short escapes, every other control
// character and DEL \u00XX; well-formed UTF-8 stands as it is, and each byte that is not part
// of it becomes \ufffd, so the output is always valid JSON.
//   "a\"b" -> "\"a\\\"b\""   "\x01" -> "\"\\u0001\""   "\x7F" -> "\"\\u007f\""
//   "\xFF" -> "\"\\ufffd\""   "楼梯" -> "\"楼梯\""
void appendJsonString(std::string& out, std::string_view text);

// A text, or null.
void appendJsonOptionalString(std::string& out, const std::optional<std::string>& text);

// An array of texts: ["d10@140","d12@200"].
void appendJsonStrings(std::string& out, std::span<const std::string> texts);

// true or false.
void appendJsonBool(std::string& out, bool value);

// A finite number with the shortest digits that read back to the same double:
//   0.1 -> "0.1"   200.0 -> "200"   92.18891291687163 -> "92.18891291687163"
void appendJsonNumber(std::string& out, double value);

// Writes one JSON object member by member, commas between them. Keys are the program's own
// names (component names, result members), written as they stand.
//   JsonObject o(out);
//   appendJsonOptionalString(o.key("error"), std::nullopt);
//   appendJsonBool(o.key("completed"), true);
//   o.close();                                  -> {"error":null,"completed":true}
class JsonObject {
public:
    // Writes "{".
    explicit JsonObject(std::string& out);
    // Starts the next member, "key": after a comma where a member came before; its value is
    // appended to the string given back.
    std::string& key(std::string_view name);
    // Writes "}".
    void close();

private:
    std::string& out_;
    bool first_ = true;
};

}  // namespace quendral::cli
