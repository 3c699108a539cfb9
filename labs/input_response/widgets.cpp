/*
 * The code prepares the display and paints the screen furniture of the program: glyphs,
 * backgrounds, the title, boxes, frames and plot axes. Larger shapes are put together from small
 * helpers that set a colour or fill and draw at once. The settings live in the shared Framebuffer,
 * so whatever colour, fill, line style or justification a helper leaves behind applies to the next
 * drawing. start_graphics_checked clears the page, so it has to run before anything is drawn.
 */
#include "labs/input_response/widgets.hpp"

#include "kit/shell_settings.hpp"

namespace input_response {

using namespace platform;

// Each code here is also what task_text_cp866 writes for its character, so the two tables have to
// change together. The codes must be 128 or above, or install_custom_glyph skips them.
const std::array<CustomGlyph, 7> CUSTOM_GLYPHS{{
    {SUPERSCRIPT_2, {0x70, 0x18, 0x30, 0x60, 0x78, 0x00, 0x00, 0x00}},
    {SUPERSCRIPT_3, {0xE0, 0x30, 0x60, 0x30, 0xE0, 0x00, 0x00, 0x00}},
    {DELTA, {0x1C, 0x30, 0x18, 0x7C, 0xCC, 0xCC, 0x78, 0x00}},
    {SUBSCRIPT_1, {0x00, 0x00, 0x00, 0x60, 0xE0, 0x60, 0x60, 0x60}},
    {SUBSCRIPT_2, {0x00, 0x00, 0x00, 0xE0, 0x30, 0x60, 0xC0, 0xF0}},
    {SUBSCRIPT_3, {0x00, 0x00, 0x00, 0xE0, 0x30, 0x60, 0x30, 0xE0}},
    {XI, {0x20, 0x78, 0x80, 0x78, 0x80, 0x98, 0x78, 0x10}},
}};

// The order is the gradient: it runs from a pattern with no bits set to one with all bits set, and
// draw_gradient_background uses the index as the band number. Changing the count means changing
// the loop and the divisor there.
const std::array<Pattern8x8, 33> DITHER_PATTERNS{{
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0x88, 0x00, 0x00, 0x00, 0x88, 0x00, 0x00, 0x00},
    {0x88, 0x00, 0x00, 0x00, 0x88, 0x00, 0x20, 0x00},
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},
    {0xA8, 0x00, 0x22, 0x00, 0x8A, 0x00, 0x22, 0x00},
    {0xAA, 0x00, 0x22, 0x00, 0xAA, 0x00, 0x22, 0x00},
    {0xAA, 0x00, 0x2A, 0x00, 0xAA, 0x00, 0xA2, 0x00},
    {0xAA, 0x00, 0xAA, 0x00, 0xAA, 0x00, 0xAA, 0x00},
    {0xAA, 0x00, 0xAA, 0x00, 0xAA, 0x00, 0xAA, 0x40},
    {0xAA, 0x00, 0xAA, 0x44, 0xAA, 0x00, 0xAA, 0x44},
    {0xAA, 0x00, 0xAA, 0x44, 0xAA, 0x10, 0xAA, 0x44},
    {0xAA, 0x11, 0xAA, 0x44, 0xAA, 0x11, 0xAA, 0x44},
    {0xAA, 0x11, 0xAA, 0x45, 0xAA, 0x11, 0xAA, 0x54},
    {0xAA, 0x11, 0xAA, 0x55, 0xAA, 0x11, 0xAA, 0x55},
    {0xAA, 0x15, 0xAA, 0x55, 0xAA, 0x51, 0xAA, 0x55},
    {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},
    {0xEA, 0x55, 0xAA, 0x55, 0xAE, 0x55, 0xAA, 0x55},
    {0xEE, 0x55, 0xAA, 0x55, 0xEE, 0x55, 0xAA, 0x55},
    {0xEE, 0x55, 0xAB, 0x55, 0xEE, 0x55, 0xBA, 0x55},
    {0xEE, 0x55, 0xBB, 0x55, 0xEE, 0x55, 0xBB, 0x55},
    {0xFE, 0x55, 0xBB, 0x55, 0xEF, 0x55, 0xBB, 0x55},
    {0xFF, 0x55, 0xBB, 0x55, 0xFF, 0x55, 0xBB, 0x55},
    {0xFF, 0x55, 0xBF, 0x55, 0xFF, 0x55, 0xFB, 0x55},
    {0xFF, 0x55, 0xFF, 0x55, 0xFF, 0x55, 0xFF, 0x55},
    {0xFF, 0x55, 0xFF, 0x5D, 0xFF, 0x55, 0xFF, 0xD5},
    {0xFF, 0x55, 0xFF, 0xDD, 0xFF, 0x55, 0xFF, 0xDD},
    {0xFF, 0x57, 0xFF, 0xDD, 0xFF, 0x75, 0xFF, 0xDD},
    {0xFF, 0x77, 0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD},
    {0xFF, 0x77, 0xFF, 0xDF, 0xFF, 0x77, 0xFF, 0xFD},
    {0xFF, 0x77, 0xFF, 0xFF, 0xFF, 0x77, 0xFF, 0xFF},
    {0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xF7, 0xFF, 0xFF},
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
}};

namespace {

constexpr const char* ADAPTER_MESSAGE = "Пpогpамма pаботает коppектно только с EGA и VGA дисплеями";

// Leaves the solid fill and its colour set in gfx, so a caller that needs another fill afterwards
// has to set it again.
void solid_bar(Framebuffer& gfx, int x1, int y1, int x2, int y2, int colour) {
    gfx.set_fill(FillStyle::Solid, colour);
    gfx.fill_bar(x1, y1, x2, y2);
}

void line_in(Framebuffer& gfx, int colour, int x1, int y1, int x2, int y2) {
    gfx.set_colour(colour);
    gfx.draw_line(x1, y1, x2, y2);
}

}  // namespace

// Accepts 640 by 480 and 640 by 350 only; any other mode gets the message and exit code 1.
void start_graphics_checked(Pc& pc) {
    const Mode& mode = pc.gfx.mode();
    const bool vga = mode.width == 640 && mode.height == 480;
    const bool ega = mode.width == 640 && mode.height == 350;
    if (!vga && !ega) {
        pc.out << ADAPTER_MESSAGE << '\n';
        pc.exit(1);
    }
    // Drawing and showing the same page makes each drawing step visible without a page flip. The
    // page and the viewport are settled before the clear, so that it applies to the whole of page
    // 0.
    pc.gfx.set_drawing_page(0);
    pc.gfx.set_visible_page(0);
    pc.gfx.reset_viewport();
    pc.gfx.clear_page();
}

// Codes below 128 are ignored without notice, which keeps the ASCII characters from being
// replaced.
void install_custom_glyph(Framebuffer& gfx, std::uint8_t code, const Pattern8x8& rows) {
    if (code >= 128) gfx.set_glyph(code, rows);
}

void install_custom_glyphs(Framebuffer& gfx) {
    for (const CustomGlyph& g : CUSTOM_GLYPHS) install_custom_glyph(gfx, g.code, g.rows);
}

void fill_screen_grey(Framebuffer& gfx) { solid_bar(gfx, 0, 0, gfx.max_x(), gfx.max_y(), LIGHT_GREY); }

// With left and top justification a text position means its upper left corner. Code that has
// changed the justification can return to this state here.
void set_default_text_style(Framebuffer& gfx) {
    gfx.set_text_style(Font::Bitmap8x8, 1);
    gfx.set_justification(HJust::Left, VJust::Top);
}

// Paints 33 horizontal bands from top to bottom, each with the next pattern, so that colour
// gradually takes over from background. The background colour stays set afterwards.
void draw_gradient_background(Framebuffer& gfx, int background, int colour, int x1, int y1,
                              int x2, int y2) {
    gfx.set_background_colour(background);
    // The fraction has to be kept: for y from 0 to 479 the step is about 14.5, while a whole step
    // of 14 would end the last band at 462.
    const double step = (y2 - y1) / 33.0;
    for (int k = 0; k <= 32; ++k) {
        gfx.set_user_pattern(DITHER_PATTERNS[static_cast<std::size_t>(k)], colour);
        // Each band ends on the row where the next begins, so rounding can't leave a gap: the
        // first covers 0 to 14, the second 14 to 29.
        gfx.fill_bar(x1, y1 + static_cast<int>(k * step), x2, y1 + static_cast<int>((k + 1) * step));
    }
}

// Paints the title, then blocks until Enter is pressed and leaves a grey screen with black as the
// drawing colour.
void show_response_title(Pc& pc) {
    Framebuffer& gfx = pc.gfx;
    const int max_x = gfx.max_x(), max_y = gfx.max_y();
    const kit::LabShellSettings& settings = kit::shell_settings(kit::Deliverable::input_response_lab);
    draw_gradient_background(gfx, BLUE, RED, 0, 0, max_x, max_y);

    gfx.set_justification(HJust::Centre, VJust::Centre);
    gfx.set_colour(YELLOW);
    gfx.set_text_style(Font::Bitmap8x8, 4);
    gfx.draw_text(max_x / 2, max_y / 2 - 40, "Определение реакции");
    gfx.set_text_style(Font::Bitmap8x8, 3);
    gfx.draw_text(max_x / 2, max_y / 2, "на задающее воздействие");

    gfx.set_colour(WHITE);
    gfx.set_justification(HJust::Left, VJust::Top);
    gfx.set_text_style(Font::Bitmap8x8, 2);
    gfx.draw_text(100, max_y - 150, "Разработчики :");
    // The author lines start level with the heading. At scale 2 a line is 16 pixels high, so a
    // spacing of 20 leaves 4 between them.
    for (int i = 0; i < settings.author_line_count; ++i)
        gfx.draw_text(330, max_y - 150 + 20 * i, settings.author_lines[static_cast<std::size_t>(i)]);

    set_default_text_style(gfx);
    // Has to follow set_default_text_style, which would put the justification back to the left.
    gfx.set_justification(HJust::Centre, VJust::Top);
    const std::string version =
        std::string(settings.place) + ", " + std::to_string(settings.year) + "   " + std::string(settings.version_line);
    gfx.draw_text(max_x / 2, max_y - 35, version);

    wait_for_enter(pc);
    // Undoes the blue background colour that the gradient left set.
    gfx.set_background_colour(BLACK);
    fill_screen_grey(gfx);
    gfx.set_colour(BLACK);
}

Key read_key_code(Pc& pc) { return pc.con.read_key(); }

// Other keys are read and dropped, so they aren't left waiting for the next screen.
void wait_for_enter(Pc& pc) {
    while (read_key_code(pc) != ENTER_KEY) {
    }
}

void draw_filled_box(Framebuffer& gfx, int x1, int y1, int x2, int y2, int fill, int outline) {
    // The fill comes first because it covers the edge too and would otherwise paint over the
    // outline.
    solid_bar(gfx, x1, y1, x2, y2, fill);
    gfx.set_colour(outline);
    gfx.set_line(LineStyle::Solid, 1);
    gfx.draw_rectangle(x1, y1, x2, y2);
}

void draw_sunken_panel(Framebuffer& gfx, int x1, int y1, int x2, int y2) {
    solid_bar(gfx, x1, y1, x2, y2, WHITE);
    // Dark edges at the left and top with light ones at the right and bottom make the panel look
    // sunken. The black lines stop one pixel short, leaving the shared corners to the white ones.
    line_in(gfx, BLACK, x1, y1, x1, y2 - 1);
    line_in(gfx, BLACK, x1, y1, x2 - 1, y1);
    line_in(gfx, WHITE, x1, y2, x2, y2);
    line_in(gfx, WHITE, x2, y2, x2, y1);
}

// Draws a black outline without its four corner pixels, then shades the inside as raised or
// pressed. bevel has an effect only when pressed is set.
void draw_3d_frame(Framebuffer& gfx, int x1, int y1, int x2, int y2, bool pressed, bool filled,
                   int bevel) {
    gfx.set_line(LineStyle::Solid, 1);
    gfx.set_colour(BLACK);
    gfx.set_fill(FillStyle::Solid, LIGHT_GREY);
    if (filled) gfx.fill_bar(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    gfx.draw_line(x1 + 1, y1, x2 - 1, y1);
    gfx.draw_line(x1, y1 + 1, x1, y2 - 1);
    gfx.draw_line(x1 + 1, y2, x2 - 1, y2);
    gfx.draw_line(x2, y1 + 1, x2, y2 - 1);
    // Without a fill only a grey ring three pixels wide is drawn, so whatever is already inside
    // the frame survives.
    if (!filled) {
        gfx.set_colour(LIGHT_GREY);
        for (int d = 1; d <= 3; ++d) gfx.draw_rectangle(x1 + d, y1 + d, x2 - d, y2 - d);
    }
    if (!pressed) {
        // The raised look comes from two dark pixels along the bottom and right and one white
        // pixel along the top and left.
        solid_bar(gfx, x1 + 1, y2 - 2, x2 - 1, y2 - 1, DARK_GREY);
        solid_bar(gfx, x2 - 2, y1 + 1, x2 - 1, y2 - 1, DARK_GREY);
        line_in(gfx, WHITE, x1 + 1, y1 + 1, x2 - 2, y1 + 1);
        line_in(gfx, WHITE, x1 + 1, y1 + 1, x1 + 1, y2 - 2);
    } else {
        // Both ends of a bar are included, so the dark strip is bevel + 1 pixels wide: a bevel of
        // 1 gives two.
        solid_bar(gfx, x1 + 1, y1 + 1, x1 + 1 + bevel, y2 - 1, BLACK);
        solid_bar(gfx, x1 + 1, y1 + 1, x2 - 1, y1 + 1 + bevel, BLACK);
    }
}

// w and h are the coordinates of the far corner, not sizes. x0 and zero_row are counted from 8
// pixels inside the frame, so the origin of the axes lies at (x0 + 8, zero_row + 8).
void draw_plot_frame(Framebuffer& gfx, int w, int h, int x0, int zero_row) {
    draw_3d_frame(gfx, 0, 0, w, h, false, true, 2);
    solid_bar(gfx, 3, 3, w - 3, h - 3, LIGHT_GREY);
    const int axis = zero_row + 8;  // the t axis in the frame's coordinates

    gfx.set_colour(DARK_GREY);
    gfx.set_justification(HJust::Right, VJust::Centre);
    gfx.draw_text(x0 + 4, 11, "y");
    gfx.set_justification(HJust::Right, VJust::Bottom);
    gfx.draw_text(w - 8, axis - 5, "t");
    // Put back so that later texts aren't still aligned to the right and bottom as the axis
    // letters are.
    gfx.set_justification(HJust::Left, VJust::Top);

    gfx.set_colour(BLUE);
    gfx.set_line(LineStyle::Solid, 1);
    gfx.draw_line(x0 + 8, 8, x0 + 8, h - 8);
    // Two short strokes from the tip form each arrowhead, 8 pixels long and 2 to either side of
    // the axis.
    gfx.draw_line(x0 + 8, 8, x0 + 6, 16);
    gfx.draw_line(x0 + 8, 8, x0 + 10, 16);
    gfx.draw_line(x0 + 8, axis, w - 8, axis);
    gfx.draw_line(w - 16, axis - 2, w - 8, axis);
    gfx.draw_line(w - 16, axis + 2, w - 8, axis);
}

std::string int_to_text(int value) { return std::to_string(value); }

}  // namespace input_response
