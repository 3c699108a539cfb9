#pragma once
// Closed-loop stability of a LAC task worked out from its sampled open-loop characteristics:
// gain crossovers (the LAC passes 0 dB) and phase crossovers (the phase passes -180 degrees)
// give the phase margin, the amplitude margins, the critical gains, the stability boundary
// and whether the asymptotic LAC may stand in for the exact one.
#include <vector>

#include "lac/plot.hpp"

namespace lac {

// No phase margin found; a real one is always above 0.
inline constexpr double NO_PHASE_MARGIN = -100;
// No amplitude margin found.
inline constexpr double NO_GAIN_MARGIN = 1000;

struct StabilityFindings {
    // 1: the asymptotic LAC may be used, 0: it may not, 2: either answer is right.
    int asymptotic_verdict = 1;
    double phase_margin_exact = NO_PHASE_MARGIN;
    double phase_margin_asymptotic = NO_PHASE_MARGIN;
    // Signed dB to the boundary at the phase crossovers where the phase falls (raise) or
    // rises (lower) through -180 degrees; they decide the boundary.
    double raise_margin_exact = NO_GAIN_MARGIN;
    double raise_margin_asymptotic = NO_GAIN_MARGIN;
    double lower_margin_exact = NO_GAIN_MARGIN;
    double lower_margin_asymptotic = NO_GAIN_MARGIN;
    // The values of the LAC in use: the asymptotic set when the verdict is 1, else the exact.
    double phase_margin = NO_PHASE_MARGIN;
    double raise_margin = NO_GAIN_MARGIN;
    double lower_margin = NO_GAIN_MARGIN;
    // dB from K to the nearest critical gain above it and below it: the amplitude margins
    // of a stable loop.
    double critical_raise_margin = NO_GAIN_MARGIN;
    double critical_lower_margin = NO_GAIN_MARGIN;
    bool stable = true;
    bool on_boundary = false;
    bool boundary_coincidence = false;  // found where gain and phase cross in one pair
    int phase_crossover_count = 0;
    // One gain per counted phase crossover, in order of frequency: the gain that puts the
    // LAC in use at the time on 0 dB there. The phase passes -180 degrees in a pair of
    // samples whose phases lie on opposite sides, or at a sample exactly on -180 between
    // neighbours on opposite sides.
    std::vector<double> critical_gains;
    bool raise_reaches_boundary = false;  // some critical gain is above K
    bool lower_reaches_boundary = false;  // some critical gain is below K
    // Whether some gain above (below) K makes the closed loop stable.
    bool raising_stabilises = false;
    bool lowering_stabilises = false;
    // Working results of the two LACs.
    bool boundary_exact = false, boundary_asymptotic = false;
    bool coincidence_exact = false, coincidence_asymptotic = false;
};

StabilityFindings analyse_stability(const LacSamples& samples, double K);

// Takes phase_margin, raise_margin and lower_margin from the set of the LAC the verdict
// chooses (asymptotic for 1, else exact); called again when the answer on the asymptotic
// LAC has settled the verdict.
void take_values_of_chosen_lac(StabilityFindings& findings);

// The critical gains taken again, all from one LAC, with the reach flags and the amplitude
// margins to them: for the asymptotic LAC once the answer on it has chosen it where either
// answer was right, so that the gains are those of the LAC on the screen. The stabilising
// directions stay those of the exact loop.
void take_critical_gains_of_lac(StabilityFindings& findings, const LacSamples& samples, double K, bool asymptotic);

// The phase margin of one LAC: the smallest positive margin at the falls through 0 dB, or
// NO_PHASE_MARGIN when none is found or a fall has the phase at or below -180 degrees; once
// the LAC rises through 0 dB with the phase below -180 after a margin was found, that
// margin stands.
double phase_margin_of_lac(const LacSamples& samples, const std::array<double, SAMPLE_COUNT + 1>& level);

// dB from K to the nearest critical gain above it (raise) and below it (lower), or
// NO_GAIN_MARGIN.
void set_margins_to_critical_gains(StabilityFindings& findings, double K);

// Closed-loop stability at gain g by the logarithmic Nyquist criterion on the samples: the
// phase crossings of -180 degrees (odd multiples) where the exact LAC at g is above 0 dB,
// with the crossing that the integrators add at w -> 0, must cancel out.
bool closed_loop_stable_at_gain(const LacSamples& samples, double K, double g);

// Critical gains closer than this are one gain: the sampled levels place them no finer.
inline constexpr double SAME_CRITICAL_GAIN_DB = 0.2;

// Whether some gain in the intervals between the exact loop's critical gains above (below)
// K is stable, whatever LAC is in use; critical gains within SAME_CRITICAL_GAIN_DB of each
// other bound no interval.
void set_stabilising_directions(StabilityFindings& findings, const LacSamples& samples, double K);

}  // namespace lac
