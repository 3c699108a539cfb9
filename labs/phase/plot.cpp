/*
 * Paints the fixed panel, axes, grid and labels in one call and a single curve in each further
 * call. The frame must come first, because its fill would wipe out curves already there. Curves
 * get their rows from phase_curve_row, but the frame's rows are literal numbers, so a new origin
 * or scale has to be carried into both.
 */
#include "labs/phase/plot.hpp"

#include <cmath>

#include "kit/glyphs.hpp"
#include "labs/phase/evaluation.hpp"

namespace phase {

using platform::LineStyle;

int phase_curve_row(double phase) {
    // Rows grow downwards, so a positive phase is subtracted: pi gives 70.69, rounded to 71, hence
    // row 109.
    return PLOT_ORIGIN_Y - static_cast<int>(std::lround(PIXELS_PER_RADIAN * phase));
}

void draw_phase_plot_frame(Framebuffer& gfx) {
    constexpr int WHITE = platform::WHITE;
    gfx.set_line(LineStyle::Solid, 1);
    gfx.set_colour(platform::BLUE);
    for (int i = 1; i <= 300; ++i) gfx.draw_line(310, 25 + i, 640, 25 + i);

    gfx.set_colour(WHITE);
    gfx.draw_line(340, 30, 340, 325);
    gfx.draw_line(340, 30, 337, 33);
    gfx.draw_line(340, 30, 343, 33);
    gfx.draw_line(340, 180, 635, 180);
    gfx.draw_line(635, 180, 631, 178);
    gfx.draw_line(635, 180, 631, 182);
    gfx.set_line(LineStyle::Dashed, 1);
    // A step of pi/2 is 35.34 pixels, drawn as 35, so a curve at 2pi runs on row 39, one above its
    // grid line. Row 180 is left out because the solid axis lies there.
    for (int y : {40, 75, 110, 145, 215, 250, 285, 320}) gfx.draw_line(340, y, 620, y);
    gfx.draw_line(620, 40, 620, 320);
    gfx.set_line(LineStyle::Solid, 1);
    kit::draw_psi_glyph(gfx, 350, 29, WHITE);
    gfx.draw_text(359, 27, ",рад.");

    // The labels of the grid rows, from 2pi at row 40 down to -2pi at row 320.
    gfx.draw_text(322, 36, "2");  // 2pi
    kit::draw_pi_glyph(gfx, 330, 36, WHITE);
    gfx.draw_text(322, 65, "3");  // 3pi/2
    kit::draw_pi_glyph(gfx, 330, 65, WHITE);
    gfx.draw_line(322, 75, 338, 75);
    gfx.draw_text(326, 77, "2");
    kit::draw_pi_glyph(gfx, 327, 106, WHITE);  // pi
    kit::draw_pi_glyph(gfx, 327, 135, WHITE);  // pi/2
    gfx.draw_line(327, 145, 337, 145);
    gfx.draw_text(329, 147, "2");
    gfx.draw_text(329, 176, "0");
    gfx.draw_text(626, 166, "w");
    // Minus signs are short strokes, placed further left where a digit precedes pi.
    gfx.draw_line(318, 215, 324, 215);  // -pi/2
    kit::draw_pi_glyph(gfx, 327, 205, WHITE);
    gfx.draw_line(327, 215, 337, 215);
    gfx.draw_text(329, 217, "2");
    gfx.draw_line(318, 250, 324, 250);  // -pi
    kit::draw_pi_glyph(gfx, 327, 246, WHITE);
    gfx.draw_line(313, 285, 319, 285);  // -3pi/2
    gfx.draw_text(322, 275, "3");
    kit::draw_pi_glyph(gfx, 330, 275, WHITE);
    gfx.draw_line(322, 285, 338, 285);
    gfx.draw_text(326, 287, "2");
    gfx.draw_line(313, 320, 319, 320);  // -2pi
    gfx.draw_text(322, 316, "2");
    kit::draw_pi_glyph(gfx, 330, 316, WHITE);
}

void plot_phase_curve(Framebuffer& gfx, int number, double t1, double t2, int colour) {
    gfx.set_colour(colour);
    for (int w = 0; w <= PLOT_LAST_W; ++w) {
        const int row = phase_curve_row(phase_of_expression(number, t1, t2, w));
        // Points are not joined, so a steep curve shows gaps between columns.
        if (row_inside_plot(row)) gfx.set_pixel(PLOT_ORIGIN_X + w, row, colour);
    }
}

}  // namespace phase
