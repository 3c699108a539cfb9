/*
 * Formulas are composed by shifting lists into one another, then drawn in list order, so later
 * fragments paint over earlier ones.
 */
#include "labs/phase/fragments.hpp"

#include "kit/glyphs.hpp"

namespace phase {

void draw_fragments(platform::Framebuffer& gfx, int x, int y, const Fragments& fragments) {
    for (const Fragment& f : fragments) {
        switch (f.piece) {
        case Piece::TEXT:
            gfx.draw_text(x + f.x, y + f.y, f.text);
            break;
        case Piece::PI:
            kit::draw_pi_glyph_no_restore(gfx, x + f.x, y + f.y, gfx.colour());
            break;
        case Piece::LINE:
            gfx.draw_line(x + f.x, y + f.y, x + f.x2, y + f.y2);
            break;
        }
    }
}

void append_moved(Fragments& to, const Fragments& from, int dx, int dy) {
    // Iterates over copies, leaving `from` intact; `to` must be a different list, since push_back
    // can invalidate the loop's iterators.
    for (Fragment f : from) {
        f.x += dx;
        f.y += dy;
        // Shifted for every piece, though drawing reads the second end only for LINE.
        f.x2 += dx;
        f.y2 += dy;
        to.push_back(std::move(f));
    }
}

}  // namespace phase
