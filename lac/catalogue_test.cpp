/*
 * Checks the LAC catalogue and the drawing of tasks, largely against a model in namespace
 * reference that parses each form from its text and evaluates the curve from that. The catalogue
 * tests go from sample rows and range ends to form factors, and then to slopes measured on the
 * exact curve of every task. The drawing tests use either many random draws, checking rules each
 * result must keep, or scripted random values whose resulting task is known beforehand. The
 * screen-fit tests use hand-built tasks with asymptotes placed near the limits.
 */
#include "lac/catalogue.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "lac/reference_model.hpp"

namespace lac {
namespace {

// Task 449 shows the rule at work: p^-3 starts the curve at -60, the first corner adds 40 to give
// -20, the second-order factor takes 40 away at corner 2 to give -60, and the last corner adds 20
// to give -40. The trailing -8 is NO_SECTION_SLOPE, because three corners leave no fifth section.
TEST(LacCatalogue, TellingRowsComeOutOfTheSlopeRule) {
    struct Row {
        int task, form, arrangement;
        std::array<int, 5> slopes;
        int resonance_corner;
    };
    const Row rows[] = {
        {1, 1, 1, {0, 20, 0, -20, -8}, 0},         {57, 12, 18, {0, 40, 20, -20, -60}, 0},
        {178, 41, 2, {-40, -20, 0, -20, -8}, 0},   {234, 56, 1, {0, 20, 0, -40, -8}, 3},
        {449, 93, 4, {-60, -20, -60, -40, -8}, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.task);
        const LacTaskEntry& entry = LAC_TASK_CATALOGUE[row.task];
        EXPECT_EQ(entry.form, row.form);
        EXPECT_EQ(entry.arrangement, row.arrangement);
        // Entry slopes count from 1 and the row's plain list from 0, hence j - 1.
        for (int j = 1; j <= 5; ++j) EXPECT_EQ(entry.slopes[j], row.slopes[j - 1]) << "section " << j;
        EXPECT_EQ(entry.resonance_corner, row.resonance_corner);
    }
}

// The rows are ends of runs of tasks, so an entry lost or inserted shows up as a shift in the rows
// after it. Form numbers do not rise throughout: tasks 304 to 318 go back to forms 67 to 71, and
// tasks 412 to 426 to forms 86 to 90.
TEST(LacCatalogue, TaskRangesStartAndEndWhereTheTableSays) {
    struct Row {
        int task, form, arrangement;
    };
    const Row rows[] = {
        {1, 1, 1},    {3, 1, 3},     {4, 2, 1},    {30, 7, 6},   {31, 8, 7},    {47, 10, 22},  {48, 11, 23},
        {71, 13, 28}, {72, 14, 1},   {93, 19, 4},  {94, 20, 7},  {131, 26, 28}, {132, 27, 1},  {142, 31, 4},
        {143, 32, 7}, {175, 39, 17}, {176, 40, 1}, {205, 48, 3}, {206, 49, 11}, {233, 55, 18}, {234, 56, 1},
        {303, 71, 6}, {304, 67, 1},  {318, 71, 6}, {319, 72, 1}, {341, 74, 4},  {342, 75, 1},  {411, 90, 6},
        {412, 86, 1}, {426, 90, 6},  {427, 91, 1}, {441, 93, 1}, {449, 93, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.task);
        EXPECT_EQ(LAC_TASK_CATALOGUE[row.task].form, row.form);
        EXPECT_EQ(LAC_TASK_CATALOGUE[row.task].arrangement, row.arrangement);
    }
    // Repeated tasks are separate entries with the same content.
    const auto same = [](int a, int b) {
        const LacTaskEntry &x = LAC_TASK_CATALOGUE[a], &y = LAC_TASK_CATALOGUE[b];
        return x.form == y.form && x.arrangement == y.arrangement && x.slopes == y.slopes &&
               x.resonance_corner == y.resonance_corner;
    };
    EXPECT_TRUE(same(183, 184));
    for (int t = 320; t <= 326; ++t) EXPECT_TRUE(same(319, t)) << t;
    // Two repeated blocks of 15 are compared in one pass: 289..303 with 304..318, and 397..411
    // with 412..426.
    for (int i = 0; i < 15; ++i) EXPECT_TRUE(same(289 + i, 304 + i) && same(397 + i, 412 + i)) << i;
}

TEST(LacCatalogue, FormsAreTheFactorsOfTheirTransferFunctions) {
    for (int f = 1; f <= FORM_COUNT; ++f) {
        SCOPED_TRACE(reference::form_text(f));
        const reference::Form expected = reference::parse_form(reference::form_text(f));
        const LacForm& form = lac_form(f);
        EXPECT_EQ(form.p_power, expected.p_power);
        // This has to be an ASSERT: with a wrong count the loop below would index past the end of
        // expected.factors.
        ASSERT_EQ(form.factor_count, static_cast<int>(expected.factors.size()));
        for (int i = 0; i < form.factor_count; ++i) {
            EXPECT_EQ(form.factors[i].t, expected.factors[i].t);
            EXPECT_EQ(form.factors[i].exponent, expected.factors[i].exponent);
        }
        EXPECT_EQ(form.second_order_t, expected.second_order_t);
        EXPECT_EQ(form.damping_t, expected.damping_t);
        // Only time constants that make a corner have a slot, so the damping term is left out and
        // must give 0. A form without a second-order factor puts 0 in the set, which does no harm
        // as t starts at 1.
        std::set<int> with_corner{expected.second_order_t};
        for (const reference::Factor& factor : expected.factors) with_corner.insert(factor.t);
        for (int t = 1; t <= 4; ++t)
            EXPECT_EQ(arrangement_slot(f, t), with_corner.count(t) ? reference::slot_of(f, t) : 0)
                << "T" << t;
    }
}

TEST(LacCatalogue, EveryTaskHasAFactorPerCornerAndThePowerOfItsRange) {
    struct Range {
        int first, last, p_power_low, p_power_high;
    };
    // The ranges cover each task number exactly once. First-order tasks have one power of p per
    // range, while the second-order tasks from 234 on mix powers from 0 to -3.
    const Range ranges[] = {{1, 71, 0, 0},      {72, 131, -1, -1},  {132, 175, -2, -2},
                            {176, 182, -2, -2}, {183, 233, -3, -3}, {234, 449, -3, 0}};
    std::array<int, 4> resonance_count{};
    for (int t = 1; t <= TASK_COUNT; ++t) {
        SCOPED_TRACE(t);
        const LacTaskEntry& entry = LAC_TASK_CATALOGUE[t];
        const LacForm& form = lac_form(entry.form);
        const int n = LAC_CORNER_COUNT[t];
        EXPECT_EQ(form.factor_count + (form.second_order_t != 0 ? 1 : 0), n);
        // Arrangements 1..6 order three time constants and the later ones four, so a row that
        // pairs a task with the wrong kind fails here.
        EXPECT_EQ(entry.arrangement <= 6, n == 3);
        EXPECT_EQ(form.second_order_t != 0, t >= 234);
        for (const Range& r : ranges)
            if (t >= r.first && t <= r.last) {
                EXPECT_GE(form.p_power, r.p_power_low);
                EXPECT_LE(form.p_power, r.p_power_high);
            }
        // The n corners cut the frequency axis into n + 1 sections; the places after them must
        // hold the marker for an absent section.
        for (int j = 1; j <= n + 1; ++j) {
            EXPECT_GE(entry.slopes[j], -80);
            EXPECT_LE(entry.slopes[j], 40);
            EXPECT_EQ(entry.slopes[j] % 20, 0);
        }
        for (int j = n + 2; j <= 5; ++j) EXPECT_EQ(entry.slopes[j], NO_SECTION_SLOPE);
        ++resonance_count[entry.resonance_corner];
    }
    // Tasks 1..233 have no second-order factor, and the other 449 - 233 = 216 must each name one
    // of their three corners.
    EXPECT_EQ(resonance_count[0], 233);
    EXPECT_EQ(resonance_count[1] + resonance_count[2] + resonance_count[3], 216);
}

// The slopes and the resonance corner measured on the exact LAC of W(p), built from its text,
// with the corners of the arrangement three decades apart.
TEST(LacCatalogue, SlopesAreTheExactLacFarFromItsCorners) {
    // Indexed by corner letter: A, the largest time constant at 1000 s, gets the lowest corner,
    // 1e-3. Element 0 stands for no letter and is never inverted.
    const double corner_of_letter[] = {0, 1e-3, 1, 1e3, 1e6};
    for (int t = 1; t <= TASK_COUNT; ++t) {
        SCOPED_TRACE(t);
        const LacTaskEntry& entry = LAC_TASK_CATALOGUE[t];
        const reference::Form form = reference::parse_form(reference::form_text(entry.form));
        const int n = LAC_CORNER_COUNT[t];
        TimeConstants T{0, NO_CORNER, NO_CORNER, NO_CORNER, NO_CORNER};
        for (int i = 1; i <= 4; ++i) {
            const int slot = reference::slot_of(entry.form, i);
            const int letter = slot == 0 ? 0 : ARRANGEMENTS[entry.arrangement][slot];
            if (letter != 0) T[i] = 1 / corner_of_letter[letter];
        }
        // The damping term has no slot and still holds NO_CORNER at this point, so it is set once
        // the loop has filled the second-order time constant. At the corner the factor's magnitude
        // is then 1 / 0.1 = 10, the 20 dB peak looked for below.
        if (form.second_order_t != 0) T[form.damping_t] = 0.1 * T[form.second_order_t];
        const auto level = [&](double w) { return reference::open_loop_level(form, 1, T, w); };
        for (int j = 1; j <= n + 1; ++j) {
            // Section 1 is measured three decades below the first corner, the others 1.5 decades
            // above the corner on their left, which is midway between two corners. There (T w)^2
            // is 1000 for the nearest first-order factor below, so its slope is 19.98 instead of
            // 20, well within the tolerance of 0.5.
            const double w = corner_of_letter[j - 1 == 0 ? 1 : j - 1] * (j == 1 ? 1e-3 : std::sqrt(1e3));
            const double slope = (level(w * 1.01) - level(w / 1.01)) / (2 * std::log10(1.01));
            EXPECT_NEAR(slope, entry.slopes[j], 0.5) << "section " << j;
        }
        // Each first-order factor lifts or lowers its corner by 3 dB per power; the
        // second-order factor with damping 0.05 peaks there by 20 dB.
        int peak = 0;
        for (int i = 1; i <= n; ++i) {
            const double w = corner_of_letter[i];
            // The asymptote is carried to the corner from one decade below it, so the section's
            // slope is added exactly once. The limit of 15 dB then lies below the 20 dB peak and
            // well above the 3 dB of a simple corner.
            const double asymptote = level(w / 1e1) + entry.slopes[i] * 1.0;
            if (level(w) - asymptote > 15) peak = i;
        }
        EXPECT_EQ(peak, entry.resonance_corner);
    }
}

TEST(LacDraw, TimeConstantsFollowTheArrangementAndTheirRanges) {
    reference::TestPc test(7);
    for (int t = 1; t <= TASK_COUNT; ++t) {
        SCOPED_TRACE(t);
        for (int repeat = 0; repeat < 20; ++repeat) {
            const TimeConstantIndices drawn = draw_time_constant_indices(test.pc, t);
            const std::array<int, 5>& o = drawn.order;
            const int n = LAC_CORNER_COUNT[t];
            // As indices into TIME_CONSTANT_VALUES these bounds mean that A lies between 1 s and
            // 200 s. With three corners B is at least 0.01 s and C at most 1 s; with four, B is at
            // least 0.1 s, C lies between 0.01 s and 10 s, and D is at most 1 s.
            EXPECT_GE(o[1], 22);
            EXPECT_LE(o[1], 37);
            EXPECT_GT(o[1], o[2]);
            EXPECT_GT(o[2], o[3]);
            EXPECT_GE(o[3], 1);
            if (n == 3) {
                EXPECT_GE(o[2], 8);
                EXPECT_LE(o[3], 22);
                EXPECT_EQ(o[4], 0);
                EXPECT_EQ(drawn.slot[4], 0);
            } else {
                EXPECT_GE(o[2], 15);
                EXPECT_GE(o[3], 8);
                EXPECT_LE(o[3], 29);
                EXPECT_GT(o[3], o[4]);
                EXPECT_GE(o[4], 1);
                EXPECT_LE(o[4], 22);
            }
            // The first n slots must hold the drawn indices in some order, with none lost or used
            // twice; the loop after it checks that the order is the arrangement's.
            std::multiset<int> slots(drawn.slot.begin() + 1, drawn.slot.begin() + 1 + n);
            EXPECT_EQ(slots, std::multiset<int>(o.begin() + 1, o.begin() + 1 + n));
            for (int s = 1; s <= n; ++s)
                EXPECT_EQ(drawn.slot[s], o[ARRANGEMENTS[LAC_TASK_CATALOGUE[t].arrangement][s]]);
        }
    }
}

TEST(LacDraw, StabilityTasksAreNeverExcludedOnesAndAlwaysFit) {
    reference::TestPc test(11);
    // Numbers are drawn from 3 up, so 1 and 2 cannot come up at all; the other six can and have to
    // be rejected by the draw.
    const std::set<int> excluded{1, 2, 13, 14, 16, 19, 22, 28};
    std::set<int> seen;
    for (int draw = 0; draw < 1500; ++draw) {
        LacTask task;
        draw_stability_task(test.pc, task);
        SCOPED_TRACE(task.number);
        seen.insert(task.number);
        EXPECT_EQ(excluded.count(task.number), 0u);
        EXPECT_LE(task.number, 341);
        EXPECT_TRUE(lac_fits_screen(task));
        EXPECT_EQ(task.corner_count, LAC_CORNER_COUNT[task.number]);
        EXPECT_DOUBLE_EQ(task.K, GAIN_VALUES[task.gain_index]);
        for (int i = 1; i <= 9; ++i) {
            if (i <= task.corner_count) {
                // corner_order runs from the largest time constant to the smallest, so the
                // reciprocals come out in ascending order without a sort.
                EXPECT_DOUBLE_EQ(task.corner_frequencies[i], 1 / TIME_CONSTANT_VALUES[task.corner_order[i]]);
                if (i > 1) {
                    EXPECT_GT(task.corner_frequencies[i], task.corner_frequencies[i - 1]);
                }
            } else {
                EXPECT_EQ(task.corner_frequencies[i], NO_CORNER);
            }
        }
        if (task.number >= 234) {
            // set_time_constants leaves the damping term at NO_CORNER, so the draw must fill in T4
            // itself. T3 is the second-order time constant in all the forms that can be drawn
            // here.
            EXPECT_DOUBLE_EQ(task.T[4], 0.1 * task.T[3]);
            EXPECT_DOUBLE_EQ(task.resonance_frequency, 1 / task.T[3]);
        } else if (task.corner_count == 3) {
            EXPECT_EQ(task.T[4], NO_CORNER);
        }
    }
    // The draw can yield 339 numbers less the six excluded ones, 333 in all.
    EXPECT_GT(seen.size(), 250u);
    // The header band is cleared in cyan.
    for (int y = 21; y <= 61; ++y) EXPECT_EQ(test.gfx.index_at(0, 629, y), platform::CYAN);
}

// A draw that falls on an excluded task is drawn again before anything else is drawn: the
// next draw of the task number gives task 72 with the values scripted for it.
TEST(LacDraw, AnExcludedTaskIsDrawnAgain) {
    for (int excluded : {13, 14, 16, 19, 22, 28}) {
        SCOPED_TRACE(excluded);
        reference::TestPc test;
        // The task number is the drawn value plus 3, so excluded - 3 hits the excluded task and 69
        // gives task 72.
        test.rng.script(339, {excluded - 3, 69});
        test.rng.script(16, {5});
        test.rng.script(19, {12, 12});
        test.rng.script(37, {13});
        LacTask task;
        draw_stability_task(test.pc, task);
        EXPECT_EQ(task.number, 72);
        EXPECT_EQ(task.K, 2);
        EXPECT_EQ(task.T[1], 5);
        const auto& draws = test.rng.draws();
        ASSERT_GE(draws.size(), 2u);
        EXPECT_EQ(draws[0], (std::pair{339, excluded - 3}));
        EXPECT_EQ(draws[1], (std::pair{339, 69})) << "the number is drawn again at once";
    }
}

// The indices 27, 20 and 13 stand for 5 s, 0.5 s and 0.05 s, and gain index 14 for K = 2. The
// corners are therefore 0.2, 2 and 20, and 100 lg w + 280 rounds to columns 210, 310 and 410.
TEST(LacDraw, ScriptedDrawGivesTheTaskOfItsValues) {
    // t - 3 = 69, A - 22 = 5, B - 8 = 12 (of 19), C - 1 = 12 (of 19), gain index - 1 = 13.
    const LacTask task =
        reference::draw_scripted_stability_task({{339, 69}, {16, 5}, {19, 12}, {19, 12}, {37, 13}});
    EXPECT_EQ(task.number, 72);
    EXPECT_EQ(task.form, 14);
    EXPECT_EQ(task.K, 2);
    EXPECT_EQ(task.T[1], 5);
    EXPECT_EQ(task.T[2], 0.5);
    EXPECT_EQ(task.T[3], 0.05);
    EXPECT_EQ(task.T[4], NO_CORNER);
    EXPECT_EQ((std::array<int, 4>{task.corner_columns[1], task.corner_columns[2], task.corner_columns[3],
                                  task.corner_count}),
              (std::array<int, 4>{210, 310, 410, 3}));
    EXPECT_EQ(task.slopes, (std::array<int, 6>{0, -20, 0, -20, -40, NO_SECTION_SLOPE}));
}

TEST(LacDraw, SixthTryIsDiscardedEvenWhenItFits) {
    reference::TestPc test;
    // Task 72 five times with K = 0.01, which stays below +9 dB; then a fitting K on the
    // sixth try; then task 73 with the fitting values of the first try.
    test.rng.script(339, {69, 70});
    // Seven sets of time constants are needed: six for task 72, including the discarded try, and
    // one for task 73.
    for (int i = 0; i < 7; ++i) {
        test.rng.script(16, {5});
        test.rng.script(19, {12, 12});
    }
    test.rng.script(37, {0, 0, 0, 0, 0, 13, 13});
    LacTask task;
    draw_stability_task(test.pc, task);
    EXPECT_EQ(task.number, 73);
    EXPECT_EQ(task.K, 2);
    int gains = 0;
    for (const auto& [n, value] : test.rng.draws()) gains += n == 37;
    // Five failing gains, the discarded sixth and the one for task 73 make seven; a draw that
    // stopped after the fifth try would make only six.
    EXPECT_EQ(gains, 7);
}

// Builds a three-corner task directly, bypassing the catalogue, so slopes may take values no row
// has, such as -28. Element 0 of slopes and corners is unused, and the corners must be positive
// and ascending. The columns put w = 1 at 280 with 100 columns to a decade.
LacTask fixture_task(std::array<int, 6> slopes, std::array<double, 4> corners, double K) {
    LacTask task;
    task.number = 72;
    task.corner_count = 3;
    task.slopes = slopes;
    task.K = K;
    task.corner_frequencies.fill(NO_CORNER);
    for (int i = 1; i <= 3; ++i) {
        task.corner_frequencies[i] = corners[i];
        task.corner_columns[i] = static_cast<int>(std::round(100 * std::log10(corners[i]) + 280));
    }
    return task;
}

TEST(LacDraw, FitTestChecksItsFourConditions) {
    struct Case {
        const char* what;
        std::array<int, 6> slopes;
        std::array<double, 4> corners;
        double K;
        bool fits;
    };
    const std::array<double, 4> decades{0, 0.1, 1, 10};  // columns 180, 280, 380
    // In the first case K = 100 starts the curve at 40 dB; it falls to -20 dB at column 280,
    // climbs to 0 dB at column 380 and is at -47 dB by column 615. In the third case the last
    // section reaches -19 dB only at column 475, so the result depends on that condition not being
    // tested so far out.
    const Case cases[] = {
        {"passes +9 and -19 dB, ends below -10 dB", {0, 0, -60, 20, -20, -8}, decades, 100, true},
        {"never above +9 dB", {0, 0, -60, 20, -20, -8}, decades, 2, false},
        {"never below -19 dB", {0, 0, -40, 0, -20, -8}, decades, 100, false},
        {"above +83 dB", {0, 0, 60, -80, -80, -8}, decades, 100, false},
        {"below -136 dB", {0, 0, -80, -80, -80, -8}, decades, 100, false},
        {"ends above -10 dB", {0, 0, -60, 20, 0, -8}, decades, 100, false},
        // Sampled from column 0, the start would be above +83 dB.
        {"starts at column 20", {0, -40, -40, 0, -20, -8}, {0, 0.005, 1, 10}, 0.25, true},
        // Sampled to column 640, the end would be below -136 dB.
        {"ends at column 620", {0, 0, -40, -28, -80, -8}, {0, 0.1, 1, 1250}, 10, true},
        // Rows from 130 (+20 dB) flat, +3 and +2.4 a step to 184, then up 1 a step to 179 at
        // column 430; the last section carried on to column 615 ends 18.5 rows higher, at
        // row 160.5 (10.5 dB below 0), or with -23 dB/decade at row 159.5 (9.5 dB below).
        {"ends 10.5 dB below 0 dB", {0, 0, -30, -24, 10, -8}, decades, 10, true},
        {"ends 9.5 dB below 0 dB", {0, 0, -30, -23, 10, -8}, decades, 10, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lac_fits_screen(fixture_task(c.slopes, c.corners, c.K)), c.fits) << c.what;
}

TEST(LacDraw, FitTestLiftsTheResonanceWindow) {
    // The asymptote rises to +80 dB at the second corner; 20 columns left of it, at +68 dB,
    // the resonance window lifts it above the plot.
    LacTask task = fixture_task({0, 0, 60, -80, -80, -8}, {0, 0.1, 1, 10}, 10);
    EXPECT_TRUE(lac_fits_screen(task));
    // Until here the task has no second-order factor, and its highest point, 20 + 60 = 80 dB,
    // stays just under the +83 dB limit. From here on only the place of the window changes.
    task.second_order = true;
    task.resonance_frequency = 1;
    EXPECT_FALSE(lac_fits_screen(task));
    task.resonance_frequency = 10;  // the window now lies where the asymptote is low
    EXPECT_TRUE(lac_fits_screen(task));
}

}  // namespace
}  // namespace lac
