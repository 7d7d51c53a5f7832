#pragma once

#include <algorithm>

namespace quendral::engine::gb2010 {

// What the crack width and the deflection of the mid-span section depend on besides its bars.
struct ServiceContext {
    double quasiPermanentMoment;  // Mq, kN·m (per metre width of a slab)
    double thickness;             // t (a beam's depth h), mm
    double effectiveDepth;        // h0, mm
    double cover;                 // c, mm: from the bars' outer edge to the tension face
    double span;                  // the length the member bends over, mm
    double ftk;                   // characteristic tensile strength of the concrete, N/mm²
    double Ec;                    // concrete modulus, N/mm²
    double Es;                    // steel modulus, N/mm²
    double bond;                  // ν of the bar surface
    double width = 1000.0;        // b, mm: a metre of slab, or the beam's width
};

// The checks of one bar arrangement, per metre width, under the quasi-permanent moment.
struct Service {
    double rhoTeRaw;  // As ÷ (0.5·b·t), before its floor
    double rhoTe;     // ρte = max(As ÷ (0.5·b·t), 0.01)
    double sigmaSq;   // σsq = Mq·10⁶ ÷ (0.87·h0·As), N/mm²
    double psiRaw;    // 1.1 − 0.65·ftk ÷ (ρte·σsq), before its bounds (0 when Mq ≤ 0)
    double psi;       // ψ: psiRaw held to 0.2 .. 1.0
    double cs;        // the cover held to 20 .. 65, mm
    double deq;       // d/ν, mm
    double w;         // crack width, mm: 1.9·ψ·σsq/Es·(1.9·cs + 0.08·deq/ρte)
    double alphaE;    // Es ÷ Ec
    double rho;       // As ÷ (b·h0)
    double Bs;        // short-term stiffness Es·As·h0² ÷ (1.15ψ + 0.2 + 6·αE·ρ), N·mm²
    double B;         // long-term stiffness Bs ÷ θ, θ = 2 (no compression steel)
    double f;         // deflection 5/48·Mq·10⁶·L² ÷ B, mm
};

// The factor θ of the long-term stiffness without compression steel.
inline constexpr double kLongTermFactor = 2.0;

// The checks for bars of diameter d (mm) providing As (mm² per metre). A moment Mq ≤ 0
// stresses nothing: σsq = 0, ψ = 0.2, w = 0, f = 0 (Bs and B as for ψ = 0.2).
//   default flight, C30, HRB400, C10@160 (As 490.87) -> ρte 0.01 (0.00818 raised),
//     σsq 187.958, ψ 0.40490, cs 20, deq 10, w 0.08531, αE 6.667, ρ 0.004909,
//     Bs 1.1389e12, B 5.6947e11, f 15.035
Service serviceability(const ServiceContext& context, int diameter, double area);

// The divisor n of the deflection limit L/n of a flight of span L (mm): 200 below 7 m, 250
// from 7 m to 9 m, 300 beyond.  deflectionDivisor(3200) -> 200   (7000) -> 250   (9600) -> 300
int deflectionDivisor(double span);

// The deflection limit L/n (mm).  deflectionLimit(3200) -> 16   (7000) -> 28   (9600) -> 32
double deflectionLimit(double span);

// The mid-span deflection 5/48·Mq·10⁶·L² ÷ B (mm) of Mq (kN·m) over L (mm) at stiffness B
// (N·mm²).   midSpanDeflection(10.61, 3577.7, 8.071e11) -> 17.53
double midSpanDeflection(double Mq, double span, double B);

// Whether both checks pass: w ≤ w_lim and f ≤ f_lim.
bool passes(const Service& service, double crackLimit, double deflectionLimit);

// -- implementation

// Inline: the bar list calls these for every diameter and spacing it tries and reads only w
// and f, so the rest drops out there.

inline double midSpanDeflection(double Mq, double span, double B) {
    return 5.0 / 48.0 * Mq * 1.0e6 * span * span / B;
}

inline Service serviceability(const ServiceContext& c, int diameter, double area) {
    Service s;  // every member set below
    const double h0 = c.effectiveDepth;
    s.rhoTeRaw = area / (0.5 * c.width * c.thickness);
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
    s.rho = area / (c.width * h0);
    s.Bs = c.Es * area * h0 * h0 / (1.15 * s.psi + 0.2 + 6.0 * s.alphaE * s.rho);
    s.B = s.Bs / kLongTermFactor;
    s.f = Mq > 0.0 ? midSpanDeflection(Mq, c.span, s.B) : 0.0;
    return s;
}

inline bool passes(const Service& service, double crackLimit, double deflectionLimit) {
    return service.w <= crackLimit && service.f <= deflectionLimit;
}

}  // namespace quendral::engine::gb2010
