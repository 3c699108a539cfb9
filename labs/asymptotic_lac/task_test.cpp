// The task draw of both editions with scripted random values, its retry rules, this lab's
// screen-fit test and the header.
#include "labs/asymptotic_lac/task.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kit/screen_check.hpp"
#include "lac/plot.hpp"
#include "lac/reference_model.hpp"
#include "labs/asymptotic_lac/test_fixtures.hpp"

namespace asymptotic_lac {
namespace {

using testing::TaskFixture;

// A Pc without keys that notes its delays.
struct DrawPc {
    struct Console : lac::reference::TestPc::NoKeys {
        std::vector<int> delays;
        void delay(int ms) override { delays.push_back(ms); }
    };
    platform::Framebuffer gfx;
    Console con;
    platform::Random rng{1};
    std::ostringstream out;
    platform::Pc pc{gfx, con, rng, out};
};

// What each fixture's draws must give, worked out by hand: the corners 1/T of the
// first-order factors and of the second-order one, whether the resonance is asked for, and
// the row 200 - 20 lg K + 2.6 s1 of the first asymptote at column 20.
struct Expected {
    const TaskFixture* fixture;
    std::vector<double> corners;
    bool needed_22, needed_21;
    double column_20_row;
};
const Expected EXPECTED[] = {
    {&testing::TASK_1, {0.25, 2.5, 25}, false, false, 180},
    {&testing::TASK_234, {0.5, 4, 25}, true, true, 200 + 20 * std::log10(2.0)},
    {&testing::TASK_94, {0.08, 2, 25, 250}, false, false, 200 - 52},
    {&testing::TASK_342, {0.4, 2.5, 10}, true, true, 160},
    {&testing::TASK_262, {0.125, 4, 50}, false, true, 200 - 20 * std::log10(5.0) - 52},
};

TEST(AsymptoticLacTask, ScriptedDrawsGiveTheValuesWorkedOutByHand) {
    for (const Expected& e : EXPECTED)
        for (const bool edition_2_2 : {true, false}) {
            const TaskFixture& f = *e.fixture;
            SCOPED_TRACE(std::string(f.name) + (edition_2_2 ? " 2.2" : " 2.1"));
            DrawPc draw;
            testing::script_fixture(draw.rng, f, edition_2_2);
            ConstructionTask task;
            draw_construction_task(draw.pc, edition_2_2 ? EDITION_2_2 : EDITION_2_1, task);
            show_construction_task_header(draw.gfx, task);
            EXPECT_EQ(task.number, f.number);
            EXPECT_EQ(task.form, f.form);
            EXPECT_EQ(task.K, f.K);
            const lac::TimeConstants& T = testing::time_constants(f, edition_2_2);
            for (int i = 1; i <= 4; ++i)
                if (T[i] != 0) {
                    EXPECT_NEAR(task.T[i], T[i], 1e-12) << "T" << i;
                }
            EXPECT_NEAR(task.damping, edition_2_2 ? f.damping_22 : 0.05, 1e-12);
            EXPECT_EQ(task.resonance_needed, edition_2_2 ? e.needed_22 : e.needed_21);
            ASSERT_EQ(task.corner_count, static_cast<int>(e.corners.size()));
            for (int i = 1; i <= task.corner_count; ++i)
                EXPECT_NEAR(task.corner_frequencies[i], e.corners[i - 1], 1e-9) << "corner " << i;
            EXPECT_NEAR(task.true_column_20_row, e.column_20_row, 1e-9);
            // One attempt: one wait, and edition 2.1 draws no damping.
            EXPECT_EQ(draw.con.delays, std::vector<int>{DRAW_ATTEMPT_MS});
            int damping_draws = 0;
            for (const auto& [n, value] : draw.rng.draws()) damping_draws += n == 14;
            EXPECT_EQ(damping_draws, edition_2_2 ? 1 : 0);
        }
}

using Draws = std::vector<std::pair<int, int>>;

// The draws of task 1 after its number: A = 26, B = 19, then C, the damping draws, K = 10.
ConstructionTask draw_task_1(DrawPc& draw, int c_draw, const Draws& damping) {
    testing::script_task(draw.rng, 0, {{{{16, 4}, {18, 11}, {18, c_draw}}, damping, 18}}, true);
    ConstructionTask task;
    draw_construction_task(draw.pc, EDITION_2_2, task);
    return task;
}

Draws draws_after_number(const DrawPc& draw) { return {draw.rng.draws().begin() + 1, draw.rng.draws().end()}; }

TEST(AsymptoticLacTask, DampingIndexIsDrawnNearerBelowIndex8AndAgainUntilStrictlyBetween005And1) {
    {
        SCOPED_TRACE("C = 5: the damping index comes from 1..11 after a draw over 14 that is not used");
        DrawPc draw;
        const ConstructionTask task = draw_task_1(draw, 4, {{14, 3}, {11, 4}});
        EXPECT_EQ(draws_after_number(draw), (Draws{{16, 4}, {18, 11}, {18, 4}, {14, 3}, {11, 4}, {37, 18}}));
        EXPECT_EQ(task.T[3], 0.004);
        EXPECT_DOUBLE_EQ(task.damping, 0.5);  // g = 5: 0.004 / 2 / 0.004
    }
    {
        SCOPED_TRACE("C = 12: g = 5 gives 0.05 and g = 14 gives 1, both drawn again");
        DrawPc draw;
        const ConstructionTask task = draw_task_1(draw, 11, {{14, 0}, {14, 9}, {14, 7}});
        EXPECT_EQ(draws_after_number(draw),
                  (Draws{{16, 4}, {18, 11}, {18, 11}, {14, 0}, {14, 9}, {14, 7}, {37, 18}}));
        EXPECT_DOUBLE_EQ(task.damping, 0.5);
    }
}

TEST(AsymptoticLacTask, TenFailingAttemptsAndTheEleventhAreDiscardedForANewTaskNumber) {
    DrawPc draw;
    // Task 94 with K = 0.01 falls below the plot; the eleventh attempt, with K = 1, would fit.
    const TaskFixture& t94 = testing::TASK_94;
    std::vector<testing::AttemptDraws> attempts(10, {t94.draws.indices, t94.draws.damping, 0});
    attempts.push_back(t94.draws);
    testing::script_task(draw.rng, 93, attempts, true);
    testing::script_fixture(draw.rng, testing::TASK_1, true);
    ConstructionTask task;
    draw_construction_task(draw.pc, EDITION_2_2, task);
    EXPECT_EQ(task.number, 1);
    EXPECT_EQ(task.K, 10);
    EXPECT_EQ(draw.con.delays, std::vector<int>(12, DRAW_ATTEMPT_MS));
    int numbers = 0;
    for (const auto& [n, value] : draw.rng.draws()) numbers += n == 449;
    EXPECT_EQ(numbers, 2);
}

// Task 1's slopes 0, 20, 0, -20 with corners 0.25, 2.5 and 25 (columns 220, 320, 420) are
// sampled every 10 columns from 170 to 470; samples 180..460 count. Its top, rows 20 below
// the level of K at columns 320..420, and its start at 180..220 bound it; the resonance at 25
// lifts column 400 by another 20 rows. Other slopes show the two samples left out.
TEST(AsymptoticLacTask, FitTestKeepsTheSampledAsymptoteInsideThePlotRows) {
    struct Case {
        const char* what;
        std::array<double, 5> slopes;
        bool resonance;
        double level_of_K;
        bool fits;
    };
    const Case cases[] = {
        {"top at row 69", {0, 0, 20, 0, -20}, false, 111, true},
        {"top at row 68", {0, 0, 20, 0, -20}, false, 112, false},
        {"start at row 283", {0, 0, 20, 0, -20}, false, -83, true},
        {"start at row 284", {0, 0, 20, 0, -20}, false, -84, false},
        {"resonance peak at row 69", {0, 0, 20, 0, -20}, true, 91, true},
        {"resonance peak at row 68", {0, 0, 20, 0, -20}, true, 92, false},
        // Falling from column 170: row 66.8 at 170 is left out, 68.8 at 180 counts.
        {"first sample above the plot", {0, -20, 0, 0, 0}, false, 117, true},
        {"second sample above the plot", {0, -20, 0, 0, 0}, false, 118, false},
        // Falling 20 rows a sample after 420: row 283 at 460 counts, 303 at 470 is left out.
        {"last sample below the plot", {0, 0, 0, 0, -200}, false, -3, true},
        {"last but one below the plot", {0, 0, 0, 0, -200}, false, -4, false},
    };
    for (const Case& c : cases) {
        ConstructionTask task{lac::lac_task_of_number(1)};
        task.corner_frequencies = {lac::NO_CORNER, 0.25, 2.5, 25, lac::NO_CORNER};
        task.corner_columns = {0, 220, 320, 420, 0};
        for (int j = 1; j <= 4; ++j) task.section_slopes[j] = c.slopes[j];
        task.K = std::pow(10.0, c.level_of_K / 20);
        task.resonance_needed = c.resonance;
        task.resonance_frequency = 25;
        EXPECT_EQ(lac_fits_screen(task), c.fits) << c.what;
    }
}

TEST(AsymptoticLacTask, HeaderShowsTheValuesTwoRowsBelowTheStabilityLabs) {
    DrawPc draw;
    draw.gfx.set_fill(platform::FillStyle::Solid, platform::CYAN);
    draw.gfx.fill_bar(0, 0, 639, 349);
    ConstructionTask task{lac::lac_task_of_number(1)};
    task.K = 10000;
    task.T = {0, 12.5, 0.4, 0.04, lac::NO_CORNER};
    show_construction_task_header(draw.gfx, task);
    const auto shows = [&](int x, int y, const char* text, int colour) {
        return lac::reference::text_drawn_at(draw.gfx, x, y, text, colour);
    };
    EXPECT_TRUE(shows(320, 26, "Значения параметров:", platform::BLUE));
    EXPECT_TRUE(shows(10, 39, "W(р)=", platform::YELLOW));
    EXPECT_TRUE(shows(280, 40, "K=", platform::YELLOW));
    EXPECT_TRUE(shows(296, 40, "10000.", platform::YELLOW));
    EXPECT_TRUE(shows(380, 40, "T =", platform::YELLOW));
    EXPECT_TRUE(shows(386, 44, "1", platform::YELLOW));
    EXPECT_TRUE(shows(404, 40, "12.500", platform::YELLOW));
    EXPECT_TRUE(shows(330, 54, "T =", platform::YELLOW));
    EXPECT_TRUE(shows(336, 57, "3", platform::YELLOW));
    EXPECT_TRUE(shows(354, 54, "0.0400", platform::YELLOW));
    // Task 1 has three corners and no second-order factor: no T4.
    EXPECT_TRUE(kit::testing::region_is(draw.gfx, 430, 52, 639, 65, platform::CYAN));
    EXPECT_DOUBLE_EQ(task.true_column_20_row, 200 - 80);
}

}  // namespace
}  // namespace asymptotic_lac
