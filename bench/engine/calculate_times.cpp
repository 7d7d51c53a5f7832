// Runs Calculate of the start sheet N times, each on a fresh in-memory sheet, for counting
// instructions with callgrind: the count of N + 1 runs less that of 1 run, divided by N, is
// the count of one Calculate.
//   calculate_times gbj 1000     the original basis
//   calculate_times gb2010 1000  GB 50010-2010 with C30 and HRB400

#include <cstdlib>
#include <cstring>

#include "engine/present/calculate.h"
#include "sheet/memory_sheet.h"

int main(int argc, char** argv) {
    using quendral::sheet::Field;
    if (argc != 3) return 2;
    const bool currentCode = std::strcmp(argv[1], "gb2010") == 0;
    const long runs = std::atol(argv[2]);
    int completed = 0;
    for (long i = 0; i < runs; ++i) {
        quendral::sheet::MemorySheet sheet;
        if (currentCode) {
            sheet.setText(Field::DesignCode, "GB 50010-2010");
            sheet.setText(Field::ConcreteGrade, "C30");
            sheet.setText(Field::SteelGrade, "HRB400");
        }
        completed +=
            quendral::engine::calculate(sheet, '.') == quendral::engine::Outcome::Completed;
    }
    return completed == runs ? 0 : 1;
}
