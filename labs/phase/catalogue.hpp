#pragma once
// The catalogue of the phase lab: 157 transfer functions W(p), each with its factors, the
// form in which it is written, the condition on its time constants printed beside it, and
// the number of the phase expression (1..360) that is its right answer.
#include <array>
#include <string_view>

namespace phase {

inline constexpr int TF_COUNT = 157;

// The code of one factor of W(p). A repeated factor takes one slot per power.
enum PhaseFactor : int {
    FACTOR_NONE = 0,            // empty slot
    FACTOR_K = 1,               // the gain K
    FACTOR_P = 2,               // р
    FACTOR_T1_LAG = 3,          // (T1р+1)
    FACTOR_T2_LAG = 4,          // (T2р+1)
    FACTOR_T1_NONMINIMUM = 5,   // (1−T1р)
    FACTOR_T2_NONMINIMUM = 6,   // (1−T2р)
    FACTOR_T1_UNSTABLE = 8,     // (−1+T1р)
    FACTOR_T2_UNSTABLE = 9,     // (−1+T2р): the worked example knows it, no entry uses it
    FACTOR_QUADRATIC_T1 = 10,   // (T1²р²+T2р+1), shown with the condition T2 < 2T1
    FACTOR_QUADRATIC_T2 = 11,   // (T2²р²+T1р+1), shown with the condition T1 < 2T2
};

// The condition printed after W(p).
enum class Condition {
    NONE,
    T1_ABOVE_T2,    // ", T1 >T2": entries 52..112
    T1_BELOW_2T2,   // ", T1 <2T2": with FACTOR_QUADRATIC_T2
    T2_BELOW_2T1,   // ", T2 <2T1": with FACTOR_QUADRATIC_T1
};

inline constexpr int SLOT_COUNT = 8;

struct PhaseTf {
    // Slot 1 is K, slots 2..4 the numerator and 5..8 the denominator, in the order the
    // factors are written; the first empty slot ends its part.
    std::array<PhaseFactor, SLOT_COUNT> factors;
    // W(p) as written, р as p, T1 and T2 with their digits, exponents as ² and ³; a one-line
    // form has no denominator.
    std::string_view numerator, denominator;
    Condition condition;
    int correct_expression;

    constexpr PhaseFactor factor(int slot) const { return factors[static_cast<std::size_t>(slot - 1)]; }
};

// Entry tf (1..157); entry 0 is empty.
const PhaseTf& phase_tf(int tf);

}  // namespace phase
