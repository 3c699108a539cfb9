#include "lac/stability.hpp"

#include <algorithm>
#include <cmath>

namespace lac {
namespace {

using Levels = std::array<double, SAMPLE_COUNT + 1>;
constexpr int PAIR_COUNT = SAMPLE_COUNT - 1;

double margin_at(const LacSamples& samples, int k) { return samples.phase[k] + 180; }

bool rises_through_zero(const Levels& level, int i) {
    return level[i] * level[i + 1] <= 0 && (level[i] < 0 || level[i + 1] > 0);
}

bool falls_through_zero(const Levels& level, int i) {
    return level[i] * level[i + 1] <= 0 && (level[i] > 0 || level[i + 1] < 0);
}

// The second boundary test of one LAC: it falls to 0 dB within 3.01 degrees of -180, or
// the gain and the phase cross in one pair (a coincidence).
void second_boundary_test(const LacSamples& samples, const Levels& level, bool& boundary, bool& coincidence) {
    for (int i = 1; i <= PAIR_COUNT; ++i) {
        const bool meets_zero = level[i] * level[i + 1] <= 0;
        if (meets_zero && !(level[i] < 0 && level[i + 1] > 0) &&
            (std::abs(margin_at(samples, i)) < 3.01 || std::abs(margin_at(samples, i + 1)) < 3.01))
            boundary = true;
        if (!boundary && meets_zero && margin_at(samples, i) * margin_at(samples, i + 1) < 0) {
            boundary = true;
            coincidence = true;
        }
    }
}

// Whether the phase passes -180 degrees within the pair (i, i+1): its neighbours lie on
// opposite sides, or sample i+1 lies exactly on -180 between neighbours on opposite sides.
bool phase_crosses(const LacSamples& samples, int i) {
    const double here = margin_at(samples, i), next = margin_at(samples, i + 1);
    if (here * next < 0) return true;
    return next == 0 && i + 2 <= SAMPLE_COUNT && here * margin_at(samples, i + 2) < 0;
}

// The sample of a pair whose phase lies nearer to -180 degrees.
int crossover_sample(const LacSamples& samples, int i) {
    return std::abs(margin_at(samples, i)) <= std::abs(margin_at(samples, i + 1)) ? i : i + 1;
}

void set_reach_flags(StabilityFindings& f, double K) {
    f.raise_reaches_boundary = f.lower_reaches_boundary = false;
    for (double k : f.critical_gains) {
        if (k > K) f.raise_reaches_boundary = true;
        if (k < K) f.lower_reaches_boundary = true;
    }
}

// Index of the line -180 + 360 j below a phase: it changes by one at every odd multiple of
// -180 degrees.
int phase_band(double phase) { return static_cast<int>(std::floor((phase + 180) / 360)); }

// One gain per counted phase crossover (crossings closer than four samples to the last
// count once): the gain that puts the LAC on 0 dB there.
std::vector<double> critical_gains_of(const LacSamples& samples, const Levels& level, double K) {
    std::vector<double> gains;
    int last_crossover = 0;
    for (int i = 1; i <= PAIR_COUNT; ++i) {
        if (!phase_crosses(samples, i)) continue;
        const bool counted = last_crossover + 3 < i;
        last_crossover = crossover_sample(samples, i);
        if (counted) gains.push_back(K / std::pow(10, level[last_crossover] / 20));
    }
    return gains;
}

}  // namespace

double phase_margin_of_lac(const LacSamples& samples, const Levels& level) {
    double margin = NO_PHASE_MARGIN;
    bool open = true;
    for (int i = 1; i <= PAIR_COUNT; ++i) {
        if (margin > 0 && rises_through_zero(level, i) && margin_at(samples, i) < 0) open = false;
        if (falls_through_zero(level, i) && open) {
            const int c = std::abs(level[i]) <= std::abs(level[i + 1]) ? i : i + 1;
            const double m = margin_at(samples, c);
            if (m > 0)
                margin = margin > -3 ? std::min(margin, m) : m;
            else if (margin > 0)
                margin = NO_PHASE_MARGIN;
        }
    }
    return margin;
}

void take_values_of_chosen_lac(StabilityFindings& f) {
    const bool asymptotic = f.asymptotic_verdict == 1;
    f.phase_margin = asymptotic ? f.phase_margin_asymptotic : f.phase_margin_exact;
    f.raise_margin = asymptotic ? f.raise_margin_asymptotic : f.raise_margin_exact;
    f.lower_margin = asymptotic ? f.lower_margin_asymptotic : f.lower_margin_exact;
}

void set_margins_to_critical_gains(StabilityFindings& f, double K) {
    f.critical_raise_margin = f.critical_lower_margin = NO_GAIN_MARGIN;
    for (double k : f.critical_gains) {
        if (k > K) f.critical_raise_margin = std::min(f.critical_raise_margin, 20 * std::log10(k / K));
        if (k < K) f.critical_lower_margin = std::min(f.critical_lower_margin, 20 * std::log10(K / k));
    }
}

bool closed_loop_stable_at_gain(const LacSamples& samples, double K, double g) {
    const double shift = 20 * std::log10(g / K);
    // The integrators turn the phase from 0 to its start at w -> 0, where the LAC is high.
    int crossings = phase_band(samples.phase[1]) - phase_band(0);
    for (int i = 1; i <= PAIR_COUNT; ++i) {
        const int before = phase_band(samples.phase[i]), after = phase_band(samples.phase[i + 1]);
        if (before == after) continue;
        const double line = -180 + 360.0 * std::max(before, after);
        const int c = std::abs(samples.phase[i] - line) <= std::abs(samples.phase[i + 1] - line) ? i : i + 1;
        if (samples.exact_level[c] + shift > 0) crossings += after - before;
    }
    return crossings == 0;
}

void set_stabilising_directions(StabilityFindings& f, const LacSamples& samples, double K) {
    // The exact loop's critical gains bound the intervals, whichever LAC is in use; gains
    // within the sampling error of each other are one gain, with no interval between them.
    std::vector<double> above, below;
    for (double k : critical_gains_of(samples, samples.exact_level, K)) {
        if (k > K) above.push_back(k);
        if (k < K) below.push_back(k);
    }
    std::sort(above.begin(), above.end());
    std::sort(below.begin(), below.end(), std::greater<>());
    const auto merge_close = [](std::vector<double>& bounds) {
        std::vector<double> merged;
        for (double k : bounds)
            if (merged.empty() || std::abs(20 * std::log10(k / merged.back())) >= SAME_CRITICAL_GAIN_DB)
                merged.push_back(k);
        bounds = merged;
    };
    merge_close(above);
    merge_close(below);
    // One gain inside each interval beyond the first critical gain: the geometric middle,
    // and 10 dB beyond the last critical gain.
    const auto any_stable = [&](const std::vector<double>& bounds, double beyond) {
        for (std::size_t i = 0; i < bounds.size(); ++i) {
            const double g =
                i + 1 < bounds.size() ? std::sqrt(bounds[i] * bounds[i + 1]) : bounds[i] * beyond;
            if (closed_loop_stable_at_gain(samples, K, g)) return true;
        }
        return false;
    };
    f.raising_stabilises = any_stable(above, std::sqrt(10.0));
    f.lowering_stabilises = any_stable(below, 1 / std::sqrt(10.0));
}

void take_critical_gains_of_lac(StabilityFindings& f, const LacSamples& samples, double K, bool asymptotic) {
    f.critical_gains = critical_gains_of(samples, asymptotic ? samples.asymptotic_level : samples.exact_level, K);
    set_reach_flags(f, K);
    set_margins_to_critical_gains(f, K);
}

StabilityFindings analyse_stability(const LacSamples& samples, double K) {
    const Levels& exact = samples.exact_level;
    const Levels& asymptotic = samples.asymptotic_level;
    StabilityFindings f;

    // Gain crossovers: the phase margins and the verdict they give.
    f.phase_margin_exact = phase_margin_of_lac(samples, exact);
    f.phase_margin_asymptotic = phase_margin_of_lac(samples, asymptotic);
    const double d = std::abs(f.phase_margin_exact - f.phase_margin_asymptotic);
    if (d > 4.1)
        f.asymptotic_verdict = 0;
    else if (d > 1.9 && d < 4.1)
        f.asymptotic_verdict = 2;
    f.stable = f.phase_margin_exact >= 0;

    // Phase crossovers: the amplitude margins, the critical gains and the verdict there.
    int last_crossover = 0;
    for (int i = 1; i <= PAIR_COUNT; ++i) {
        if (!phase_crosses(samples, i)) continue;
        const bool counted = last_crossover + 3 < i;
        if (counted) ++f.phase_crossover_count;
        const int c = crossover_sample(samples, i);
        last_crossover = c;
        const double gap = std::abs(asymptotic[c] - exact[c]);
        if (gap > 3.1)
            f.asymptotic_verdict = 0;
        else if (gap > 0.9 && gap < 3.1 && f.asymptotic_verdict > 0)
            f.asymptotic_verdict = 2;
        if (samples.phase[i] > -180 || samples.phase[i + 1] < -180) {
            f.raise_margin_exact = std::min(f.raise_margin_exact, -exact[c]);
            f.raise_margin_asymptotic = std::min(f.raise_margin_asymptotic, -asymptotic[c]);
        } else {
            f.lower_margin_exact = std::min(f.lower_margin_exact, exact[c]);
            f.lower_margin_asymptotic = std::min(f.lower_margin_asymptotic, asymptotic[c]);
        }
        if (counted) {
            const double level = f.asymptotic_verdict == 1 ? asymptotic[c] : exact[c];
            f.critical_gains.push_back(K / std::pow(10, level / 20));
        }
    }
    set_reach_flags(f, K);

    // The stability boundary, by each LAC.
    const auto first_boundary_test = [&](double phase_margin, double raise, double lower) {
        return std::abs(phase_margin) < 3.01 && f.phase_crossover_count > 0 &&
               (std::abs(raise) < 2.01 || std::abs(lower) < 2.01);
    };
    f.boundary_exact = first_boundary_test(f.phase_margin_exact, f.raise_margin_exact, f.lower_margin_exact);
    f.boundary_asymptotic =
        first_boundary_test(f.phase_margin_asymptotic, f.raise_margin_asymptotic, f.lower_margin_asymptotic);
    if (std::abs(f.raise_margin_exact) < 2.01 || std::abs(f.lower_margin_exact) < 2.01)
        second_boundary_test(samples, exact, f.boundary_exact, f.coincidence_exact);
    if (std::abs(f.raise_margin_asymptotic) < 2.01 || std::abs(f.lower_margin_asymptotic) < 2.01)
        second_boundary_test(samples, asymptotic, f.boundary_asymptotic, f.coincidence_asymptotic);
    if (f.boundary_exact != f.boundary_asymptotic || f.coincidence_exact != f.coincidence_asymptotic)
        f.asymptotic_verdict = 0;

    take_values_of_chosen_lac(f);
    f.on_boundary = f.boundary_exact;
    f.boundary_coincidence = f.coincidence_exact;
    set_margins_to_critical_gains(f, K);
    set_stabilising_directions(f, samples, K);
    return f;
}

}  // namespace lac
