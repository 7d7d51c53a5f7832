// The stamp entry of each of quendral-calc's writer modules: the sources it was built from.
// quendral-calc hands a module an order only when this equals its own kBuildStamp.

#include "cli/module_entry.h"

QUENDRAL_MODULE_EXPORT const char* quendral_calc_module_stamp() {
    return quendral::cli::kBuildStamp;
}
