#pragma once
// An independent model of the catalogue for the tests: W(jw) of an entry built from its
// factor codes with std::complex, and its phase as the sum of the numerator factors'
// arguments less the denominator's, each factor's argument a principal value (the branch the
// lab teaches: jw gives pi/2, (-1+Tjw) lies between pi/2 and pi, a quadratic factor between 0
// and pi).
#include <complex>

#include "labs/phase/catalogue.hpp"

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

}  // namespace phase::testing
