#pragma once
// The arctangent blocks: the phase of the quadratic factor as the expressions of sets 3 to 7
// show it. (x, y) is a reference point: the ink begins about 95 pixels right of x (93 for the
// single-line block) and spans the rows y+1..y+63 (y+23..y+53 for the single line). Each block sets
// the drawing colour and leaves it set; texts use the current text style (the 8x8 font at
// size 1), w stands for omega.
//
// The two-line blocks read, in a left brace,
//   arctg(wTn/(1-w²Ts²)), w <= 1/Ts
//   pi - arctg(wTn/(w²Ts²-1)), w > 1/Ts
// with Ts = T1, Tn = T2 in the t1 blocks and Ts = T2, Tn = T1 in the t2 blocks; the plus
// blocks write "+" over the "-" of the second line. The single-line block is the first line
// of the t2 block alone, without brace and condition.
#include "labs/phase/fragments.hpp"
#include "platform/framebuffer.hpp"

namespace phase {

using platform::Framebuffer;

// In the order of the sets 3 to 7 that append them.
enum class ArctgBlock { QUADRATIC_T2, QUADRATIC_T1_PLUS, QUADRATIC_T1, QUADRATIC_T2_PLUS, QUADRATIC_T2_SINGLE_LINE };

// The block appended by a set 3..7.
ArctgBlock block_of_set(int set);

// The fragments of a block, at offsets from its reference point, in drawing order.
const Fragments& arctg_block_fragments(ArctgBlock block);

void draw_arctg_block(Framebuffer& gfx, int x, int y, ArctgBlock block, int colour);
void draw_arctg_quadratic_t1(Framebuffer& gfx, int x, int y, int colour);
void draw_arctg_quadratic_t2(Framebuffer& gfx, int x, int y, int colour);
void draw_arctg_quadratic_t1_plus(Framebuffer& gfx, int x, int y, int colour);
void draw_arctg_quadratic_t2_plus(Framebuffer& gfx, int x, int y, int colour);
void draw_arctg_quadratic_t2_single_line(Framebuffer& gfx, int x, int y, int colour);

}  // namespace phase
