// A module that quendral-calc must refuse as its report or book module: of other sources (a
// stamp not its own) or, with QUENDRAL_WITHOUT_STAMP, without the stamp entry. Writing through
// it ends the run at once, so a module used against the check cannot pass unseen.

#include <cstdlib>

#define STAND_IN_EXPORT extern "C" __attribute__((visibility("default")))

#ifndef QUENDRAL_WITHOUT_STAMP
STAND_IN_EXPORT const char* quendral_calc_module_stamp() { return "0.0.0-stale"; }
#endif

STAND_IN_EXPORT int quendral_calc_write_report(const void*) { std::abort(); }
STAND_IN_EXPORT int quendral_calc_write_book(const void*) { std::abort(); }
