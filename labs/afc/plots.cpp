/*
 * Plots the amplitude, phase and hodograph curves pixel by pixel around an origin (ox, oy). Screen
 * y grows downwards, so a positive value is subtracted from oy. Each curve is a sweep over integer
 * steps whose value is computed elsewhere, rounded to a pixel and set together with its mirror
 * branch. The edition decides which phase kinds are drawn, how the phase axes are called and how
 * far a hodograph sweep runs.
 */
#include "labs/afc/plots.hpp"

#include <cmath>
#include <cstdlib>

#include "kit/glyphs.hpp"
#include "labs/afc/amplitude.hpp"
#include "labs/afc/catalogue.hpp"
#include "labs/afc/hodograph.hpp"
#include "labs/afc/phase.hpp"

namespace afc {
namespace {

// Halves away from zero.
int rounded(double v) { return static_cast<int>(std::lround(v)); }

void set_hodograph_point(Framebuffer& gfx, int ox, int oy, int tf, double w, int colour,
                         int mirror_colour) {
    const AfcPoint p = afc_point_of_tf(tf, w);
    const int x = rounded(p.re), y = rounded(p.im);
    // Tested after rounding: 83.4 is kept as 83, while 83.5 becomes 84 and is dropped with its
    // mirror.
    if (std::abs(x) >= 84 || std::abs(y) >= 35) return;
    // The mirror goes first, so where both fall on one pixel, as on the real axis, the curve's
    // colour stays.
    if (hodograph_has_mirror(tf)) gfx.set_pixel(ox + x, oy + y, mirror_colour);
    gfx.set_pixel(ox + x, oy - y, colour);
}

// The steps i of a hodograph sweep.
struct SweepSteps {
    int first, last;
};
SweepSteps sweep_steps(HodographSweep sweep, Edition edition) {
    const bool v22 = edition == Edition::V22;
    if (sweep == HodographSweep::EXERCISE) return v22 ? SweepSteps{1, 500} : SweepSteps{-200, 800};
    return v22 ? SweepSteps{1, 4000} : SweepSteps{-5000, 5000};
}

}  // namespace

void draw_amplitude_curve(Framebuffer& gfx, int ox, int oy, int kind, int cut, int asymptote_colour,
                          int colour, int mirror_colour) {
    for (int i = 1; i <= 82; ++i) {
        const int r = rounded(amplitude_curve_value(kind, i));
        // Redrawn at each step before the point, so where it meets pixels of earlier steps the
        // asymptote shows. Drawing it once before the loop would change the picture.
        draw_amplitude_asymptote(gfx, ox, oy, kind, asymptote_colour);
        if (r < cut) {
            gfx.set_pixel(ox + i, oy - r, colour);
            gfx.set_pixel(ox - i, oy - r, mirror_colour);
        }
    }
}

void draw_phase_curve(Framebuffer& gfx, int ox, int oy, int kind, int colour, int mirror_colour,
                      Edition edition) {
    // Keeps a kind without a curve from reaching the assertion in phase_curve_value.
    if (!in_edition(kind, PHASE_KINDS, edition)) return;
    for (int i = 1; i <= 70; ++i) {
        const int r = rounded(6.5 * phase_curve_value(kind, i));
        gfx.set_pixel(ox + i, oy - r, colour);
        // The phase is odd in w, so the mirror changes sign as well as side; the amplitude above
        // is even and keeps its height.
        gfx.set_pixel(ox - i, oy + r, mirror_colour);
    }
}

void draw_phase_axes_for(Framebuffer& gfx, int ox, int oy, int axes_colour, int grid_colour, int kind,
                         Edition edition) {
    if (edition == Edition::V22) kit::draw_phase_axes(gfx, ox, oy, axes_colour, grid_colour);
    else kit::draw_phase_axes(gfx, ox, oy, axes_colour, grid_colour, kind);
}

void draw_phase_plot(Framebuffer& gfx, int ox, int oy, int kind, int axes_colour, int grid_colour,
                     int colour, int mirror_colour, Edition edition) {
    draw_phase_axes_for(gfx, ox, oy, axes_colour, grid_colour, kind, edition);
    gfx.set_line(platform::LineStyle::Solid, 1);
    draw_phase_curve(gfx, ox, oy, kind, colour, mirror_colour, edition);
}

// These three get no pixels in the mirror colour. A sweep through negative w still draws their
// other branch, in the curve's colour.
bool hodograph_has_mirror(int tf) { return tf != 12 && tf != 16 && tf != 42; }

void draw_hodograph(Framebuffer& gfx, int ox, int oy, int tf, HodographSweep sweep, int colour,
                    int mirror_colour, Edition edition) {
    const SweepSteps steps = sweep_steps(sweep, edition);
    for (int i = steps.first; i <= steps.last; ++i) {
        // Equal steps of i multiply w by about 1.013, which spreads the points over several
        // decades and never reaches 0. The linear sweep has to skip i = 0, where a modulus such as
        // 100/|w| has no finite value.
        if (sweep == HodographSweep::EXERCISE)
            set_hodograph_point(gfx, ox, oy, tf, std::exp(i / 80.0) / 10, colour, mirror_colour);
        else if (i != 0)
            set_hodograph_point(gfx, ox, oy, tf, i / 100.0, colour, mirror_colour);
    }
}

}  // namespace afc
