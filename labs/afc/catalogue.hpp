#pragma once
// The catalogue of the amplitude-phase lab: 57 transfer functions, known everywhere by their
// number tf (1..57). Each is tied by three kind tables to one of the 30 A(w) expressions and
// 15 A(w) curve shapes and to one of the 35 phase kinds (expression and curve alike), and has
// a factor list, the order of its factors in W(p): numerator first, then denominator, a
// squared factor twice. K and T are symbols only; no numeric value of them exists.
#include <array>

#include "labs/afc/edition.hpp"
#include "labs/afc/formula.hpp"
#include "platform/framebuffer.hpp"

namespace afc {

using platform::Framebuffer;

inline constexpr int TF_COUNT = 57;
inline constexpr int AMPLITUDE_EXPRESSION_KINDS = 30;
inline constexpr int AMPLITUDE_CURVE_KINDS = 15;
inline constexpr int PHASE_KINDS = 35;

using KindTable = std::array<int, TF_COUNT + 1>;  // indexed by tf; entry 0 unused

inline constexpr KindTable AMPLITUDE_EXPRESSION_KIND = {
    0,
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,   // tf 1..20
    21, 22, 8, 1, 6, 7, 7, 1, 9, 10, 11, 2, 12, 23, 3, 13, 3, 14, 17, 4,     // tf 21..40
    15, 16, 16, 4, 18, 24, 5, 19, 20, 20, 5, 25, 26, 27, 28, 29, 30};        // tf 41..57

inline constexpr KindTable AMPLITUDE_CURVE_KIND = {
    0,
    1, 2, 3, 4, 4, 5, 6, 7, 7, 3, 8, 9, 10, 11, 12, 13, 4, 4, 4, 12,         // tf 1..20
    14, 15, 7, 1, 5, 6, 6, 1, 7, 3, 8, 2, 9, 3, 3, 10, 3, 11, 4, 4,          // tf 21..40
    12, 13, 13, 4, 4, 4, 4, 4, 12, 12, 4, 4, 4, 4, 4, 2, 2};                 // tf 41..57

inline constexpr KindTable PHASE_KIND = {
    0,
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,   // tf 1..20
    21, 22, 19, 9, 8, 9, 1, 20, 5, 11, 15, 16, 4, 13, 14, 6, 7, 1, 23, 18,   // tf 21..40
    17, 18, 4, 24, 25, 26, 27, 28, 27, 5, 29, 30, 31, 32, 33, 34, 35};       // tf 41..57

constexpr bool kinds_within(const KindTable& table, int last) {
    if (table[0] != 0) return false;
    for (int tf = 1; tf <= TF_COUNT; ++tf)
        if (table[tf] < 1 || table[tf] > last) return false;
    return true;
}
static_assert(kinds_within(AMPLITUDE_EXPRESSION_KIND, AMPLITUDE_EXPRESSION_KINDS));
static_assert(kinds_within(AMPLITUDE_CURVE_KIND, AMPLITUDE_CURVE_KINDS));
static_assert(kinds_within(PHASE_KIND, PHASE_KINDS));

// The elementary factors besides the gain K.
enum class Factor {
    NONE,
    P,         // p
    LAG,       // Tp+1, also written 1+Tp
    LAG2,      // 2Tp+1
    NON_MIN,   // 1-Tp
    UNSTABLE,  // -1+Tp
};

struct FactorList {
    std::array<Factor, 3> numerator{};    // left to right, after the gain
    std::array<Factor, 3> denominator{};  // left to right
};

namespace factor_lists {
using enum Factor;
inline constexpr std::array<FactorList, TF_COUNT + 1> TF_FACTORS = {{
    {},
    /*  1 K                   */ {},
    /*  2 Kp                  */ {{P}},
    /*  3 Kp²                 */ {{P, P}},
    /*  4 K/p                 */ {{}, {P}},
    /*  5 K/p²                */ {{}, {P, P}},
    /*  6 K(Tp+1)             */ {{LAG}},
    /*  7 K(Tp+1)²            */ {{LAG, LAG}},
    /*  8 K/(Tp+1)            */ {{}, {LAG}},
    /*  9 K/(Tp+1)²           */ {{}, {LAG, LAG}},
    /* 10 Kp(Tp+1)            */ {{P, LAG}},
    /* 11 Kp/(Tp+1)           */ {{P}, {LAG}},
    /* 12 Kp/(Tp+1)²          */ {{P}, {LAG, LAG}},
    /* 13 Kp²/(Tp+1)          */ {{P, P}, {LAG}},
    /* 14 Kp²/(Tp+1)²         */ {{P, P}, {LAG, LAG}},
    /* 15 K(Tp+1)/p           */ {{LAG}, {P}},
    /* 16 K(Tp+1)²/p          */ {{LAG, LAG}, {P}},
    /* 17 K/(p(Tp+1))         */ {{}, {P, LAG}},
    /* 18 K/(p(Tp+1)²)        */ {{}, {P, LAG, LAG}},
    /* 19 K(Tp+1)/p²          */ {{LAG}, {P, P}},
    /* 20 K(Tp+1)²/p²         */ {{LAG, LAG}, {P, P}},
    /* 21 K(Tp+1)/(2Tp+1)     */ {{LAG}, {LAG2}},
    /* 22 K(2Tp+1)/(Tp+1)     */ {{LAG2}, {LAG}},
    /* 23 K/(-1+Tp)           */ {{}, {UNSTABLE}},
    /* 24 K(1-Tp)/(1+Tp)      */ {{NON_MIN}, {LAG}},
    /* 25 K(1-Tp)             */ {{NON_MIN}},
    /* 26 K(1-Tp)²            */ {{NON_MIN, NON_MIN}},
    /* 27 K(1+Tp)(1-Tp)       */ {{LAG, NON_MIN}},
    /* 28 K(1+Tp)/(-1+Tp)     */ {{LAG}, {UNSTABLE}},
    /* 29 K/((-1+Tp)(1+Tp))   */ {{}, {UNSTABLE, LAG}},
    /* 30 Kp(1-Tp)            */ {{P, NON_MIN}},
    /* 31 Kp/(-1+Tp)          */ {{P}, {UNSTABLE}},
    /* 32 Kp(1+Tp)/(-1+Tp)    */ {{P, LAG}, {UNSTABLE}},
    /* 33 Kp/((-1+Tp)(1+Tp))  */ {{P}, {UNSTABLE, LAG}},
    /* 34 Kp²(1-Tp)           */ {{P, P, NON_MIN}},
    /* 35 Kp²(1-Tp)/(1+Tp)    */ {{P, P, NON_MIN}, {LAG}},
    /* 36 Kp²/(-1+Tp)         */ {{P, P}, {UNSTABLE}},
    /* 37 Kp²(1+Tp)/(-1+Tp)   */ {{P, P, LAG}, {UNSTABLE}},
    /* 38 Kp²/((-1+Tp)(1+Tp)) */ {{P, P}, {UNSTABLE, LAG}},
    /* 39 K/(p(-1+Tp))        */ {{}, {P, UNSTABLE}},
    /* 40 K(1-Tp)/(p(1+Tp))   */ {{NON_MIN}, {P, LAG}},
    /* 41 K(1-Tp)/p           */ {{NON_MIN}, {P}},
    /* 42 K(1-Tp)²/p          */ {{NON_MIN, NON_MIN}, {P}},
    /* 43 K(1+Tp)(1-Tp)/p     */ {{LAG, NON_MIN}, {P}},
    /* 44 K(1+Tp)/(p(-1+Tp))  */ {{LAG}, {P, UNSTABLE}},
    /* 45 K/(p(-1+Tp)(1+Tp))  */ {{}, {P, UNSTABLE, LAG}},
    /* 46 K/(p²(-1+Tp))       */ {{}, {P, P, UNSTABLE}},
    /* 47 K(1-Tp)/(p²(1+Tp))  */ {{NON_MIN}, {P, P, LAG}},
    /* 48 K(1-Tp)/p²          */ {{NON_MIN}, {P, P}},
    /* 49 K(1-Tp)²/p²         */ {{NON_MIN, NON_MIN}, {P, P}},
    /* 50 K(1+Tp)(1-Tp)/p²    */ {{LAG, NON_MIN}, {P, P}},
    /* 51 K(1+Tp)/(p²(-1+Tp)) */ {{LAG}, {P, P, UNSTABLE}},
    /* 52 K(Tp+1)/(p(2Tp+1))  */ {{LAG}, {P, LAG2}},
    /* 53 K(2Tp+1)/(p(Tp+1))  */ {{LAG2}, {P, LAG}},
    /* 54 K(Tp+1)/(p²(2Tp+1)) */ {{LAG}, {P, P, LAG2}},
    /* 55 K(2Tp+1)/(p²(Tp+1)) */ {{LAG2}, {P, P, LAG}},
    /* 56 Kp(Tp+1)/(2Tp+1)    */ {{P, LAG}, {LAG2}},
    /* 57 Kp(2Tp+1)/(Tp+1)    */ {{P, LAG2}, {LAG}},
}};
}  // namespace factor_lists
using factor_lists::TF_FACTORS;

// W(p) of tf, the right-hand side, with its reference point at (x, y): a single line on the
// row y+10, or a fraction with the numerator on y, the bar on y+6 and the denominator on
// y+20. The caller writes "W(р)=" level with y+10. Sets the drawing colour and leaves it
// set; a tf outside the edition's (1..57, or 1..22) only sets the colour.
void typeset_afc_transfer_function(Framebuffer& gfx, int x, int y, int tf, int colour,
                                   Edition edition = Edition::V32);
// W(jw) of tf, laid out the same way.
void typeset_afc_frequency_response(Framebuffer& gfx, int x, int y, int tf, int colour,
                                    Edition edition = Edition::V32);

// The fragments the two typesetters draw; an empty formula for a tf outside the edition's.
const Formula& transfer_function_form(int tf, Edition edition = Edition::V32);
const Formula& frequency_response_form(int tf, Edition edition = Edition::V32);

}  // namespace afc
