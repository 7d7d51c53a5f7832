#include "engine/gb50010_2010/anchorage.h"

namespace quendral::engine::gb2010 {

double anchorageFactor(const Steel& steel) {
    return steel.ribbed ? kRibbedBarAnchorageFactor : kPlainBarAnchorageFactor;
}

double basicAnchorageLength(const Steel& steel, const Concrete& concrete, int diameter) {
    return anchorageFactor(steel) * steel.fy / concrete.ft * diameter;
}

}  // namespace quendral::engine::gb2010
