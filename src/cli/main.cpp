// quendral-calc: the design engine on the command line (see usageText() in options.cpp).

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/beam_output.h"
#include "cli/beam_run.h"
#include "cli/book_output.h"
#include "cli/decimal_separator.h"
#include "cli/geometry_output.h"
#include "cli/geometry_run.h"
#include "cli/human_output.h"
#include "cli/input_error.h"
#include "cli/json_output.h"
#include "cli/line_reader.h"
#include "cli/options.h"
#include "cli/report_output.h"
#include "cli/run.h"
#include "cli/sheet_input.h"
#include "cli/standard_output.h"
#include "numeric/error.h"

namespace {

using namespace quendral::cli;

constexpr int kSucceeded = 0;
constexpr int kStopped = 1;
constexpr int kInputProblem = 2;  // usage, input or standard output

// A message for standard error; written whole, NUL bytes included. Standard output is
// written unbuffered, so the message comes after everything already printed.
void complain(std::string_view message) {
    std::string line = "quendral-calc: ";
    line += message;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

std::unique_ptr<std::ifstream> openFile(const std::string& path) {
    auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!file->is_open()) throw InputError("cannot open '" + path + "'");
    return file;
}

// Standard input for no FILE or "-", otherwise the named file.
std::unique_ptr<std::istream, void (*)(std::istream*)> openInput(const Options& options) {
    if (!options.file || *options.file == "-") return {&std::cin, [](std::istream*) {}};
    return {openFile(*options.file).release(), [](std::istream* stream) { delete stream; }};
}

int runOne(const Options& options, std::istream& in, char separator) {
    const SheetFile file = readSheetFileWithBeam(in);
    const SheetRun run = runSheet(file.sheet, options.picks, separator);
    if (options.form == OutputForm::Json) {
        std::string out;
        appendJson(out, run);
        out += '\n';
        writeOutput(out);
    } else {
        writeOutput(humanReport(run));
    }
    int status = run.succeeded() ? kSucceeded : kStopped;
    if (options.report) {
        try {
            writeReport(run.sheet, *options.report, options.at);
        } catch (const quendral::UserError& error) {
            complain(quendral::errorBoxText(error));
            status = kStopped;
        }
    }
    if (options.book) {
        // The landing beam the file gives, designed as its window's 计算 would; the book holds
        // it where the sheet's basis designs landing beams and the design reached the moment.
        std::optional<BeamRun> beam;
        if (!file.beam.empty()) {
            const auto* design =
                run.record ? std::get_if<quendral::engine::gb2010::FlightDesign>(&*run.record)
                           : nullptr;
            beam = runBeamOfSheet(file.beam, run.sheet,
                                  design ? design->R : std::optional<double>(), separator);
        }
        try {
            writeBook(run, *options.book, options.at, separator, beam ? &*beam : nullptr);
        } catch (const quendral::UserError& error) {
            complain(quendral::errorBoxText(error.message()));
            status = kStopped;
        }
    }
    return status;
}

int runGeometryConversion(const Options& options, std::istream& in, char separator) {
    const GeometryRun run = runGeometry(readGeometryFile(in), separator);
    if (options.form == OutputForm::Json) {
        std::string out;
        appendGeometryJson(out, run);
        out += '\n';
        writeOutput(out);
    } else {
        writeOutput(geometryHumanReport(run));
    }
    return run.error ? kStopped : kSucceeded;
}

int runLandingBeam(const Options& options, std::istream& in, char separator) {
    const BeamRun run = runBeam(readBeamFile(in), separator);
    writeOutput(options.form == OutputForm::Json ? beamJson(run) + "\n" : beamHumanReport(run));
    return run.succeeded() ? kSucceeded : kStopped;
}

// One result line per input line, written as it comes so a long batch streams.
int runBatch(const Options& options, std::istream& in, char separator) {
    int status = kSucceeded;
    std::string line;
    std::string out;
    LineReader reader(in);
    for (;;) {
        GivenSheet given;
        try {
            if (!reader.next(line)) break;
            if (line.ends_with('\r')) line.pop_back();
            given = parseJsonSheet(line, reader.lineNumber());
        } catch (const InputError&) {
            writeOutput(out);  // the sheets before the bad line keep their results
            throw;
        }
        const SheetRun run = runSheet(given, options.picks, separator);
        if (!run.succeeded()) status = kStopped;
        appendJson(out, run);
        out += '\n';
        if (out.size() > (1 << 16)) {
            writeOutput(out);
            out.clear();
        }
    }
    writeOutput(out);
    if (in.bad()) throw InputError("cannot read the sheets");
    return status;
}

// One result line per line of paths, each file read as "quendral-calc FILE" reads it. A file
// that cannot be opened, read or taken as a sheet gets a line naming it and the problem, and
// the batch goes on: one bad design in a folder keeps none of the others from being checked.
int runFiles(const Options& options, std::istream& in, char separator) {
    int status = kSucceeded;
    bool refused = false;
    std::string path;
    std::string out;
    LineReader reader(in);
    for (;;) {
        try {
            if (!reader.next(path)) break;
        } catch (const InputError&) {
            writeOutput(out);  // the files before the bad line keep their results
            throw;
        }
        if (path.ends_with('\r')) path.pop_back();
        try {
            const GivenSheet given = readSheetFile(*openFile(path));
            const SheetRun run = runSheet(given, options.picks, separator);
            if (!run.succeeded()) status = kStopped;
            appendJson(out, run);
        } catch (const InputError& error) {
            refused = true;
            appendInputErrorJson(out, path, error.what());
        }
        out += '\n';
        if (out.size() > (1 << 16)) {
            writeOutput(out);
            out.clear();
        }
    }
    writeOutput(out);
    if (in.bad()) throw InputError("cannot read the file names");
    return refused ? kInputProblem : status;
}

int run(const std::vector<std::string_view>& arguments) {
    const Options options = parseOptions(arguments);
    if (options.help) {
        writeOutput(usageText());
        return kSucceeded;
    }
    const char separator = localeDecimalSeparator();
    auto in = openInput(options);
    if (options.geometry) return runGeometryConversion(options, *in, separator);
    if (options.landingBeam) return runLandingBeam(options, *in, separator);
    if (options.files) return runFiles(options, *in, separator);
    return options.form == OutputForm::JsonLines ? runBatch(options, *in, separator)
                                                 : runOne(options, *in, separator);
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    try {
        const int status = run(std::vector<std::string_view>(argv + 1, argv + argc));
        closeOutput();
        return status;
    } catch (const std::exception& error) {
        complain(error.what());
        return kInputProblem;
    }
}
