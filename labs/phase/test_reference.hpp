#pragma once
// An independent model of the catalogue for the tests: W(jw) of an entry built from its
// factor codes with std::complex, and its phase as the sum of the numerator factors'
// arguments less the denominator's, each factor's argument a principal value (the branch the
// lab teaches: jw gives pi/2, (-1+Tjw) lies between pi/2 and pi, a quadratic factor between 0
// and pi).
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "labs/phase/catalogue.hpp"
#include "labs/phase/evaluation.hpp"
#include "labs/phase/expressions.hpp"
#include "labs/phase/plot.hpp"

namespace phase::testing {

inline std::complex<double> factor_at(PhaseFactor f, double w, double t1, double t2) {
    const std::complex<double> p{0, w}, one{1, 0};
    switch (f) {
    case FACTOR_NONE:
    case FACTOR_K: return one;  // K > 0
    case FACTOR_P: return p;
    case FACTOR_T1_LAG: return t1 * p + one;
    case FACTOR_T2_LAG: return t2 * p + one;
    case FACTOR_T1_NONMINIMUM: return one - t1 * p;
    case FACTOR_T2_NONMINIMUM: return one - t2 * p;
    case FACTOR_T1_UNSTABLE: return -one + t1 * p;
    case FACTOR_T2_UNSTABLE: return -one + t2 * p;
    case FACTOR_QUADRATIC_T1: return t1 * t1 * p * p + t2 * p + one;
    case FACTOR_QUADRATIC_T2: return t2 * t2 * p * p + t1 * p + one;
    }
    return one;
}

inline double reference_phase(const PhaseTf& entry, double w, double t1, double t2) {
    double phase = 0;
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
        const PhaseFactor f = entry.factor(slot);
        if (f == FACTOR_NONE) continue;
        const double arg = std::arg(factor_at(f, w, t1, t2));
        phase += slot <= 4 ? arg : -arg;
    }
    return phase;
}

// The decimals that stand for pi and its multiples shift a curve by a constant: each by at
// most 0.0708 (1.5 for pi/2), and at most two enter one expression (a constant 3.1 and the
// 3.1 - r of a quadratic phase above its break): 2 (pi - 3.1) = 0.0832.
inline constexpr double OFFSET_BOUND = 0.085;

// Whether expression k is the phase of W(jw) of the entry for the time constants: for
// w = 1..280 its value lies within OFFSET_BOUND of the reference, and the difference stays
// constant from one w to the next except on the steps that touch a break 1/T1 or 1/T2.
// No reduction modulo 2pi: a curve 2pi away is another curve.
inline ::testing::AssertionResult is_phase_of(int k, const PhaseTf& entry, double t1, double t2) {
    double previous = 0;
    for (int w = 1; w <= PLOT_LAST_W; ++w) {
        const double d = phase_of_expression(k, t1, t2, w) - reference_phase(entry, w, t1, t2);
        if (std::abs(d) > OFFSET_BOUND)
            return ::testing::AssertionFailure() << "expression " << k << " is " << d << " off at w " << w;
        const auto touches = [w](double b) { return w - 1 <= b && b <= w; };
        if (w > 1 && !touches(1 / t1) && !touches(1 / t2) && std::abs(d - previous) > 1e-9)
            return ::testing::AssertionFailure() << "expression " << k << " drifts from w " << w - 1 << " to " << w;
        previous = d;
    }
    return ::testing::AssertionSuccess();
}

// The right answer of entry tf as this model finds it: the one expression that is the
// phase of W(jw) at the lab's time constants (0 when none or several are).
inline int reference_answer(int tf) {
    const PhaseTf& e = phase_tf(tf);
    int found = 0;
    for (const TimeConstants t : {TimeConstants{0.1, 0.02}, TimeConstants{0.02, 0.03}})
        for (int k = 1; k <= EXPRESSION_COUNT; ++k)
            if (plot_time_constants(k).t1 == t.t1 && is_phase_of(k, e, t.t1, t.t2)) {
                if (found != 0) return 0;
                found = k;
            }
    return found;
}

}  // namespace phase::testing
