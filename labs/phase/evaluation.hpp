#pragma once
// The values of the 360 phase expressions in radians, and the phases of the quadratic
// factors they hold. Pure functions: no state, no drawing.
//
// The lab evaluates with decimals where its formulas show pi and its multiples (the typeset
// forms show the symbols): the curve of an expression therefore lies a constant 0.02 to 0.08
// rad off its formula. The decimals stand in DECIMALS, the one place to change them.
#include "labs/phase/expressions.hpp"

namespace phase {

struct DecimalConstants {
    double pi;                    // 3.1: the expressions' "3.1" and C of sets 3 and 5
    double half_pi;               // 1.55
    double three_half_pi;         // 4.65
    double half_pi_1_5;           // 1.5 (expression 44)
    double above_break;           // 3.1: what the two-case quadratic phases add above the break
    double single_line_half_pi;   // 1.57: the single-line quadratic phase next to 1/T2
    double single_line_guard;     // 0.001: how near 1 the product w*T2 counts as the break
};
inline constexpr DecimalConstants DECIMALS{3.1, 1.55, 4.65, 1.5, 3.1, 1.57, 0.001};

// The phases of a second-order factor Ts²p² + Tn·p + 1 at p = jw, below its break 1/Ts
// arctg(w·Tn/(1 − w²Ts²)), exactly pi/2 at w == 1/Ts, above it 3.1 − r (the minus members)
// or r + 3.1 (the plus members) with r = arctg(w·Tn/(w²Ts² − 1)). Next to the break, where
// rounding makes the denominator's sign disagree with the side of the break, they give
// pi/2 as at the break. Arguments always in the order (w, T1, T2).
double phase_of_quadratic_t2(double w, double t1, double t2);       // T2²p²+T1p+1, minus
double phase_of_quadratic_t1(double w, double t1, double t2);       // T1²p²+T2p+1, minus
double phase_of_quadratic_t2_plus(double w, double t1, double t2);  // T2²p²+T1p+1, plus
double phase_of_quadratic_t1_plus(double w, double t1, double t2);  // T1²p²+T2p+1, plus
// The one-line principal value arctg(w·T1/(1 − w²T2²)), 1.57 where |1 − w·T2| <= 0.001.
double phase_of_quadratic_t2_single_line(double w, double t1, double t2);

// Expression k (1..360) at w for the time constants T1 and T2, in radians, not reduced to
// any interval. A number outside 1..360 is a programming error (0.0 in release builds).
double phase_of_expression(int k, double t1, double t2, double w);

}  // namespace phase
