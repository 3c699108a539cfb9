#pragma once
// Typeset formulas as lists of fragments placed at pixel offsets from a reference point:
// texts of the 8x8 font (one cell is 8 px wide), fraction bars made of underscores, radical
// signs, pi glyphs and plain lines. Every typesetter of the lab is a table of these lists.
#include <array>
#include <string_view>

#include "platform/framebuffer.hpp"

namespace afc {

using platform::Framebuffer;

enum class Piece { NONE, TEXT, BAR, RADICAL, PI, LINE };

// One fragment; row and x are offsets from the reference point (x, y) of the formula.
struct Fragment {
    Piece piece = Piece::NONE;
    int row = 0, x = 0;
    std::string_view text{};  // TEXT: drawn with its top-left corner at (x, row)
    int count = 0;            // BAR: the number of underscores
    int x2 = 0, row2 = 0;     // LINE: the other end
};

constexpr Fragment text(int row, int x, std::string_view s) { return {Piece::TEXT, row, x, s}; }
constexpr Fragment bar(int row, int x, int underscores) { return {Piece::BAR, row, x, {}, underscores}; }
// A radical sign whose bar starts at (x, row).
constexpr Fragment radical(int row, int x) { return {Piece::RADICAL, row, x}; }
constexpr Fragment pi(int row, int x) { return {Piece::PI, row, x}; }
constexpr Fragment line(int x1, int row1, int x2, int row2) {
    return {Piece::LINE, row1, x1, {}, 0, x2, row2};
}

inline constexpr int FORMULA_CAPACITY = 10;
// A formula: its fragments in drawing order, the unused places left as Piece::NONE.
using Formula = std::array<Fragment, FORMULA_CAPACITY>;

// Sets the drawing colour and leaves it set; draws the fragments with the current text and
// line style.
void draw_formula(Framebuffer& gfx, int x, int y, const Formula& formula, int colour);

// The number of 8-px character cells a UTF-8 text takes.
constexpr int cells(std::string_view utf8) {
    int n = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// The offset of the first column right of the formula's texts and bars.
constexpr int formula_right_edge(const Formula& formula) {
    int edge = 0;
    for (const Fragment& f : formula) {
        if (f.piece == Piece::TEXT && f.x + 8 * cells(f.text) > edge) edge = f.x + 8 * cells(f.text);
        if (f.piece == Piece::BAR && f.x + 8 * f.count > edge) edge = f.x + 8 * f.count;
    }
    return edge;
}

// A 1-based table of formulas; entry 0 is empty.
template <std::size_t N>
constexpr bool formulas_well_formed(const std::array<Formula, N>& table) {
    if (table[0][0].piece != Piece::NONE) return false;
    for (std::size_t n = 1; n < N; ++n) {
        if (table[n][0].piece == Piece::NONE) return false;
        bool ended = false;
        for (const Fragment& f : table[n]) {
            if (f.piece == Piece::NONE) ended = true;
            else if (ended) return false;
            if (f.piece == Piece::TEXT && f.text.empty()) return false;
            if (f.piece == Piece::BAR && f.count <= 0) return false;
        }
    }
    return true;
}

}  // namespace afc
