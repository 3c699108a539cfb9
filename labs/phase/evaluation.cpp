/*
 * Computes the phase of a numbered expression as a signed constant plus signed multiples of
 * arctg(wT1), arctg(wT2) and one quadratic-factor phase Q. The number gives the set and the set
 * picks which Q applies. Four of the five Q members share one two-case routine; the single-line
 * one has its own formula. Nothing here keeps state.
 */
#include "labs/phase/evaluation.hpp"

#include <cassert>
#include <cmath>
#include <numbers>

namespace phase {
namespace {

constexpr double PI = std::numbers::pi;

// The two-case phase of Ts²p² + Tn·p + 1; `plus` chooses r + 3.1 above the break.
double two_case_quadratic(double w, double tn, double ts, bool plus) {
    const double c = 1.0 / ts;
    if (w == c) return PI / 2;
    const double w2t2 = w * w * ts * ts;
    if (w < c) {
        if (1.0 - w2t2 <= 0.0) return PI / 2;
        return std::atan(w * tn / (1.0 - w2t2));
    }
    if (w2t2 - 1.0 <= 0.0) return PI / 2;
    // For w = 51, tn = 0.03 and ts = 0.02 the denominator is 0.0404 and r about 1.5444, which
    // gives 1.5556 without plus and 4.6444 with it.
    const double r = std::atan(w * tn / (w2t2 - 1.0));
    return plus ? r + DECIMALS.above_break : DECIMALS.above_break - r;
}

double constant_value(Constant c, int set) {
    switch (c) {
    case Constant::NONE:
    case Constant::ZERO: return 0.0;
    case Constant::HALF_PI: return PI / 2;
    case Constant::PI: return PI;
    case Constant::THREE_HALF_PI: return 3 * PI / 2;
    case Constant::DECIMAL_HALF_PI: return DECIMALS.half_pi;
    case Constant::DECIMAL_PI: return DECIMALS.pi;
    case Constant::DECIMAL_THREE_HALF_PI: return DECIMALS.three_half_pi;
    case Constant::DECIMAL_HALF_PI_1_5: return DECIMALS.half_pi_1_5;
    case Constant::SET_CONSTANT: return set == 3 || set == 5 ? DECIMALS.pi : PI;
    }
    return 0.0;
}

// Q of the set: sets 3 to 7 in order.
double quadratic_of_set(int set, double w, double t1, double t2) {
    switch (set) {
    case 3: return phase_of_quadratic_t2(w, t1, t2);
    case 4: return phase_of_quadratic_t1_plus(w, t1, t2);
    case 5: return phase_of_quadratic_t1(w, t1, t2);
    case 6: return phase_of_quadratic_t2_plus(w, t1, t2);
    case 7: return phase_of_quadratic_t2_single_line(w, t1, t2);
    default: return 0.0;
    }
}

}  // namespace

// The linear time constant goes in as tn and the squared one as ts, so the t1 members pass T2
// before T1.
double phase_of_quadratic_t2(double w, double t1, double t2) { return two_case_quadratic(w, t1, t2, false); }
double phase_of_quadratic_t1(double w, double t1, double t2) { return two_case_quadratic(w, t2, t1, false); }
double phase_of_quadratic_t2_plus(double w, double t1, double t2) { return two_case_quadratic(w, t1, t2, true); }
double phase_of_quadratic_t1_plus(double w, double t1, double t2) { return two_case_quadratic(w, t2, t1, true); }

double phase_of_quadratic_t2_single_line(double w, double t1, double t2) {
    if (std::abs(1.0 - w * t2) <= DECIMALS.single_line_guard) return DECIMALS.single_line_half_pi;
    // Above the break the denominator is negative and no pi is added: T1 = 0.02, T2 = 0.03, w = 34
    // gives about -1.5115.
    return std::atan(w * t1 / (1.0 - w * w * t2 * t2));
}

double phase_of_expression(int k, double t1, double t2, double w) {
    const int set = set_of_expression(k);
    // The debug death test looks for the word "outside" in this text.
    assert(set != 0 && "expression number outside 1..360");
    if (set == 0) return 0.0;
    const ExpressionTerms& t = expression_terms(k);
    double phase = t.sign * constant_value(t.constant, set);
    if (t.a1 != 0) phase += t.a1 * std::atan(w * t1);
    if (t.a2 != 0) phase += t.a2 * std::atan(w * t2);
    if (t.q != 0) phase += t.q * quadratic_of_set(set, w, t1, t2);
    return phase;
}

}  // namespace phase
