#pragma once

#include <optional>
#include <string>

#include "engine/gbj10_89/arrangement_search.h"
#include "numeric/extended.h"

namespace quendral::engine::gbj {

// What the materials give a section design.
struct SectionMaterials {
    numeric::Ext concreteStrength;  // fcm, N/mm²
    numeric::Ext steelStrength;     // fy, N/mm²
    numeric::Ext compressionLimit;  // ξb
    numeric::Ext effectiveDepth;    // h0 = t − c − a, mm
    numeric::Ext minimumArea;       // As,min = 1.5·h0, mm² per metre width
};

// One section, mid-span or support, as far as its design got.
struct SectionDesign {
    numeric::Ext moment;                       // M, kN·m
    std::optional<numeric::Ext> alphaS;        // αs = M·1000 ÷ (fcm·h0·h0)
    std::optional<numeric::Ext> xi;            // ξ; none when 1 − 2αs < 0 (over-reinforced)
    bool overLimit = false;                    // ξ > ξb: warned, area and list in red
    std::optional<numeric::Ext> strengthArea;  // As = fcm·ξ·1000·h0 ÷ fy
    std::optional<numeric::Ext> area;  // As raised to As,min where below it: the required area
    bool minimumGoverns = false;       // the required area is As,min (shown behind "#")
    std::optional<BarList> list;
    // The user's pick, once there is one: the list's text; until then the list shows its first
    // arrangement. The area the shown arrangement provides; none for a text that gives none.
    std::optional<std::string> picked;
    std::optional<numeric::Ext> providedArea;
};

// Designs one section, one metre wide and singly reinforced, for its moment M (kN·m), filling
// `section` step by step:
//   αs = (M·1000) ÷ (fcm·h0·h0); when 1 − 2αs < 0 the section is over-reinforced: ξ stays
//   unset and the design stops. Otherwise ξ = 1 − √(1 − 2αs), over its limit when ξ > ξb;
//   As = ((ξ·fcm)·1000·h0) ÷ fy, raised to As,min when below it. Each value stored.
//   default sheet, mid-span M ≈ 11.045457 -> αs 0.1009…, ξ 0.1068…, area ≈ 555.42115
//   default sheet, support M = 0          -> ξ 0, area As,min = 150, minimum governs
// Throws UserError for h0 = 0 (division by zero, or invalid operation when M is 0 too) and on
// overflow; `section` keeps what was reached.
void designSection(SectionDesign& section, const SectionMaterials& materials);

// The section's two formulas as a reader works them from printed numbers, in doubles (the
// design above keeps its own 48-bit order): the book checks with them that the numbers it
// puts into a step give the step's printed result.
//   momentRatio(11.05, 11, 100) -> 0.100455 (αs = M·1000 ÷ (fcm·h0²))
//   strengthAreaOf(0.106035, 11, 100, 210) -> 555.421 (As = fcm·1000·ξ·h0 ÷ fy)
double momentRatio(double moment, double fcm, double h0);
double strengthAreaOf(double xi, double fcm, double h0, double fy);

}  // namespace quendral::engine::gbj
