#pragma once
// The derivations of the worked example, factor by factor: W(p) and W(jw) as products and
// quotients of their elementary factors z1 (the gain k), z2, ..., the modulus A(w) = |W(jw)|
// from the factors' moduli and the phase from the sum and difference of their arguments.
// Each typesetter takes (x, y, n, colour), sets the drawing colour and leaves it set, draws
// with the 8x8 font at size 1 and, for an n out of range, only sets the colour. The layouts
// fit the worked-example panel at the places it draws them.
#include "labs/afc/edition.hpp"
#include "platform/framebuffer.hpp"

namespace afc {

using platform::Framebuffer;

// Edition 2.2 has the transfer functions and kinds 1..22 of each, drawn the same but for one
// difference in the arguments of tf 22.

// W(p) = z1*z2*... with the list of the factors, right of the W(p) form drawn at (x, y).
void typeset_tf_factorisation(Framebuffer& gfx, int x, int y, int tf, int colour,
                              Edition edition = Edition::V32);
// The same for W(jw); called 8 px right of the origin of the W(jw) form.
void typeset_frequency_factorisation(Framebuffer& gfx, int x, int y, int tf, int colour,
                                     Edition edition = Edition::V32);
// |z1|*|z2|... with the moduli of the factors, by A(w) expression kind 1..30 (the factors of
// the transfer function of that number for kinds 1..22, of tf 34, 46 and 52..57 for 23..30).
void typeset_modulus_derivation(Framebuffer& gfx, int x, int y, int kind, int colour,
                                Edition edition = Edition::V32);
// arg(z1)+arg(z2)-... with the arguments of the factors, by transfer function. Edition 2.2
// writes arctg with the Latin c for tf 22 too.
void typeset_argument_derivation(Framebuffer& gfx, int x, int y, int tf, int colour,
                                 Edition edition = Edition::V32);

}  // namespace afc
