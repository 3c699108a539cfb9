#pragma once
// The look of input_response_lab, which is its own and not the shell's: the graphics
// start-up with its adapter check, the seven mathematical characters installed into this
// program's 8x8 font, the dithered title screen, whole-key reading and the bevelled widgets
// the question screens are built from.
//
// Every layout is computed from the right edge (max_x) and the bottom row (max_y) of the
// mode the program runs in: 640x480 in a window, 640x350 as on an EGA screen.
#include <array>
#include <cstdint>
#include <string>

#include "platform/pc.hpp"

namespace input_response {

using platform::Framebuffer;
using platform::Key;
using platform::Pattern8x8;
using platform::Pc;

// The characters the task texts use, installed over the codes F8..FE of the 8x8 font.
inline constexpr std::uint8_t SUPERSCRIPT_2 = 0xF8, SUPERSCRIPT_3 = 0xF9, DELTA = 0xFA,
                              SUBSCRIPT_1 = 0xFB, SUBSCRIPT_2 = 0xFC, SUBSCRIPT_3 = 0xFD,
                              XI = 0xFE;

struct CustomGlyph {
    std::uint8_t code;
    Pattern8x8 rows;  // top row first, the most significant bit leftmost
};
extern const std::array<CustomGlyph, 7> CUSTOM_GLYPHS;

// The 33 dither patterns of the title's gradient, k = 0 (no bit set) to 32 (all set).
extern const std::array<Pattern8x8, 33> DITHER_PATTERNS;

// Whole keys as read_key_code returns them.
inline constexpr Key ENTER_KEY{13, 0}, ESC_KEY{27, 0};
inline constexpr Key LEFT_KEY{0, 0x4B}, RIGHT_KEY{0, 0x4D}, UP_KEY{0, 0x48}, DOWN_KEY{0, 0x50};

// Starts the screen in the mode the machine offers: 640x480 or 640x350. Any other mode
// closes graphics, writes the adapter message to standard output and ends the program with
// exit code 1. The graphics driver is the built-in screen, so there is nothing to register.
void start_graphics_checked(Pc& pc);

// Replaces the glyph of a code 128..255 in this program's 8x8 font.
void install_custom_glyph(Framebuffer& gfx, std::uint8_t code, const Pattern8x8& rows);
void install_custom_glyphs(Framebuffer& gfx);  // F8..FE in this order

// The title screen; it waits for Enter, then leaves the screen grey with colour 0 set.
void show_response_title(Pc& pc);

void fill_screen_grey(Framebuffer& gfx);
void set_default_text_style(Framebuffer& gfx);  // 8x8 font, size 1, left/top
// 33 bands of dither patterns from the background colour at y1 to the pattern colour at y2.
void draw_gradient_background(Framebuffer& gfx, int background, int colour, int x1, int y1,
                              int x2, int y2);

// One whole key: Left is {0, 0x4B}, so a plain "K" never acts as an arrow.
Key read_key_code(Pc& pc);
// Waits for Enter; other keys are ignored and nothing is echoed.
void wait_for_enter(Pc& pc);

// A solid bar in the fill colour with a 1-pixel outline around the same corners.
void draw_filled_box(Framebuffer& gfx, int x1, int y1, int x2, int y2, int fill, int outline);
// A white field with a dark top-left and a white bottom-right edge.
void draw_sunken_panel(Framebuffer& gfx, int x1, int y1, int x2, int y2);
// A grey panel with a black outline without corner pixels; raised: a 2-pixel dark grey
// shadow at the bottom and right and a white highlight at the top and left; pressed: a black
// band of bevel + 1 pixels at the left and top. Not filled, only the rim is drawn and a
// 3-pixel band inside the outline is cleared to grey, so what is inside stays.
void draw_3d_frame(Framebuffer& gfx, int x1, int y1, int x2, int y2, bool pressed, bool filled,
                   int bevel);
// The panel of a plot window with its y and t axes, drawn in a viewport 8 pixels outside the
// window: w and h are the window's width and height plus 16; the y axis stands at x0 and the
// t axis at zero_row, both in window coordinates.
void draw_plot_frame(Framebuffer& gfx, int w, int h, int x0, int zero_row);

std::string int_to_text(int value);

}  // namespace input_response
