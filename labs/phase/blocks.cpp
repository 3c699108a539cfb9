/*
 * Builds the arctangent formulas of a quadratic link's phase as lists of text and line fragments
 * and draws them at a given place in one colour. A set number is mapped to a block kind, the kind
 * selects a list built once and kept, and the named drawing functions all go through the same
 * routine. The order of the block tables ties them to the enumeration, so a new kind has to be
 * added to both consistently.
 */
#include "labs/phase/blocks.hpp"

#include <array>

namespace phase {
namespace {

// The two-line block with the digit of the squared time constant Ts and of the linear one Tn.
Fragments two_line_block(const char* ts, const char* tn) {
    // With ts "2" and tn "1" the first line reads arctg of wT1 over 1-w²T2². The spaces inside
    // "1-w T " leave room for the raised twos and the lowered digit, so text and digits must move
    // together. The second line covers w > 1/Ts, where that denominator turns negative: for both
    // constants 1 and w = 2 it gives pi - arctg(2/3), about 2.55, instead of a jump to -0.59.
    return {
        // First line: arctg of wTn over 1-w²Ts², condition w <= 1/Ts.
        text_at(162, 1, "wT"),
        text_at(176, 4, tn),
        text_at(152, 5, "______"),
        text_at(110, 8, "arctg"),
        text_at(152, 18, "1-w T "),
        text_at(176, 14, "2 2"),
        text_at(190, 24, ts),
        text_at(210, 8, ",w<"),
        line_at(227, 13, 230, 16),  // the bar under "<" that makes it <=
        line_at(227, 14, 230, 17),
        text_at(236, 1, "1"),
        text_at(235, 16, "T"),
        line_at(234, 11, 245, 11),
        text_at(241, 20, ts),
        // Second line: pi - arctg of wTn over w²Ts²-1, condition w > 1/Ts.
        pi_at(100, 41),
        text_at(110, 41, "-"),
        text_at(118, 41, "arctg"),
        text_at(160, 38, "______"),
        text_at(170, 34, "wT"),
        text_at(184, 37, tn),
        text_at(160, 51, "w T -1"),
        text_at(168, 47, "2 2"),
        text_at(182, 57, ts),
        text_at(210, 43, ",w>"),
        text_at(236, 36, "1"),
        text_at(235, 51, "T"),
        line_at(234, 46, 245, 46),
        text_at(241, 55, ts),
        // The brace: serifs, stems and tip.
        line_at(99, 6, 102, 6),
        line_at(99, 60, 102, 60),
        line_at(98, 7, 98, 32),
        line_at(98, 36, 98, 59),
        line_at(95, 34, 96, 34),
        line_at(98, 32, 96, 34),
        line_at(98, 36, 96, 34),
    };
}

Fragments plus_block(Fragments base) {
    // The list is taken by value, so the caller's copy is unaffected, and the "-" stays in it
    // under the added sign.
    base.push_back(text_at(110, 41, "+"));  // over the "-" of the second line
    return base;
}

Fragments single_line_block() {
    // This is the first line of the two-line form moved 17 left and 22 down, apart from the digit
    // after "wT", which moves 19 left. It has fixed digits, no condition and no brace.
    return {
        text_at(145, 23, "wT"),
        text_at(157, 26, "1"),
        text_at(135, 27, "______"),
        text_at(93, 30, "arctg"),
        text_at(135, 40, "1-w T "),
        text_at(159, 36, "2 2"),
        text_at(173, 46, "2"),
    };
}

}  // namespace

ArctgBlock block_of_set(int set) {
    constexpr std::array<ArctgBlock, 5> BLOCKS = {ArctgBlock::QUADRATIC_T2, ArctgBlock::QUADRATIC_T1_PLUS,
                                                  ArctgBlock::QUADRATIC_T1, ArctgBlock::QUADRATIC_T2_PLUS,
                                                  ArctgBlock::QUADRATIC_T2_SINGLE_LINE};
    // Sets 3 to 7 map to entries 0 to 4, so set 5 gives QUADRATIC_T1. The index is not checked,
    // and callers must stay within that range.
    return BLOCKS[static_cast<std::size_t>(set - 3)];
}

const Fragments& arctg_block_fragments(ArctgBlock block) {
    // The lists are built on the first call and live until the program ends, so the returned
    // reference stays valid. Entries must stand in the order of the enumerators, because the
    // block's value is the index.
    static const std::array<Fragments, 5> BLOCKS = {
        two_line_block("2", "1"),             // QUADRATIC_T2
        plus_block(two_line_block("1", "2")),  // QUADRATIC_T1_PLUS
        two_line_block("1", "2"),             // QUADRATIC_T1
        plus_block(two_line_block("2", "1")),  // QUADRATIC_T2_PLUS
        single_line_block(),
    };
    return BLOCKS[static_cast<std::size_t>(block)];
}

void draw_arctg_block(Framebuffer& gfx, int x, int y, ArctgBlock block, int colour) {
    // The colour is set once for the whole block and remains current afterwards.
    gfx.set_colour(colour);
    draw_fragments(gfx, x, y, arctg_block_fragments(block));
}

// The constant in the name is the squared one: here T1 is in the denominator and the condition,
// and T2 is in the numerator.
void draw_arctg_quadratic_t1(Framebuffer& gfx, int x, int y, int colour) {
    draw_arctg_block(gfx, x, y, ArctgBlock::QUADRATIC_T1, colour);
}
void draw_arctg_quadratic_t2(Framebuffer& gfx, int x, int y, int colour) {
    draw_arctg_block(gfx, x, y, ArctgBlock::QUADRATIC_T2, colour);
}
void draw_arctg_quadratic_t1_plus(Framebuffer& gfx, int x, int y, int colour) {
    draw_arctg_block(gfx, x, y, ArctgBlock::QUADRATIC_T1_PLUS, colour);
}
void draw_arctg_quadratic_t2_plus(Framebuffer& gfx, int x, int y, int colour) {
    draw_arctg_block(gfx, x, y, ArctgBlock::QUADRATIC_T2_PLUS, colour);
}
void draw_arctg_quadratic_t2_single_line(Framebuffer& gfx, int x, int y, int colour) {
    draw_arctg_block(gfx, x, y, ArctgBlock::QUADRATIC_T2_SINGLE_LINE, colour);
}

}  // namespace phase
