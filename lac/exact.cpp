/*
 * Evaluates a form's exact level and phase at one frequency by walking the factor list from
 * lac_form and then applying the second-order factor, if there is one. Both functions take T1..T4
 * by the numbers stored in the factors.
 */
#include "lac/exact.hpp"

#include <cmath>
#include <numbers>

#include "lac/catalogue.hpp"

namespace lac {

double real_lac_of_form(int form, double w, double lk, const TimeConstants& T) {
    const LacForm& f = lac_form(form);
    // The factors' squared magnitudes are multiplied first and take one logarithm.
    double product = 1;
    for (int i = 0; i < f.factor_count; ++i) {
        const double tw = T[f.factors[i].t] * w;
        product *= std::pow(1 + tw * tw, f.factors[i].exponent);
    }
    if (f.second_order_t != 0) {
        const double ts = T[f.second_order_t], td = T[f.damping_t];
        const double re = 1 - ts * ts * w * w, im = td * w;
        product /= re * re + im * im;
    }
    // The product holds squared magnitudes, hence 10 and not 20 before its logarithm. w must be
    // positive: at 0 the logarithm is infinite, and even p_power 0 would give NaN.
    return lk + 20 * f.p_power * std::log10(w) + 10 * std::log10(product);
}

double second_order_phase(double w, double T, double Td) {
    // atan2 passes 90 degrees at the corner with no test for equality there.
    return std::atan2(Td * w, 1 - T * T * w * w) * 180 / std::numbers::pi;
}

double phase_of_form(int form, double w, const TimeConstants& T) {
    const LacForm& f = lac_form(form);
    double radians = 0;
    for (int i = 0; i < f.factor_count; ++i)
        radians += f.factors[i].exponent * std::atan(T[f.factors[i].t] * w);
    double degrees = 90.0 * f.p_power + radians * 180 / std::numbers::pi;
    if (f.second_order_t != 0) degrees -= second_order_phase(w, T[f.second_order_t], T[f.damping_t]);
    return degrees;
}

}  // namespace lac
