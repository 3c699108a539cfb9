/*
 * Turns an expression number into text, pi glyphs and bars at fixed pixel offsets, then draws
 * them. The dispatcher picks a set's renderer from a table, and the renderers share one routine
 * that sets the colour, checks that the number belongs to the set, asks for the layout and draws
 * its items before the arctangent block. Sets 1 and 2 are laid out purely as fragments; sets 3 to
 * 7 follow a template that also places a block. Layouts are built afresh on each call, so the only
 * state touched is the framebuffer.
 */
#include "labs/phase/typeset_expression.hpp"

#include <cstdlib>
#include <string>

#include "labs/phase/expressions.hpp"

namespace phase {
namespace {

// The constant's glyphs with its rows moved down by dy (0 in sets 1 and 2, 1 in sets 3-7):
// pi on the main row, pi/2 and 3pi/2 stacked over a bar with "2" under it.
void add_constant(Fragments& f, Shown shown, int dx, int dy, int denominator_row) {
    switch (shown) {
    case Shown::NOTHING:
        break;
    case Shown::ZERO:
        // Zero stays on row 16 whatever dy is.
        f.push_back(text_at(dx + 18, 16, "0"));
        break;
    case Shown::PI:
        f.push_back(pi_at(dx + 16, 16 + dy));
        break;
    case Shown::HALF_PI:
        f.push_back(pi_at(dx + 16, 8 + dy));
        f.push_back(line_at(dx + 16, 19 + dy, dx + 26, 19 + dy));
        // The row is absolute here, so dy must already be in it: sets 3 to 7 pass 25, which is 24
        // + 1.
        f.push_back(text_at(dx + 18, denominator_row, "2"));
        break;
    case Shown::THREE_HALF_PI:
        f.push_back(text_at(dx + 14, 8 + dy, "3"));
        f.push_back(pi_at(dx + 24, 8 + dy));
        f.push_back(line_at(dx + 15, 19 + dy, dx + 36, 19 + dy));
        f.push_back(text_at(dx + 22, 24 + dy, "2"));
        break;
    }
}

const char* sign_text(int sign) { return sign < 0 ? "-" : "+"; }
// Gives the size only, and nothing for 1; the sign has to come from sign_text.
std::string multiplier_text(int m) { return std::abs(m) > 1 ? std::to_string(std::abs(m)) : ""; }

// Sets 1 and 2: text on y+16, subscripts on y+22.
Fragments layout_of_sets_1_and_2(int k, const ExpressionTerms& t) {
    Fragments f;
    const Shown shown = shown_as(t.constant);
    // Zero counts as no constant, so it never gets a minus.
    const bool constant = shown != Shown::NOTHING && shown != Shown::ZERO;
    const bool three_halves = shown == Shown::THREE_HALF_PI;
    const bool shifted = (k >= 91 && k <= 94) || (k >= 108 && k <= 110);  // 8 pixels left
    const int dx = shifted ? -8 : 0;
    if (constant && t.sign < 0) f.push_back(text_at(shifted ? 0 : (k >= 50 && three_halves ? 4 : 6), 16, "-"));
    add_constant(f, shown, dx, 0, k == 14 ? 22 : 24);

    if (t.a2 == 0) {  // set 1: at most one term in a1
        if (t.a1 == 0) return f;
        int text_x = 0;
        if (!constant) {
            // The digit takes the cell at 14, so the minus moves out to 6: -3 gives "-" at 6, "3"
            // at 14 and the term at 24, while -1 puts "-" at 14.
            if (std::abs(t.a1) == 1) {
                if (t.a1 < 0) f.push_back(text_at(14, 16, "-"));
            } else {
                if (t.a1 < 0) f.push_back(text_at(6, 16, "-"));
                f.push_back(text_at(14, 16, multiplier_text(t.a1)));
            }
            text_x = 24;
        } else {
            // Clears the constant's bar, which ends at 26 for pi/2 and at 36 for 3pi/2. For
            // -pi/2+3arctgwT1 the sign stands at 28, the 3 at 36, the term at 44 and its subscript
            // at 98.
            const int base = three_halves ? 38 : 28;
            f.push_back(text_at(base, 16, sign_text(t.a1)));
            if (std::abs(t.a1) > 1) f.push_back(text_at(base + 8, 16, multiplier_text(t.a1)));
            text_x = std::abs(t.a1) > 1 ? base + 16 : base + 8;
        }
        f.push_back(text_at(text_x, 16, "arctgwT"));
        f.push_back(text_at(text_x + 54, 22, "1"));
        return f;
    }

    // Set 2: both terms in one string, any sign and multiplier of the first term leading.
    std::string lead = (constant || t.a1 < 0) ? sign_text(t.a1) : "";
    lead += multiplier_text(t.a1);
    // Without a constant the start moves left by the length of the lead, so "arctgwT" begins at
    // 24: "-2" starts at 8.
    const int start = constant ? (shifted ? 20 : three_halves ? 38 : 28) : 24 - 8 * static_cast<int>(lead.size());
    f.push_back(text_at(start, 16, lead + "arctgwT " + sign_text(t.a2) + multiplier_text(t.a2) + "arctgwT"));
    const int first_text_x = start + 8 * static_cast<int>(lead.size());
    // The second subscript must follow its T: without a multiplier that term starts 72 pixels
    // after the first, nine cells on, and a digit adds one more cell, hence the extra blank.
    f.push_back(text_at(first_text_x + 54, 22, std::abs(t.a2) > 1 ? "1         2" : "1        2"));
    return f;
}

// Sets 3 to 7: signs and pi on y+17, "arctgwT" on y+16, subscripts on y+22, then the block.
ExpressionLayout layout_of_template(const ExpressionTerms& t, int set) {
    ExpressionLayout layout;
    Fragments& f = layout.items;
    const Shown shown = shown_as(t.constant);
    // The template has columns for a single or doubled term only; the leading "2" pushes the
    // subscript 8 pixels right.
    const bool doubled = std::abs(t.a1) == 2;
    const char* term = doubled ? "2arctgwT" : "arctgwT";
    // Stays 0 when the block stands alone; its minus is then placed separately, and a plus is left
    // out.
    int block_sign_x = 0;
    if (shown != Shown::NOTHING) {
        if (t.sign < 0) f.push_back(text_at(6, 17, "-"));
        add_constant(f, shown, 0, 1, 25);
        if (t.a1 != 0) {
            f.push_back(text_at(30, 17, sign_text(t.a1)));
            f.push_back(text_at(40, 16, term));
            f.push_back(text_at(doubled ? 101 : 93, 22, "1"));
            block_sign_x = doubled ? 105 : 99;
            layout.block_x = doubled ? 20 : 16;
        } else {
            block_sign_x = 30;
            layout.block_x = -50;
        }
    } else if (t.a1 != 0) {
        if (t.a1 < 0) f.push_back(text_at(6, 17, "-"));
        f.push_back(text_at(14, 16, term));
        f.push_back(text_at(doubled ? 75 : 67, 22, "1"));
        block_sign_x = doubled ? 81 : 73;
        layout.block_x = doubled ? -4 : -10;
    } else {
        if (t.q < 0) f.push_back(text_at(12, 17, "-"));
        layout.block_x = -70;
    }
    if (block_sign_x != 0) f.push_back(text_at(block_sign_x, 17, sign_text(t.q)));
    layout.block = block_of_set(set);
    layout.block_y = -14;
    return layout;
}

void typeset_set(Framebuffer& gfx, int x, int y, int number, int set, int colour) {
    // Comes first because draw_fragments takes no colour and a number from another set returns on
    // the next line.
    gfx.set_colour(colour);
    if (set_of_expression(number) != set) return;
    const ExpressionLayout layout = phase_expression_layout(number);
    draw_fragments(gfx, x, y, layout.items);
    if (layout.block) draw_arctg_block(gfx, x + layout.block_x, y + layout.block_y, *layout.block, colour);
}

}  // namespace

ExpressionLayout phase_expression_layout(int k) {
    const int set = set_of_expression(k);
    // Leaves before the terms are looked up for a number that belongs to no set.
    if (set == 0) return {};
    const ExpressionTerms& t = expression_terms(k);
    if (set <= 2) {
        ExpressionLayout layout;
        layout.items = layout_of_sets_1_and_2(k, t);
        return layout;
    }
    return layout_of_template(t, set);
}

void typeset_phase_set_1(Framebuffer& gfx, int x, int y, int number, int colour) { typeset_set(gfx, x, y, number, 1, colour); }
void typeset_phase_set_2(Framebuffer& gfx, int x, int y, int number, int colour) { typeset_set(gfx, x, y, number, 2, colour); }
void typeset_phase_set_3(Framebuffer& gfx, int x, int y, int number, int colour) { typeset_set(gfx, x, y, number, 3, colour); }
void typeset_phase_set_4(Framebuffer& gfx, int x, int y, int number, int colour) { typeset_set(gfx, x, y, number, 4, colour); }
void typeset_phase_set_5(Framebuffer& gfx, int x, int y, int number, int colour) { typeset_set(gfx, x, y, number, 5, colour); }
void typeset_phase_set_6(Framebuffer& gfx, int x, int y, int number, int colour) { typeset_set(gfx, x, y, number, 6, colour); }
void typeset_phase_set_7(Framebuffer& gfx, int x, int y, int number, int colour) { typeset_set(gfx, x, y, number, 7, colour); }

void typeset_phase_expression(Framebuffer& gfx, int x, int y, int number, int set, int colour) {
    using Renderer = void (*)(Framebuffer&, int, int, int, int);
    // Indexed by set number, so the order matters and slot 0 is only a filler; a further set needs
    // its own entry, or its slot would be null.
    constexpr Renderer RENDERERS[SET_COUNT + 1] = {nullptr,
                                                   typeset_phase_set_1, typeset_phase_set_2, typeset_phase_set_3,
                                                   typeset_phase_set_4, typeset_phase_set_5, typeset_phase_set_6,
                                                   typeset_phase_set_7};
    // Must precede the table access, which has no other bounds check.
    if (set < 1 || set > SET_COUNT) return;
    RENDERERS[set](gfx, x, y, number, colour);
}

}  // namespace phase
