#pragma once
// The A(w) expressions (kinds 1..30, the exact moduli |W(jw)| of the catalogue) and the A(w)
// curve shapes (kinds 1..15), each a formula in pixels with constants of its own, some with a
// dashed asymptote.
#include "labs/afc/edition.hpp"
#include "labs/afc/formula.hpp"
#include "platform/framebuffer.hpp"

namespace afc {

using platform::Framebuffer;

// The right-hand side of A(w) of the kind with its reference point at (x, y); the caller
// writes "A(w)=" level with y+10. A square root is the radical sign with its bar 8 px above
// the radicand's row. Sets the drawing colour and leaves it set; a kind outside 1..30 only
// sets the colour. Edition 2.2 has kinds 1..22, the same but for the denominator's radical of
// kind 21, which stands 3 px further right.
void typeset_amplitude_expression(Framebuffer& gfx, int x, int y, int kind, int colour,
                                  Edition edition = Edition::V32);
// Empty outside the edition's kinds.
const Formula& amplitude_expression_form(int kind, Edition edition = Edition::V32);

// The height in pixels of the curve of the kind at the pixel frequency w > 0.
double amplitude_curve_value(int kind, double w);

// The kind's dashed asymptote lines around the plot origin (x0, y0), if it has any. Sets the
// colour (left set) and leaves the line style solid, width 1.
void draw_amplitude_asymptote(Framebuffer& gfx, int x0, int y0, int kind, int colour);

}  // namespace afc
