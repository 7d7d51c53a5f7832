// quendral-calc: the design engine on the command line (see usageText() in usage.cpp).

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <istream>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/beam_output.h"
#include "cli/beam_run.h"
#include "cli/decimal_separator.h"
#include "cli/geometry_output.h"
#include "cli/geometry_run.h"
#include "cli/human_output.h"
#include "cli/input_error.h"
#include "cli/input_file.h"
#include "cli/json_output.h"
#include "cli/line_reader.h"
#include "cli/options.h"
#include "cli/run.h"
#include "cli/sheet_input.h"
#include "cli/standard_output.h"
#include "cli/usage.h"
#include "cli/writer_modules.h"
#include "numeric/error.h"
#include "sheet/design_file.h"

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

// The lines of a design file that are no inputs: the window's warning, on standard error, and
// the run goes on as the opened window does. In a batch of files the warning names its file.
void warnOfUnknownNames(const quendral::sheet::UnknownNames& unknown,
                        std::optional<std::string_view> file = std::nullopt) {
    if (unknown.empty()) return;
    std::string message = file ? std::string(*file) + ": " : std::string();
    complain(message + quendral::sheet::unknownNamesMessage(unknown));
}

int runOne(const Options& options, const std::string& bytes, char separator) {
    const SheetFile file = readSheetFile(bytes, separator);
    warnOfUnknownNames(file.unknown);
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
            writeReportWithModule(run.sheet, *options.report, options.at, separator);
        } catch (const quendral::UserError& error) {
            complain(quendral::errorBoxText(error));
            status = kStopped;
        }
    }
    if (options.book) {
        // The landing beam the file gives, designed as its window's 计算 would; the book holds
        // it where the sheet's basis designs landing beams and the design reached the moment,
        // and on the original basis says where the beam is designed.
        std::optional<BeamRun> beam;
        if (!file.beam.empty()) {
            const auto* design =
                run.record ? std::get_if<quendral::engine::flight::FlightDesign>(&*run.record)
                           : nullptr;
            beam = runBeamOfSheet(file.beam, run.sheet,
                                  design ? design->R : std::optional<double>(), separator);
        }
        try {
            writeBookWithModule(run, *options.book, options.at, separator, beam ? &*beam : nullptr,
                                file.project);
        } catch (const quendral::UserError& error) {
            complain(quendral::errorBoxText(error.message()));
            status = kStopped;
        }
    }
    return status;
}

int runGeometryConversion(const Options& options, const std::string& bytes, char separator) {
    const GeometryRun run = runGeometry(readGeometryFile(bytes), separator);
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

int runLandingBeam(const Options& options, const std::string& bytes, char separator) {
    const GivenBeam given = readBeamFile(bytes, separator);
    warnOfUnknownNames(given.unknown);
    const BeamRun run = runBeam(given, separator);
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

// One result line per line of paths, each file read as "quendral-calc FILE" reads it and its
// result naming it first. A file that cannot be opened, read or taken as a sheet, the memory
// to read it included, gets a line naming it and the problem, and the batch goes on: one bad
// design in a folder keeps none of the others from being checked.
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
        const std::size_t lineStart = out.size();
        const auto refuse = [&](std::string_view message) {
            refused = true;
            out.resize(lineStart);
            appendInputErrorJson(out, path, message);
        };
        try {
            const SheetFile file = readSheetFile(readInputFile(path), separator);
            warnOfUnknownNames(file.unknown, path);
            const SheetRun run = runSheet(file.sheet, options.picks, separator);
            if (!run.succeeded()) status = kStopped;
            appendJson(out, run, path);
        } catch (const quendral::UserError& error) {
            refuse(error.message());
        } catch (const std::bad_alloc& error) {
            refuse(error.what());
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
    // A batch streams its lines; every other mode reads its one input whole.
    if (options.files || options.form == OutputForm::JsonLines) {
        std::ifstream file;
        std::istream* in = &std::cin;
        if (options.file && *options.file != "-") {
            file.open(*options.file, std::ios::binary);
            if (!file.is_open()) throw InputError("cannot open '" + *options.file + "'");
            in = &file;
        }
        return options.files ? runFiles(options, *in, separator)
                             : runBatch(options, *in, separator);
    }
    const std::string bytes =
        !options.file || *options.file == "-" ? readStandardInput() : readInputFile(*options.file);
    if (options.geometry) return runGeometryConversion(options, bytes, separator);
    if (options.landingBeam) return runLandingBeam(options, bytes, separator);
    return runOne(options, bytes, separator);
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    try {
        const int status = run(std::vector<std::string_view>(argv + 1, argv + argc));
        closeOutput();
        return status;
    } catch (const quendral::UserError& error) {
        // An input problem's message whole, as the window would show it.
        complain(error.message());
        return kInputProblem;
    } catch (const std::exception& error) {
        complain(error.what());
        return kInputProblem;
    }
}
