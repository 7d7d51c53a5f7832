#include "engine/gb50010_2010/serviceability.h"

#include <algorithm>

namespace quendral::engine::gb2010 {

Service serviceability(const ServiceContext& c, int diameter, double area) {
    Service s{};
    const double h0 = c.effectiveDepth;
    s.rhoTeRaw = area / (0.5 * 1000.0 * c.thickness);
    s.rhoTe = std::max(s.rhoTeRaw, 0.01);
    s.cs = std::clamp(c.cover, 20.0, 65.0);
    s.deq = diameter / c.bond;
    const double Mq = c.quasiPermanentMoment;
    if (Mq > 0.0) {
        s.sigmaSq = Mq * 1.0e6 / (0.87 * h0 * area);
        s.psiRaw = 1.1 - 0.65 * c.ftk / (s.rhoTe * s.sigmaSq);
        s.psi = std::clamp(s.psiRaw, 0.2, 1.0);
        s.w = 1.9 * s.psi * s.sigmaSq / c.Es * (1.9 * s.cs + 0.08 * s.deq / s.rhoTe);
    } else {
        s.sigmaSq = 0.0;
        s.psiRaw = 0.0;
        s.psi = 0.2;
        s.w = 0.0;
    }
    s.alphaE = c.Es / c.Ec;
    s.rho = area / (1000.0 * h0);
    s.Bs = c.Es * area * h0 * h0 / (1.15 * s.psi + 0.2 + 6.0 * s.alphaE * s.rho);
    s.B = s.Bs / kLongTermFactor;
    s.f = Mq > 0.0 ? 5.0 / 48.0 * Mq * 1.0e6 * c.span * c.span / s.B : 0.0;
    return s;
}

int deflectionDivisor(double span) {
    if (span < 7000.0) return 200;
    if (span <= 9000.0) return 250;
    return 300;
}

double deflectionLimit(double span) { return span / deflectionDivisor(span); }

bool passes(const Service& service, double crackLimit, double deflectionLimit) {
    return service.w <= crackLimit && service.f <= deflectionLimit;
}

}  // namespace quendral::engine::gb2010
