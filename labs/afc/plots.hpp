#pragma once
// The small plots of the lab drawn point by point around a plot origin: the A(w) curves, the
// phase curves and the hodographs, with the cuts that keep them inside their boxes.
#include "labs/afc/edition.hpp"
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
// frequencies in mirror_colour. Nothing for a kind outside the edition's.
void draw_phase_curve(Framebuffer& gfx, int ox, int oy, int kind, int colour, int mirror_colour,
                      Edition edition = Edition::V32);

// The phase axes for a curve of the kind: edition 3.2 labels them for the kind (2pi and -2pi
// for the kinds drawn at half scale), edition 2.2 always pi and -pi. Leaves the grid colour
// and the dashed style of width 1.
void draw_phase_axes_for(Framebuffer& gfx, int ox, int oy, int axes_colour, int grid_colour, int kind,
                         Edition edition = Edition::V32);

// The phase axes and the curve of the kind. Edition 3.2 labels the axes for the kind (2pi
// and -2pi for the kinds drawn at half scale), edition 2.2 always pi and -pi. Leaves the
// line style solid, width 1, and the drawing colour grid_colour.
void draw_phase_plot(Framebuffer& gfx, int ox, int oy, int kind, int axes_colour, int grid_colour,
                     int colour, int mirror_colour, Edition edition = Edition::V32);

// False for the transfer functions whose hodograph is its own mirror image (12, 16, 42).
bool hodograph_has_mirror(int tf);

// The hodograph sweeps: the exercise's logarithmic one, w = e^(i/80)/10, and the worked
// example's linear one, w = i/100. Edition 3.2 sweeps i = -200..800 in the exercise and
// i = +-1..+-5000, both signs of w, in the worked example; edition 2.2 sweeps i = 1..500 and
// i = 1..4000, positive frequencies only.
enum class HodographSweep { EXERCISE, WORKED_EXAMPLE };

// The hodograph of tf around (ox, oy): each point with |x| < 84 and |y| < 35 (rounded pixels)
// is set at (ox + x, oy - y) in colour, after its mirror (ox + x, oy + y) in mirror_colour,
// which stands for the branch of negative frequencies, unless tf has none.
void draw_hodograph(Framebuffer& gfx, int ox, int oy, int tf, HodographSweep sweep, int colour,
                    int mirror_colour, Edition edition = Edition::V32);

}  // namespace afc
