#pragma once

#include <array>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quendral::engine::gb2010 {

// The area (mm² per metre width) that bars of diameter d at spacing s (mm) provide:
// π·d²/4·1000/s.   barArea(10, 160) -> 490.87   barArea(12, 200) -> 565.49
inline double barArea(int diameter, int spacing) {
    return std::numbers::pi * diameter * diameter / 4.0 * 1000.0 / spacing;
}

// An arrangement's text: steel letter, diameter, "@", spacing.  barText("C", 12, 200) -> "C12@200"
std::string barText(std::string_view letter, int diameter, int spacing);

// The diameter and spacing of a text of the form one character other than a digit (the
// steel's letter), digits, "@", digits, with both numbers above zero; nullopt for anything
// else.
//   parseBarText("C12@200") -> {12, 200}   parseBarText("Φ8@150") -> {8, 150}
//   parseBarText("C12@") -> nullopt   parseBarText("C0@200") -> nullopt   "12@200" -> nullopt
struct BarPieces {
    int diameter;
    int spacing;
};
std::optional<BarPieces> parseBarText(std::string_view text);

// The widest spacing a slab of thickness t may have at mid-span: 200 mm up to 150 mm of
// slab, else 1.5·t but at most 250.  midSpanSpacingLimit(120) -> 200   (160) -> 240
double midSpanSpacingLimit(double thickness);

// One entry of a slab's arrangement list.
struct SlabBars {
    int diameter;
    int spacing;
    double area;  // provided, mm² per metre
    bool passes;  // meets the serviceability checks (always true without a check)
};

// The widest spacing of the support's top bars, mm.
inline constexpr double kSupportSpacingLimit = 200.0;

// The diameters of a slab's bars, mm.
inline constexpr std::array<int, 9> kSlabDiameters{8, 10, 12, 14, 16, 18, 20, 22, 25};

// A diameter a slab section may take, with the area it needs at its own effective depth.
struct SlabCandidate {
    int diameter;
    double requiredArea;  // mm² per metre
};

// The arrangement list of a slab section from its candidates and the spacings 100, 110, 120,
// 125, 130, 140, 150, 160, 170, 180, 190, 200, 220, 250 up to smax. Each diameter offers the
// widest spacing whose area reaches its required area and that passes(d, area); a diameter
// where no such spacing exists offers its widest spacing reaching it, marked as not passing;
// a diameter that never reaches it is left out. Passing entries come first, then the others,
// each by area, then diameter.
//   every diameter needing 346.8, smax 200, everything passes -> C8@140 (359.0),
//   C10@200 (392.7), C12@200, ...
template <typename Passes>
std::vector<SlabBars> slabBars(std::span<const SlabCandidate> candidates, double maxSpacing,
                               Passes&& passes);

// The same with one required area As for every diameter of kSlabDiameters.
template <typename Passes>
std::vector<SlabBars> slabBars(double requiredArea, double maxSpacing, Passes&& passes);

// The least area of the distribution bars across the span (mm² per metre): a share of the main
// bars' area As, and a ratio of the slab of thickness t.
inline constexpr double kDistributionShare = 0.15;
inline constexpr double kDistributionRatio = 0.0015;
//   distributionArea(490.87, 120) -> 180 (0.0015·1000·120; 0.15·490.87 = 73.6 is less)
double distributionArea(double mainArea, double thickness);

// The distribution bars across the span: of diameters 6, 8, 10 at spacings 150, 200, 250, the
// one with the least area reaching As,d (ties: the smaller diameter); nullopt when none does.
//   distributionBars(180) -> {6, 150, 188.50}   distributionBars(200) -> {8, 250, 201.06}
struct DistributionChoice {
    int diameter;
    int spacing;
    double area;
};
std::optional<DistributionChoice> distributionBars(double requiredArea);

// -- implementation

namespace detail {
inline constexpr std::array<int, 14> kSlabSpacings{100, 110, 120, 125, 130, 140, 150,
                                                   160, 170, 180, 190, 200, 220, 250};
void sortSlabBars(std::vector<SlabBars>& list);
}  // namespace detail

template <typename Passes>
std::vector<SlabBars> slabBars(std::span<const SlabCandidate> candidates, double maxSpacing,
                               Passes&& passes) {
    std::vector<SlabBars> list;
    list.reserve(candidates.size());
    for (const SlabCandidate& candidate : candidates) {
        const int d = candidate.diameter;
        const double requiredArea = candidate.requiredArea;
        std::optional<SlabBars> widestReaching;
        std::optional<SlabBars> widestPassing;
        for (const int s : detail::kSlabSpacings) {
            if (s > maxSpacing) break;
            const double area = barArea(d, s);
            if (area < requiredArea) break;  // wider spacings give less still
            widestReaching = SlabBars{d, s, area, false};
            if (passes(d, area)) widestPassing = SlabBars{d, s, area, true};
        }
        if (widestPassing) {
            list.push_back(*widestPassing);
        } else if (widestReaching) {
            list.push_back(*widestReaching);
        }
    }
    detail::sortSlabBars(list);
    return list;
}

template <typename Passes>
std::vector<SlabBars> slabBars(double requiredArea, double maxSpacing, Passes&& passes) {
    std::array<SlabCandidate, kSlabDiameters.size()> candidates{};
    for (std::size_t i = 0; i < kSlabDiameters.size(); ++i) {
        candidates[i] = {kSlabDiameters[i], requiredArea};
    }
    return slabBars(std::span<const SlabCandidate>(candidates), maxSpacing,
                    std::forward<Passes>(passes));
}

}  // namespace quendral::engine::gb2010
