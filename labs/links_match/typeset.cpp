/*
 * Sets formulas out of tokens on a grid of 8-pixel cells. draw_formula places runs at offsets from
 * one point, and draw_run walks a run from left to right, moving on by the width run_width gives
 * each token and passing composite pieces to the glyph and typeset functions. The two switches
 * over the pieces therefore have to agree: a piece drawn wider than its width runs into the next
 * token. Colour is shared state of the framebuffer: some helpers set it, others, such as the alpha
 * and the brackets, use what is current.
 */
#include "labs/links_match/typeset.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "kit/glyphs.hpp"

namespace links_match {
namespace {

// The number of 8-pixel cells a UTF-8 text takes.
int cells(std::string_view utf8) {
    int n = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted: W(р)= with its Cyrillic
    // р has 6 bytes but takes 5 cells.
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// Columns (1-based) of each row of the delta that take the colour.
constexpr std::array<std::string_view, 8> DELTA_ROWS{"..####..", "..##....", "...##...", "..####..",
                                                     ".##..##.", ".##..##.", "..####..", "........"};

void bracket(Framebuffer& gfx, int x, int y, bool left) {
    // Both brackets have their short strokes from x + 2 to x + 5; only the side of the stem
    // differs. The colour is the current one.
    const int stem = left ? x + 2 : x + 5;
    gfx.draw_line(stem, y - 2, stem, y + 9);
    gfx.draw_line(x + 2, y - 2, x + 5, y - 2);
    gfx.draw_line(x + 2, y + 9, x + 5, y + 9);
}

}  // namespace

int run_width(const Run& run) {
    int w = 0;
    for (const Token& t : run) {
        switch (t.piece) {
        case Piece::TEXT: w += 8 * cells(t.text); break;
        // A GAP is measured in pixels, but a BAR in cells.
        case Piece::GAP: w += t.width; break;
        case Piece::BAR: w += 8 * t.width; break;
        case Piece::DELTA:
        case Piece::D2:
        case Piece::EXP_INDEX:
        case Piece::EXP_ALPHA: w += 32; break;
        case Piece::D1:
        case Piece::EXP: w += 24; break;
        case Piece::FRAC: w += 8 * std::max(cells(t.text), cells(t.text2)) + 2; break;
        case Piece::FRAC_SQUARE: w += 18; break;
        case Piece::PI_HALF: w += 12; break;
        // One cell whatever the text holds, so a SUB or SUP of two characters would reach into the
        // next token.
        default: w += 8; break;
        }
    }
    return w;
}

int draw_run(Framebuffer& gfx, int x, int y, const Run& run, int colour) {
    gfx.set_colour(colour);
    for (const Token& t : run) {
        const int cx = x;
        // x moves on before the token is drawn, so FRAC can use it as the right edge: 1 over 2T is
        // 18 wide, and its line covers the 16 pixels from cx to x - 3.
        x += run_width({t});
        switch (t.piece) {
        case Piece::TEXT: gfx.draw_text(cx, y, t.text); break;
        case Piece::SUB: gfx.draw_text(cx, y + 5, t.text); break;
        case Piece::SUP: gfx.draw_text(cx, y - 5, t.text); break;
        case Piece::SUBSUP:
            gfx.draw_text(cx, y + 5, t.text);
            gfx.draw_text(cx, y - 5, t.text2);
            break;
        case Piece::GAP: break;
        // The width must not be negative, as the cast would turn it into a huge length.
        case Piece::BAR: gfx.draw_text(cx, y, std::string(static_cast<std::size_t>(t.width), '_')); break;
        case Piece::ALPHA: draw_alpha_glyph(gfx, cx, y); break;
        case Piece::PSI: kit::draw_psi_glyph_no_restore(gfx, cx, y, colour); break;
        case Piece::DELTA: draw_delta_glyph(gfx, cx, y, colour); break;
        // The shift by 5 puts the derivative's line at y + 3, level with the lines of the
        // fractions.
        case Piece::D1: typeset_derivative(gfx, cx, y - 5, 1, t.text, colour); break;
        case Piece::D2: typeset_derivative(gfx, cx, y - 5, 2, t.text, colour); break;
        case Piece::EXP: typeset_exp_decay(gfx, cx, y, colour); break;
        case Piece::EXP_INDEX:
            typeset_exp_decay(gfx, cx, y, colour);
            gfx.draw_text(cx + 21, y - 3, t.text);
            break;
        case Piece::EXP_ALPHA:
            gfx.draw_text(cx, y, "e");
            gfx.draw_text(cx + 8, y - 5, "-");
            draw_alpha_glyph(gfx, cx + 16, y - 5);
            gfx.draw_text(cx + 24, y - 5, "t");
            break;
        case Piece::FRAC:
            gfx.draw_text(cx, y - 8, t.text);
            gfx.draw_line(cx, y + 3, x - 3, y + 3);
            gfx.draw_text(cx, y + 6, t.text2);
            break;
        case Piece::FRAC_SQUARE:
            gfx.draw_text(cx, y - 8, t.text);
            gfx.draw_line(cx, y + 3, cx + 9, y + 3);
            gfx.draw_text(cx, y + 6, t.text2);
            // The exponent stands 5 pixels above the denominator and one cell to its right, which
            // suits a denominator of one character.
            gfx.draw_text(cx + 8, y + 1, "2");
            break;
        case Piece::PI_HALF:
            kit::draw_pi_glyph_no_restore(gfx, cx, y - 8, colour);
            gfx.draw_line(cx, y + 3, cx + 9, y + 3);
            gfx.draw_text(cx + 1, y + 6, "2");
            break;
        case Piece::LBRACKET: bracket(gfx, cx, y, true); break;
        case Piece::RBRACKET: bracket(gfx, cx, y, false); break;
        }
    }
    return x;
}

void draw_formula(Framebuffer& gfx, int x, int y, const Formula& formula, int colour) {
    // Sets the colour even when the formula has no runs.
    gfx.set_colour(colour);
    for (const Placed& p : formula) draw_run(gfx, x + p.dx, y + p.dy, p.run, colour);
}

void draw_alpha_glyph(Framebuffer& gfx, int x, int y) {
    gfx.draw_line(x + 1, y + 2, x + 4, y + 2);
    gfx.draw_line(x + 4, y + 3, x + 4, y + 5);
    gfx.draw_line(x, y + 3, x, y + 5);
    gfx.draw_line(x + 1, y + 3, x + 1, y + 5);
    gfx.draw_line(x + 5, y + 2, x + 5, y + 6);
    gfx.draw_line(x + 1, y + 6, x + 3, y + 6);
    gfx.set_pixel(x + 6, y + 6, gfx.colour());
}

void draw_delta_glyph(Framebuffer& gfx, int x, int y, int colour) {
    // The whole cell is written, the ground in blue, so the glyph covers what was there and blends
    // in only on a blue box.
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i)
            gfx.set_pixel(x + i, y + j, DELTA_ROWS[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] == '#'
                                            ? colour
                                            : platform::BLUE);
    gfx.set_colour(colour);
    gfx.draw_text(x + 8, y, "(t)");
}

void typeset_exp_decay(Framebuffer& gfx, int x, int y, int colour) {
    gfx.set_colour(colour);
    // The exponent rises to y - 22, so a run with this piece needs that much room above it.
    gfx.draw_text(x, y, "e");
    gfx.draw_text(x + 2, y - 14, "-");
    gfx.draw_text(x + 12, y - 22, "t");
    gfx.draw_text(x + 13, y - 6, "T");
    gfx.draw_line(x + 12, y - 11, x + 23, y - 11);
}

void typeset_unit_step(Framebuffer& gfx, int x, int y, int colour) {
    gfx.set_colour(colour);
    gfx.draw_text(x, y, "1(t)");
}

void draw_radical_sign_wide(Framebuffer& gfx, int x, int y, int colour) {
    gfx.set_colour(colour);
    gfx.draw_line(x - 2, y, x + 133, y);
    gfx.draw_line(x + 133, y, x + 133, y + 3);
    gfx.draw_line(x - 2, y, x - 2, y + 14);
    gfx.draw_line(x - 8, y + 8, x - 2, y + 14);
}

void typeset_derivative(Framebuffer& gfx, int x, int y, int order, std::string_view variable, int colour) {
    gfx.set_colour(colour);
    // The widths match the advances of D1 and D2 in run_width. The variable takes the last cell,
    // at x + 16 or x + 24.
    const int width = order == 1 ? 24 : 32;
    if (order == 1) {
        gfx.draw_text(x, y - 5, "dx");
    } else {
        gfx.draw_text(x, y - 5, "d");
        gfx.draw_text(x + 8, y - 10, "2");
        gfx.draw_text(x + 16, y - 5, "x");
    }
    gfx.draw_text(x + width - 8, y, variable);
    gfx.draw_line(x, y + 8, x + width - 3, y + 8);
    gfx.draw_text(x + 4, y + 14, "dt");
    if (order == 2) gfx.draw_text(x + 20, y + 9, "2");
}

}  // namespace links_match
