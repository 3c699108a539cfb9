#pragma once
// The typeset forms of the 360 phase expressions: constants as pi glyphs (pi/2 and 3pi/2 as
// stacked fractions), "arctgwT" terms with their subscripts, signs, and in sets 3 to 7 the
// set's arctangent block. The main row is y+16 (signs and pi of sets 3 to 7: y+17),
// subscripts stand on y+22; a block's reference lies 14 rows above y.
#include <optional>

#include "labs/phase/blocks.hpp"
#include "labs/phase/fragments.hpp"
#include "platform/framebuffer.hpp"

namespace phase {

using platform::Framebuffer;

struct ExpressionLayout {
    Fragments items;  // everything but the block, at offsets from the reference point
    std::optional<ArctgBlock> block;
    int block_x = 0, block_y = 0;  // the block's reference point, an offset
};

// The layout of expression k (1..360); empty outside that range.
ExpressionLayout phase_expression_layout(int k);

// Each sets the drawing colour, leaves it set, and draws the expression when the number lies
// in its set (nothing otherwise).
void typeset_phase_set_1(Framebuffer& gfx, int x, int y, int number, int colour);
void typeset_phase_set_2(Framebuffer& gfx, int x, int y, int number, int colour);
void typeset_phase_set_3(Framebuffer& gfx, int x, int y, int number, int colour);
void typeset_phase_set_4(Framebuffer& gfx, int x, int y, int number, int colour);
void typeset_phase_set_5(Framebuffer& gfx, int x, int y, int number, int colour);
void typeset_phase_set_6(Framebuffer& gfx, int x, int y, int number, int colour);
void typeset_phase_set_7(Framebuffer& gfx, int x, int y, int number, int colour);

// Calls the renderer of the set; a set outside 1..7 draws nothing and sets no colour.
void typeset_phase_expression(Framebuffer& gfx, int x, int y, int number, int set, int colour);

}  // namespace phase
