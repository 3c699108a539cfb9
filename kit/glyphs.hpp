#pragma once
// Text in a colour, the Greek letters psi and pi drawn with lines (the 8x8 font has none),
// the radical sign of typeset formulas and the three small axis crosses of the labs' plots.
//
// Colour and line state on return, which callers rely on:
// - draw_text_in_colour, draw_psi_glyph_thin, draw_pi_glyph, draw_psi_glyph: the caller's
//   drawing colour is restored.
// - the _no_restore glyphs, draw_radical_sign, draw_amplitude_axes, draw_re_im_axes: their
//   colour is left set.
// - draw_phase_axes: the grid colour is left set, with the dashed style of width 1.
// - draw_re_im_axes: solid style of width 1.
// The glyphs and the radical set no line style: drawn with width 3 set they come out bold.
#include <string_view>

#include "platform/framebuffer.hpp"

namespace kit {

using platform::Framebuffer;

void draw_text_in_colour(Framebuffer& gfx, int x, int y, int colour, std::string_view text);
void draw_psi_glyph_thin(Framebuffer& gfx, int x, int y, int colour);  // 7x9
void draw_pi_glyph(Framebuffer& gfx, int x, int y, int colour);        // 10x7
void draw_psi_glyph(Framebuffer& gfx, int x, int y, int colour);       // bold 8x8
void draw_pi_glyph_no_restore(Framebuffer& gfx, int x, int y, int colour);
void draw_psi_glyph_no_restore(Framebuffer& gfx, int x, int y, int colour);
// The sign of a square root over an expression 60 pixels wide; (x, y) is the bar's left end.
void draw_radical_sign(Framebuffer& gfx, int x, int y, int colour);
// A against w, upper half-plane; (x, y) is the origin.
void draw_amplitude_axes(Framebuffer& gfx, int x, int y, int colour);
// Phase against w with a dashed grid; phase kinds 25, 26, 27 and 29 (curves drawn at half
// scale) get the labels 2pi and -2pi, every other kind pi and -pi.
void draw_phase_axes(Framebuffer& gfx, int x, int y, int colour, int grid_colour, int phase_kind);
// The form without a phase kind: always the labels pi and -pi.
void draw_phase_axes(Framebuffer& gfx, int x, int y, int colour, int grid_colour);
// The complex plane.
void draw_re_im_axes(Framebuffer& gfx, int x, int y, int colour);

}  // namespace kit
