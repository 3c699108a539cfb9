#pragma once
// Typeset formulas of the phase lab as lists of fragments placed at pixel offsets from a
// reference point: texts in the 8x8 font (8-pixel cells; blanks leave room for subscripts,
// exponents and glyphs), pi glyphs and lines.
#include <string>
#include <vector>

#include "platform/framebuffer.hpp"

namespace phase {

enum class Piece { TEXT, PI, LINE };

struct Fragment {
    Piece piece = Piece::TEXT;
    int x = 0, y = 0;    // TEXT: top-left corner; PI: the glyph's origin; LINE: one end
    std::string text{};  // TEXT, as UTF-8
    int x2 = 0, y2 = 0;  // LINE: the other end
};

inline Fragment text_at(int x, int y, std::string s) { return {Piece::TEXT, x, y, std::move(s)}; }
inline Fragment pi_at(int x, int y) { return {Piece::PI, x, y}; }
inline Fragment line_at(int x1, int y1, int x2, int y2) { return {Piece::LINE, x1, y1, {}, x2, y2}; }

using Fragments = std::vector<Fragment>;

// Draws the fragments at offsets from (x, y) in the current colour, with the current text
// and line style; the pi glyphs leave that colour set.
void draw_fragments(platform::Framebuffer& gfx, int x, int y, const Fragments& fragments);

// The same fragments moved by (dx, dy), appended to `to`.
void append_moved(Fragments& to, const Fragments& from, int dx, int dy);

}  // namespace phase
