// The values of the phase expressions and of the quadratic-factor phases, against numbers
// worked out by hand from their formulas.
#include "labs/phase/evaluation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "labs/phase/plot.hpp"

namespace phase {
namespace {

constexpr double PI = std::numbers::pi;

struct Value {
    int k;
    double t1, t2, w, phase;
};

TEST(PhaseOfExpression, ConstantsAtZeroFrequencyAndTheFirstArctangents) {
    const Value values[] = {
        // At w = 0 every arctangent and every Q is 0: the constant alone, as the lab uses it.
        {1, 0.1, 0.02, 0, 0.0},
        {4, 0.1, 0.02, 0, 3.1},
        {6, 0.1, 0.02, 0, 4.65},
        {16, 0.1, 0.02, 0, PI},
        {42, 0.1, 0.02, 0, 3 * PI / 2},
        {44, 0.1, 0.02, 0, 1.5},
        {39, 0.1, 0.02, 0, -1.55},
        {111, 0.02, 0.03, 0, 0.0},
        {161, 0.02, 0.03, 0, 0.0},
        {211, 0.02, 0.03, 0, 0.0},
        {261, 0.02, 0.03, 0, 0.0},
        {311, 0.02, 0.03, 0, 0.0},
        {137, 0.02, 0.03, 0, 3.1},   // C of set 3 is 3.1
        {187, 0.02, 0.03, 0, PI},    // C of set 4 is pi
        {215, 0.02, 0.03, 0, -PI / 2},
        // wT1 = 1: arctg = pi/4.
        {8, 0.1, 0.02, 10, PI / 4},
        {9, 0.1, 0.02, 10, -PI / 4},
        {13, 0.1, 0.02, 10, -3 * PI / 4},
        {29, 0.1, 0.02, 10, -3.1 + PI / 2},
        // wT1 = 1 and wT2 = 0.2.
        {54, 0.1, 0.02, 10, PI / 2 + std::atan(0.2)},
        {110, 0.1, 0.02, 10, -PI - PI / 2 - 2 * std::atan(0.2)},
        // 4 and 5 are +-3.1 at every w.
        {4, 0.1, 0.02, 137, 3.1},
        {5, 0.02, 0.03, 280, -3.1},
    };
    for (const Value& v : values) {
        EXPECT_NEAR(phase_of_expression(v.k, v.t1, v.t2, v.w), v.phase, 1e-12) << "expression " << v.k << " at w " << v.w;
    }
}

// The worked readings of the template: 137 = 3.1 - a1 - Q(t2), 187 = pi - a1 - Q(t1 plus),
// 243 = -2a1 + Q(t1), at frequencies below and above both breaks (1/T2 = 33.3, 1/T1 = 50).
TEST(PhaseOfExpression, TemplateSlotsHoldTheirSetsQuadraticPhase) {
    constexpr double T1 = 0.02, T2 = 0.03;
    for (double w : {20.0, 40.0, 70.0}) {
        const double a1 = std::atan(w * T1);
        // T2²p²+T1p+1 and T1²p²+T2p+1 at jw, as the blocks write them.
        const double q_t2 = w < 1 / T2 ? std::atan(w * T1 / (1 - w * w * T2 * T2))
                                       : 3.1 - std::atan(w * T1 / (w * w * T2 * T2 - 1));
        const double r_t1 = std::atan(w * T2 / std::abs(1 - w * w * T1 * T1));
        const double q_t1 = w < 1 / T1 ? r_t1 : 3.1 - r_t1;
        const double q_t1_plus = w < 1 / T1 ? r_t1 : r_t1 + 3.1;
        EXPECT_NEAR(phase_of_expression(137, T1, T2, w), 3.1 - a1 - q_t2, 1e-12) << w;
        EXPECT_NEAR(phase_of_expression(187, T1, T2, w), PI - a1 - q_t1_plus, 1e-12) << w;
        EXPECT_NEAR(phase_of_expression(243, T1, T2, w), -2 * a1 + q_t1, 1e-12) << w;
        // The single-line member is the principal value alone: set 7, slot 0.
        EXPECT_NEAR(phase_of_expression(311, T1, T2, w), std::atan(w * T1 / (1 - w * w * T2 * T2)), 1e-12) << w;
    }
}

struct QuadraticValue {
    double (*member)(double, double, double);
    const char* name;
    double t1, t2, w, phase;
};

// With T1 = 0.02 and T2 = 0.03 the t1 members break at w = 50 exactly and the t2 members
// between 33 and 34; values to 6 decimals worked out from arctg and 3.1.
TEST(QuadraticPhases, BothSidesOfTheirBreaks) {
    const QuadraticValue values[] = {
        {phase_of_quadratic_t1, "t1", 0.02, 0.03, 49, 1.543864},
        {phase_of_quadratic_t1, "t1", 0.02, 0.03, 50, PI / 2},
        {phase_of_quadratic_t1, "t1", 0.02, 0.03, 51, 1.555603},
        {phase_of_quadratic_t1_plus, "t1 plus", 0.02, 0.03, 49, 1.543864},
        {phase_of_quadratic_t1_plus, "t1 plus", 0.02, 0.03, 50, PI / 2},
        {phase_of_quadratic_t1_plus, "t1 plus", 0.02, 0.03, 51, 4.644397},
        {phase_of_quadratic_t2, "t2", 0.02, 0.03, 33, 1.540654},
        {phase_of_quadratic_t2, "t2", 0.02, 0.03, 34, 1.588546},
        {phase_of_quadratic_t2_plus, "t2 plus", 0.02, 0.03, 33, 1.540654},
        {phase_of_quadratic_t2_plus, "t2 plus", 0.02, 0.03, 34, 4.611454},
        {phase_of_quadratic_t2_single_line, "single line", 0.02, 0.03, 33, 1.540654},
        {phase_of_quadratic_t2_single_line, "single line", 0.02, 0.03, 34, -1.511454},
        // T2 = 0.02: |1 - 50 T2| = 0 falls within the guard.
        {phase_of_quadratic_t2_single_line, "single line", 0.02, 0.02, 49, 1.530410},
        {phase_of_quadratic_t2_single_line, "single line", 0.02, 0.02, 50, 1.57},
        {phase_of_quadratic_t2_single_line, "single line", 0.02, 0.02, 51, -1.531209},
    };
    for (const QuadraticValue& v : values) {
        EXPECT_NEAR(v.member(v.w, v.t1, v.t2), v.phase, 5e-7) << v.name << " at w " << v.w;
    }
    // The break itself is exactly pi/2, so expression 211 (Q alone) is too, and 161 (the plus
    // member alone) jumps by about 3.1 from w 50 to 51.
    EXPECT_EQ(phase_of_expression(211, 0.02, 0.03, 50), PI / 2);
    EXPECT_NEAR(phase_of_expression(161, 0.02, 0.03, 51) - phase_of_expression(161, 0.02, 0.03, 50), 3.073601, 5e-7);
}

// Just above the break of Ts = 0.065, w²Ts² - 1 comes out as exactly 0 in floating point:
// the division would give arctg(inf) and a phase 3.1 - pi/2 beside the break's pi/2.
TEST(QuadraticPhases, RoundingNextToTheBreakGivesTheBreaksValue) {
    const double ts = 0.065;
    const double w = std::nextafter(1 / ts, std::numeric_limits<double>::infinity());
    ASSERT_GT(w, 1 / ts);
    ASSERT_LE(w * w * ts * ts - 1.0, 0.0) << "the fixture no longer sits on the rounding";
    EXPECT_EQ(phase_of_quadratic_t1(w, ts, 0.03), PI / 2);
    EXPECT_EQ(phase_of_quadratic_t1_plus(w, ts, 0.03), PI / 2);
    EXPECT_EQ(phase_of_quadratic_t2(w, 0.03, ts), PI / 2);
    EXPECT_EQ(phase_of_quadratic_t2_plus(w, 0.03, ts), PI / 2);
}

TEST(PhaseOfExpression, NumberOutsideTheExpressionsIsAProgrammingError) {
#ifdef NDEBUG
    EXPECT_EQ(phase_of_expression(0, 0.1, 0.02, 10), 0.0);
    EXPECT_EQ(phase_of_expression(361, 0.1, 0.02, 10), 0.0);
#else
    EXPECT_DEATH(phase_of_expression(0, 0.1, 0.02, 10), "outside");
    EXPECT_DEATH(phase_of_expression(361, 0.1, 0.02, 10), "outside");
#endif
}

TEST(PlotTimeConstants, SwitchAtTheFirstQuadraticSet) {
    EXPECT_EQ(plot_time_constants(110).t1, 0.1);
    EXPECT_EQ(plot_time_constants(110).t2, 0.02);
    EXPECT_EQ(plot_time_constants(111).t1, 0.02);
    EXPECT_EQ(plot_time_constants(111).t2, 0.03);
    EXPECT_EQ(plot_time_constants(360).t2, 0.03);
}

}  // namespace
}  // namespace phase
