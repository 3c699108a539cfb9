#pragma once
// The phase plot of the exercise: a blue panel right of x 310 with white axes crossing at
// (340,180), a dashed grid every 35 rows labelled in multiples of pi/2, and the curves of the
// expressions drawn point by point, one pixel a column for w = 0..280.
#include "platform/framebuffer.hpp"

namespace phase {

using platform::Framebuffer;

struct TimeConstants {
    double t1, t2;
};

// The time constants an expression is plotted with: T1 0.1, T2 0.02 below 111 (they satisfy
// T1 > T2), T1 0.02, T2 0.03 from 111 on (both T1 < 2T2 and T2 < 2T1).
constexpr TimeConstants plot_time_constants(int k) {
    return k < 111 ? TimeConstants{0.1, 0.02} : TimeConstants{0.02, 0.03};
}

inline constexpr int PLOT_ORIGIN_X = 340, PLOT_ORIGIN_Y = 180, PLOT_LAST_W = 280;
inline constexpr double PIXELS_PER_RADIAN = 22.5;

// The row of a phase: 180 - 22.5 * phase rounded, halves away from zero.
int phase_curve_row(double phase);

// A curve point is set only strictly between the rows 25 and 325; points beyond are skipped.
constexpr bool row_inside_plot(int row) { return row > 25 && row < 325; }

// The blue panel, axes, grid and labels; leaves solid lines of width 1 and white set.
void draw_phase_plot_frame(Framebuffer& gfx);

// The curve of expression `number` evaluated with T1 and T2, at x = 340 + w; sets the colour
// and leaves it set.
void plot_phase_curve(Framebuffer& gfx, int number, double t1, double t2, int colour);

}  // namespace phase
