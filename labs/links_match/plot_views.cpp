/*
 * Draws the small graphs that stand in the boxes of the board. A plot function first asks
 * plot_origin where the graph's zero point lies in the box, lets draw_plot_axes draw the axes
 * there in light grey, then sets the curve pixel by pixel from the values computed in
 * links/match_curves. Screen rows grow downwards, so heights are subtracted from the origin's row.
 * Nothing is remembered between calls except the framebuffer's own colour, line and fill settings,
 * which stay as the last call left them. A link number outside 1..10 gets axes without a curve.
 */
#include "labs/links_match/plot_views.hpp"

#include <cmath>
#include <functional>
#include <numbers>

#include "kit/glyphs.hpp"
#include "labs/links_match/board.hpp"
#include "links/match_curves.hpp"

namespace links_match {
namespace {

using links::typical_link;
using platform::LineStyle;
using platform::Point;
using namespace platform;  // the colours

int rounded(double v) { return static_cast<int>(std::lround(v)); }

// Arrow heads at the ends of the axes.
void horizontal_axis(Framebuffer& gfx, int x1, int x2, int y) {
    gfx.draw_line(x1, y, x2, y);
    gfx.draw_line(x2 - 3, y - 1, x2, y);
    gfx.draw_line(x2, y, x2 - 3, y + 1);
}
void vertical_axis(Framebuffer& gfx, int x, int top, int bottom) {
    gfx.draw_line(x, top, x, bottom);
    gfx.draw_line(x - 2, top + 2, x, top);
    gfx.draw_line(x + 2, top + 2, x, top);
}

// The line of an impulse at t = 0, width 3, in the curve's colour.
void impulse_line(Framebuffer& gfx, int X, int Y, int y2, int colour) {
    // The colour stays set on return, but the width goes back to 1, or later lines would come out
    // three pixels thick.
    gfx.set_colour(colour);
    gfx.set_line(LineStyle::Solid, 3);
    gfx.draw_line(X, Y, X, y2);
    gfx.set_line(LineStyle::Solid, 1);
}

// The direction marks of the amplitude-phase plots, relative to the origin: two strokes
// from their tip (the proportional link has a dot, the conservative one two heads).
struct Stroke {
    int x1, y1, x2, y2;
};
// Indexed by link number, so row 0 is a filler and row 1 is empty because that link gets its dot
// elsewhere. In a stroke x1, y1 is the tip, with y downwards: link 2 has its tip at (27, 30) and
// both tails at x 33, a head pointing left. Unused places in a row are all zeros, which the
// drawing loop skips.
constexpr std::array<std::array<Stroke, 4>, 11> DIRECTION_MARKS{{
    {},
    {},
    {{{27, 30, 33, 32}, {27, 30, 33, 28}}},
    {{{21, 37, 27, 39}, {21, 37, 27, 35}}},
    {{{7, 49, 13, 51}, {7, 49, 13, 47}}},
    {{{-30, 0, -36, 2}, {-30, 0, -36, -2}, {40, 0, 34, 2}, {40, 0, 34, -2}}},
    {{{0, 20, 3, 23}, {0, 20, -3, 23}}},
    {{{-15, 10, -19, 10}, {-15, 10, -15, 13}}},
    {{{15, 20, 18, 23}, {15, 20, 12, 23}}},
    {{{0, -15, 3, -12}, {0, -15, -3, -12}}},
    {{{26, -25, 22, -27}, {26, -25, 22, -23}}},
}};

// Guards the calls of typical_link and the index into DIRECTION_MARKS, whose last row is 10.
bool known(int link) { return link >= 1 && link <= 10; }

// The amplitude and phase plots keep every point below the top of their vertical axis: their
// band has no bottom (an offset far below any screen).
constexpr int NO_BOTTOM = 10000;

// The samples i = first..last of a curve: each at (X + i + shift, Y - round(height(i))), set
// when its row lies strictly between the band's rows.
void plot_samples(Framebuffer& gfx, Point o, int colour, int last, int shift, int band_top, int band_bottom,
                  const std::function<double(int)>& height) {
    // Counting from 1 puts the first sample one pixel right of the origin when shift is 0. Samples
    // outside the band are left out, not moved to its edge, so a steep curve breaks off there.
    // With a band of -50 to 30, a height of 49 is drawn and 50 is not.
    for (int i = 1; i <= last; ++i) {
        const int row = o.y - rounded(height(i));
        if (row > o.y + band_top && row < o.y + band_bottom) gfx.set_pixel(o.x + i + shift, row, colour);
    }
}

}  // namespace

// The offsets match the axis lengths in draw_plot_axes: in each plot the vertical axis begins 5
// pixels below the box's origin, for example 95 - 90 for the amplitude and 45 - 40 for the phase.
// Change the two together.
Point plot_origin(Plot plot, int position) {
    const Point o = box_geometry(position).origin;
    switch (plot) {
    case Plot::AMPLITUDE: return {o.x + 10, o.y + 95};
    case Plot::PHASE: return {o.x + 30, o.y + 45};
    case Plot::LOG_AMPLITUDE: return {o.x + 20, o.y + 50};
    case Plot::AMPLITUDE_PHASE: return {o.x + 80, o.y + 50};
    case Plot::STEP_RESPONSE:
    case Plot::IMPULSE_RESPONSE: return {o.x + 10, o.y + 60};
    }
    return o;
}

// X and Y are the result of plot_origin, not a corner of the box. The current colour is light grey
// afterwards, so callers set their own colour after this call.
void draw_plot_axes(Framebuffer& gfx, Plot plot, int X, int Y) {
    gfx.set_colour(LIGHT_GREY);
    gfx.set_line(LineStyle::Solid, 1);
    switch (plot) {
    case Plot::AMPLITUDE:
        horizontal_axis(gfx, X, X + 175, Y);
        vertical_axis(gfx, X, Y - 90, Y);
        gfx.draw_text(X + 8, Y - 90, "A");
        gfx.draw_text(X + 170, Y - 13, "w");
        gfx.draw_text(X - 8, Y - 2, "0");
        break;
    case Plot::PHASE:
        horizontal_axis(gfx, X - 20, X + 155, Y);
        vertical_axis(gfx, X, Y - 40, Y + 55);
        kit::draw_psi_glyph_no_restore(gfx, X + 8, Y - 40, LIGHT_GREY);
        gfx.draw_text(X + 150, Y - 13, "w");
        gfx.draw_text(X - 10, Y + 2, "0");
        // The minus and the pi glyph start 4 rows above the dashed level at Y + 50, so that they
        // label -pi.
        gfx.draw_text(X - 24, Y + 46, "-");
        kit::draw_pi_glyph_no_restore(gfx, X - 16, Y + 46, LIGHT_GREY);
        // The levels pi/2, -pi/2 and -pi; the solid style comes back after them.
        gfx.set_line(LineStyle::Dashed, 1);
        for (int d : {-25, 25, 50}) gfx.draw_line(X - 5, Y + d, X + 147, Y + d);
        gfx.set_line(LineStyle::Solid, 1);
        break;
    case Plot::LOG_AMPLITUDE:
        horizontal_axis(gfx, X - 10, X + 165, Y);
        vertical_axis(gfx, X, Y - 45, Y + 50);
        gfx.draw_text(X + 8, Y - 45, "L");
        gfx.draw_text(X + 160, Y - 13, "w");
        break;
    case Plot::AMPLITUDE_PHASE:
        horizontal_axis(gfx, X - 75, X + 95, Y);
        vertical_axis(gfx, X, Y - 45, Y + 50);
        gfx.draw_text(X + 8, Y - 45, "ImW");
        gfx.draw_text(X + 80, Y - 13, "ReW");
        break;
    case Plot::STEP_RESPONSE:
    case Plot::IMPULSE_RESPONSE:
        horizontal_axis(gfx, X, X + 175, Y);
        vertical_axis(gfx, X, Y - 55, Y + 40);
        gfx.draw_text(X + 8, Y - 55, plot == Plot::STEP_RESPONSE ? "h" : "w");
        gfx.draw_text(X + 170, Y - 13, "t");
        gfx.draw_text(X - 8, Y - 3, "0");
        break;
    }
}

void plot_amplitude(Framebuffer& gfx, int link, int position, int colour, double damping) {
    const Point o = plot_origin(Plot::AMPLITUDE, position);
    draw_plot_axes(gfx, Plot::AMPLITUDE, o.x, o.y);
    gfx.set_colour(colour);
    if (!known(link)) return;
    plot_samples(gfx, o, colour, 168, 0, -90, NO_BOTTOM,
                 [&](int i) { return links::match_amplitude_px(typical_link(link), i, damping); });
}

void plot_phase(Framebuffer& gfx, int link, int position, int colour) {
    const Point o = plot_origin(Plot::PHASE, position);
    draw_plot_axes(gfx, Plot::PHASE, o.x, o.y);
    gfx.set_colour(colour);
    if (!known(link)) return;
    // 50 pixels stand for pi, the scale of the dashed levels: a phase of -pi/2 gives -25 and lands
    // on the line at Y + 25.
    plot_samples(gfx, o, colour, 148, 0, -90, NO_BOTTOM,
                 [&](int i) { return 50 * links::match_phase(typical_link(link), i) / std::numbers::pi; });
}

void plot_log_amplitude(Framebuffer& gfx, int link, int position, int colour) {
    const Point o = plot_origin(Plot::LOG_AMPLITUDE, position);
    draw_plot_axes(gfx, Plot::LOG_AMPLITUDE, o.x, o.y);
    gfx.set_colour(colour);
    if (!known(link)) return;
    // The curve starts 7 pixels left of the vertical axis.
    plot_samples(gfx, o, colour, 170, -8, -40, 40, [&](int i) { return links::match_log_amplitude_px(typical_link(link), i); });
}

void draw_typical_link_afc(Framebuffer& gfx, int link, int position, int colour) {
    const Point o = plot_origin(Plot::AMPLITUDE_PHASE, position);
    draw_plot_axes(gfx, Plot::AMPLITUDE_PHASE, o.x, o.y);
    gfx.set_colour(colour);
    if (!known(link)) return;
    const links::SampleRange samples = links::match_afc_samples(typical_link(link));
    // Both coordinates come from the sample here, so plot_samples, which steps one column at a
    // time, does not fit. The range depends on the link and includes its last index. Points are
    // clipped on all four sides, since the curve can leave the box sideways too.
    for (int k = samples.first; k <= samples.last; ++k) {
        const links::AfcPoint p = links::match_afc_point(typical_link(link), k);
        const int column = o.x + rounded(p.re), row = o.y - rounded(p.im);
        if (row > o.y - 40 && row < o.y + 54 && column > o.x - 80 && column < o.x + 100)
            gfx.set_pixel(column, row, colour);
    }
    // The marks contrast with the curve, and light magenta remains the current colour on return,
    // unlike in the other plots.
    gfx.set_colour(LIGHT_MAGENTA);
    if (link == 1) {
        gfx.set_fill(FillStyle::Solid, LIGHT_MAGENTA);
        gfx.fill_ellipse(o.x + 40, o.y, 1, 1);
        return;
    }
    // Skips the zero filler strokes, which would otherwise be drawn as zero-length lines at the
    // origin.
    for (const Stroke& s : DIRECTION_MARKS[static_cast<std::size_t>(link)])
        if (s.x1 != s.x2 || s.y1 != s.y2) gfx.draw_line(o.x + s.x1, o.y + s.y1, o.x + s.x2, o.y + s.y2);
}

void plot_step_response(Framebuffer& gfx, int link, int position, int colour) {
    const Point o = plot_origin(Plot::STEP_RESPONSE, position);
    draw_plot_axes(gfx, Plot::STEP_RESPONSE, o.x, o.y);
    gfx.set_colour(colour);
    if (!known(link)) return;
    // For link 9 the step response contains an impulse at t = 0. Its line is drawn directly, 57
    // pixels up, because plot_samples would cut off anything 50 or more above the axis.
    if (link == 9) impulse_line(gfx, o.x, o.y, o.y - 57, colour);
    plot_samples(gfx, o, colour, 170, 0, -50, 30, [&](int i) { return links::match_step_response_px(typical_link(link), i); });
}

void plot_impulse_response(Framebuffer& gfx, int link, int position, int colour) {
    const Point o = plot_origin(Plot::IMPULSE_RESPONSE, position);
    draw_plot_axes(gfx, Plot::IMPULSE_RESPONSE, o.x, o.y);
    gfx.set_colour(colour);
    // The ideal differentiating link has no impulse response to plot.
    if (!known(link) || link == 9) return;
    if (link == 1 || link == 8 || link == 10) impulse_line(gfx, o.x, o.y, o.y - 57, colour);
    // Link 10 gets a second line, 20 pixels down from the axis, which joins the upward one into a
    // single stroke through the origin.
    if (link == 10) impulse_line(gfx, o.x, o.y, o.y + 20, colour);
    plot_samples(gfx, o, colour, 170, 0, -50, 30, [&](int i) { return links::match_impulse_response_px(typical_link(link), i); });
}

}  // namespace links_match
