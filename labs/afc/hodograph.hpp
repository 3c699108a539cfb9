#pragma once
// The amplitude-phase characteristic (hodograph) of each transfer function: a point function
// in pixels whose modulus M(w) and phase P(w) have the form of |W(jw)| and arg W(jw) with
// constants chosen per transfer function for a readable picture; the arrow heads that show
// the direction of growing w; and the labels of the worked example (the limits A(0) and A(oo)
// of the modulus, the phase angle of a half-axis).
#include "platform/framebuffer.hpp"

namespace afc {

using platform::Framebuffer;

// A point of the plane in pixels, im positive upwards (plotted at (x0 + re, y0 - im)).
struct AfcPoint {
    double re, im;
};

// The modulus and the phase (radians) of tf at the pixel frequency w (nonzero; negative w
// gives the branch of negative frequencies).
double afc_modulus(int tf, double w);
double afc_phase(int tf, double w);

// M(w)·e^(jP(w)) of tf with re limited to [-400, 400] and im to [-200, 200].
AfcPoint afc_point_of_tf(int tf, double w);

// The arrow heads of tf around the plot origin (x0, y0), 1-px lines in the colour, which
// stays set. For tf 1, a single point, a filled light magenta dot instead: the fill style is
// left solid light magenta and the colour argument set again.
void draw_afc_direction_arrows(Framebuffer& gfx, int x0, int y0, int tf, int colour);

// The A(0) label (zero_kind 1..5) at (x0, y0) and the A(oo) label (infinity_kind 1..11) at
// (x1, y1). Sets the colour and leaves it set.
void draw_amplitude_end_labels(Framebuffer& gfx, int zero_kind, int x0, int y0, int infinity_kind,
                               int x1, int y1, int colour);

// "psi = value" at (x, y): value_kind 1 "0", 2 pi/2, 3 pi, 4 3pi/2 (others: no value), with a
// minus sign when negative is 1. The drawing colour is left unchanged.
void draw_phase_end_label(Framebuffer& gfx, int value_kind, int negative, int x, int y, int colour);

}  // namespace afc
