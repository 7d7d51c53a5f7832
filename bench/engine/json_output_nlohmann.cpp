// Not built. The JSON writer of quendral-calc written with nlohmann-json, as measured against
// src/cli/json_output.cpp in bench/README.md ("JSON output"). To measure it again, put it in
// place of src/cli/json_output.cpp, build quendral-calc and run bench/engine/batch_jsonl.sh.
// Its bytes differ from the program's in four ways nlohmann-json does not let us change: it
// writes "\b" and "\f" where the program writes "\u0008" and "\u000c", DEL (0x7F) as it
// stands instead of "\u007f", and U+FFFD as UTF-8 bytes instead of "\ufffd".
#include <array>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>

#include "cli/json_output.h"

namespace quendral::cli {

using sheet::Command;
using sheet::Field;
using Json = nlohmann::ordered_json;

namespace {

// Bytes of the well-formed UTF-8 sequence at text[at], or 0 when there is none.
std::size_t utf8SequenceSize(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t size = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (at + size > text.size()) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < size; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    return size;
}

// Each byte that is no well-formed UTF-8 becomes U+FFFD.
Json text(std::string_view t) {
    bool valid = true;
    for (std::size_t at = 0; at < t.size();) {
        const std::size_t size = utf8SequenceSize(t, at);
        if (size == 0) {
            valid = false;
            break;
        }
        at += size;
    }
    if (valid) return Json(std::string(t));
    std::string out;
    out.reserve(t.size());
    for (std::size_t at = 0; at < t.size();) {
        const std::size_t size = utf8SequenceSize(t, at);
        if (size == 0) {
            out += "\xEF\xBF\xBD";
            ++at;
        } else {
            out.append(t, at, size);
            at += size;
        }
    }
    return Json(std::move(out));
}

Json optionalText(const std::optional<std::string>& t) { return t ? text(*t) : Json(nullptr); }

Json texts(const std::vector<std::string>& list) {
    Json array = Json::array();
    for (const std::string& t : list) array.push_back(text(t));
    return array;
}

Json colourNumber(std::optional<int> colour) { return colour ? Json(*colour) : Json(nullptr); }

}  // namespace

void appendJsonString(std::string& out, std::string_view t) {
    out += text(t).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void appendJson(std::string& out, const SheetRun& run) {
    const sheet::MemorySheet& sheet = run.sheet;
    Json j;
    j["completed"] = run.completed;
    j["error"] = optionalText(run.error);
    j["warnings"] = texts(sheet.warnings());
    j["focus"] = sheet.focusMoves().empty()
                     ? Json(nullptr)
                     : Json(std::string(sheet::name(sheet.focusMoves().back())));
    Json& fields = j["fields"] = Json::object();
    // The keys are known to be distinct: appended without ordered_map's look-up.
    auto& members = fields.get_ref<Json::object_t&>();
    members.reserve(sheet::fields().size());
    for (const sheet::FieldInfo& row : sheet::fields()) {
        members.emplace_back(std::string(row.name), text(sheet.text(row.field)));
    }
    j["items"] = {{"ComboBox5", texts(sheet.items(Field::MidSpanBars))},
                  {"ComboBox6", texts(sheet.items(Field::SupportBars))}};
    j["hints"] = {{"ComboBox5", optionalText(sheet.hint(Field::MidSpanBars))},
                  {"ComboBox6", optionalText(sheet.hint(Field::SupportBars))}};
    Json& colours = j["colours"] = Json::object();
    for (const Field field :
         {Field::MidSpanArea, Field::MidSpanBars, Field::SupportArea, Field::SupportBars}) {
        colours[std::string(sheet::name(field))] = colourNumber(sheet.colour(field));
    }
    Json& buttons = j["buttons"] = Json::object();
    for (const Command command : {Command::Calculate, Command::Save, Command::LandingBeam}) {
        buttons[std::string(sheet::commandName(command))] = sheet.enabled(command);
    }
    out += j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace quendral::cli
