/*
 * Draws small figures from tables of line segments whose coordinates are relative to an origin (x,
 * y). strokes shifts each segment by the origin and draws it with the colour and line style in
 * force, so the callers differ in their table, in the labels they add and in the drawing state
 * they set or restore. The phase axes combine a cross table with the psi and pi glyphs and finish
 * with a dashed grid.
 */
#include "kit/glyphs.hpp"

namespace kit {
namespace {

using platform::LineStyle;

struct Stroke {
    int x1, y1, x2, y2;
};

// N is deduced from the table, so a stroke added to a table is drawn without a count to keep in
// step.
template <std::size_t N>
void strokes(Framebuffer& gfx, int x, int y, const Stroke (&list)[N]) {
    for (const Stroke& s : list) gfx.draw_line(x + s.x1, y + s.y1, x + s.x2, y + s.y2);
}

// The last stroke lies in row -1, above the origin, so the figure spans rows -1 to 7.
constexpr Stroke PSI_THIN[] = {{0, 0, 0, 3}, {6, 0, 6, 3}, {1, 4, 5, 4}, {3, 0, 3, 7}, {4, -1, 5, -1}};
constexpr Stroke PI[] = {{0, 0, 9, 0}, {3, 0, 3, 6}, {6, 0, 6, 6}, {4, 0, 4, 6}, {7, 0, 7, 6}};
constexpr Stroke PSI[] = {{1, 0, 1, 3}, {0, 0, 0, 3}, {6, 0, 6, 3}, {7, 0, 7, 3},
                          {1, 4, 6, 4}, {3, 0, 3, 7}, {4, 0, 4, 7}};
// The last stroke runs from (-6, 8) to the foot of the stem at (0, 14), six pixels each way.
constexpr Stroke RADICAL[] = {{0, 0, 60, 0}, {0, 0, 0, 14}, {60, 0, 60, 3}, {-6, 8, 0, 14}};
constexpr Stroke AMPLITUDE_AXES[] = {{-82, 0, 85, 0}, {0, -54, 0, 3}, {82, -1, 85, 0},
                                     {85, 0, 82, 1},  {-2, -52, 0, -54}, {2, -52, 0, -54}};
constexpr Stroke RE_IM_AXES[] = {{-82, 0, 85, 0}, {0, -33, 0, 33},  {82, -1, 85, 0},
                                 {85, 0, 82, 1},  {-2, -31, 0, -33}, {2, -31, 0, -33}};

template <std::size_t N>
void glyph_restoring(Framebuffer& gfx, int x, int y, int colour, const Stroke (&list)[N]) {
    const int previous = gfx.colour();
    gfx.set_colour(colour);
    strokes(gfx, x, y, list);
    gfx.set_colour(previous);
}

}  // namespace

void draw_text_in_colour(Framebuffer& gfx, int x, int y, int colour, std::string_view text) {
    const int previous = gfx.colour();
    gfx.set_colour(colour);
    gfx.draw_text(x, y, text);
    gfx.set_colour(previous);
}

void draw_psi_glyph_thin(Framebuffer& gfx, int x, int y, int colour) { glyph_restoring(gfx, x, y, colour, PSI_THIN); }
void draw_pi_glyph(Framebuffer& gfx, int x, int y, int colour) { glyph_restoring(gfx, x, y, colour, PI); }
void draw_psi_glyph(Framebuffer& gfx, int x, int y, int colour) { glyph_restoring(gfx, x, y, colour, PSI); }

void draw_pi_glyph_no_restore(Framebuffer& gfx, int x, int y, int colour) {
    gfx.set_colour(colour);
    strokes(gfx, x, y, PI);
}

void draw_psi_glyph_no_restore(Framebuffer& gfx, int x, int y, int colour) {
    gfx.set_colour(colour);
    strokes(gfx, x, y, PSI);
}

void draw_radical_sign(Framebuffer& gfx, int x, int y, int colour) {
    gfx.set_colour(colour);
    strokes(gfx, x, y, RADICAL);
}

void draw_amplitude_axes(Framebuffer& gfx, int x, int y, int colour) {
    gfx.set_colour(colour);
    strokes(gfx, x, y, AMPLITUDE_AXES);
    gfx.draw_text(x + 10, y - 54, "A");
    gfx.draw_text(x + 82, y - 10, "w");
}

void draw_re_im_axes(Framebuffer& gfx, int x, int y, int colour) {
    gfx.set_colour(colour);
    gfx.set_line(LineStyle::Solid, 1);
    strokes(gfx, x, y, RE_IM_AXES);
    gfx.draw_text(x + 10, y - 35, "Im");
    gfx.draw_text(x + 72, y - 10, "Re");
}

void draw_phase_axes(Framebuffer& gfx, int x, int y, int colour, int grid_colour, int phase_kind) {
    gfx.set_colour(colour);
    gfx.set_line(LineStyle::Solid, 1);
    strokes(gfx, x, y, RE_IM_AXES);
    // The glyph puts back the colour it finds, which is already the axis colour, so the labels
    // after it are drawn correctly.
    draw_psi_glyph(gfx, x + 10, y - 33, colour);
    gfx.draw_text(x + 82, y - 10, "w");
    gfx.draw_text(x - 86, y + 16, "-");
    draw_pi_glyph(gfx, x - 78, y - 24, colour);
    const bool doubled = phase_kind == 25 || phase_kind == 26 || phase_kind == 27 || phase_kind == 29;
    if (doubled) {
        gfx.draw_text(x - 86, y - 24, "2");
        // The text starts on the cell of the minus sign, whose pixels its leading blank leaves
        // standing, so the 2 lands 8 pixels further right at x - 78. That is the place of the
        // single pi, which therefore moves on to x - 70.
        gfx.draw_text(x - 86, y + 16, " 2");
        draw_pi_glyph(gfx, x - 70, y + 16, colour);
    } else {
        draw_pi_glyph(gfx, x - 78, y + 16, colour);
    }
    // The grid comes last because it replaces the colour and the solid style that the cross and
    // the labels need.
    gfx.set_colour(grid_colour);
    gfx.set_line(LineStyle::Dashed, 1);
    for (int d : {-20, 30, -10, 10, 20}) gfx.draw_line(x - 70, y + d, x + 80, y + d);
}

void draw_phase_axes(Framebuffer& gfx, int x, int y, int colour, int grid_colour) {
    draw_phase_axes(gfx, x, y, colour, grid_colour, 1);
}

}  // namespace kit
