#pragma once
// The small typesetter of the matching game's formulas: a run of pieces laid out left to
// right on a main row in 8-pixel cells of the 8x8 font: texts, one-cell indices 5 pixels lower
// and superscripts 5 pixels higher, the line-drawn glyphs (alpha, delta, psi, pi), derivatives,
// exponentials, short drawn fractions and square brackets. A formula is a list of runs placed
// at offsets from its anchor.
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/framebuffer.hpp"

namespace links_match {

using platform::Framebuffer;

enum class Piece {
    TEXT,        // the text on the main row
    SUB,         // an index in a cell of its own, 5 pixels lower
    SUP,         // a superscript in a cell of its own, 5 pixels higher
    SUBSUP,      // an index and a superscript in one cell
    GAP,         // `width` blank pixels
    BAR,         // `width` underscores: a fraction bar made of text
    ALPHA,       // the line-drawn alpha
    PSI,         // the bold psi
    DELTA,       // the delta cell and "(t)"
    D1,          // dx/dt of the variable `text` (1 or 2), three cells
    D2,          // d2x/dt2 of the variable `text`, four cells
    EXP,         // e^(-t/T), three cells
    EXP_INDEX,   // e^(-t/T) with the index `text` on T, four cells
    EXP_ALPHA,   // e^(-alpha t), four cells
    FRAC,        // `text` over `text2` with a drawn bar, a cell and 2 pixels
    FRAC_SQUARE, // `text` over `text2` squared, two cells and 2 pixels
    PI_HALF,     // pi over a drawn bar over 2
    LBRACKET,    // a square bracket drawn with lines
    RBRACKET,
};

struct Token {
    Piece piece;
    std::string_view text{};
    std::string_view text2{};
    int width = 0;  // GAP: pixels; BAR: underscores
};

constexpr Token TXT(std::string_view s) { return {Piece::TEXT, s}; }
constexpr Token SUB(std::string_view s) { return {Piece::SUB, s}; }
constexpr Token SUP(std::string_view s) { return {Piece::SUP, s}; }
constexpr Token SUBSUP(std::string_view index, std::string_view sup) { return {Piece::SUBSUP, index, sup}; }
constexpr Token GAP(int px) { return {Piece::GAP, {}, {}, px}; }
constexpr Token BAR(int underscores) { return {Piece::BAR, {}, {}, underscores}; }
constexpr Token FRAC(std::string_view top, std::string_view bottom) { return {Piece::FRAC, top, bottom}; }
constexpr Token FRAC_SQUARE(std::string_view top, std::string_view bottom) { return {Piece::FRAC_SQUARE, top, bottom}; }
inline constexpr Token ALPHA{Piece::ALPHA};
inline constexpr Token PSI{Piece::PSI};
inline constexpr Token DELTA{Piece::DELTA};
inline constexpr Token EXP{Piece::EXP};
inline constexpr Token EXP_ALPHA{Piece::EXP_ALPHA};
inline constexpr Token PI_HALF{Piece::PI_HALF};
inline constexpr Token LBRACKET{Piece::LBRACKET};
inline constexpr Token RBRACKET{Piece::RBRACKET};
constexpr Token D1(std::string_view variable) { return {Piece::D1, variable}; }
constexpr Token D2(std::string_view variable) { return {Piece::D2, variable}; }
constexpr Token EXP_INDEX(std::string_view index) { return {Piece::EXP_INDEX, index}; }

using Run = std::vector<Token>;

// The width of a run in pixels.
int run_width(const Run& run);
// Draws a run with its main row at y from x in the colour; returns the x right of it.
int draw_run(Framebuffer& gfx, int x, int y, const Run& run, int colour);

// A run placed at an offset from a formula's anchor.
struct Placed {
    int dx, dy;
    Run run;
};
using Formula = std::vector<Placed>;
void draw_formula(Framebuffer& gfx, int x, int y, const Formula& formula, int colour);

// The pieces on their own, in the colour given (alpha in the current colour).
void draw_alpha_glyph(Framebuffer& gfx, int x, int y);
// An 8x8 cell: the delta in the colour, the rest of the cell blue (the box colour); then "(t)".
void draw_delta_glyph(Framebuffer& gfx, int x, int y, int colour);
// e at (x, y) and the exponent -t/T above and right of it.
void typeset_exp_decay(Framebuffer& gfx, int x, int y, int colour);
// "1(t)".
void typeset_unit_step(Framebuffer& gfx, int x, int y, int colour);
// The radical sign 135 pixels wide, 2 pixels further left than the kit's 60-pixel one;
// leaves the colour set.
void draw_radical_sign_wide(Framebuffer& gfx, int x, int y, int colour);
// A derivative of the variable 1 or 2, first or second order, its numerator 5 pixels above
// and its "dt" 14 pixels below (x, y).
void typeset_derivative(Framebuffer& gfx, int x, int y, int order, std::string_view variable, int colour);

}  // namespace links_match
