#pragma once

#include <optional>

namespace quendral::engine::gb2010 {

// A singly reinforced rectangular section in bending (α1 = 1.0, concrete up to C50).
struct SectionDesign {
    double alphaS;  // αs = M·10⁶ ÷ (fc·b·h0²)
    double xi;      // ξ = 1 − √(1 − 2αs), the relative compression depth
    double area;    // As = fc·b·ξ·h0 ÷ fy, mm² (per metre for b = 1000)
};

// The moment factor αs = M·10⁶ ÷ (fc·b·h0²) of the section of width b and effective depth h0
// (mm) for the moment M (kN·m) with concrete strength fc (N/mm²).
//   momentFactor(11.940311, 1000, 100, 14.3) -> 0.0834987
double momentFactor(double moment, double width, double h0, double fc);

// The largest moment factor of a section that keeps its compression depth within the limit:
// αs,max = ξb·(1 − ξb/2).   maxMomentFactor(0.5176) -> 0.3836
double maxMomentFactor(double compressionLimit);

// Designs the section of width b and effective depth h0 (mm) for the moment M (kN·m) with
// concrete strength fc and steel strength fy (N/mm²). nullopt when 1 − 2αs < 0: the
// compression zone would need more than the whole depth, so no real ξ exists.
//   M 11.940311, b 1000, h0 100, fc 14.3, fy 360 -> {0.0834987, 0.0873102, 346.8156}
//   M 0 -> {0, 0, 0}
std::optional<SectionDesign> designRectangle(double moment, double width, double h0, double fc,
                                             double fy);

}  // namespace quendral::engine::gb2010
