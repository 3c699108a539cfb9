/*
 * Computes the frequency response of a catalogue entry as points in the complex plane and draws it
 * as a polar curve in one of three stacked boxes. Modulus comes from the entry's slopes and time
 * constants, phase from the logarithmic plot's log_phase. Samples are rounded to pixels around an
 * entry-specific origin, and those outside the box are dropped. Nothing is kept between calls
 * except the colour and line style left in the framebuffer, so the order of drawing matters.
 */
#include "labs/lfc_afc/afc_plot.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "labs/lfc_afc/log_plot.hpp"

namespace lfc_afc {

using platform::Framebuffer;
using platform::LineStyle;
using platform::Point;

AfcPoint lfc_afc_point(Edition edition, int g, double w) {
    const LfcAfcEntry& e = lfc_afc_catalogue(edition).entry(g);
    const bool oscillatory = is_oscillatory(edition, g);
    const int oscillator = oscillatory ? oscillator_break(e) : 0;

    double a = lfc_afc_catalogue(edition).layout(g).afc_scale * std::pow(w, e.slope_at(1) / 20);
    for (int i = 1; i <= e.break_count; ++i) {
        if (i == oscillator) continue;
        const double p = e.time_constant_at(i);
        // The squared term doubles the slope, hence 40 and not 20: a change of -20 dB per decade
        // gives the exponent -0.5, a division by sqrt(1 + p^2 w^2). The oscillator's break is
        // skipped because the quadratic factor below stands in for it; index 0 matches no break.
        a *= std::pow(1 + p * p * w * w, (e.slope_at(i + 1) - e.slope_at(i)) / 40);
    }
    if (oscillatory) {
        const double u = w * e.oscillator_time_constant;
        const double re = 1 - u * u;
        const double im = 2 * e.damping * u;
        a /= std::sqrt(re * re + im * im);
    }
    const double phi = log_phase(edition, g, w);
    // Each coordinate is clamped on its own, so a clamped point no longer keeps its phase angle.
    return {std::clamp(a * std::cos(phi), -400.0, 400.0), std::clamp(a * std::sin(phi), -200.0, 200.0)};
}

// 100 samples per decade: e = 300 gives w = 1 and e = 500 gives w = 100.
double afc_sample_frequency(int e) { return std::exp((e - 300) * std::numbers::ln10 / 100); }

int box_centre_row(int box) { return 97 * box - 21; }

Point afc_origin(Edition edition, int box, int g) {
    const AfcBoxLayout& layout = lfc_afc_catalogue(edition).layout(g);
    return {layout.im_axis_column, box_centre_row(box) + layout.re_axis_offset};
}

// Index 0 only pads the tables, so box must be 1..3; nothing checks it.
bool inside_afc_box(int box, int x, int y) {
    constexpr int TOP[] = {0, 33, 129, 226};
    constexpr int BOTTOM[] = {0, 123, 220, 316};
    return x > 430 && x < 620 && y > TOP[box] && y < BOTTOM[box];
}

std::vector<Point> afc_curve_pixels(Edition edition, int box, int g) {
    const Point o = afc_origin(edition, box, g);
    std::vector<Point> pixels;
    for (int e = 1; e <= AFC_SAMPLE_COUNT; ++e) {
        const AfcPoint p = lfc_afc_point(edition, g, afc_sample_frequency(e));
        const int x = o.x + static_cast<int>(std::lround(p.re));
        // Rows grow downwards, so Im is subtracted: an origin row of 56 and Im = -5 give row 61.
        const int y = o.y - static_cast<int>(std::lround(p.im));
        if (inside_afc_box(box, x, y)) pixels.push_back({x, y});
    }
    return pixels;
}

Point draw_afc_box_axes(Framebuffer& gfx, Edition edition, int box, int g, int colour) {
    gfx.set_colour(colour);
    const Point o = afc_origin(edition, box, g);
    gfx.draw_line(430, o.y, 620, o.y);
    gfx.draw_line(620, o.y, 616, o.y - 2);
    gfx.draw_line(620, o.y, 616, o.y + 2);
    // The Im axis spans fixed rows of the box, 33..120 for box 1, wherever the entry's Re axis
    // lies.
    const int top = 97 * box - 64;
    gfx.draw_line(o.x, top, o.x, 97 * box + 23);
    gfx.draw_line(o.x, top, o.x + 3, top + 3);
    gfx.draw_line(o.x, top, o.x - 3, top + 3);
    gfx.draw_text(o.x + 5, 97 * box - 65, "Im");
    gfx.draw_text(612, o.y - 10, "Re");
    return o;
}

namespace {

// The arrow of "w -> ..." after the "w" at (x, y).
void draw_label_arrow(Framebuffer& gfx, int x, int y) {
    gfx.draw_line(x + 8, y + 4, x + 16, y + 4);
    gfx.draw_line(x + 12, y + 2, x + 16, y + 4);
    gfx.draw_line(x + 12, y + 6, x + 16, y + 4);
}

}  // namespace

void draw_afc_start_label(Framebuffer& gfx, Edition edition, int box, int g, int colour) {
    const LabelPlace place = lfc_afc_catalogue(edition).layout(g).start_label_place;
    const int x = place.x;
    const int y = 97 * box - 31 + place.dy;
    gfx.set_colour(colour);
    if (starts_at_infinity(g)) {
        gfx.draw_text(x, y, "w");
        draw_label_arrow(gfx, x, y);
        gfx.draw_text(x + 18, y, "0");
    } else {
        gfx.draw_text(x, y, "w=0");
    }
}

void draw_afc_end_label(Framebuffer& gfx, Edition edition, int box, int g, int colour) {
    const LabelPlace place = lfc_afc_catalogue(edition).layout(g).end_label_place;
    const int x = place.x;
    const int y = 97 * box - 16 + place.dy;
    gfx.set_colour(colour);
    gfx.draw_text(x, y, "w");
    draw_label_arrow(gfx, x, y);
    gfx.draw_text(x + 18, y, "oo");
    gfx.set_line(LineStyle::Solid, 3);
    // The erasing strokes vanish only on a blue background, and must follow the "oo" and precede
    // the crossing stroke.
    gfx.set_colour(platform::BLUE);
    gfx.draw_line(x + 24, y + 2, x + 24, y + 6);
    gfx.draw_line(x + 26, y + 2, x + 26, y + 6);
    gfx.set_colour(colour);
    gfx.set_line(LineStyle::Solid, 2);
    gfx.draw_line(x + 23, y + 6, x + 27, y + 2);
}

// Later steps overwrite earlier ones: the curve covers the axes, and the labels cover the curve.
void draw_afc_plot(Framebuffer& gfx, Edition edition, int box, int g) {
    draw_afc_box_axes(gfx, edition, box, g, platform::LIGHT_GREY);
    for (const Point& p : afc_curve_pixels(edition, box, g)) gfx.set_pixel(p.x, p.y, platform::LIGHT_MAGENTA);
    draw_afc_start_label(gfx, edition, box, g, platform::LIGHT_GREY);
    draw_afc_end_label(gfx, edition, box, g, platform::LIGHT_GREY);
}

}  // namespace lfc_afc
