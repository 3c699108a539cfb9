#pragma once
// The text renderers of the link representations: the link's name, its transfer function,
// the 21 differential equations, the formulas of the amplitude and phase characteristics and
// of the step and impulse responses, and the no-variant box. Each draws one item into one box
// relative to the box's BOX_ORIGIN, in the colour given, and leaves that colour set. Several
// items come in two to four equivalent notations chosen by a fresh draw of the generator on
// every call. An item the kind does not know draws only the kind's caption.
#include "platform/pc.hpp"

namespace links_match {

inline constexpr int DIFFERENTIAL_EQUATION_COUNT = 21;

using platform::Framebuffer;
using platform::Random;

void draw_link_name(Framebuffer& gfx, int link, int position, int colour);
void draw_no_variant(Framebuffer& gfx, int position, int colour);
// with_square: the aperiodic second-order link may also show K/(Tр+1)^2.
void typeset_transfer_function(Framebuffer& gfx, Random& rng, int link, int position, int colour, bool with_square);
void typeset_differential_equation(Framebuffer& gfx, Random& rng, int equation, int position, int colour);
void typeset_amplitude_formula(Framebuffer& gfx, int link, int position, int colour);
// two_notations: the aperiodic second-order link may also show the piecewise form.
void typeset_phase_formula(Framebuffer& gfx, Random& rng, int link, int position, int colour, bool two_notations);
void typeset_step_response(Framebuffer& gfx, int link, int position, int colour);
void typeset_impulse_response(Framebuffer& gfx, int link, int position, int colour);

// The side conditions on roots, forms 1..12: T3>2T4, 2T4<T3, T3<2T4, 2T4>T3,
// a1^2>4a0a2, 4a0a2<a1^2, a1^2<4a0a2, 4a0a2>a1^2, and the same four with b.
void typeset_root_condition(Framebuffer& gfx, int x, int y, int form, int colour);
// The piecewise phase of the oscillatory (form 1) or conservative (form 2) link, its brace
// at x + 95.
void typeset_piecewise_phase(Framebuffer& gfx, int x, int y, int form, int colour);

}  // namespace links_match
