/*
 * Walks a formula's fragments in list order and draws each at the reference point plus the
 * fragment's own offsets, through the framebuffer or the kit's glyph helpers.
 */
#include "labs/afc/formula.hpp"

#include <string>

#include "kit/glyphs.hpp"

namespace afc {

void draw_formula(Framebuffer& gfx, int x, int y, const Formula& formula, int colour) {
    gfx.set_colour(colour);
    for (const Fragment& f : formula) {
        switch (f.piece) {
        // Unused places follow the last fragment, so the first empty one ends the whole formula,
        // not just this step.
        case Piece::NONE:
            return;
        case Piece::TEXT:
            gfx.draw_text(x + f.x, y + f.row, f.text);
            break;
        case Piece::BAR:
            gfx.draw_text(x + f.x, y + f.row, std::string(static_cast<std::size_t>(f.count), '_'));
            break;
        case Piece::RADICAL:
            kit::draw_radical_sign(gfx, x + f.x, y + f.row, colour);
            break;
        case Piece::PI:
            kit::draw_pi_glyph(gfx, x + f.x, y + f.row, colour);
            break;
        case Piece::LINE:
            gfx.draw_line(x + f.x, y + f.row, x + f.x2, y + f.row2);
            break;
        }
    }
}

}  // namespace afc
