// The catalogue's right answers against the phase of W(jw) computed with std::complex from
// each entry's factors, and the catalogue's invariants.
#include "labs/phase/catalogue.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "labs/phase/evaluation.hpp"
#include "labs/phase/expressions.hpp"
#include "labs/phase/plot.hpp"
#include "labs/phase/test_reference.hpp"

namespace phase {
namespace {

using testing::is_phase_of;
using testing::reference_phase;

int count_of(const PhaseTf& e, std::initializer_list<PhaseFactor> codes, int first = 1, int last = SLOT_COUNT) {
    int n = 0;
    for (int slot = first; slot <= last; ++slot)
        for (PhaseFactor c : codes) n += e.factor(slot) == c;
    return n;
}

bool has_quadratic(const PhaseTf& e) { return count_of(e, {FACTOR_QUADRATIC_T1, FACTOR_QUADRATIC_T2}) > 0; }

// A second pair of time constants for each entry, within its printed condition: T1 > T2 for
// the first-order entries, T1 < 2T2 and T2 < 2T1 with breaks at 83.3 and 100 for the
// quadratic ones.
TimeConstants second_pair(const PhaseTf& e) { return has_quadratic(e) ? TimeConstants{0.012, 0.01} : TimeConstants{0.05, 0.01}; }

TEST(PhaseCatalogue, RightAnswerIsThePhaseOfWjwAndNoOtherExpressionIs) {
    for (int tf = 1; tf <= TF_COUNT; ++tf) {
        const PhaseTf& e = phase_tf(tf);
        const TimeConstants lab = plot_time_constants(e.correct_expression);
        const TimeConstants other = second_pair(e);
        SCOPED_TRACE("tf " + std::to_string(tf));
        EXPECT_TRUE(is_phase_of(e.correct_expression, e, lab.t1, lab.t2)) << "at the lab's time constants";
        EXPECT_TRUE(is_phase_of(e.correct_expression, e, other.t1, other.t2)) << "at T1 " << other.t1;
        for (int k = 1; k <= EXPRESSION_COUNT; ++k) {
            if (k == e.correct_expression) continue;
            EXPECT_FALSE(is_phase_of(k, e, lab.t1, lab.t2)) << "expression " << k << " fits as well";
        }
    }
}

// The lab's curve of the right answer lies within the offset's 2 pixels of the reference
// curve and never leaves the plot, so every one of its 281 points is drawn.
TEST(PhaseCatalogue, RightCurvesStayWithinTwoPixelsOfTheReferenceInsideThePlot) {
    for (int tf = 1; tf <= TF_COUNT; ++tf) {
        const PhaseTf& e = phase_tf(tf);
        const TimeConstants t = plot_time_constants(e.correct_expression);
        for (int w = 1; w <= PLOT_LAST_W; ++w) {
            const int row = phase_curve_row(phase_of_expression(e.correct_expression, t.t1, t.t2, w));
            const int reference = phase_curve_row(reference_phase(e, w, t.t1, t.t2));
            ASSERT_LE(std::abs(row - reference), 2) << "tf " << tf << " at w " << w;
            ASSERT_TRUE(row_inside_plot(row)) << "tf " << tf << " at w " << w;
        }
    }
}

TEST(PhaseCatalogue, FactorsFillTheirSlotsInOrderWithKFirst) {
    for (int tf = 1; tf <= TF_COUNT; ++tf) {
        const PhaseTf& e = phase_tf(tf);
        SCOPED_TRACE("tf " + std::to_string(tf));
        EXPECT_EQ(e.factor(1), FACTOR_K);
        EXPECT_EQ(count_of(e, {FACTOR_K}), 1);
        EXPECT_EQ(count_of(e, {FACTOR_T2_UNSTABLE}), 0);  // known to the worked example only
        for (int slot = 2; slot <= SLOT_COUNT; ++slot) {
            const bool part_start = slot == 2 || slot == 5;
            if (!part_start && e.factor(slot) != FACTOR_NONE) {
                EXPECT_NE(e.factor(slot - 1), FACTOR_NONE) << "slot " << slot << " after an empty one";
            }
        }
        // A one-line form has no denominator, a fraction one.
        EXPECT_EQ(e.denominator.empty(), e.factor(5) == FACTOR_NONE);
    }
}

TEST(PhaseCatalogue, ConditionsFollowTheFactors) {
    for (int tf = 1; tf <= TF_COUNT; ++tf) {
        const PhaseTf& e = phase_tf(tf);
        SCOPED_TRACE("tf " + std::to_string(tf));
        const int with_t1 = count_of(e, {FACTOR_T1_LAG, FACTOR_T1_NONMINIMUM, FACTOR_T1_UNSTABLE});
        const int with_t2 = count_of(e, {FACTOR_T2_LAG, FACTOR_T2_NONMINIMUM});
        const int q1 = count_of(e, {FACTOR_QUADRATIC_T1}), q2 = count_of(e, {FACTOR_QUADRATIC_T2});
        const bool both_time_constants = tf >= 52 && tf <= 112;
        EXPECT_EQ(both_time_constants, with_t1 > 0 && with_t2 > 0);
        const bool quadratic = (tf >= 25 && tf <= 51) || tf >= 136;
        EXPECT_EQ(q1 + q2, quadratic ? 1 : 0);
        if (!quadratic && !both_time_constants) {
            EXPECT_EQ(with_t2, 0);
        }
        Condition expected = Condition::NONE;
        if (both_time_constants) expected = Condition::T1_ABOVE_T2;
        if (q1 > 0) expected = Condition::T2_BELOW_2T1;
        if (q2 > 0) expected = Condition::T1_BELOW_2T2;
        EXPECT_EQ(e.condition, expected);
    }
}

// A right answer lies in the set of its kind: with T2²p²+T1p+1 in set 3 (Q of T2), with
// T1²p²+T2p+1 in set 5 (Q of T1), else in set 2 when the arctangents of wT2 do not cancel
// and in set 1 when they do, as in K(1-T2p)(T2p+1)/(T1p+1).
TEST(PhaseCatalogue, RightAnswersLieInTheSetOfTheirKind) {
    std::set<int> distinct;
    int per_set[SET_COUNT + 1] = {};
    for (int tf = 1; tf <= TF_COUNT; ++tf) {
        const PhaseTf& e = phase_tf(tf);
        const int k = e.correct_expression;
        const int a2 = count_of(e, {FACTOR_T2_LAG}, 1, 4) - count_of(e, {FACTOR_T2_NONMINIMUM}, 1, 4) -
                       count_of(e, {FACTOR_T2_LAG}, 5, 8) + count_of(e, {FACTOR_T2_NONMINIMUM}, 5, 8);
        int expected = a2 != 0 ? 2 : 1;
        if (count_of(e, {FACTOR_QUADRATIC_T2}) > 0) expected = 3;
        if (count_of(e, {FACTOR_QUADRATIC_T1}) > 0) expected = 5;
        EXPECT_EQ(set_of_expression(k), expected) << "tf " << tf << " answer " << k;
        EXPECT_EQ(set_of_correct_expression(k), set_of_expression(k)) << "tf " << tf;
        distinct.insert(k);
        per_set[set_of_expression(k)] += 1;
    }
    EXPECT_EQ(distinct.size(), 105u);
    const int expected_per_set[SET_COUNT + 1] = {0, 57, 51, 31, 0, 18, 0, 0};
    for (int s = 1; s <= SET_COUNT; ++s) EXPECT_EQ(per_set[s], expected_per_set[s]) << "set " << s;
}

TEST(PhaseCatalogue, NumbersOutsideTheCatalogueGiveTheEmptyEntry) {
    EXPECT_EQ(phase_tf(0).factor(1), FACTOR_NONE);
    EXPECT_EQ(phase_tf(158).factor(1), FACTOR_NONE);
    EXPECT_TRUE(phase_tf(-1).numerator.empty());
}

}  // namespace
}  // namespace phase
