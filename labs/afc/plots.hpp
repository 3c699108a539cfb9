#pragma once
// The small plots of the lab drawn point by point around a plot origin: the A(w) curves, the
// phase curves and the hodographs, with the cuts that keep them inside their boxes.
#include "platform/framebuffer.hpp"

namespace afc {

using platform::Framebuffer;

// Points of an A(w) curve are drawn only below this rounded height above the w axis.
inline constexpr int EXERCISE_AMPLITUDE_CUT = 54;
inline constexpr int WORKED_EXAMPLE_AMPLITUDE_CUT = 56;

// The A(w) curve of the kind around (ox, oy) for w = 1..82 pixels: in every round the kind's
// asymptote in asymptote_colour, then, when the rounded height R is below the cut, the points
// (ox + w, oy - R) in colour and (ox - w, oy - R) in mirror_colour. Leaves the line style
// solid, width 1, and the drawing colour asymptote_colour.
void draw_amplitude_curve(Framebuffer& gfx, int ox, int oy, int kind, int cut, int asymptote_colour,
                          int colour, int mirror_colour);

// The phase curve of the kind around (ox, oy) for w = 1..70 pixels, 6.5 px per unit: the
// points (ox + w, oy - r) in colour and their odd mirror (ox - w, oy + r) for negative
// frequencies in mirror_colour.
void draw_phase_curve(Framebuffer& gfx, int ox, int oy, int kind, int colour, int mirror_colour);

// The phase axes of the kind (labelled 2pi and -2pi for the kinds drawn at half scale) and
// its curve. Leaves the line style solid, width 1, and the drawing colour grid_colour.
void draw_phase_plot(Framebuffer& gfx, int ox, int oy, int kind, int axes_colour, int grid_colour,
                     int colour, int mirror_colour);

// False for the transfer functions whose hodograph is its own mirror image (12, 16, 42).
bool hodograph_has_mirror(int tf);

// The hodograph sweeps: the exercise's logarithmic one, w = e^(i/80)/10 for i = -200..800,
// and the worked example's linear one over both signs, w = i/100 for i = +-1..+-5000.
enum class HodographSweep { EXERCISE, WORKED_EXAMPLE };

// The hodograph of tf around (ox, oy): each point with |x| < 84 and |y| < 35 (rounded pixels)
// is set at (ox + x, oy - y) in colour, after its mirror (ox + x, oy + y) in mirror_colour,
// which stands for the branch of negative frequencies, unless tf has none.
void draw_hodograph(Framebuffer& gfx, int ox, int oy, int tf, HodographSweep sweep, int colour,
                    int mirror_colour);

}  // namespace afc
