/*
 * Draws the text contents of a box: link names, transfer functions, differential equations,
 * frequency and phase formulas, and time responses. The drawing functions that take a box position
 * turn it into a pixel anchor through origin, pick a constant Run or a Formula by link or equation
 * number, and pass it to draw_run or draw_formula. Where a link or equation has several notations,
 * the caller's Random picks one, so these calls advance the generator. Root conditions are chosen
 * by number along with the notation and typeset below it. The tables are constant; what calls
 * leave behind is the pixels, the current colour and the generator's state.
 */
#include "labs/links_match/text_views.hpp"

#include <algorithm>
#include <array>

#include "kit/glyphs.hpp"
#include "labs/links_match/board.hpp"
#include "labs/links_match/typeset.hpp"

namespace links_match {
namespace {

using platform::Point;

Point origin(int position) { return box_geometry(position).origin; }

// ---- names ----

struct NameLine {
    // Pixels right of the box's origin. The row is not stored: draw_link_name puts the first line
    // at 40 and the second at 60.
    int dx;
    std::string_view text;
};
// An empty text in second marks a name of one line; draw_link_name tests for that.
struct LinkName {
    NameLine first, second;
};
// Entry 0 is a blank so that link numbers 1 to 10 index the table directly. The same numbering
// selects the formulas in the switches below, so the order here must not change alone.
constexpr std::array<LinkName, 11> LINK_NAMES{{
    {},
    {{20, "Безынерционное звено"}, {}},
    {{16, "Апериодическое звено"}, {56, "1 порядка"}},
    {{16, "Апериодическое звено"}, {56, "2 порядка"}},
    {{24, "Колебательное звено"}, {}},
    {{20, "Консервативное звено"}, {}},
    {{60, "Идеальное"}, {24, "интегрирующее звено"}},
    {{24, "Интегрирующее звено"}, {36, "с замедлением"}},
    {{28, "Изодромное звено"}, {}},
    {{60, "Идеальное"}, {12, "дифференцирующее звено"}},
    {{12, "Дифференцирующее звено"}, {36, "с замедлением"}},
}};

// ---- transfer functions: anchor (x0 + 60, y0 + 35), caption "W(р)=" ----

// The denominator T4^2 р^2 + T3 р + 1.
const Run SECOND_ORDER_T34{TXT("T"), SUBSUP("4", "2"), TXT("р"), SUP("2"), TXT("+T"), SUB("3"), TXT("р+1")};

// Each piece is an offset from the anchor and a run. A piece at dy 10 shares the caption's row;
// fractions put the numerator at 0, the bar at 6 and the denominator at 20. The р in these strings
// is the Cyrillic letter, as in the caption.
const Formula W_PROPORTIONAL{{0, 10, {TXT("K")}}};
const Formula W_APERIODIC_1{{10, 0, {TXT("K")}}, {-2, 6, {BAR(5)}}, {0, 20, {TXT("T")}}, {10, 20, {TXT("р+1")}}};
// The numerator's dx grows with the denominator's width to keep K near the middle of the bar: 52
// over BAR(15) here, 22 over BAR(8) below.
const Formula W_TWO_LAGS{
    {52, 0, {TXT("K")}}, {-2, 6, {BAR(15)}}, {0, 20, {TXT("(T"), SUB("1"), TXT("р+1)(T"), SUB("2"), TXT("р+1)")}}};
const Formula W_SQUARED_LAG{{22, 0, {TXT("K")}}, {-2, 6, {BAR(8)}}, {0, 20, {TXT("(Tр+1)"), SUP("2")}}};
// Serves both link 3 and link 4, which only the root condition beside it tells apart. It copies
// SECOND_ORDER_T34, which must stay defined above it because globals of one file are initialised
// in order.
const Formula W_SECOND_ORDER{{38, 0, {TXT("K")}}, {-2, 6, {BAR(11)}}, {0, 20, SECOND_ORDER_T34}};
// Carries its own condition on e at (80, 45), the place where typeset_transfer_function puts a
// root condition, so that function must leave its condition at 0 for this formula.
const Formula W_OSCILLATORY_E{
    {42, 0, {TXT("K")}}, {-2, 6, {BAR(12)}}, {0, 20, {TXT("T"), SUP("2"), TXT("р"), SUP("2"), TXT("+2Teр+1")}},
    {80, 45, {TXT("0<e<1")}}};
const Formula W_CONSERVATIVE{{22, 0, {TXT("K")}}, {-2, 6, {BAR(7)}}, {0, 20, {TXT("T"), SUP("2"), TXT("р"), SUP("2"), TXT("+1")}}};
const Formula W_INTEGRATING{{2, 0, {TXT("K")}}, {-2, 6, {BAR(2)}}, {2, 20, {TXT("р")}}};
const Formula W_INTEGRATING_LAG{{24, 0, {TXT("K")}}, {-2, 6, {BAR(8)}}, {0, 20, {TXT("р(Tр+1)")}}};
const Formula W_ISODROMIC_KT{{0, 0, {TXT("K(Tр+1)")}}, {-2, 6, {BAR(8)}}, {24, 20, {TXT("р")}}};
const Formula W_ISODROMIC_K1K2{
    {0, 0, {TXT("(K"), SUB("1"), TXT("р+K"), SUB("2"), TXT(")")}}, {-2, 6, {BAR(9)}}, {28, 20, {TXT("р")}}};
// Only the second term is a fraction: K1+ stands on the caption's row, and the numerator, bar and
// denominator of K2/р start 26 to 32 pixels to its right.
const Formula W_ISODROMIC_SUM{
    {0, 10, {TXT("K"), SUB("1"), TXT("+")}}, {28, 0, {TXT("K"), SUB("2")}}, {26, 6, {BAR(3)}}, {32, 20, {TXT("р")}}};
const Formula W_DIFFERENTIATING{{0, 10, {TXT("Kр")}}};
const Formula W_DIFFERENTIATING_LAG{{12, 0, {TXT("Kр")}}, {-2, 6, {BAR(5)}}, {0, 20, {TXT("T")}}, {10, 20, {TXT("р+1")}}};

// ---- differential equations: x0, y0 + 35, the main row 10 pixels up ----

const Run EQ1_GAIN{TXT("x"), SUB("2"), TXT("=Kx"), SUB("1")};
// The number in a name is the equation number used by equation_notation. GAIN runs are written
// with K and T, COEFFICIENTS runs with indexed coefficients on both sides; the two are notations
// of one equation.
const Run EQ1_COEFFICIENTS{ALPHA, SUB("0"), TXT("x"), SUB("2"), TXT("=b"), SUB("0"), TXT("x"), SUB("1")};
const Run EQ2_GAIN{TXT("T"), D1("2"), TXT("+x"), SUB("2"), TXT("=Kx"), SUB("1")};
const Run EQ2_COEFFICIENTS{ALPHA, SUB("1"), D1("2"), TXT("+"), ALPHA, SUB("0"), TXT("x"), SUB("2"), TXT("=b"), SUB("0"), TXT("x"), SUB("1")};
// Shared by equations 3 and 4, whose difference lies in the root condition alone. Their
// coefficient notation is COEFFICIENT_EQUATIONS[1].
const Run EQ3_GAIN{TXT("T"), SUBSUP("4", "2"), D2("2"), TXT("+T"), SUB("3"), D1("2"), TXT("+x"), SUB("2"), TXT("=Kx"), SUB("1")};
const Run EQ5_GAIN{TXT("T"), SUP("2"), D2("2"), TXT("+x"), SUB("2"), TXT("=Kx"), SUB("1")};
const Run EQ5_COEFFICIENTS{ALPHA, SUB("1"), D2("2"), TXT("+"), ALPHA, SUB("0"), TXT("x"), SUB("2"), TXT("=b"), SUB("0"), TXT("x"), SUB("1")};
const Run EQ6_GAIN{D1("2"), TXT("=Kx"), SUB("1")};
const Run EQ6_COEFFICIENTS{ALPHA, SUB("0"), D1("2"), TXT("=b"), SUB("0"), TXT("x"), SUB("1")};
const Run EQ7_GAIN{TXT("T"), D2("2"), TXT("+"), D1("2"), TXT("=Kx"), SUB("1")};
const Run EQ7_COEFFICIENTS{ALPHA, SUB("1"), D2("2"), TXT("+"), ALPHA, SUB("0"), D1("2"), TXT("=b"), SUB("0"), TXT("x"), SUB("1")};
const Run EQ8_K1K2{D1("2"), TXT("=K"), SUB("1"), D1("1"), TXT("+K"), SUB("2"), TXT("x"), SUB("1")};
// The same equation as EQ8_K1K2 with K1 = KT and K2 = K; the KT and K1K2 pairs of equations 11 and
// 12 are related in the same way.
const Run EQ8_KT{D1("2"), TXT("=KT"), D1("1"), TXT("+Kx"), SUB("1")};
const Run EQ8_COEFFICIENTS{ALPHA, SUB("0"), D1("2"), TXT("=b"), SUB("1"), D1("1"), TXT("+b"), SUB("0"), TXT("x"), SUB("1")};
const Run EQ9_GAIN{TXT("x"), SUB("2"), TXT("=K"), D1("1")};
const Run EQ9_COEFFICIENTS{ALPHA, SUB("0"), TXT("x"), SUB("2"), TXT("=b"), SUB("0"), D1("1")};
const Run EQ10_GAIN{TXT("T"), D1("2"), TXT("+x"), SUB("2"), TXT("=K"), D1("1")};
const Run EQ10_COEFFICIENTS{ALPHA, SUB("1"), D1("2"), TXT("+"), ALPHA, SUB("0"), TXT("x"), SUB("2"), TXT("=b"), SUB("0"), D1("1")};
const Run EQ11_K1K2{TXT("x"), SUB("2"), TXT("=K"), SUB("1"), D1("1"), TXT("+K"), SUB("2"), TXT("x"), SUB("1")};
const Run EQ11_KT{TXT("x"), SUB("2"), TXT("=KT"), D1("1"), TXT("+Kx"), SUB("1")};
const Run EQ11_COEFFICIENTS{ALPHA, SUB("0"), TXT("x"), SUB("2"), TXT("=b"), SUB("1"), D1("1"), TXT("+b"), SUB("0"), TXT("x"), SUB("1")};
const Run EQ12_K1K2{TXT("x"), SUB("2"), TXT("=K"), SUB("1"), D2("1"), TXT("+K"), SUB("2"), D1("1")};
const Run EQ12_KT{TXT("x"), SUB("2"), TXT("=KT"), D2("1"), TXT("+K"), D1("1")};
const Run EQ12_COEFFICIENTS{ALPHA, SUB("0"), TXT("x"), SUB("2"), TXT("=b"), SUB("1"), D2("1"), TXT("+b"), SUB("0"), D1("1")};
const Run EQ13_GAIN{TXT("T"), SUP("2"), D2("2"), TXT("+x"), SUB("2"), TXT("=K"), D1("1")};
const Run EQ13_COEFFICIENTS{ALPHA, SUB("1"), D2("2"), TXT("+"), ALPHA, SUB("0"), TXT("x"), SUB("2"), TXT("=b"), SUB("0"), D1("1")};
const Run EQ14_GAIN{TXT("x"), SUB("2"), TXT("=K"), SUB("1"), D2("1"), TXT("+K"), SUB("2"), TXT("x"), SUB("1")};
const Run EQ14_COEFFICIENTS{ALPHA, SUB("0"), TXT("x"), SUB("2"), TXT("=b"), SUB("1"), D2("1"), TXT("+b"), SUB("0"), TXT("x"), SUB("1")};
const Run EQ15_GAIN{D1("2"), TXT("=K"), SUB("1"), D2("1"), TXT("+K"), SUB("2"), TXT("x"), SUB("1")};
const Run EQ15_COEFFICIENTS{ALPHA, SUB("0"), D1("2"), TXT("=b"), SUB("1"), D2("1"), TXT("+b"), SUB("0"), TXT("x"), SUB("1")};
// The left side of EQ3_GAIN with a derivative on the right, shared by equations 16 and 17. Their
// coefficient notation is COEFFICIENT_EQUATIONS[2].
const Run EQ16_GAIN{TXT("T"), SUBSUP("4", "2"), D2("2"), TXT("+T"), SUB("3"), D1("2"), TXT("+x"), SUB("2"), TXT("=K"), D1("1")};

// The four equations with three coefficients of one side.
const std::array<Run, 5> COEFFICIENT_EQUATIONS{{
    {},
    {ALPHA, SUB("0"), D2("2"), TXT("+"), ALPHA, SUB("1"), D1("2"), TXT("+"), ALPHA, SUB("2"), TXT("x"), SUB("2"), TXT("=b"), SUB("0"), TXT("x"), SUB("1")},
    {ALPHA, SUB("0"), D2("2"), TXT("+"), ALPHA, SUB("1"), D1("2"), TXT("+"), ALPHA, SUB("2"), TXT("x"), SUB("2"), TXT("=b"), SUB("0"), D1("1")},
    {ALPHA, SUB("0"), D1("2"), TXT("=b"), SUB("0"), D2("1"), TXT("+b"), SUB("1"), D1("1"), TXT("+b"), SUB("2"), TXT("x"), SUB("1")},
    {ALPHA, SUB("0"), TXT("x"), SUB("2"), TXT("=b"), SUB("0"), D2("1"), TXT("+b"), SUB("1"), D1("1"), TXT("+b"), SUB("2"), TXT("x"), SUB("1")},
}};

// Three groups of four: 1 to 4 for the time constants, 5 to 8 for the left side's coefficients, 9
// to 12 for the right side's. In each group the first two say "real roots" with the sides in
// either order, and the last two say the opposite. The arithmetic in equation_notation depends on
// this layout.
const std::array<Run, 13> ROOT_CONDITIONS{{
    {},
    {TXT("T"), SUB("3"), TXT(">2T"), SUB("4")},
    {TXT("2T"), SUB("4"), TXT("<T"), SUB("3")},
    {TXT("T"), SUB("3"), TXT("<2T"), SUB("4")},
    {TXT("2T"), SUB("4"), TXT(">T"), SUB("3")},
    {ALPHA, SUBSUP("1", "2"), TXT(">4"), ALPHA, SUB("0"), ALPHA, SUB("2")},
    {TXT("4"), ALPHA, SUB("0"), ALPHA, SUB("2"), TXT("<"), ALPHA, SUBSUP("1", "2")},
    {ALPHA, SUBSUP("1", "2"), TXT("<4"), ALPHA, SUB("0"), ALPHA, SUB("2")},
    {TXT("4"), ALPHA, SUB("0"), ALPHA, SUB("2"), TXT(">"), ALPHA, SUBSUP("1", "2")},
    {TXT("b"), SUBSUP("1", "2"), TXT(">4b"), SUB("0"), TXT("b"), SUB("2")},
    {TXT("4b"), SUB("0"), TXT("b"), SUB("2"), TXT("<b"), SUBSUP("1", "2")},
    {TXT("b"), SUBSUP("1", "2"), TXT("<4b"), SUB("0"), TXT("b"), SUB("2")},
    {TXT("4b"), SUB("0"), TXT("b"), SUB("2"), TXT(">b"), SUBSUP("1", "2")},
}};

// One notation of an equation: its run and its root condition (0: none).
struct Notation {
    // Points at one of the constants above, so it stays valid after equation_notation returns.
    // Null means the equation number is unknown.
    const Run* run;
    int condition = 0;
};

// The notation of an equation for a fresh draw.
Notation equation_notation(Random& rng, int equation) {
    // Both pairs in use give even chances: with (10, 6) draws 0 to 4 take the first run and 5 to 9
    // the second; with (4, 3) draws 0 and 1 take the first. The address of the argument is kept,
    // so pass only runs that outlive the call, never a temporary.
    const auto split = [&](int n, int below, const Run& first, const Run& second) {
        return rng.below(n) + 1 < below ? Notation{&first} : Notation{&second};
    };
    // Each known equation takes exactly one draw and an unknown one takes none. Changing a range
    // or adding a draw shifts what the generator gives to the code that runs next.
    switch (equation) {
    case 1: return split(10, 6, EQ1_GAIN, EQ1_COEFFICIENTS);
    case 2: return split(10, 6, EQ2_GAIN, EQ2_COEFFICIENTS);
    case 3:
    case 4:
    case 16:
    case 17: {
        // One draw from 1 to 4 settles two choices: 1 and 2 take the gain notation, 3 and 4 the
        // coefficients, and within each pair the value picks which way round the condition is
        // written.
        const int r = rng.below(4) + 1;
        const bool damped = equation == 3 || equation == 16;  // real roots: T3 > 2T4
        const Run& gain = equation <= 4 ? EQ3_GAIN : EQ16_GAIN;
        const Run& coefficients = COEFFICIENT_EQUATIONS[equation <= 4 ? 1 : 2];
        // Skips from the T group to the coefficient group when r is above 2, then moves two on for
        // complex roots. Equation 4 with r = 3 gives 5 + 2 = 7, the condition with "<4" in
        // coefficients, which matches the coefficient run chosen below.
        const int condition = (r <= 2 ? r : r + 2) + (damped ? 0 : 2);
        return {r <= 2 ? &gain : &coefficients, condition};
    }
    case 5: return split(4, 3, EQ5_GAIN, EQ5_COEFFICIENTS);
    case 6: return split(10, 6, EQ6_GAIN, EQ6_COEFFICIENTS);
    case 7: return split(4, 3, EQ7_GAIN, EQ7_COEFFICIENTS);
    case 8: {
        const int r = rng.below(3) + 1;
        return {r == 1 ? &EQ8_K1K2 : r == 2 ? &EQ8_KT : &EQ8_COEFFICIENTS};
    }
    case 9: return split(10, 6, EQ9_GAIN, EQ9_COEFFICIENTS);
    case 10: return split(4, 3, EQ10_GAIN, EQ10_COEFFICIENTS);
    case 11: {
        const int r = rng.below(3) + 1;
        return {r == 1 ? &EQ11_K1K2 : r == 2 ? &EQ11_KT : &EQ11_COEFFICIENTS};
    }
    case 12: {
        const int r = rng.below(3) + 1;
        return {r == 1 ? &EQ12_K1K2 : r == 2 ? &EQ12_KT : &EQ12_COEFFICIENTS};
    }
    case 13: return split(4, 3, EQ13_GAIN, EQ13_COEFFICIENTS);
    case 14: return split(4, 3, EQ14_GAIN, EQ14_COEFFICIENTS);
    case 15: return split(4, 3, EQ15_GAIN, EQ15_COEFFICIENTS);
    case 18:
    case 19:
    case 20:
    case 21: {
        // Six draws in ten write the condition with b1 squared on the left, the other four turn it
        // round. Equation 19 with a draw of 7 gives 10 + 2 = 12.
        const bool first = rng.below(10) < 6;
        const bool real_roots = equation == 18 || equation == 20;  // b1^2 > 4 b0 b2
        // Run 3 has a derivative on the left side, run 4 has plain x2; the right sides are the
        // same, so both use conditions 9 to 12.
        const Run& run = COEFFICIENT_EQUATIONS[equation <= 19 ? 3 : 4];
        return {&run, (first ? 9 : 10) + (real_roots ? 0 : 2)};
    }
    default: return {nullptr};
    }
}

// ---- amplitude formulas: anchor (x0 + 60, y0 + 35), caption "A(w)=" ----

// 1+w^2T^2 under a radical whose bar starts at (dx, dy): the radicand 10 right, 8 below it.
Formula with_radical(Formula f, int dx, int dy, std::string_view index = {}) {
    // Works on its own copy of the formula and returns it, so calls can be nested for two
    // radicals. A non-empty index is stacked under the square of T. The sign itself is not added:
    // the caller lists the same point in radicals.
    Run radicand{TXT("1+w"), SUP("2"), TXT("T")};
    radicand.push_back(index.empty() ? SUP("2") : SUBSUP(index, "2"));
    f.push_back({dx + 10, dy + 8, radicand});
    return f;
}

// The text pieces and the signs are drawn separately from the same anchor, so a radical that moves
// must be changed in both.
struct AmplitudeFormula {
    Formula formula;
    std::vector<Point> radicals{};  // the kit's 60-pixel radical signs, bar's left end
};

// Link numbers outside 1 to 10 give an empty formula and no signs, which leaves only the caption
// in the box.
AmplitudeFormula amplitude_formula(int link) {
    switch (link) {
    case 1: return {{{0, 10, {TXT("K")}}}};
    case 2: return {with_radical({{20, 0, {TXT("K")}}, {-2, 6, {BAR(8)}}}, 0, 17), {{0, 17}}};
    case 3:
        // The inner call adds the radical of T1 at 0 and the outer one that of T2 at 72, so the
        // two 60-pixel signs stand 12 pixels apart over one denominator.
        return {with_radical(with_radical({{62, 0, {TXT("K")}}, {-2, 6, {BAR(17)}}}, 0, 17, "1"), 72, 17, "2"),
                {{0, 17}, {72, 17}}};
    case 4:  // under the wide radical, drawn apart
        // The radicand is placed by hand at dy 25, 8 below the wide sign that
        // typeset_amplitude_formula draws at Y + 17 for this link.
        return {{{56, 0, {TXT("K")}},
                 {-6, 6, {BAR(17)}},
                 {-8, 25, {TXT("(1-w"), SUP("2"), TXT("T"), SUP("2"), TXT(")"), SUP("2"), TXT("+4w"), SUP("2"), TXT("e"), SUP("2"), TXT("T"), SUP("2")}}}};
    // The text starts at 4 to leave room for the vertical bar at 0; the closing bar is drawn at
    // 54.
    case 5: return {{{24, 0, {TXT("K")}}, {-2, 6, {BAR(7)}}, {4, 25, {TXT("1-w"), SUP("2"), TXT("T"), SUP("2")}}}};
    case 6: return {{{2, 0, {TXT("K")}}, {-2, 6, {BAR(2)}}, {2, 20, {TXT("w")}}}};
    case 7: return {with_radical({{34, 0, {TXT("K")}}, {-2, 6, {BAR(10)}}, {0, 25, {TXT("w")}}}, 12, 17), {{12, 17}}};
    // Here the radical belongs to the numerator: a dy of -8 plus the 8 that with_radical adds puts
    // the radicand on row 0, level with K.
    case 8: return {with_radical({{0, 0, {TXT("K")}}, {-2, 6, {BAR(10)}}, {34, 20, {TXT("w")}}}, 12, -8), {{12, -8}}};
    case 9: return {{{0, 10, {TXT("Kw")}}}};
    case 10: return {with_radical({{22, 0, {TXT("Kw")}}, {-2, 6, {BAR(8)}}}, 0, 17), {{0, 17}}};
    default: return {};
    }
}

// ---- phase formulas: anchor (x0 + 54, y0 + 35), caption psi(w)= ----

const Formula PHASE_APERIODIC_2{{-6, 10, {TXT("-arctgwT"), SUB("1"), TXT("-arctgwT"), SUB("2")}}};

// Links 4 and 5 have no entry because typeset_phase_formula draws them as piecewise formulas and
// does not ask for them here.
Formula phase_formula(int link) {
    switch (link) {
    case 1: return {{0, 10, {TXT("0")}}};
    case 2: return {{0, 10, {TXT("-arctgwT")}}};
    case 3: return PHASE_APERIODIC_2;
    case 6: return {{0, 10, {TXT("-"), PI_HALF}}};
    case 7: return {{0, 10, {TXT("-"), PI_HALF, TXT("-arctgwT")}}};
    case 8: return {{0, 10, {TXT("-"), PI_HALF, TXT("+arctgwT")}}};
    case 9: return {{0, 10, {PI_HALF}}};
    case 10: return {{0, 10, {PI_HALF, TXT("-arctgwT")}}};
    default: return {};
    }
}

// ---- step and impulse responses: anchor (x0 + 50, y0 + 35) ----

Formula step_formula(int link) {
    // Responses too long for one row are split into two pieces, with the second indented by 16
    // pixels (links 3 and 4).
    switch (link) {
    case 1: return {{0, 10, {TXT("K1(t)")}}};
    case 2: return {{0, 10, {TXT("K(1-"), EXP, TXT(")"), GAP(2), TXT("1(t)")}}};
    case 3:
        return {{0, 0, {TXT("(K-C"), SUB("1"), EXP_INDEX("1"), TXT("+")}},
                {16, 36, {TXT("C"), SUB("2"), EXP_INDEX("2"), TXT(")"), GAP(2), TXT("1(t)")}}};
    case 4:
        return {{0, 0, {LBRACKET, TXT("K-C"), EXP_ALPHA}},
                {16, 22, {TXT("cos(bt+"), PSI, TXT(")"), RBRACKET, TXT("1(t)")}}};
    case 5: return {{0, 10, {TXT("K"), LBRACKET, TXT("1-cos("), FRAC("t", "T"), TXT(")"), RBRACKET, TXT("1(t)")}}};
    case 6: return {{0, 10, {TXT("Kt1(t)")}}};
    case 7: return {{0, 10, {TXT("K(t-T+T"), EXP, TXT(")"), GAP(2), TXT("1(t)")}}};
    case 8: return {{0, 10, {TXT("(K"), SUB("1"), TXT("+K"), SUB("2"), TXT("t)1(t)")}}};
    case 9: return {{0, 10, {TXT("K"), DELTA}}};
    case 10: return {{0, 10, {FRAC("K", "T"), EXP, TXT("1(t)")}}};
    default: return {};
    }
}

// Each response here is the time derivative of the one in step_formula, with new constants for
// links 3 and 4: Kt1(t) for link 6 becomes K1(t). A change of notation in one function needs its
// match in the other.
Formula impulse_formula(int link) {
    switch (link) {
    case 1: return {{0, 10, {TXT("K"), DELTA}}};
    case 2: return {{0, 10, {FRAC("K", "T"), EXP, TXT("1(t)")}}};
    case 3:
        return {{0, 0, {TXT("(C"), SUB("3"), EXP_INDEX("1"), TXT("-")}},
                {16, 36, {TXT("C"), SUB("4"), EXP_INDEX("2"), TXT(")"), GAP(2), TXT("1(t)")}}};
    case 4: return {{0, 10, {TXT("C"), SUB("1"), EXP_ALPHA, TXT("sin(bt)1(t)")}}};
    case 5: return {{0, 10, {FRAC("K", "T"), TXT("sin("), FRAC("t", "T"), TXT(")1(t)")}}};
    case 6: return {{0, 10, {TXT("K1(t)")}}};
    case 7: return {{0, 10, {TXT("K(1-"), EXP, TXT(")"), GAP(2), TXT("1(t)")}}};
    case 8: return {{0, 10, {TXT("K"), SUB("1"), DELTA, TXT("+K"), SUB("2"), TXT("1(t)")}}};
    case 10: return {{0, 10, {FRAC("K", "T"), DELTA, TXT("-"), FRAC_SQUARE("K", "T"), EXP, TXT("1(t)")}}};
    default: return {};  // the ideal differentiating link has none
    }
}

// A formula at its anchor (x0 + dx, y0 + 35) with its caption 48 pixels left of it.
void typeset_with_caption(Framebuffer& gfx, int position, int dx, std::string_view caption, const Formula& formula,
                          int colour) {
    const Point o = origin(position);
    const int X = o.x + dx, Y = o.y + 35;
    gfx.set_colour(colour);
    // Ten pixels below the anchor, level with the pieces at dy 10. With the dx of 50 that both
    // callers pass, the caption starts 2 pixels inside the box.
    gfx.draw_text(X - 48, Y + 10, caption);
    draw_formula(gfx, X, Y, formula, colour);
}

}  // namespace

void draw_link_name(Framebuffer& gfx, int link, int position, int colour) {
    gfx.set_colour(colour);
    // Guards the table lookup. The colour has already been set by then, so even a rejected link
    // changes the current colour.
    if (link < 1 || link > 10) return;
    const Point o = origin(position);
    const LinkName& name = LINK_NAMES[static_cast<std::size_t>(link)];
    gfx.draw_text(o.x + name.first.dx, o.y + 40, name.first.text);
    if (!name.second.text.empty()) gfx.draw_text(o.x + name.second.dx, o.y + 60, name.second.text);
}

void draw_no_variant(Framebuffer& gfx, int position, int colour) {
    const Point o = origin(position);
    gfx.set_colour(colour);
    gfx.draw_text(o.x + 40, o.y + 35, "НЕТ ВАРИАНТА");
}

// Draws the caption first, then chooses the notation. Links 3, 4 and 8 take one draw each and the
// others none; an unknown link leaves the caption alone.
void typeset_transfer_function(Framebuffer& gfx, Random& rng, int link, int position, int colour, bool with_square) {
    const Point o = origin(position);
    const int X = o.x + 60, Y = o.y + 35;
    gfx.set_colour(colour);
    gfx.draw_text(X - 48, Y + 10, "W(р)=");
    const Formula* f = nullptr;
    int condition = 0;
    switch (link) {
    case 1: f = &W_PROPORTIONAL; break;
    case 2: f = &W_APERIODIC_1; break;
    case 3: {
        // With the squared form allowed, the three notations get 30 draws of 90 each; without it
        // the two others get 50 of 100. The range differs between the modes, not just the
        // thresholds.
        const int r = rng.below(with_square ? 90 : 100);
        if (with_square) {
            f = r < 30 ? &W_TWO_LAGS : r < 60 ? &W_SQUARED_LAG : &W_SECOND_ORDER;
        } else {
            f = r < 50 ? &W_TWO_LAGS : &W_SECOND_ORDER;
        }
        // Without this condition the formula would read the same as the one link 4 can show.
        if (f == &W_SECOND_ORDER) condition = 1;  // T3 > 2T4
        break;
    }
    case 4:
        if (rng.below(100) < 50) {
            f = &W_SECOND_ORDER;
            condition = 3;  // T3 < 2T4
        } else {
            f = &W_OSCILLATORY_E;
        }
        break;
    case 5: f = &W_CONSERVATIVE; break;
    case 6: f = &W_INTEGRATING; break;
    case 7: f = &W_INTEGRATING_LAG; break;
    case 8: {
        const int r = rng.below(90);
        f = r < 30 ? &W_ISODROMIC_KT : r < 60 ? &W_ISODROMIC_K1K2 : &W_ISODROMIC_SUM;
        break;
    }
    case 9: f = &W_DIFFERENTIATING; break;
    case 10: f = &W_DIFFERENTIATING_LAG; break;
    default: return;
    }
    draw_formula(gfx, X, Y, *f, colour);
    if (condition != 0) typeset_root_condition(gfx, X + 80, Y + 45, condition, colour);
}

// Takes a point instead of a box position, and a form from 1 to 4. Form 0 is an empty run, and a
// number outside the table makes at() throw std::out_of_range.
void typeset_coefficient_equation(Framebuffer& gfx, int x, int y, int form, int colour) {
    const Run& run = COEFFICIENT_EQUATIONS.at(static_cast<std::size_t>(form));
    // A run 170 pixels wide starts at min(44, 24) = 24 and so ends at 194; one of up to 150 keeps
    // the indent of 44. A run wider than 194 would start left of x.
    draw_run(gfx, x + std::min(44, 194 - run_width(run)), y - 10, run, colour);
}

void typeset_differential_equation(Framebuffer& gfx, Random& rng, int equation, int position, int colour) {
    const Point o = origin(position);
    const int X = o.x, Y = o.y + 35;
    gfx.set_colour(colour);
    const Notation n = equation_notation(rng, equation);
    // An unknown equation leaves the box without text, though the colour has been set.
    if (n.run == nullptr) return;
    // Short equations start 44 pixels in; long ones as far right as lets them end in the box.
    draw_run(gfx, X + std::min(44, 194 - run_width(*n.run)), Y - 10, *n.run, colour);
    if (n.condition != 0) typeset_root_condition(gfx, X + 120, Y + 40, n.condition, colour);
}

// Form is an index into ROOT_CONDITIONS, 0 to 12; at() throws std::out_of_range beyond that. The
// point is in screen pixels, not relative to a box.
void typeset_root_condition(Framebuffer& gfx, int x, int y, int form, int colour) {
    draw_run(gfx, x, y, ROOT_CONDITIONS.at(static_cast<std::size_t>(form)), colour);
}

void typeset_amplitude_formula(Framebuffer& gfx, int link, int position, int colour) {
    const Point o = origin(position);
    const int X = o.x + 60, Y = o.y + 35;
    gfx.set_colour(colour);
    gfx.draw_text(X - 48, Y + 10, "A(w)=");
    const AmplitudeFormula a = amplitude_formula(link);
    draw_formula(gfx, X, Y, a.formula, colour);
    // The signs use the same anchor as the formula, so the offsets in radicals are added to X and
    // Y unchanged.
    for (const Point& r : a.radicals) kit::draw_radical_sign(gfx, X + r.x, Y + r.y, colour);
    if (link == 4) draw_radical_sign_wide(gfx, X - 8, Y + 17, colour);
    if (link == 5) {  // the absolute value's bars
        gfx.draw_line(X, Y + 22, X, Y + 34);
        gfx.draw_line(X + 54, Y + 22, X + 54, Y + 34);
    }
}

// Form 1 is the phase of a second-order denominator with T3 and T4; any other form draws the step
// from 0 to -pi. The left part of the width, up to x + 95, stays free for the caller's caption.
void typeset_piecewise_phase(Framebuffer& gfx, int x, int y, int form, int colour) {
    gfx.set_colour(colour);
    // The left brace: two ticks, two vertical strokes and its point at y + 34.
    gfx.draw_line(x + 99, y + 6, x + 102, y + 6);
    gfx.draw_line(x + 98, y + 7, x + 98, y + 32);
    gfx.draw_line(x + 97, y + 33, x + 95, y + 34);
    gfx.draw_line(x + 95, y + 34, x + 97, y + 35);
    gfx.draw_line(x + 98, y + 36, x + 98, y + 59);
    gfx.draw_line(x + 99, y + 60, x + 102, y + 60);
    // Rows of the two cases, one on each side of the brace's point at y + 34.
    const int upper = y + 8, lower = y + 41;
    // "w <= 1/T" at (cx, row): less-or-equal as "<" with a stroke under it, 1/T stacked.
    const auto at_most = [&](int cx, int row, std::string_view index) {
        // The index goes beside the stacked 1/T as separate text; an empty one leaves a plain T.
        draw_run(gfx, cx, row, {TXT("w<")}, colour);
        gfx.draw_line(cx + 9, row + 8, cx + 13, row + 8);
        draw_run(gfx, cx + 16, row, {FRAC("1", "T")}, colour);
        if (!index.empty()) gfx.draw_text(cx + 24, row + 11, index);
    };
    if (form == 1) {
        // -arctg(wT3 / (1 - w^2 T4^2)) for w <= 1/T4
        const int b = x + 104;
        draw_run(gfx, b, upper, {TXT("-arctg")}, colour);
        draw_run(gfx, b + 48, upper - 9, {TXT("wT"), SUB("3")}, colour);
        gfx.draw_line(b + 48, upper + 3, b + 93, upper + 3);
        draw_run(gfx, b + 48, upper + 10, {TXT("1-w"), SUP("2"), TXT("T"), SUBSUP("4", "2")}, colour);
        at_most(b + 100, upper, "4");
        // -pi + arctg(wT3 / (w^2 T4^2 - 1)) for w > 1/T4, the condition on a row of its own
        draw_run(gfx, b, lower, {TXT("-")}, colour);
        kit::draw_pi_glyph_no_restore(gfx, b + 8, lower, colour);
        draw_run(gfx, b + 18, lower, {TXT("+arctg")}, colour);
        draw_run(gfx, b + 66, lower - 9, {TXT("wT"), SUB("3")}, colour);
        // The leading "-pi" takes 18 pixels, so the fraction sits 18 further right than in the
        // upper case: 48 to 93 becomes 66 to 111.
        gfx.draw_line(b + 66, lower + 3, b + 111, lower + 3);
        draw_run(gfx, b + 66, lower + 10, {TXT("w"), SUP("2"), TXT("T"), SUBSUP("4", "2"), TXT("-1")}, colour);
        draw_run(gfx, b + 66, y + 74, {TXT("w>1")}, colour);
        gfx.draw_line(b + 90, y + 81, b + 95, y + 74);  // the slanted "/"
        draw_run(gfx, b + 96, y + 74, {TXT("T"), SUB("4")}, colour);
    } else {
        // 0 for w <= 1/T, -pi for w > 1/T
        const int b = x + 106;
        draw_run(gfx, b, upper, {TXT("0")}, colour);
        // Starts at b + 32 like the condition of the lower case, so the two conditions line up.
        at_most(b + 32, upper, "");
        draw_run(gfx, b, lower, {TXT("-")}, colour);
        kit::draw_pi_glyph_no_restore(gfx, b + 8, lower, colour);
        draw_run(gfx, b + 32, lower, {TXT("w>"), FRAC("1", "T")}, colour);
    }
}

void typeset_phase_formula(Framebuffer& gfx, Random& rng, int link, int position, int colour, bool two_notations) {
    const Point o = origin(position);
    const int X = o.x + 54, Y = o.y + 35;
    kit::draw_psi_glyph_no_restore(gfx, X - 48, Y + 10, colour);
    gfx.draw_text(X - 40, Y + 10, "(w)=");
    // Links 4 and 5 are always piecewise. Link 3 has a single-row form too, and becomes piecewise
    // only by the draw below.
    int piecewise = link == 4 ? 1 : link == 5 ? 2 : 0;
    // The order of the tests matters: the draw happens only for link 3 with two notations allowed,
    // so other calls leave the generator untouched.
    if (link == 3 && two_notations && rng.below(100) >= 50) piecewise = 1;
    if (piecewise == 1) {
        // The point of the brace is 95 right of the x passed, so X - 100 puts it 5 pixels left of
        // the anchor, after the caption. Form 2 sits 8 pixels further right.
        typeset_piecewise_phase(gfx, X - 100, Y - 20, 1, colour);
    } else if (piecewise == 2) {
        typeset_piecewise_phase(gfx, X - 92, Y - 20, 2, colour);
    } else {
        draw_formula(gfx, X, Y, phase_formula(link), colour);
    }
    // Leaves the requested colour current whichever branch ran, including those that end with a pi
    // glyph or a fraction.
    gfx.set_colour(colour);
}

void typeset_step_response(Framebuffer& gfx, int link, int position, int colour) {
    typeset_with_caption(gfx, position, 50, "h(t)=", step_formula(link), colour);
}

// Link 9 has an empty formula here, so its box shows the caption alone.
void typeset_impulse_response(Framebuffer& gfx, int link, int position, int colour) {
    typeset_with_caption(gfx, position, 50, "w(t)=", impulse_formula(link), colour);
}

}  // namespace links_match
