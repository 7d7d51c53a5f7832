#pragma once

#include <optional>
#include <string_view>
#include <utility>

namespace quendral::engine {

// Which rule fixed the mid-span bars of a GB 50010-2010 design.
enum class Governing {
    Strength,        // the lightest arrangement that carries the moment
    MinimumSteel,    // the least steel of the section, not the moment
    Serviceability,  // crack width or deflection moved the pick to heavier bars
};

// The quantities of a GB 50010-2010 Calculate at full double precision, each set once the
// calculation reaches it (a stop leaves the later ones unset). The fields show these values
// rounded; the command line's "values" and the calculation book show them whole.
struct DesignValues {
    // Loads (kN/m per metre width, horizontal projection).
    std::optional<double> g1, g2, g3, g4, gk, q, R;
    // Moments (kN·m per metre width) and materials.
    std::optional<double> M1, M2, Mq, xi_b, h0, rho_min, As_min;
    // Mid-span section.
    std::optional<double> alpha_s1, xi1, As1_strength, As1;
    // Support section (alpha_s2, xi2 and As2_strength only when M2 > 0).
    std::optional<double> alpha_s2, xi2, As2_strength, As2;
    // The chosen mid-span arrangement and its checks.
    std::optional<double> As1_provided, sigma_sq, psi, rho_te, w, w_limit, Bs, B, f, f_limit;
    std::optional<double> As2_provided;
    // Distribution bars.
    std::optional<double> As_dist, As_dist_provided;
    std::optional<Governing> governing;
};

// Calls visit(name, value) for each quantity the command line reports, in this order:
// gk, q, R, M1, M2, Mq, xi_b, h0, rho_min, As_min, alpha_s1, xi1, As1, As2, As_dist,
// As1_provided, sigma_sq, psi, rho_te, w, Bs, B, f, f_limit; unset ones are skipped.
template <typename Visit>
void forEachReportedValue(const DesignValues& v, Visit&& visit) {
    const std::pair<std::string_view, const std::optional<double>*> order[] = {
        {"gk", &v.gk},
        {"q", &v.q},
        {"R", &v.R},
        {"M1", &v.M1},
        {"M2", &v.M2},
        {"Mq", &v.Mq},
        {"xi_b", &v.xi_b},
        {"h0", &v.h0},
        {"rho_min", &v.rho_min},
        {"As_min", &v.As_min},
        {"alpha_s1", &v.alpha_s1},
        {"xi1", &v.xi1},
        {"As1", &v.As1},
        {"As2", &v.As2},
        {"As_dist", &v.As_dist},
        {"As1_provided", &v.As1_provided},
        {"sigma_sq", &v.sigma_sq},
        {"psi", &v.psi},
        {"rho_te", &v.rho_te},
        {"w", &v.w},
        {"Bs", &v.Bs},
        {"B", &v.B},
        {"f", &v.f},
        {"f_limit", &v.f_limit},
    };
    for (const auto& [name, value] : order) {
        if (*value) visit(name, **value);
    }
}

}  // namespace quendral::engine
