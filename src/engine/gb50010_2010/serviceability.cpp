#include "engine/gb50010_2010/serviceability.h"

#include <algorithm>

namespace quendral::engine::gb2010 {

Service serviceability(const ServiceContext& c, int diameter, double area) {
    Service s{};
    const double h0 = c.effectiveDepth;
    s.rhoTe = std::max(area / (0.5 * 1000.0 * c.thickness), 0.01);
    const double Mq = c.quasiPermanentMoment;
    if (Mq > 0.0) {
        s.sigmaSq = Mq * 1.0e6 / (0.87 * h0 * area);
        s.psi = std::clamp(1.1 - 0.65 * c.ftk / (s.rhoTe * s.sigmaSq), 0.2, 1.0);
        const double cs = std::clamp(c.cover, 20.0, 65.0);
        const double deq = diameter / c.bond;
        s.w = 1.9 * s.psi * s.sigmaSq / c.Es * (1.9 * cs + 0.08 * deq / s.rhoTe);
    } else {
        s.sigmaSq = 0.0;
        s.psi = 0.2;
        s.w = 0.0;
    }
    const double alphaE = c.Es / c.Ec;
    const double rho = area / (1000.0 * h0);
    s.Bs = c.Es * area * h0 * h0 / (1.15 * s.psi + 0.2 + 6.0 * alphaE * rho);
    s.B = s.Bs / 2.0;
    s.f = Mq > 0.0 ? 5.0 / 48.0 * Mq * 1.0e6 * c.span * c.span / s.B : 0.0;
    return s;
}

double deflectionLimit(double span) {
    if (span < 7000.0) return span / 200.0;
    if (span <= 9000.0) return span / 250.0;
    return span / 300.0;
}

bool passes(const Service& service, double crackLimit, double deflectionLimit) {
    return service.w <= crackLimit && service.f <= deflectionLimit;
}

}  // namespace quendral::engine::gb2010
