// Cost of the calculation book of the default sheet in both bases: its text, its PDF pages,
// and the whole Save to a file.

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>

#include "engine/present/calculate.h"
#include "report/book.h"
#include "sheet/memory_sheet.h"

namespace {

using quendral::sheet::Field;

struct Designed {
    quendral::sheet::MemorySheet sheet;
    std::optional<quendral::engine::FlightRecord> record;
};

// The default sheet after Calculate; on the GB 50010-2010 basis (range 1) with C30, HRB400.
Designed designed(bool currentCode) {
    Designed d;
    if (currentCode) {
        d.sheet.setText(Field::DesignCode, "GB 50010-2010");
        d.sheet.setText(Field::ConcreteGrade, "C30");
        d.sheet.setText(Field::SteelGrade, "HRB400");
    }
    quendral::engine::calculate(d.sheet, '.', d.record);
    return d;
}

const QDateTime kWhen(QDate(2001, 5, 8), QTime(14, 5, 30));

void BookContent(benchmark::State& state) {
    const Designed d = designed(state.range(0) == 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            quendral::report::bookContent({.sheet = d.sheet, .record = &*d.record, .when = kWhen}));
    }
}
BENCHMARK(BookContent)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BookPdf(benchmark::State& state) {
    const Designed d = designed(state.range(0) == 1);
    const auto content =
        quendral::report::bookContent({.sheet = d.sheet, .record = &*d.record, .when = kWhen});
    const QDateTime when(QDate(2001, 5, 8), QTime(14, 5, 30));
    for (auto _ : state) benchmark::DoNotOptimize(quendral::report::bookPdf(content, when));
}
BENCHMARK(BookPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What the Save of the window does: content, pages, and the file written and put in place.
void SaveBook(benchmark::State& state) {
    const Designed d = designed(state.range(0) == 1);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("TB-1.pdf"));
    const QDateTime when(QDate(2001, 5, 8), QTime(14, 5, 30));
    for (auto _ : state) {
        quendral::report::saveBook({.sheet = d.sheet, .record = &*d.record, .when = when}, path);
    }
}
BENCHMARK(SaveBook)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
