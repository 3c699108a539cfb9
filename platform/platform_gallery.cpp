// The platform gallery: a test pattern of every screen primitive, with enlarged details,
// for a person to look at.
#include <cmath>

#include "platform/framebuffer.hpp"
#include "platform/gallery.hpp"

namespace {

using namespace platform;

// Draws the whole pattern by setting colour, line, fill and text style on the framebuffer and then
// drawing with them. These settings stay in force until changed, so a moved block can pick up
// another block's style. Later shapes are painted over earlier ones, and a few blocks below rely
// on that.
void draw_test_pattern(Framebuffer& fb) {
    fb.set_background_colour(BLUE);
    fb.clear_page();
    // A star of lines in every octant, in widths 1, 2 and 3.
    for (int width = 1; width <= 3; ++width) {
        fb.set_line(LineStyle::Solid, width);
        // The star centres lie at x = 60, 170 and 280. With rays of 45 pixels, the first star ends
        // at 105 and the second begins at 125, so neighbours stay apart.
        const int cx = 60 + (width - 1) * 110, cy = 60;
        for (int k = 0; k < 16; ++k) {
            fb.set_colour(9 + k % 7);
            // Sixteen steps of pi/8 make a full turn. Rows grow downward, so the sine is
            // subtracted to turn the angle anticlockwise: k = 2 gives 45 * 0.707 = 31.8, rounded
            // to 32, and the ray ends at (cx + 32, cy - 32).
            const double a = k * 3.14159265358979 / 8;
            fb.draw_line(cx, cy, cx + static_cast<int>(std::lround(45 * std::cos(a))),
                         cy - static_cast<int>(std::lround(45 * std::sin(a))));
        }
    }
    // Dashed lines and rectangles of each width.
    fb.set_colour(LIGHT_GREY);
    fb.set_line(LineStyle::Dashed, 1);
    fb.draw_line(10, 120, 320, 120);
    fb.draw_rectangle(10, 128, 90, 170);
    for (int width = 1; width <= 3; ++width) {
        fb.set_line(LineStyle::Solid, width);
        fb.set_colour(width == 1 ? WHITE : width == 2 ? YELLOW : LIGHT_RED);
        fb.draw_rectangle(100 + (width - 1) * 75, 130, 160 + (width - 1) * 75, 170);
    }
    // Bars: solid, slash and a dither pattern.
    fb.set_fill(FillStyle::Solid, CYAN);
    fb.fill_bar(340, 10, 400, 50);
    fb.set_fill(FillStyle::Slash, LIGHT_CYAN);
    fb.fill_bar(410, 10, 470, 50);
    fb.set_user_pattern({0xAA, 0x11, 0xAA, 0x44, 0xAA, 0x11, 0xAA, 0x44}, RED);
    fb.fill_bar(480, 10, 540, 50);
    fb.set_fill(FillStyle::Empty, WHITE);
    fb.fill_bar(550, 10, 630, 50);
    // Circles, arcs, an ellipse and a filled dot.
    fb.set_line(LineStyle::Solid, 1);
    fb.set_colour(WHITE);
    fb.draw_circle(380, 100, 40);
    fb.draw_circle(168, 235, 5);
    fb.draw_circle(178, 235, 5);
    fb.set_colour(LIGHT_GREEN);
    fb.draw_arc(480, 110, 0, 25, 75);  // help page 4's angle arc, moved by (109,-134)
    fb.set_colour(WHITE);
    fb.draw_line(549, 86, 546, 90);     // and its arrow head
    fb.draw_line(549, 86, 554, 89);
    fb.set_line(LineStyle::Solid, 3);
    fb.set_colour(YELLOW);
    fb.draw_arc(258, 220 + 60, 90, 270, 60);
    fb.draw_arc(258, 290 + 60, 12, 90, 150);
    fb.set_line(LineStyle::Solid, 1);
    fb.set_colour(LIGHT_MAGENTA);
    fb.draw_ellipse(600, 100, 0, 360, 20, 10);
    fb.set_fill(FillStyle::Solid, LIGHT_MAGENTA);
    fb.fill_ellipse(600, 130, 1, 1);
    // Bitmap text in sizes 1 to 4, and a custom glyph.
    fb.set_colour(WHITE);
    fb.draw_text(10, 180, "Размер 1: Лабораторная работа A(w)=K/(1+Tp) █─│");
    fb.set_text_style(Font::Bitmap8x8, 2);
    fb.draw_text(10, 192, "Размер 2");
    fb.set_text_style(Font::Bitmap8x8, 3);
    fb.draw_text(10, 212, "Размер 3");
    fb.set_text_style(Font::Bitmap8x8, 4);
    fb.draw_text(330, 200, "Размер 4");
    fb.set_text_style(Font::Bitmap8x8, 2);
    fb.draw_text(624, 0, "A");
    // The glyph must be replaced before the text is drawn, because drawing leaves only pixels on
    // the page. The string is the single raw byte 0xFA, which is not valid UTF-8 by itself, hence
    // the CP866 call.
    fb.set_glyph(0xFA, {0x1C, 0x30, 0x18, 0x7C, 0xCC, 0xCC, 0x78, 0x00});
    fb.draw_text_cp866(560, 60, "\xFA");
    // "oo" turned into an infinity sign.
    fb.set_text_style(Font::Bitmap8x8, 1);
    fb.set_colour(WHITE);
    const int ix = 560, iy = 150;
    fb.draw_text(ix, iy, "w");
    fb.draw_text(ix + 18, iy, "oo");
    fb.set_line(LineStyle::Solid, 3);
    // The background colour works as an eraser here: two strokes 3 pixels wide at x = 584 and 586
    // clear columns 583 to 587, where the two letters meet at 586. The white diagonal then joins
    // the open halves, so it has to come last.
    fb.set_colour(BLUE);
    fb.draw_line(ix + 24, iy + 2, ix + 24, iy + 6);
    fb.draw_line(ix + 26, iy + 2, ix + 26, iy + 6);
    fb.set_line(LineStyle::Solid, 2);
    fb.set_colour(WHITE);
    fb.draw_line(ix + 23, iy + 6, ix + 27, iy + 2);
    // The correct-answer mark.
    fb.set_line(LineStyle::Solid, 3);
    fb.set_colour(LIGHT_RED);
    fb.draw_rectangle(420, 270, 620, 310);
    // Cuts a gap in the frame's top edge for the caption. The width must still be the frame's 3,
    // or red rows would remain above and below the cut; the caption follows so that it is not
    // erased.
    fb.set_colour(BLUE);
    fb.draw_line(430, 270, 610, 270);
    fb.set_line(LineStyle::Solid, 1);
    fb.set_colour(LIGHT_RED);
    fb.draw_text(440, 266, "Правильное решение");
    // The stroked font at sizes 4 and 3.
    fb.set_text_style(Font::SmallStroked, 4);
    fb.set_colour(LIGHT_GREEN);
    fb.draw_text(22, 329, "F1 - СПPАВКА ИЗ ТЕОPИИ");
    fb.draw_text(22, 339, "F2 - PАЗБОP ПPАВИЛЬHОГО ОТВЕТА.    ENTER - пpодолжение pаботы");
    fb.draw_text(440, 140, "arg(z )+arg(z )");
    fb.set_text_style(Font::SmallStroked, 3);
    fb.draw_text(300, 244, "0123456789 абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    fb.set_text_style(Font::Bitmap8x8, 1);
}

}  // namespace

int main(int argc, char** argv) {
    Gallery gallery(argc, argv);
    Framebuffer fb;
    draw_test_pattern(fb);
    gallery.write(fb, "test_pattern");
    // The corners repeat coordinates from the pattern and must move with the shapes. This cut-out
    // surrounds the text at (560,150), and the next one the frame from (420,270) to (620,310).
    gallery.write_zoomed(fb, 554, 144, 554 + 43, 144 + 19, 12, "test_pattern_infinity");
    gallery.write_zoomed(fb, 410, 260, 410 + 219, 260 + 55, 4, "test_pattern_mark");
    gallery.write_zoomed(fb, 0, 320, 319, 349, 4, "test_pattern_stroked");
    gallery.write_zoomed(fb, 520, 76, 559, 115, 8, "test_pattern_arc");
    return gallery.finish();
}
