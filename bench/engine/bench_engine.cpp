// Cost of one Calculate and of one re-evaluation on the in-memory sheet.

#include <benchmark/benchmark.h>

#include "engine/present/calculate.h"
#include "engine/present/pick.h"
#include "sheet/memory_sheet.h"

namespace {

using quendral::sheet::Field;
using quendral::sheet::MemorySheet;

// A fresh sheet each time, as the batch command line makes one per line.
void CalculateDefaultSheet(benchmark::State& state) {
    for (auto _ : state) {
        MemorySheet sheet;
        benchmark::DoNotOptimize(quendral::engine::calculate(sheet, '.'));
    }
}
BENCHMARK(CalculateDefaultSheet);

// Calculate again on the same sheet, as the window does: no sheet to build.
void CalculateSameSheet(benchmark::State& state) {
    MemorySheet sheet;
    for (auto _ : state) benchmark::DoNotOptimize(quendral::engine::calculate(sheet, '.'));
}
BENCHMARK(CalculateSameSheet);

// The start sheet switched to GB 50010-2010, as the window switches it: C30, HRB400, a live
// load of 3.5 and psi_q 0.3.
MemorySheet currentCodeSheet() {
    MemorySheet sheet;
    sheet.setText(Field::DesignCode, "GB 50010-2010");
    sheet.setText(Field::ConcreteGrade, "C30");
    sheet.setText(Field::SteelGrade, "HRB400");
    sheet.setText(Field::LiveLoad, "3.5");
    sheet.setText(Field::QuasiPermanent, "0.3");
    return sheet;
}

// The same on the GB 50010-2010 basis: loads, sections at every diameter's own depth, bar
// lists filtered by crack width and deflection, the checks of the chosen bars, shear, span
// over thickness, the support from the bars provided and the distribution bars. Every check
// passes, so no thicker slab is searched.
void CalculateCurrentCodeSheet(benchmark::State& state) {
    for (auto _ : state) {
        MemorySheet sheet = currentCodeSheet();
        benchmark::DoNotOptimize(quendral::engine::calculate(sheet, '.'));
    }
}
BENCHMARK(CalculateCurrentCodeSheet);

// A sheet that fails its deflection (span 4000, slab 140): Calculate designs it, then designs
// it again at 150 mm, where it passes, to suggest that thickness.
void CalculateCurrentCodeWithSuggestion(benchmark::State& state) {
    for (auto _ : state) {
        MemorySheet sheet = currentCodeSheet();
        sheet.setText(Field::Span, "4000");
        sheet.setText(Field::SlabThickness, "140");
        benchmark::DoNotOptimize(quendral::engine::calculate(sheet, '.'));
    }
}
BENCHMARK(CalculateCurrentCodeWithSuggestion);

// The longest search: a 60 mm slab over 9 m is over-reinforced, and every thickness from 70
// to 400 mm is designed without one that passes (the suggestion stays empty).
void CalculateCurrentCodeLongSearch(benchmark::State& state) {
    for (auto _ : state) {
        MemorySheet sheet = currentCodeSheet();
        sheet.setText(Field::Span, "9000");
        sheet.setText(Field::SlabThickness, "60");
        benchmark::DoNotOptimize(quendral::engine::calculate(sheet, '.'));
    }
}
BENCHMARK(CalculateCurrentCodeLongSearch);

void ReevaluateChosenArrangement(benchmark::State& state) {
    MemorySheet sheet;
    sheet.setText(Field::MidSpanBars, "d12@200");
    for (auto _ : state) {
        quendral::engine::reevaluate(sheet, quendral::engine::Section::MidSpan, '.');
    }
}
BENCHMARK(ReevaluateChosenArrangement);

}  // namespace
