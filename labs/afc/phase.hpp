#pragma once
// The 35 phase kinds: each names an exact expression psi(w) and a curve in radians over the
// pixel frequency w, with T = 0.1 and 2T = 0.2 per pixel. In the curves of the kinds with a
// difference of two arctangents each arctangent is doubled, so that the small difference
// shows; kinds 25, 26, 27 and 29 (down to -2pi) return half the phase and are plotted on axes
// labelled 2pi and -2pi.
#include "labs/afc/edition.hpp"
#include "labs/afc/formula.hpp"
#include "platform/framebuffer.hpp"

namespace afc {

using platform::Framebuffer;

// The right-hand side of psi(w) of the kind; its main row is y+16, where the caller draws
// the psi sign and "(w)=" first. Sets the drawing colour and leaves it set; a kind outside
// 1..35 only sets the colour. Edition 2.2 has kinds 1..22, laid out the same, with every
// "arctg" written with the Latin c.
void typeset_afc_phase_expression(Framebuffer& gfx, int x, int y, int kind, int colour,
                                  Edition edition = Edition::V32);
// Empty outside the edition's kinds.
const Formula& phase_expression_form(int kind, Edition edition = Edition::V32);

// The curve value of the kind at the pixel frequency w, in radians (half the phase for the
// kinds 25, 26, 27 and 29); callers plot 6.5 px per unit.
double phase_curve_value(int kind, double w);

}  // namespace afc
