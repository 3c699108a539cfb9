#pragma once
// W(p) of the catalogue typeset from its written form: a one-line form on the row y+10, or
// a fraction with the numerator on y, a bar of underscores at (x-2, y+6) and the denominator
// on y+20; the wider line starts at x, the narrower one stands over or under its middle part,
// indented by half the difference in width, kept within 8 to 50 pixels.
// A subscript digit stands 6 pixels right of its T in the blank after it, 4 rows below the
// text (5 where the numerator holds a quadratic factor); an exponent fills the blank after
// its р or closing parenthesis, 5 rows above. The condition on the time constants follows
// on the row y+10. The Laplace variable is the Cyrillic р.
#include "labs/phase/catalogue.hpp"
#include "labs/phase/fragments.hpp"
#include "platform/framebuffer.hpp"

namespace phase {

using platform::Framebuffer;

// The fragments of W(p) of entry tf at offsets from its reference point; none outside 1..157.
Fragments transfer_function_fragments(int tf);

// Where the condition of entry tf starts, an offset on the row y+10 (0 without condition).
int condition_offset(int tf);

// Draws W(p) of entry tf (1..157) in the colour and leaves it set; a tf outside the
// catalogue only sets the colour.
void typeset_phase_transfer_function(Framebuffer& gfx, int x, int y, int tf, int colour);

// ", T <2T" at (x, y) with the subscripts 1 and 2 at (x+22, y+5): T1 < 2T2.
void draw_condition_t1_below_2t2(Framebuffer& gfx, int x, int y, int colour);
// The same with the subscripts 2 and 1: T2 < 2T1.
void draw_condition_t2_below_2t1(Framebuffer& gfx, int x, int y, int colour);

}  // namespace phase
