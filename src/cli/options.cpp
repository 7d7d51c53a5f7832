#include "cli/options.h"

#include "cli/input_error.h"

namespace quendral::cli {

namespace {

Pick parsePick(std::string_view value) {
    const std::size_t equals = value.find('=');
    if (equals == std::string_view::npos) {
        throw InputError("--pick needs NAME=TEXT, got '" + std::string(value) + "'");
    }
    const std::string_view name = value.substr(0, equals);
    const std::string text(value.substr(equals + 1));
    if (name == "ComboBox5") return {engine::Section::MidSpan, text};
    if (name == "ComboBox6") return {engine::Section::Support, text};
    throw InputError("--pick takes ComboBox5 or ComboBox6, not '" + std::string(name) + "'");
}

std::string parseFileName(std::string_view value, std::string_view option) {
    if (value.empty()) throw InputError(std::string(option) + " needs a FILE name");
    return std::string(value);
}

ReportTime parseAt(std::string_view value) {
    const std::optional<ReportTime> at = parseReportTime(value);
    if (!at) {
        throw InputError("--at needs YYYY-MM-DDTHH:MM:SS (a real date and time), got '" +
                         std::string(value) + "'");
    }
    return *at;
}

template <typename T>
void setOnce(std::optional<T>& slot, T value, std::string_view option) {
    if (slot) throw InputError(std::string(option) + " given twice");
    slot = std::move(value);
}

// Combinations that have no meaning: a batch has no single sheet to report, and neither the
// geometry dialog nor the landing-beam window has the sheet's arrangement lists or report.
void checkCombinations(const Options& options) {
    if (options.at && !options.report && !options.book) {
        throw InputError("--at needs --report FILE or --book FILE");
    }
    if (options.report && options.form == OutputForm::JsonLines) {
        throw InputError("--report writes the report of one sheet and cannot go with --jsonl");
    }
    if (options.book && options.form == OutputForm::JsonLines) {
        throw InputError("--book writes the book of one sheet and cannot go with --jsonl");
    }
    if (options.files && options.form != OutputForm::JsonLines) {
        throw InputError("--files needs --jsonl");
    }
    if (options.geometry && options.landingBeam) {
        throw InputError("--geometry cannot go with --landing-beam");
    }
    if (!options.geometry && !options.landingBeam) return;
    const std::string mode = options.geometry ? "--geometry" : "--landing-beam";
    if (options.form == OutputForm::JsonLines) throw InputError(mode + " cannot go with --jsonl");
    if (!options.picks.empty()) throw InputError(mode + " cannot go with --pick");
    if (options.report) throw InputError(mode + " cannot go with --report");
    if (options.book) throw InputError(mode + " cannot go with --book");
}

}  // namespace

Options parseOptions(std::span<const std::string_view> arguments) {
    Options options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (!optionsEnded && argument.starts_with("-") && argument != "-") {
            if (argument == "--") {
                optionsEnded = true;
            } else if (argument == "--help" || argument == "-h") {
                options.help = true;
            } else if (argument == "--json") {
                if (options.form == OutputForm::Human) options.form = OutputForm::Json;
            } else if (argument == "--jsonl") {
                options.form = OutputForm::JsonLines;
            } else if (argument == "--pick") {
                if (i + 1 == arguments.size()) throw InputError("--pick needs NAME=TEXT");
                options.picks.push_back(parsePick(arguments[++i]));
            } else if (argument.starts_with("--pick=")) {
                options.picks.push_back(parsePick(argument.substr(7)));
            } else if (argument == "--report") {
                if (i + 1 == arguments.size()) throw InputError("--report needs a FILE name");
                setOnce(options.report, parseFileName(arguments[++i], "--report"), "--report");
            } else if (argument.starts_with("--report=")) {
                setOnce(options.report, parseFileName(argument.substr(9), "--report"), "--report");
            } else if (argument == "--book") {
                if (i + 1 == arguments.size()) throw InputError("--book needs a FILE name");
                setOnce(options.book, parseFileName(arguments[++i], "--book"), "--book");
            } else if (argument.starts_with("--book=")) {
                setOnce(options.book, parseFileName(argument.substr(7), "--book"), "--book");
            } else if (argument == "--at") {
                if (i + 1 == arguments.size()) throw InputError("--at needs YYYY-MM-DDTHH:MM:SS");
                setOnce(options.at, parseAt(arguments[++i]), "--at");
            } else if (argument.starts_with("--at=")) {
                setOnce(options.at, parseAt(argument.substr(5)), "--at");
            } else if (argument == "--geometry") {
                options.geometry = true;
            } else if (argument == "--landing-beam") {
                options.landingBeam = true;
            } else if (argument == "--files") {
                options.files = true;
            } else {
                throw InputError("unknown option '" + std::string(argument) + "'");
            }
            continue;
        }
        if (options.file) throw InputError("more than one FILE: '" + std::string(argument) + "'");
        options.file = std::string(argument);
    }
    if (!options.help) checkCombinations(options);
    return options;
}

}  // namespace quendral::cli
