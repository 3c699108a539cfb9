// The rows of the phase curves: rounding, and points beyond the plot skipped, not clipped.
#include "labs/phase/plot.hpp"

#include <gtest/gtest.h>

#include "kit/screen_check.hpp"
#include "labs/phase/evaluation.hpp"

namespace phase {
namespace {

// 22.5 px a radian from the axis at row 180, the product rounded with halves away from zero.
TEST(PhaseCurveRow, RoundsTheProductHalvesAwayFromZero) {
    ASSERT_EQ(22.5 * 0.2, 4.5);
    EXPECT_EQ(phase_curve_row(0.2), 175);
    EXPECT_EQ(phase_curve_row(-0.2), 185);
    EXPECT_EQ(phase_curve_row(0.1), 178);   // 2.25
    EXPECT_EQ(phase_curve_row(-0.1), 182);
    EXPECT_EQ(phase_curve_row(0.0), 180);
    EXPECT_EQ(phase_curve_row(3.1), 110);   // 69.75: a row below the pi grid line's 180 - 70
}

// Expressions 203 and 210 reach about +-9.38 rad at w = 51, far beyond the panel's rows
// 26..324: those points are left out, and nothing is drawn on the rows 25 and 325.
TEST(PlotPhaseCurve, SkipsThePointsOutsideThePlot) {
    for (int k : {203, 210, 14, 360}) {
        const TimeConstants t = plot_time_constants(k);
        platform::Framebuffer fb;
        plot_phase_curve(fb, k, t.t1, t.t2, platform::YELLOW);
        int outside = 0;
        for (int w = 0; w <= PLOT_LAST_W; ++w) {
            const int row = phase_curve_row(phase_of_expression(k, t.t1, t.t2, w));
            const int x = PLOT_ORIGIN_X + w;
            const int in_column = kit::testing::count_colour(fb, x, 0, x, fb.max_y(), platform::YELLOW);
            if (row_inside_plot(row)) {
                EXPECT_EQ(in_column, 1) << k << " at w " << w;
                EXPECT_EQ(fb.pixel(x, row), platform::YELLOW) << k << " at w " << w;
            } else {
                EXPECT_EQ(in_column, 0) << k << " at w " << w;
                ++outside;
            }
        }
        EXPECT_EQ(kit::testing::count_colour(fb, 0, 25, fb.max_x(), 25, platform::YELLOW), 0);
        EXPECT_EQ(kit::testing::count_colour(fb, 0, 325, fb.max_x(), 325, platform::YELLOW), 0);
        if (k == 203 || k == 210) {
            EXPECT_GT(outside, 0) << k << " leaves the plot";
        }
        EXPECT_EQ(fb.colour(), platform::YELLOW);
    }
}

}  // namespace
}  // namespace phase
