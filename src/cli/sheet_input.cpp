#include "cli/sheet_input.h"

#include <nlohmann/json.hpp>

#include "cli/field_lines.h"
#include "cli/input_error.h"
#include "engine/landing_beam/loads.h"
#include "sheet/design_file.h"
#include "sheet/opened_texts.h"

namespace quendral::cli {

sheet::Field inputField(std::string_view name, std::size_t lineNumber) {
    const auto field = sheet::fieldByName(name);
    if (!field) throw InputError(onLine(lineNumber, "unknown field '" + std::string(name) + "'"));
    if (sheet::info(*field).kind != sheet::Kind::Input) {
        throw InputError(
            onLine(lineNumber, "'" + std::string(name) + "' is a result, not an input field"));
    }
    return *field;
}

void checkGivenText(sheet::Field field, std::string_view text, std::size_t lineNumber) {
    if (field == sheet::Field::DesignCode && !sheet::designBasisOf(text)) {
        throw InputError(onLine(lineNumber, "'" + std::string(text) +
                                                "' is not a design code (GBJ 10-89 or "
                                                "GB 50010-2010)"));
    }
}

void checkLoadShape(std::string_view text, std::size_t lineNumber) {
    if (!engine::beam::loadShapeOf(text)) {
        throw InputError(onLine(lineNumber, "'" + std::string(text) +
                                                "' is not a load shape (0 uniform, "
                                                "1 trapezoid, 2 triangle)"));
    }
}

SheetFile readSheetFile(std::string_view bytes, char decimalSeparator) {
    SheetFile file;
    if (isDesignFile(bytes)) {
        sheet::DesignFile design = sheet::readDesignFile(bytes);
        // Every input as the opened window shows it, under the locale's separator.
        file.sheet = sheet::textsOnOpening(design, decimalSeparator).sheet;
        file.beam = std::move(design.beam);
        file.project = std::move(design.project);
        file.unknown = std::move(design.unknown);
        return file;
    }
    forEachFieldLine(bytes, [&](const sheet::FieldLine& line) {
        // The sheet needs none of the landing beam's fields: its design is --landing-beam's,
        // and the book's.
        if (const auto beam = sheet::beamFieldInFile(line.name);
            beam && sheet::info(*beam).kind == sheet::Kind::Input) {
            if (*beam == sheet::BeamField::LoadShape) checkLoadShape(line.text, line.lineNumber);
            sheet::giveText(file.beam, *beam, line.text);
            return;
        }
        if (const auto project = sheet::projectFieldByName(line.name)) {
            file.project.setText(*project, line.text);
            return;
        }
        const sheet::Field field = inputField(line.name, line.lineNumber);
        checkGivenText(field, line.text, line.lineNumber);
        sheet::giveText(file.sheet, field, line.text);
    });
    return file;
}

namespace {

// Reads one batch line as it is scanned, without building a document: the batch reads a
// hundred thousand of them.
class JsonSheetReader : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit JsonSheetReader(std::size_t lineNumber) : lineNumber_(lineNumber) {}

    GivenSheet take() { return std::move(sheet_); }

    bool null() override { return notText(); }
    bool boolean(bool) override { return notText(); }
    bool number_integer(number_integer_t) override { return notText(); }
    bool number_unsigned(number_unsigned_t) override { return notText(); }
    bool number_float(number_float_t, const string_t&) override { return notText(); }
    bool binary(binary_t&) override { return notText(); }
    bool start_array(std::size_t) override { return notText(); }
    bool end_array() override { return true; }

    bool string(string_t& text) override {
        if (depth_ != 1) return notText();
        checkGivenText(field_, text, lineNumber_);
        sheet::giveText(sheet_, field_, text);
        return true;
    }
    bool start_object(std::size_t) override {
        if (depth_ != 0) return notText();
        ++depth_;
        return true;
    }
    bool key(string_t& name) override {
        name_ = name;
        field_ = inputField(name, lineNumber_);
        return true;
    }
    bool end_object() override {
        --depth_;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        throw InputError(onLine(lineNumber_, "malformed JSON"));
    }

private:
    bool notText() {
        if (depth_ == 0)
            throw InputError(onLine(lineNumber_, "expected a JSON object of field texts"));
        throw InputError(onLine(lineNumber_, "the text of '" + name_ + "' is not a string"));
    }

    std::size_t lineNumber_;
    int depth_ = 0;
    std::string name_;
    sheet::Field field_ = sheet::Field::TreadWidth;
    GivenSheet sheet_;
};

}  // namespace

GivenSheet parseJsonSheet(std::string_view line, std::size_t lineNumber) {
    JsonSheetReader reader(lineNumber);
    nlohmann::json::sax_parse(line, &reader);
    return reader.take();
}

}  // namespace quendral::cli
