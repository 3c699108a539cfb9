/*
 * Checks the judging functions in three ways: hand-filled findings pin the thresholds, fixed tasks
 * run through sampling and analysis, and sweeps over drawn tasks replay whole attempts or type in
 * the critical gains found. For the task tests a reference model gives stability or the right
 * answers independently of the plot samples. Where critical gains are typed in, the order is
 * fixed: compute samples, analyse them, judge the first question, then read the gains and place
 * the markers, because that first judgement settles which LAC they belong to.
 */
#include "labs/stability/judging.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "lac/number_field.hpp"
#include "labs/stability/test_oracle.hpp"

namespace stability {
namespace {

using lac::LacTask;
using testing::Answers;
using testing::TaskModel;
constexpr double NO = lac::NO_GAIN_MARGIN;

// Sets only the three margins that the boundary question reads; the boundary flag and the
// coincidence flag keep their defaults until a test sets them.
StabilityFindings findings_with(double phase_margin, double raise, double lower) {
    StabilityFindings f;
    f.phase_margin = phase_margin;
    f.raise_margin = raise;
    f.lower_margin = lower;
    return f;
}

TEST(StabilityJudging, AsymptoticLacVerdicts) {
    LacSamples samples;
    // A settled verdict accepts only the answer equal to it, so two of these four pairs are right
    // and two are wrong.
    for (int verdict : {0, 1})
        for (int answer : {0, 1}) {
            StabilityFindings f;
            f.asymptotic_verdict = verdict;
            const Judgement j = judge_asymptotic_lac(f, samples, 1, answer);
            EXPECT_EQ(j.right, answer == verdict);
            EXPECT_EQ(f.asymptotic_verdict, verdict) << "a wrong answer does not change the LAC";
            if (!j.right) {
                EXPECT_TRUE(j.in_question_band);
                EXPECT_EQ(j.explanation, verdict == 1 ? "Далее будет использоваться асимптотич. ЛАХ"
                                                      : "Далее будет использоваться реальная ЛАХ");
            }
        }
    for (int answer : {0, 1}) {
        StabilityFindings f;
        // With verdict 2 both answers are right, and the answer itself becomes the verdict. The
        // two phase margins differ, 40 and 43, so the value copied into the margin in use shows
        // which LAC was taken.
        f.asymptotic_verdict = 2;
        f.phase_margin_exact = 40;
        f.phase_margin_asymptotic = 43;
        EXPECT_TRUE(judge_asymptotic_lac(f, samples, 1, answer).right);
        EXPECT_EQ(f.asymptotic_verdict, answer);
        EXPECT_EQ(f.phase_margin, answer == 1 ? 43 : 40) << "the values of the chosen LAC";
    }
}

TEST(StabilityJudging, BoundaryAnswers) {
    struct Case {
        const char* what;
        bool on_boundary;
        StabilityFindings f;
        int answer;
        bool right, stays_on_boundary;
    };
    // Margins of 1.5 dB on either side fail both "less than 1 dB" tests, so only the coincidence
    // flag can make a "no" wrong in this case.
    StabilityFindings coincident = findings_with(1, 1.5, -1.5);
    coincident.boundary_coincidence = true;
    // The last two cases sit exactly on the limits, 2 degrees and 1 dB, and show that both
    // comparisons are strict. The case at -100 degrees shows that a negative phase margin passes
    // the "less than 2" test, leaving the lower margin of -0.5 dB to decide.
    const Case cases[] = {
        {"yes off the boundary", false, findings_with(30, 10, NO), 1, false, false},
        {"no off the boundary", false, findings_with(30, 10, NO), 0, true, false},
        {"yes on it", true, findings_with(1, 0.5, NO), 1, true, true},
        {"no on it, close by both", true, findings_with(1.9, 0.9, NO), 0, false, true},
        {"no on it, close by the lower margin", true, findings_with(-100, 5, -0.5), 0, false, true},
        {"no on it, coincident crossings", true, coincident, 0, false, true},
        {"no on it with 2 degrees of margin", true, findings_with(2, 0.5, NO), 0, true, false},
        {"no on it with both margins 1 dB", true, findings_with(1, 1, -1), 0, true, false},
    };
    for (const Case& c : cases) {
        // Works on a copy because a right "no" clears the boundary flag, and the table is const.
        StabilityFindings f = c.f;
        f.on_boundary = c.on_boundary;
        const Judgement j = judge_boundary(f, c.answer);
        EXPECT_EQ(j.right, c.right) << c.what;
        EXPECT_EQ(f.on_boundary, c.stays_on_boundary) << c.what;
        if (!j.right) {
            EXPECT_TRUE(j.in_question_band);
            EXPECT_EQ(j.explanation, c.on_boundary ? "Замкнутая система на границе устойчивости"
                                                   : "Замкнутая система не на границе устойчив.");
        }
    }
}

TEST(StabilityJudging, BoundaryCount) {
    struct Case {
        int crossovers, n;
        bool right, in_question_band;
        int x;
    };
    // Three crossovers answered with 2 is the wrong answer of kind B: no question band, and the
    // column stays at its default 20. Answering 1 when there are 2 moves the explanation to column
    // 16. With no crossovers even 7 is right, since no rule covers that count.
    const Case cases[] = {
        {1, 1, true, false, 20}, {1, 2, false, true, 20}, {2, 1, false, true, 16}, {2, 2, true, false, 20},
        {3, 2, false, false, 20}, {3, 3, true, false, 20}, {0, 1, true, false, 20}, {0, 7, true, false, 20},
    };
    for (const Case& c : cases) {
        StabilityFindings f;
        f.phase_crossover_count = c.crossovers;
        const Judgement j = judge_boundary_count(f, c.n);
        EXPECT_EQ(j.right, c.right) << c.crossovers << " " << c.n;
        EXPECT_EQ(j.in_question_band, c.in_question_band) << c.crossovers << " " << c.n;
        EXPECT_EQ(j.explanation_x, c.x);
    }
}

TEST(StabilityJudging, StableLoopQuestions) {
    // A loop that reaches the boundary only by raising K: question 10 is asked and question 12 is
    // skipped, because there is no lower critical gain to type.
    StabilityFindings f;
    f.stable = true;
    f.raise_reaches_boundary = true;
    f.lower_reaches_boundary = false;
    f.critical_raise_margin = 6.0;
    f.phase_margin = 41.5;
    EXPECT_TRUE(judge_stable(f, 1).right);
    EXPECT_EQ(judge_stable(f, 0).explanation, "Система устойчива");
    EXPECT_TRUE(margin_question_asked(10, f));
    EXPECT_FALSE(margin_question_asked(12, f));
    struct Case {
        int question;
        double answer;
        bool right;
    };
    // Both limits are inclusive. A critical raise margin of 6 accepts 3.0 to 9.0, and a phase
    // margin of 41.5 accepts 37.5 to 45.5. Those bounds are exact in binary, so the comparison on
    // the limit does not hang on rounding.
    const Case cases[] = {
        {6, 1, true},  {6, 0, false},  {7, 1, true},     {7, 0, false},    {8, 0, true},    {8, 1, false},
        {9, 1, true},  {11, 0, true},  {11, 1, false},   {13, 1, true},    {13, 0, false},  {10, 9.0, true},
        {10, 9.1, false}, {10, 3.0, true}, {10, 2.9, false}, {14, 45.5, true}, {14, 37.5, true}, {14, 45.6, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(margin_answer_right(c.question, f, c.answer), c.right) << "Q" << c.question << " " << c.answer;
    // Once lowering K also reaches the boundary, the "yes" to question 6 that was right above
    // turns wrong, and question 12 joins the sequence.
    f.lower_reaches_boundary = true;
    f.critical_lower_margin = 26.1;
    EXPECT_TRUE(margin_question_asked(12, f));
    EXPECT_FALSE(margin_answer_right(6, f, 1)) << "conditionally stable";
    // The difference is exactly 3 dB in doubles too: 23.1 and 26.1 lie between the same powers of
    // two, so both carry the same rounding error and it cancels.
    EXPECT_TRUE(margin_answer_right(12, f, 23.1));
    EXPECT_FALSE(margin_answer_right(12, f, 23));
    f.stable = false;
    EXPECT_EQ(judge_stable(f, 1).explanation, "Система неустойчива");
}

TEST(StabilityJudging, GainEntries) {
    StabilityFindings f;
    f.phase_crossover_count = 2;
    // The gain at +2 dB is too near K to count, so the one at +8 dB is what makes the question
    // asked.
    f.critical_gains = {10 * std::pow(10, 2.0 / 20), 10 * std::pow(10, 8.0 / 20)};  // K = 10: +2 and +8 dB
    EXPECT_TRUE(other_gain_asked(f, 10));
    // Now the gains lie at +2 and +2.6 dB, both short of the 2.7 dB that is needed.
    f.critical_gains[1] = 10 * std::pow(10, 2.6 / 20);
    EXPECT_FALSE(other_gain_asked(f, 10)) << "no entry can be 5 dB from K and 2.3 dB from a critical gain";
    // Distance is taken without sign, so 2.8 dB below K is enough.
    f.critical_gains[1] = 10 * std::pow(10, -2.8 / 20);
    EXPECT_TRUE(other_gain_asked(f, 10));
    // The crossover count is tested before the gains, so one crossover rules the question out
    // although the gain at -2.8 dB still qualifies.
    f.phase_crossover_count = 1;
    EXPECT_FALSE(other_gain_asked(f, 10));

    // From here the only critical gain lies 7 dB above K = 10.
    f.critical_gains = {10 * std::pow(10, 7.0 / 20)};
    // Takes the typed gain as dB above K, which is the opposite sign to the D of the entry. The
    // findings are captured by reference, so the helper sees their current critical gains.
    const auto entry = [&](GainPurpose purpose, double db_from_k, bool raising, bool lowering) {
        return check_gain_entry(purpose, f, 10, 10 * std::pow(10, db_from_k / 20), raising, lowering);
    };
    GainEntry e = entry(GainPurpose::Other, 7, false, false);
    EXPECT_NEAR(e.D, -7, 1e-9);
    EXPECT_TRUE(e.match && !e.too_close);
    EXPECT_TRUE(entry(GainPurpose::Other, 5, false, false).too_close);
    EXPECT_TRUE(entry(GainPurpose::Other, -5, false, false).too_close);
    EXPECT_FALSE(entry(GainPurpose::Other, 5.01, false, false).too_close);
    // The match limit is 2.3 dB around the gain at +7 dB: 9.29 is 2.29 dB away and matches, 9.31
    // is 2.31 dB away and does not.
    EXPECT_TRUE(entry(GainPurpose::Other, 9.29, false, false).match);
    EXPECT_FALSE(entry(GainPurpose::Other, 9.31, false, false).match);
    // The direction needs more than 0.5 dB from K, on the affirmed side. Whether the gain matches
    // a critical one is a separate flag and plays no part in these four checks.
    EXPECT_TRUE(entry(GainPurpose::Stabilising, 0.51, true, false).direction_holds);
    EXPECT_FALSE(entry(GainPurpose::Stabilising, 0.49, true, false).direction_holds);
    EXPECT_FALSE(entry(GainPurpose::Stabilising, 7, false, true).direction_holds) << "raised, but lowering was affirmed";
    EXPECT_TRUE(entry(GainPurpose::Stabilising, -0.6, false, true).direction_holds);

    // This entry already matches and lies in the affirmed direction, so the marker list alone
    // decides. Column 300 is arbitrary; only an empty or non-empty list matters.
    const GainEntry matching = entry(GainPurpose::Stabilising, 7, true, false);
    EXPECT_FALSE(gain_entry_accepted(GainPurpose::Stabilising, matching, {})) << "a stabilising gain needs a marker";
    EXPECT_TRUE(gain_entry_accepted(GainPurpose::Stabilising, matching, {300}));
    EXPECT_TRUE(gain_entry_accepted(GainPurpose::Other, entry(GainPurpose::Other, 7, false, false), {}));
}

TEST(StabilityJudging, BoundaryMarkersWhereTheShiftedLacMeetsZeroAtAPhaseCrossover) {
    // The phase falls through -180 between columns 319 and 320; the LAC falls by 1 dB per
    // column and is at +20 dB at column 319 (sample 300).
    LacSamples s;
    // The arrays are filled from index 1, as the marker search reads them. Only the pair 300 and
    // 301 changes side: (-170 + 180) * (-190 + 180) = -100, while the other pairs give +100.
    for (int k = 1; k <= lac::SAMPLE_COUNT; ++k) {
        s.exact_level[k] = 20 - (k - 300);
        s.asymptotic_level[k] = 25 - (k - 300);
        s.phase[k] = k <= 300 ? -170 : -190;
    }
    // A shift of 20 dB brings sample 300 to 0 dB, and with the first sample at column 20 it is
    // drawn at 300 + 20 - 1 = 319.
    EXPECT_EQ(boundary_marker_columns(s, false, 20, false), std::vector<int>{319});
    EXPECT_EQ(boundary_marker_columns(s, false, 22, false), std::vector<int>{319});   // 2 rows
    // At 23 dB the LAC is 3 rows below the axis, beyond the reach of 2.1 but within the 3.3 of a
    // second-order task. At 24 dB it is 4 rows off and fails there too.
    EXPECT_TRUE(boundary_marker_columns(s, false, 23, false).empty());                // 3 rows
    EXPECT_EQ(boundary_marker_columns(s, false, 23, true), std::vector<int>{319});    // second order
    EXPECT_TRUE(boundary_marker_columns(s, false, 24, true).empty());
    // The asymptotic level is 5 dB higher at this sample, so it needs a shift of 25; the shift of
    // 20 that suits the exact LAC leaves it 5 rows away.
    EXPECT_EQ(boundary_marker_columns(s, true, 25, false), std::vector<int>{319});
    EXPECT_TRUE(boundary_marker_columns(s, true, 20, false).empty());
    // With 0 dB at row 150, 20 - 20.4 = -0.4 rounds to no shift, while 20 - 17.5 = 2.5 rounds away
    // from zero to 3 rows up.
    EXPECT_EQ(shifted_lac_row(20, 20.4), 150);
    EXPECT_EQ(shifted_lac_row(20, 17.5), 147);
}

// Inverse of the helper below: dB of a gain above K, positive when the gain is larger. The D of a
// gain entry has the opposite sign.
double db_from(double K, double gain) { return 20 * std::log10(gain / K); }
double gain_at(double K, double db) { return K * std::pow(10, db / 20); }

// Whether the closed loop of the model is stable at the gain K shifted by these dB, by the
// Routh array of its characteristic polynomial.
bool stable_at(const TaskModel& model, double db) { return model.stable_at(gain_at(model.task.K, db)).value_or(false); }

// Where the first answer lets either LAC be used and the student takes the asymptotic one,
// the stabilising directions are still the exact loop's: tasks whose only stable gains lie
// in a window the asymptotic critical gains miss.
TEST(StabilityJudgingFixtures, StabilisingDirectionsAreTheExactLoopsWhicheverLacIsInUse) {
    struct Case {
        int number;
        double K;
        std::vector<double> T;
        double window_from_db, window_to_db;  // the stable gains, from Octave
        bool raising;
    };
    // The first window lies below K and the second above it, so the two tasks need opposite
    // directions: lowering for 332, raising for 330.
    const Case cases[] = {
        {332, 20, {0.125, 1.25, 0.1, 0.01}, -12.4, -10.1, false},
        {330, 5, {0.125, 1, 0.1, 0.01}, 3.16, 3.99, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const LacTask task = lac::reference::task_with_values(c.number, c.K, c.T);
        const TaskModel model(task);
        // The four checks below confirm the table against the model before the lab code is tried:
        // stable in the middle, -11.25 dB for task 332, unstable 0.2 dB outside either end, and
        // unstable at K itself.
        const double middle = (c.window_from_db + c.window_to_db) / 2;
        ASSERT_TRUE(stable_at(model, middle));
        ASSERT_FALSE(stable_at(model, c.window_from_db - 0.2));
        ASSERT_FALSE(stable_at(model, c.window_to_db + 0.2));
        ASSERT_FALSE(stable_at(model, 0));

        const LacSamples samples = lac::compute_lac_samples(task);
        for (int answer : {1, 0}) {
            SCOPED_TRACE(answer == 1 ? "asymptotic LAC" : "exact LAC");
            // Analysed afresh for each answer, because judging the first question overwrites the
            // verdict and may replace the critical gains.
            StabilityFindings f = lac::analyse_stability(samples, task.K);
            // Without verdict 2 only one of the two answers would be right, and the task would no
            // longer exercise both LACs.
            ASSERT_EQ(f.asymptotic_verdict, 2);
            ASSERT_TRUE(judge_asymptotic_lac(f, samples, task.K, answer).right);
            ASSERT_TRUE(judge_stable(f, 0).right);
            EXPECT_TRUE(raising_answer_right(f, c.raising ? 1 : 0));
            EXPECT_TRUE(lowering_answer_right(f, c.raising ? 0 : 1));
            // A critical gain of the LAC in use in that direction, typed in, is accepted.
            int accepted = 0;
            for (double k : f.critical_gains) {
                const double typed = lac::parse_number(testing::six_characters(k)).value();
                const GainEntry entry =
                    check_gain_entry(GainPurpose::Stabilising, f, task.K, typed, c.raising, !c.raising);
                // Passes over critical gains on the wrong side of K, or within 0.5 dB of it.
                if (!entry.direction_holds) continue;
                const std::vector<int> markers =
                    boundary_marker_columns(samples, f.asymptotic_verdict == 1, entry.D, task.second_order);
                accepted += gain_entry_accepted(GainPurpose::Stabilising, entry, markers);
            }
            // One accepted gain is enough, since a single accepted entry ends the prompt.
            EXPECT_GE(accepted, 1);
        }
    }
}

// Task 177 has its phase exactly at -180 degrees at w = 10, a sample of the plot, between
// neighbours on opposite sides: that is its phase crossover.
TEST(StabilityJudgingFixtures, APhaseSampleOnMinus180IsTheCrossover) {
    const LacTask task = lac::reference::task_with_values(177, 50, {0.1, 0.01, 1});
    const TaskModel model(task);
    const LacSamples samples = lac::compute_lac_samples(task);
    // Inverse of the column formula of the markers: column = k + first column - 1.
    const int k = lac::frequency_to_column(10) - lac::FIRST_SAMPLE_COLUMN + 1;
    // The equality must be exact for this test. The sample then makes a zero product with both
    // neighbours, and the crossover count of 1 below shows that the analysis does not count it
    // twice.
    ASSERT_EQ(samples.phase[k], -180);
    ASSERT_LT(samples.phase[k - 1], -180) << "the phase rises through -180";
    ASSERT_GT(samples.phase[k + 1], -180);
    ASSERT_NEAR(model.phase(10), -180, 1e-9);

    const StabilityFindings f = lac::analyse_stability(samples, task.K);
    EXPECT_EQ(f.phase_crossover_count, 1);
    // Shifting the gain by some dB shifts the whole LAC by as much, so the critical gain lies at
    // minus the level found at w = 10.
    ASSERT_EQ(f.critical_gains.size(), 1u);
    // The gain that puts the exact LAC on 0 dB at w = 10.
    EXPECT_NEAR(db_from(task.K, f.critical_gains[0]), -model.exact_level(10), 0.1);
    EXPECT_TRUE(f.raise_reaches_boundary);
    EXPECT_FALSE(f.stable);
    // Above the critical gain the loop is stable, below it not.
    const double critical = -model.exact_level(10);
    // The model is probed 1 dB on either side of the critical gain. The loop is unstable at K,
    // which therefore lies below that gain, so raising stabilises and lowering does not.
    ASSERT_TRUE(stable_at(model, critical + 1));
    ASSERT_FALSE(stable_at(model, critical - 1));
    EXPECT_TRUE(raising_answer_right(f, 1));
    EXPECT_TRUE(lowering_answer_right(f, 0));
}

// Task 294 at K 0.1 with T 1, 4, 0.4, 0.04 has two critical gains 0.09 dB apart above K; the
// closed loop is stable at no gain, so they bound no stable window.
TEST(StabilityJudgingFixtures, CriticalGainsWithinTheSamplingErrorAreOneGain) {
    const LacTask task = lac::reference::task_with_values(294, 0.1, {1, 4, 0.4, 0.04});
    const TaskModel model(task);
    const LacSamples samples = lac::compute_lac_samples(task);
    const StabilityFindings f = lac::analyse_stability(samples, task.K);
    // Both preconditions are asserted, two gains and a gap below the limit, so the test stops if
    // the task no longer produces a close pair.
    ASSERT_EQ(f.critical_gains.size(), 2u);
    const double first = db_from(task.K, f.critical_gains[0]), second = db_from(task.K, f.critical_gains[1]);
    ASSERT_LT(std::abs(first - second), lac::SAME_CRITICAL_GAIN_DB);
    // The coarse scan covers 300 dB in steps of 0.25 dB, which could step over a window 0.09 dB
    // wide. The second scan, in steps of 0.001 dB around the first gain, closes that gap.
    for (double db = -150; db <= 150; db += 0.25) ASSERT_FALSE(stable_at(model, db)) << db;
    for (double db = first - 1; db <= first + 1; db += 0.001) ASSERT_FALSE(stable_at(model, db)) << db;
    EXPECT_FALSE(f.stable);
    EXPECT_FALSE(f.raising_stabilises);
    EXPECT_FALSE(f.lowering_stabilises);
    EXPECT_TRUE(raising_answer_right(f, 0));
}

// How one attempt at a task goes when answered with `a`: the questions judged, in order,
// as the lab judges them. Returns the first question answered wrong, 0 when none was.
int first_wrong_question(const LacTask& task, const Answers& a) {
    const LacSamples samples = lac::compute_lac_samples(task);
    StabilityFindings f = lac::analyse_stability(samples, task.K);
    // Must come first: it puts the margins of the chosen LAC into the findings, and the boundary
    // question reads them.
    if (!judge_asymptotic_lac(f, samples, task.K, a.use_asymptotic ? 1 : 0).right) return 1;
    if (!judge_boundary(f, a.on_boundary ? 1 : 0).right) return 2;
    const auto typed_gain_accepted = [&](GainPurpose purpose, double gain, bool by_raising, bool by_lowering) {
        const double typed = lac::parse_number(testing::six_characters(gain)).value();
        const GainEntry entry = check_gain_entry(purpose, f, task.K, typed, by_raising, by_lowering);
        std::vector<int> markers;
        // Markers are worked out only for an entry that matches in its direction; otherwise the
        // list stays empty. For the other boundary gain the direction flag is left true, so there
        // the match alone decides.
        if (entry.match && entry.direction_holds)
            markers = boundary_marker_columns(samples, f.asymptotic_verdict == 1, entry.D, task.second_order);
        return gain_entry_accepted(purpose, entry, markers);
    };
    // Reads the flag after judging: a right "no" has cleared it, and such a task goes on to the
    // stability questions.
    if (f.on_boundary) {
        if (!judge_boundary_count(f, a.boundary_count).right) return 3;
        // Returns 40, and 170 further down, when the lab and the answers disagree on whether a
        // gain prompt appears at all. These are kept apart from 4 and 17, which mean that the
        // typed gain was refused.
        if (other_gain_asked(f, task.K) != a.other_gain.has_value()) return 40;
        if (a.other_gain && !typed_gain_accepted(GainPurpose::Other, *a.other_gain, false, false)) return 4;
        return 0;
    }
    if (!judge_stable(f, a.stable ? 1 : 0).right) return 5;
    if (f.stable) {
        const auto yes = [](bool b) { return b ? 1.0 : 0.0; };
        // Indexed by question number, so six zeros fill places 0 to 5 and the answer to question 6
        // stands at index 6. Yes/no answers become 1 or 0, because the judge takes a double for
        // both kinds.
        const double answers[] = {0, 0, 0, 0, 0, 0, yes(!a.reaches_below), yes(a.reaches_above),
                                  yes(a.reaches_below), yes(a.reaches_above), a.raise_margin,
                                  yes(a.reaches_below), a.lower_margin, 1, a.phase_margin};
        // Questions 10 and 12 are passed over when their boundary is not reached, so the margins
        // stored for them are not judged then.
        for (int q = 6; q <= 14; ++q)
            if (margin_question_asked(q, f) && !margin_answer_right(q, f, answers[q])) return q;
        return 0;
    }
    if (!raising_answer_right(f, a.raising_stabilises)) return 15;
    if (!lowering_answer_right(f, a.lowering_stabilises)) return 16;
    // Asked only after both directions were judged right, so the flags passed here agree with the
    // findings.
    if (stabilising_gain_asked(a.raising_stabilises, a.lowering_stabilises) != a.stabilising_gain.has_value())
        return 170;
    if (a.stabilising_gain &&
        !typed_gain_accepted(GainPurpose::Stabilising, *a.stabilising_gain, a.raising_stabilises, a.lowering_stabilises))
        return 17;
    return 0;
}

// Drawn tasks answered with the right answers that the reference model gives: every answer
// is judged right, the gain prompts end with the critical gain typed in, and a stabilising
// gain is accepted whenever one exists.
TEST(StabilityJudgingSweep, AnswersWorkedOutFromTheTransferFunctionAreJudgedRight) {
    lac::reference::TestPc test(7);
    constexpr int DRAWS = 1500;
    int clear = 0, stabilising = 0;
    for (int draw = 0; draw < DRAWS; ++draw) {
        LacTask task;
        lac::draw_stability_task(test.pc, task);
        const TaskModel model(task);
        // Each drawn task is tried with both preferences and can therefore add up to two answer
        // sets to the count.
        for (bool prefer_asymptotic : {false, true}) {
            std::string doubts;
            const std::optional<Answers> a = testing::clear_answers(model, prefer_asymptotic, doubts);
            // Tasks for which the model gives no answer set under this preference are left out of
            // the sweep.
            if (!a) continue;
            ++clear;
            stabilising += a->stabilising_gain.has_value();
            EXPECT_EQ(first_wrong_question(task, *a), 0)
                << "task " << task.number << " K " << task.K << " T " << task.T[1] << " " << task.T[2] << " "
                << task.T[3] << " " << task.T[4] << " asymptotic " << a->use_asymptotic;
        }
    }
    // The totals show how many of the draws were really judged, which the pass result alone does
    // not tell.
    std::printf("%d clear answer sets, %d with a stabilising gain\n", clear, stabilising);
}

// Every critical gain the lab finds in a stabilising direction, typed in, ends the prompt
// for the stabilising gain, whichever LAC the first answer chose where either was allowed.
TEST(StabilityJudgingSweep, EveryStabilisingCriticalGainIsAccepted) {
    lac::reference::TestPc test(11);
    int prompts = 0;
    for (int draw = 0; draw < 3000; ++draw) {
        LacTask task;
        lac::draw_stability_task(test.pc, task);
        const LacSamples samples = lac::compute_lac_samples(task);
        const StabilityFindings found = lac::analyse_stability(samples, task.K);
        // Keeps only unstable tasks off the boundary with at least one stabilising direction, the
        // ones where a stabilising gain can be typed.
        if (found.stable || found.on_boundary || !(found.raising_stabilises || found.lowering_stabilises)) continue;
        for (int answer : {0, 1}) {
            // A settled verdict allows one answer, so such a task runs once; verdict 2 runs with
            // both LACs.
            if (found.asymptotic_verdict != 2 && answer != found.asymptotic_verdict) continue;
            // A fresh copy for each answer keeps the verdict and critical gains of one pass out of
            // the next.
            StabilityFindings f = found;
            judge_asymptotic_lac(f, samples, task.K, answer);
            for (double k : f.critical_gains) {
                const double typed = lac::parse_number(testing::six_characters(k)).value();
                // A direction counts only if the findings call it stabilising and the typed gain
                // lies on that side of K; a gain equal to K has neither.
                const bool raising = f.raising_stabilises && typed > task.K, lowering = f.lowering_stabilises && typed < task.K;
                if (!raising && !lowering) continue;
                const GainEntry entry = check_gain_entry(GainPurpose::Stabilising, f, task.K, typed, raising, lowering);
                if (!entry.direction_holds) continue;  // within 0.5 dB of K
                ++prompts;
                // The verdict and D both come from after the first judgement, so the markers are
                // sought on the same LAC that supplied the critical gain.
                const std::vector<int> markers =
                    boundary_marker_columns(samples, f.asymptotic_verdict == 1, entry.D, task.second_order);
                EXPECT_TRUE(gain_entry_accepted(GainPurpose::Stabilising, entry, markers))
                    << "task " << task.number << " K " << task.K << " critical gain " << k << " verdict "
                    << f.asymptotic_verdict;
            }
        }
    }
    std::printf("%d stabilising gains typed\n", prompts);
}

}  // namespace
}  // namespace stability
