/*
 * Computes the points of the matching plots for the typical links: amplitude, phase, logarithmic
 * amplitude, the amplitude-phase curve, and step and impulse responses. Each function is a
 * stateless switch over the link with its own fixed constants, so scales differ between plots of
 * the same link. Phases are in radians. For the amplitude-phase curve a caller takes the range of
 * k from match_afc_samples and passes each k to match_afc_point, which turns it into a frequency
 * through match_afc_frequency. A link without a formula ends in a std::out_of_range.
 */
#include "links/match_curves.hpp"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace links {
namespace {

using L = TypicalLink;
constexpr double PI = std::numbers::pi;

// Being noreturn, it can close a function that returns a value without a dummy return after the
// switch.
[[noreturn]] void no_curve(const char* what, TypicalLink link) {
    throw std::out_of_range(std::string(what) + " of link " + std::to_string(number_of(link)));
}

}  // namespace

// The damping ratio affects the oscillatory link alone. Frequency must be above zero for the
// integrating and isodromic links, which divide by it.
double match_amplitude_px(TypicalLink link, int frequency, double damping) {
    const double w = frequency;
    switch (link) {
    case L::PROPORTIONAL: return 60;
    case L::APERIODIC_1: return 60 / std::sqrt(0.01 * w * w + 1);
    case L::APERIODIC_2: return 60 / std::sqrt(0.0064 * w * w + 1) / std::sqrt(0.01 * w * w + 1);
    case L::OSCILLATORY: {
        // d vanishes at w = 50, where only the damping term is left: the height is then 50 / (2 *
        // damping), or 50 pixels for a ratio of 0.5. A ratio of 0 would make it infinite there.
        const double d = 1 - 0.0004 * w * w;
        return 50 / std::sqrt(d * d + 4 * damping * damping * 0.0004 * w * w);
    }
    // A deliberate simplification of the drawing: the conservative link gets a stand-in
    // damping (ratio 0.05) so that its peak stays finite; the plot cuts it.
    case L::CONSERVATIVE: {
        const double d = 1 - 0.0004 * w * w;
        // At w = 50 the root is 0.1, so the peak is 200 pixels.
        return 20 / std::sqrt(d * d + 0.000004 * w * w);
    }
    case L::IDEAL_INTEGRATING: return 230 / w;
    case L::INTEGRATING_WITH_LAG: return 170 / w / std::sqrt(0.0004 * w * w + 1);
    case L::ISODROMIC: return 500 / w * std::sqrt(0.0004 * w * w + 1);
    case L::IDEAL_DIFFERENTIATING: return w / 4;
    case L::DIFFERENTIATING_WITH_LAG: return 2 * w / std::sqrt(0.0025 * w * w + 1);
    }
    no_curve("amplitude", link);
}

double match_phase(TypicalLink link, int frequency) {
    const double w = frequency;
    switch (link) {
    case L::PROPORTIONAL: return 0;
    case L::APERIODIC_1: return -std::atan(0.1 * w);
    case L::APERIODIC_2: return -std::atan(0.2 * w) - std::atan(0.05 * w);
    case L::OSCILLATORY:
        // atan alone stays within a quarter turn, so the curve is split at w = 50, where the
        // quotient would divide by zero. Past it, subtracting PI continues the phase from -PI / 2
        // towards -PI: w = 25 gives about -0.32 and w = 100 about -2.82.
        if (frequency < 50) return -std::atan(0.01 * w / (1 - 0.0004 * w * w));
        if (frequency == 50) return -PI / 2;
        return std::atan(0.01 * w / (0.0004 * w * w - 1)) - PI;
    // The jump comes after 50; at 50 itself the phase is still 0.
    case L::CONSERVATIVE: return frequency <= 50 ? 0 : -PI;
    case L::IDEAL_INTEGRATING: return -PI / 2;
    case L::INTEGRATING_WITH_LAG: return -PI / 2 - std::atan(0.1 * w);
    case L::ISODROMIC: return std::atan(0.1 * w) - PI / 2;
    case L::IDEAL_DIFFERENTIATING: return PI / 2;
    case L::DIFFERENTIATING_WITH_LAG: return PI / 2 - std::atan(0.1 * w);
    }
    no_curve("phase", link);
}

// A deliberate simplification of the drawing, as in the quiz: straight asymptotic pieces of
// 0.25 pixel per pixel, and the exact second-order curve around w = 100 for the oscillatory
// and conservative links (u the squared frequency ratio, the conservative link's damping term
// 1e-10 keeping its peak finite).
double match_log_amplitude_px(TypicalLink link, int frequency) {
    const double w = frequency;
    // Frequency is logarithmic along the axis, and u is 1 at w = 100. Far to the right the
    // second-order curves fall by about 0.49 pixel per pixel, close to two slopes of 0.25.
    const double u = std::exp(0.04 * (w - 100));
    switch (link) {
    case L::PROPORTIONAL: return 25;
    case L::APERIODIC_1: return w < 80 ? 10 : 10 - 0.25 * (w - 80);
    case L::APERIODIC_2:
        if (w < 50) return 20;
        if (w < 100) return 20 - 0.25 * (w - 50);
        // The second slope is added to the first, so the pieces join: both formulas give 7.5 at w
        // = 100. The other two-piece curves use the same scheme.
        return 20 - 0.25 * (w - 50) - 0.25 * (w - 100);
    case L::OSCILLATORY: return 10 - 14 * std::log10((1 - u) * (1 - u) + 0.2 * u);
    // At w = 100 only the tiny term is left, and the curve peaks at 10 + 140 = 150.
    case L::CONSERVATIVE: return 10 - 14 * std::log10((1 - u) * (1 - u) + 0.0000000001 * u);
    case L::IDEAL_INTEGRATING: return 30 - 0.25 * w;
    case L::INTEGRATING_WITH_LAG: return w < 100 ? 30 - 0.25 * w : 30 - 0.25 * w - 0.25 * (w - 100);
    case L::ISODROMIC: return w < 100 ? 20 - 0.25 * w : 20 - 0.25 * w + 0.25 * (w - 100);
    case L::IDEAL_DIFFERENTIATING: return 0.25 * w - 10;
    case L::DIFFERENTIATING_WITH_LAG: return w < 100 ? 0.25 * w - 3 : 0.25 * w - 3 - 0.25 * (w - 100);
    }
    no_curve("log amplitude", link);
}

// The bounds are values of k, not frequencies. The proportional link needs one sample, since its
// curve is a single point.
SampleRange match_afc_samples(TypicalLink link) {
    switch (link) {
    case L::PROPORTIONAL: return {1, 1};
    case L::APERIODIC_1: return {1, 500};
    case L::APERIODIC_2: return {1, 400};
    case L::OSCILLATORY: return {1, 400};
    // This range belongs to the link's own scale in match_afc_frequency. It runs from w of about
    // 2.7 to 90 and so includes the resonance at 20, near k = 699.
    case L::CONSERVATIVE: return {300, 1000};
    case L::IDEAL_INTEGRATING: return {1, 400};
    case L::INTEGRATING_WITH_LAG: return {100, 350};
    case L::ISODROMIC: return {1, 400};
    case L::IDEAL_DIFFERENTIATING: return {1, 500};
    case L::DIFFERENTIATING_WITH_LAG: return {1, 350};
    }
    no_curve("amplitude-phase plot", link);
}

double match_afc_frequency(TypicalLink link, int k) {
    if (link == L::CONSERVATIVE) return std::exp((k - 100) / 200.0);
    // Equal steps of k multiply the frequency by a constant factor: w is 1 at k = 200 and e at
    // 250. The conservative link takes steps four times finer on the logarithmic scale.
    return std::exp((k - 200) / 50.0);
}

// Converts modulus and phase to plane coordinates, so a negative phase between 0 and -PI gives a
// negative second coordinate.
AfcPoint match_afc_point(TypicalLink link, int k) {
    const double w = match_afc_frequency(link, k);
    double A = 0, P = 0;
    switch (link) {
    case L::PROPORTIONAL:
        A = 40;
        break;
    case L::APERIODIC_1:
        A = 60 / std::sqrt(0.25 * w * w + 1);
        P = -std::atan(0.5 * w);
        break;
    case L::APERIODIC_2:
        A = 60 / (std::sqrt(0.25 * w * w + 1) * std::sqrt(0.04 * w * w + 1));
        P = -std::atan(0.5 * w) - std::atan(0.2 * w);
        break;
    case L::OSCILLATORY: {
        // d changes sign at w = 5, so the phase takes its other branch there, shifted by PI to
        // keep the curve turning the same way.
        const double d = 1 - 0.04 * w * w;
        A = 33 / std::sqrt(d * d + 0.0196 * w * w);
        // 0.999 in place of 1 keeps the quotient finite at the corner w = 5.
        P = w < 5 ? -std::atan(0.14 * w / d) : std::atan(0.14 * w / (0.04 * w * w - 0.999)) - PI;
        break;
    }
    case L::CONSERVATIVE: {
        // A deliberate simplification of the drawing: the stand-in term 0.0001 keeps the
        // modulus finite at the resonance w = 20.
        const double d = 1 - 0.0025 * w * w;
        A = 25 / std::sqrt(d * d + 0.0001);
        // With only these two phases the curve lies on the real axis, jumping from the positive to
        // the negative side at w = 20.
        P = w < 20 ? 0 : -PI;
        break;
    }
    case L::IDEAL_INTEGRATING:
        A = 30 / w;
        P = -PI / 2;
        break;
    case L::INTEGRATING_WITH_LAG:
        A = 100 / std::sqrt(0.25 * w * w + 1) / w;
        P = -PI / 2 - std::atan(0.5 * w);
        break;
    case L::ISODROMIC:
        // Together with the phase below this gives a vertical line: the real part is 30 * 0.5 = 15
        // at each w, and the imaginary part is -30 / w.
        A = 30 * std::sqrt(0.25 * w * w + 1) / w;
        P = std::atan(0.5 * w) - PI / 2;
        break;
    case L::IDEAL_DIFFERENTIATING:
        A = 2 * w;
        P = PI / 2;
        break;
    case L::DIFFERENTIATING_WITH_LAG:
        // Traces a semicircle above the real axis, from the origin towards 50, with its top of 25
        // at w = 0.5.
        A = 100 * w / std::sqrt(4 * w * w + 1);
        P = PI / 2 - std::atan(2 * w);
        break;
    default:
        no_curve("amplitude-phase plot", link);
    }
    return {A * std::cos(P), A * std::sin(P)};
}

double match_step_response_px(TypicalLink link, int time) {
    const double t = time;
    switch (link) {
    case L::PROPORTIONAL: return 30;
    case L::APERIODIC_1: return 30 * (1 - std::exp(-0.03 * t));
    // The coefficients sum to zero at t = 0, and so do the initial slopes, 45 / 60 and -15 * 0.05,
    // so the curve leaves the axis flat before settling at 30.
    case L::APERIODIC_2: return 30 - 45 * std::exp(-t / 60) + 15 * std::exp(-0.05 * t);
    // A deliberate simplification of the drawing, as in the quiz: no sine term.
    case L::OSCILLATORY: return 30 * (1 - std::exp(-0.02 * t) * std::cos(0.1 * t));
    case L::CONSERVATIVE: return 20 * (1 - std::cos(0.1 * t));
    case L::IDEAL_INTEGRATING: return 0.2 * t;
    case L::INTEGRATING_WITH_LAG: return 0.3 * t + 15 * (std::exp(-0.02 * t) - 1);
    case L::ISODROMIC: return 0.15 * t + 10;
    case L::IDEAL_DIFFERENTIATING: return 0;  // the impulse at t = 0 is drawn as a line
    case L::DIFFERENTIATING_WITH_LAG: return 40 * std::exp(-0.02 * t);
    }
    no_curve("step response", link);
}

double match_impulse_response_px(TypicalLink link, int time) {
    const double t = time;
    switch (link) {
    case L::PROPORTIONAL: return 0;  // the impulse at t = 0 is drawn as a line
    case L::APERIODIC_1: return 30 * std::exp(-0.02 * t);
    case L::APERIODIC_2: return 40 * (std::exp(-0.02 * t) - std::exp(-0.1 * t));
    case L::OSCILLATORY: return 30 * std::exp(-0.02 * t) * std::sin(0.1 * t);
    case L::CONSERVATIVE: return 20 * std::sin(0.1 * t);
    case L::IDEAL_INTEGRATING: return 20;
    case L::INTEGRATING_WITH_LAG: return 20 * (1 - std::exp(-0.02 * t));
    case L::ISODROMIC: return 15;
    case L::DIFFERENTIATING_WITH_LAG: return -20 * std::exp(-0.02 * t);
    // The ideal differentiating link arrives here and throws, although its step response returns
    // 0, so callers must not request this curve for it.
    default: break;
    }
    no_curve("impulse response", link);
}

}  // namespace links
