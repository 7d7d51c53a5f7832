#include "report/program.h"

namespace quendral::report {

std::string_view programVersion() { return QUENDRAL_VERSION; }

}  // namespace quendral::report
