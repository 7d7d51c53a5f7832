#include "engine/gb50010_2010/section.h"

#include <cmath>

namespace quendral::engine::gb2010 {

double maxMomentFactor(double compressionLimit) {
    return compressionLimit * (1.0 - compressionLimit / 2.0);
}

double momentFactor(double moment, double width, double h0, double fc) {
    return moment * 1.0e6 / (fc * width * h0 * h0);
}

std::optional<SectionDesign> designRectangle(double moment, double width, double h0, double fc,
                                             double fy) {
    const double alphaS = momentFactor(moment, width, h0, fc);
    const double remainder = 1.0 - 2.0 * alphaS;
    if (remainder < 0.0) return std::nullopt;
    const double xi = 1.0 - std::sqrt(remainder);
    return SectionDesign{alphaS, xi, fc * width * xi * h0 / fy};
}

}  // namespace quendral::engine::gb2010
