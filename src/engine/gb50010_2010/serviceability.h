#pragma once

namespace quendral::engine::gb2010 {

// What the crack width and the deflection of the mid-span section depend on besides its bars.
struct ServiceContext {
    double quasiPermanentMoment;  // Mq = k1·(gk + ψq·qk)·L², kN·m per metre width
    double thickness;             // t, mm
    double effectiveDepth;        // h0, mm
    double cover;                 // c, mm
    double span;                  // L, mm
    double ftk;                   // characteristic tensile strength of the concrete, N/mm²
    double Ec;                    // concrete modulus, N/mm²
    double Es;                    // steel modulus, N/mm²
    double bond;                  // ν of the bar surface
};

// The checks of one bar arrangement, per metre width, under the quasi-permanent moment.
struct Service {
    double rhoTe;    // ρte = max(As ÷ (0.5·1000·t), 0.01)
    double sigmaSq;  // σsq = Mq·10⁶ ÷ (0.87·h0·As), N/mm²
    double psi;      // ψ = 1.1 − 0.65·ftk ÷ (ρte·σsq), held to 0.2 .. 1.0
    double w;   // crack width, mm: 1.9·ψ·σsq/Es·(1.9·cs + 0.08·deq/ρte), cs = c held to
                // 20 .. 65, deq = d/ν
    double Bs;  // short-term stiffness Es·As·h0² ÷ (1.15ψ + 0.2 + 6·αE·ρ), N·mm²
    double B;   // long-term stiffness Bs ÷ 2 (no compression steel)
    double f;   // deflection 5/48·Mq·10⁶·L² ÷ B, mm
};

// The checks for bars of diameter d (mm) providing As (mm² per metre). A moment Mq ≤ 0
// stresses nothing: σsq = 0, ψ = 0.2, w = 0, f = 0 (Bs and B as for ψ = 0.2).
//   default flight, C30, HRB400, C10@160 (As 490.87) ->
//     {0.01, 187.958, 0.40490, 0.08531, 1.1389e12, 5.6947e11, 15.035}
Service serviceability(const ServiceContext& context, int diameter, double area);

// The deflection limit of a flight of span L (mm): L/200 below 7 m, L/250 from 7 m to 9 m,
// L/300 beyond.  deflectionLimit(3200) -> 16   (7000) -> 28   (9600) -> 32
double deflectionLimit(double span);

// Whether both checks pass: w ≤ w_lim and f ≤ f_lim.
bool passes(const Service& service, double crackLimit, double deflectionLimit);

}  // namespace quendral::engine::gb2010
