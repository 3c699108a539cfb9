/*
 * Tests the plot from its arithmetic up to its pixels. The mapping tests fix the scales and their
 * rounding, the asymptote tests compare section sums with values worked out by hand, and the
 * drawing tests read colours back from a framebuffer. plain_task supplies one scripted task to
 * several of them, so their expected columns and levels belong together.
 */
#include "lac/plot.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "lac/reference_model.hpp"
#include "platform/png.hpp"

namespace lac {
namespace {

using namespace platform;

TEST(LacPlotMapping, ColumnsRowsAndTheirEdges) {
    EXPECT_EQ(frequency_to_column(1), 280);
    EXPECT_EQ(frequency_to_column(0.01), 80);
    EXPECT_EQ(frequency_to_column(1000), 580);
    EXPECT_EQ(frequency_to_column(1.0 / 200), 50);
    // 1 / 0.0008 = 1250 lies 3.097 decades above 1, which gives 589.7 and rounds to 590.
    EXPECT_EQ(frequency_to_column(1 / 0.0008), 590);
    EXPECT_EQ(frequency_to_column(std::pow(10, 0.005)), 281);  // a half rounds up
    EXPECT_DOUBLE_EQ(column_to_frequency(280), 1);
    EXPECT_NEAR(column_to_frequency(80), 0.01, 1e-15);
    EXPECT_NEAR(column_to_frequency(20), std::pow(10, -2.6), 1e-15);
    EXPECT_NEAR(column_to_frequency(620), std::pow(10, 3.4), 1e-9);

    struct Level {
        double db;
        int row;
        bool drawn;
    };
    // Pairs on both sides of each limit: rows 68 and 285 are drawn, 67 and 286 are not. The half
    // decibels show that rounding goes away from the 0 dB row in both directions.
    for (const Level& l : {Level{83, 67, false}, Level{82, 68, true}, Level{-135, 285, true},
                           Level{-136, 286, false}, Level{0.5, 149, true}, Level{-0.5, 151, true}}) {
        EXPECT_EQ(level_to_row(l.db), l.row) << l.db;
        EXPECT_EQ(row_inside_plot(level_to_row(l.db)), l.drawn) << l.db;
    }
    // The second argument moves the 0 dB row from its default.
    EXPECT_EQ(level_to_row(20, 200), 180);
    EXPECT_EQ(phase_to_row(-180), 150);
    EXPECT_EQ(phase_to_row(0), 230);
    EXPECT_EQ(phase_to_row(90), 270);
    EXPECT_EQ(phase_to_row(-360), 70);
    EXPECT_TRUE(row_inside_plot(phase_to_row(-360)));
    // Half a row, -0.5, rounds away from zero to -1.
    EXPECT_EQ(phase_to_row(-1.125), 229);
}

// Task 72, K(T1p+1)/(p(T2p+1)(T3p+1)) with K = 2, T = 5, 0.5, 0.05: corners at columns
// 210, 310, 410 and slopes -20, 0, -20, -40.
LacTask plain_task() {
    return reference::draw_scripted_stability_task({{339, 69}, {16, 5}, {19, 12}, {19, 12}, {37, 13}});
}

TEST(LacAsymptote, SectionsOfTheFirstOrderFactors) {
    const LacTask task = plain_task();
    const double lk = 20 * std::log10(2.0);
    struct Point {
        int x;
        double db;
    };
    // The points follow the slopes: 190 columns at -20 take lk + 52 down to lk + 14, which holds
    // up to column 310. Column 311 is 0.2 dB lower, 410 is 20 dB lower, and 210 more columns at
    // -40 end at lk - 90. Columns next to a corner show that the slope changes just after it.
    for (const Point& p :
         {Point{20, lk + 52}, Point{210, lk + 14}, Point{211, lk + 14}, Point{310, lk + 14},
          Point{311, lk + 13.8}, Point{410, lk - 6}, Point{510, lk - 46}, Point{620, lk - 90}})
        EXPECT_NEAR(asymptotic_lac_at_column(task, p.x), p.db, 1e-9) << p.x;
    // Columns off the plot follow the outer sections.
    EXPECT_NEAR(asymptotic_lac_at_column(task, -100), lk + 76, 1e-9);
    // 390 columns past the last corner at -40 dB/decade are -156 dB, added to the lk - 6 there.
    EXPECT_NEAR(asymptotic_lac_at_column(task, 800), lk - 162, 1e-9);
}

TEST(LacAsymptote, SecondOrderFactorIsAddedExactly) {
    EXPECT_NEAR(resonance_correction_db(1, 0.05), 20, 1e-12);
    EXPECT_NEAR(resonance_correction_db(0, 0.3), 0, 1e-12);
    // At u = 10 the terms are 1 - 100 = -99 and 2 * 0.05 * 10 = 1.
    EXPECT_NEAR(resonance_correction_db(10, 0.05), -10 * std::log10(99 * 99 + 1), 1e-9);
    // Task 234, K(T1p+1)/((T2p+1)(T3^2p^2+T4p+1)), arrangement 1: T1 = 20 (0.05),
    // T2 = 1 (1), T3 = 0.01 (100), K = 1; slopes 0, 20, 0, -40.
    LacTask task = lac_task_of_number(234);
    TimeConstantIndices indices;
    indices.order = {0, 31, 22, 8, 0};
    indices.slot = {0, 31, 22, 8, 0};
    set_time_constants(task, indices);
    task.damping = 0.05;
    // Keeps T4 = 2 * 0.05 * 0.01 in step with the damping above: the asymptote reads the damping
    // field, while the exact engine works from the time constants.
    task.T[4] = 0.001;
    task.K = 1;
    // The levels below rest on the resonance standing at column 480, so the test stops here if it
    // does not.
    ASSERT_EQ(task.corner_columns[3], 480);
    // The rise runs from column 150 to 280, 130 columns at 20 dB/decade, which is 26 dB; the
    // resonance adds 20. The corner at 0.05 was rounded from 149.9, hence 1.3 decades exactly.
    EXPECT_NEAR(asymptotic_lac_at_column(task, 480), 20 + 20 * 1.3, 1e-9);
    // Two decades below and 1.4 above the resonance the factor is near its asymptote.
    EXPECT_NEAR(asymptotic_lac_at_column(task, 280), 20 * 1.3, 0.01);
    // 140 columns past the resonance its asymptote has fallen by 56 dB.
    EXPECT_NEAR(asymptotic_lac_at_column(task, 620), 20 * 1.3 - 40 * 1.4, 0.02);
    // The stored sample is the level at its rounded row.
    const LacSamples samples = compute_lac_samples(task);
    EXPECT_EQ(samples.asymptotic_level[480 - 19], 46);
}

TEST(LacAsymptote, StoredLevelIsAlwaysTheRoundedRowLevel) {
    EXPECT_EQ(rounded_asymptotic_level(2.5), 2);  // row 147.5 rounds to 148
    // Row 152.5 rounds to 153, so this half goes down as the one above does.
    EXPECT_EQ(rounded_asymptotic_level(-2.5), -3);
    EXPECT_EQ(rounded_asymptotic_level(0.2), 0);
    EXPECT_EQ(rounded_asymptotic_level(-40000.4), -40000);  // far off the screen, still stored
}

// Both corners of the rectangle are included in the count.
int count_colour(const Framebuffer& fb, int colour, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += fb.index_at(0, x, y) == colour;
    return n;
}

TEST(LacPlot, GridLabelsAndPhaseSymbol) {
    Framebuffer fb;
    draw_stability_plot_grid(fb);
    const auto drawn_at = [&](int x, int y, const char* text, int colour) {
        return reference::text_drawn_at(fb, x, y, text, colour);
    };
    EXPECT_TRUE(drawn_at(612, 138, "w", LIGHT_GREY));
    EXPECT_TRUE(drawn_at(24, 187, "-40", LIGHT_GREY));
    EXPECT_TRUE(drawn_at(68, 156, "0.01", LIGHT_GREY));
    EXPECT_TRUE(drawn_at(594, 67, "-360", LIGHT_GREY));
    EXPECT_TRUE(drawn_at(604, 267, "90", LIGHT_GREY));
    EXPECT_TRUE(drawn_at(38, 68, "L", LIGHT_RED));
    EXPECT_EQ(fb.index_at(0, 607, 278), LIGHT_GREEN);  // psi
    // Callers may rely on the colour that the grid leaves set.
    EXPECT_EQ(fb.colour(), LIGHT_RED);
    // The ticks are read at their ends, two pixels off the axis, so the axis line itself cannot
    // satisfy the check.
    for (int y : {90, 110, 270}) EXPECT_EQ(fb.index_at(0, 52, y), LIGHT_GREY) << y;   // L ticks
    for (int y : {70, 110, 270}) EXPECT_EQ(fb.index_at(0, 592, y), LIGHT_GREY) << y;  // phase ticks
    for (int x : {80, 580}) EXPECT_EQ(fb.index_at(0, x, 152), LIGHT_GREY) << x;       // decades
}

TEST(LacPlot, CurvesAndGridStandOnTheirRows) {
    const LacTask task = plain_task();
    Framebuffer fb;
    LacSamples samples;
    sample_task_characteristics(fb, task, samples);
    // Where no curve crosses: the axes and a tick in light grey.
    EXPECT_EQ(fb.index_at(0, 50, 250), LIGHT_GREY);
    EXPECT_EQ(fb.index_at(0, 180, 150), LIGHT_GREY);
    EXPECT_EQ(fb.index_at(0, 590, 100), LIGHT_GREY);
    EXPECT_EQ(fb.index_at(0, 48, 110), LIGHT_GREY);
    // Opposite corners of the grid's background bar.
    EXPECT_EQ(fb.index_at(0, 15, 69), BLUE);
    EXPECT_EQ(fb.index_at(0, 625, 283), BLUE);
    // Dashed corner verticals: 6 on, 4 off from row 70.
    for (int x : {210, 310, 410}) {
        // Rows 70 to 75 are the first dash and 76 to 79 the gap, so one row of each is read.
        EXPECT_EQ(fb.index_at(0, x, 75), LIGHT_GREY);
        EXPECT_EQ(fb.index_at(0, x, 77), BLUE);
    }
    // At w = 1: exact level 20 lg 2 + 10 lg(26 / (1.25 * 1.0025)), phase
    // -90 + atan 5 - atan 0.5 - atan 0.05, asymptote 20 lg 2 + 14.
    const int k = 280 - 19;
    EXPECT_NEAR(samples.exact_level[k], 6.0206 + 10 * std::log10(26 / (1.25 * 1.0025)), 1e-4);
    EXPECT_NEAR(samples.phase[k], -90 + 78.690 - 26.565 - 2.862, 1e-3);
    // 20.02 dB goes to row 129.98, rounded to 130. The exact level is 19.19 dB, row 131, so the
    // two curves can be told apart in this column.
    EXPECT_EQ(samples.asymptotic_level[k], 20);
    EXPECT_EQ(fb.index_at(0, 280, 150 - 19), LIGHT_RED);
    EXPECT_EQ(fb.index_at(0, 280, phase_to_row(samples.phase[k])), LIGHT_GREEN);
    EXPECT_EQ(fb.index_at(0, 280, 130), WHITE);
    // Every column has its three points, drawn red, green, white: a later one covers an
    // earlier one on the same row.
    for (int kk = 1; kk <= SAMPLE_COUNT; ++kk) {
        const int x = kk + 19;
        const int red = level_to_row(samples.exact_level[kk]);
        const int green = phase_to_row(samples.phase[kk]);
        const int white = level_to_row(samples.asymptotic_level[kk]);
        // -1 stands for a point outside the plot and is no colour, so such points match the same
        // -1 in the expectations below.
        const int shown_red = row_inside_plot(red) ? fb.index_at(0, x, red) : -1;
        const int shown_green = row_inside_plot(green) ? fb.index_at(0, x, green) : -1;
        const int shown_white = row_inside_plot(white) ? fb.index_at(0, x, white) : -1;
        EXPECT_EQ(shown_white, row_inside_plot(white) ? WHITE : -1) << x;
        EXPECT_EQ(shown_green, !row_inside_plot(green) ? -1 : green == white ? WHITE : LIGHT_GREEN) << x;
        // Red is drawn first, so its expected colour has to allow for white and then green on the
        // same row.
        EXPECT_EQ(shown_red, !row_inside_plot(red) ? -1
                             : red == white        ? WHITE
                             : red == green        ? LIGHT_GREEN
                                                   : LIGHT_RED)
            << x;
    }
    // White appears here only as the asymptote, so a white pixel above row 68 or below row 285
    // would be a point that was not clipped.
    EXPECT_EQ(count_colour(fb, WHITE, 20, 0, 620, 67) + count_colour(fb, WHITE, 20, 286, 620, 349), 0);
}

TEST(LacPlot, ReplotShowsTheChosenLacOnly) {
    const LacTask task = plain_task();
    Framebuffer fb;
    LacSamples samples;
    sample_task_characteristics(fb, task, samples);
    replot_chosen_lac(fb, task, samples, true);
    // No white may be left, neither from the first drawing nor from the replot, which uses red for
    // either curve.
    EXPECT_EQ(count_colour(fb, WHITE, 20, 68, 620, 285), 0);
    EXPECT_EQ(fb.index_at(0, 280, 130), LIGHT_RED);  // the asymptote, now in red
    EXPECT_EQ(fb.index_at(0, 626, 200), BLUE);       // the bar reaches x 626
    replot_chosen_lac(fb, task, samples, false);
    EXPECT_EQ(fb.index_at(0, 280, 150 - 19), LIGHT_RED);
    // The asymptote's red point of the previous replot must be gone; the exact curve stands one
    // row lower here.
    EXPECT_NE(fb.index_at(0, 280, 130), LIGHT_RED);
}

}  // namespace
}  // namespace lac
