#pragma once
// The software screen the labs draw on: an EGA/VGA-style 16-colour framebuffer with two video
// pages (640x350) or one (640x480), and the drawing state of the old graphics library. Pure
// computation: no I/O, no clock, no window. The SDL and headless backends only read it.
//
// Semantics fixed here where the old library's behaviour is not written down anywhere:
// - Pixels hold palette indices 0..15. Index 0 is shown as the background colour, on both
//   pages at once; clearing writes index 0, so a cleared pixel reads back as 0.
// - Every coordinate is relative to the viewport's top-left corner; everything is clipped
//   silently pixel by pixel, to the viewport when its clip flag is set, always to the page.
//   Reads outside the page return 0. Clearing a page ignores the viewport.
// - Lines include both ends. The raster is integer Bresenham along the major axis (step i
//   lies dminor * i / dmajor across it, halves rounded toward the end with the smaller major
//   coordinate), and the pixel set does not depend on the order of the two end points. Only
//   the part inside the clip box is walked, so ends far off the screen (up to 2^30) cost
//   nothing.
// - Width 3 draws the rows y-1, y, y+1 of an x-major line (|dx| >= |dy|) and the columns
//   x-1, x, x+1 of a y-major one, with no end caps. Width 2 is the line and its copy one row
//   lower (x-major) or one column right (y-major).
// - Dashed lines: 6 pixels on, 4 off along the major axis, counted from the end with the
//   smaller major coordinate, restarted for every line and every side of a rectangle.
//   Circles, arcs and ellipses ignore the line style but follow the width.
// - Rectangles are their four sides drawn as lines, corners included; bars are filled with
//   the fill style and fill colour (not the drawing colour) and have no outline; both accept
//   corners in any order.
// - Fill patterns are 8x8, aligned to page coordinates: set bits take the fill colour, clear
//   bits index 0. The slash style is a pattern of 2-pixel diagonal stripes rising to the
//   right. The user style can only be chosen by defining its pattern.
// - Circles and arcs have a horizontal radius r and a vertical radius round(r x aspect): the
//   aspect is 0.775 on 640x350 (its pixels are taller than wide on a 4:3 screen) and 1.0 on
//   640x480. Explicit ellipses use their radii as given. Angles are in degrees, counter-
//   clockwise from the positive x direction, up on the screen being positive; an arc from
//   a to b with b < a wraps through 360. Width 3 draws the curves of radius r-1, r and r+1.
// - A filled ellipse covers the pixels with (dx/rx)^2 + (dy/ry)^2 <= 1 in the fill style,
//   then its outline in the drawing colour.
// - Text is transparent: only glyph pixels are set, in the drawing colour. The 8x8 bitmap
//   font at size n draws each font pixel as an n x n block in 8n x 8n cells. The small
//   stroked font at size n draws single-stroke Hershey glyphs at n/12 pixel per font unit
//   (cap height 7 pixels at size 4, 5 at size 3) as solid width-1 lines whatever the line
//   settings, each glyph fitted to whole pixels (its outermost strokes and its cap top and
//   baseline on the pixels rounding gives them, the points between evenly spaced).
// - Justification boxes: width = text width, height = text height; left/centre/right put x
//   at the left edge, the middle (x - w/2) or the right edge (x - w) of the box, top/centre/
//   bottom likewise for y. The stroked font's box runs from the cap top to the baseline.
// - Strict mode (for test tooling; off unless set) refuses with std::out_of_range every call
//   the framebuffer cannot carry out as asked instead of cutting or ignoring it: a coordinate
//   beyond +-2^30 (what an overflow or a NaN turned into int gives), a radius below 0 or beyond
//   2^15, a page that does not exist, the user fill style chosen by set_fill, an area put back
//   whose pixels are not its width x height.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The 16 palette indices used as colours.
enum EgaColour : int {
    BLACK = 0,
    BLUE = 1,
    GREEN = 2,
    CYAN = 3,
    RED = 4,
    MAGENTA = 5,
    BROWN = 6,
    LIGHT_GREY = 7,
    DARK_GREY = 8,
    LIGHT_BLUE = 9,
    LIGHT_GREEN = 10,
    LIGHT_CYAN = 11,
    LIGHT_RED = 12,
    LIGHT_MAGENTA = 13,
    YELLOW = 14,
    WHITE = 15,
};

// 0xRRGGBB of one of the 16 standard colours.
std::uint32_t colour_rgb(int colour);

struct Mode {
    int width, height, pages;
    double circle_aspect;  // vertical radius of a circle = round(r * circle_aspect)
};
inline constexpr Mode MODE_640x350{640, 350, 2, 0.775};
inline constexpr Mode MODE_640x480{640, 480, 1, 1.0};

enum class LineStyle { Solid, Dashed };
enum class FillStyle { Empty, Solid, Slash, User };
enum class Font { Bitmap8x8, SmallStroked };
enum class HJust { Left, Centre, Right };
enum class VJust { Top, Centre, Bottom };

using Pattern8x8 = std::array<std::uint8_t, 8>;  // row 0 first, bit 7 the leftmost pixel

struct Point {
    int x, y;
};

struct Viewport {
    int x1, y1, x2, y2;  // absolute, inclusive
    bool clip;
};

// A screen rectangle saved for putting back later.
struct SavedArea {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // palette indices, row by row
};

class Framebuffer {
public:
    explicit Framebuffer(Mode mode = MODE_640x350);

    const Mode& mode() const { return mode_; }
    int width() const { return mode_.width; }
    int height() const { return mode_.height; }
    int max_x() const { return mode_.width - 1; }  // right edge
    int max_y() const { return mode_.height - 1; }  // bottom row

    // Pages and palette.
    void set_drawing_page(int page);  // target of every draw and read
    int drawing_page() const { return drawing_page_; }
    void set_visible_page(int page);
    int visible_page() const { return visible_page_; }
    void clear_page();      // the whole drawing page becomes index 0
    void clear_viewport();  // the viewport on the drawing page becomes index 0
    void set_background_colour(int colour);  // how index 0 looks, on both pages
    int background_colour() const { return background_; }

    // Drawing state; it persists until changed and no primitive changes it.
    void set_colour(int colour);
    int colour() const { return colour_; }
    void set_line(LineStyle style, int width);  // width 1, 2 or 3
    LineStyle line_style() const { return line_style_; }
    int line_width() const { return line_width_; }
    // Chooses a predefined fill style; FillStyle::User is refused and changes nothing.
    void set_fill(FillStyle style, int colour);
    // Defines the user pattern and chooses it with its colour.
    void set_user_pattern(const Pattern8x8& pattern, int colour);
    FillStyle fill_style() const { return fill_style_; }
    int fill_colour() const { return fill_colour_; }
    void set_viewport(int x1, int y1, int x2, int y2, bool clip);
    void reset_viewport() { set_viewport(0, 0, max_x(), max_y(), true); }
    const Viewport& viewport() const { return viewport_; }
    void set_text_style(Font font, int size);  // bitmap sizes 1..10, stroked 1..10
    Font font() const { return font_; }
    int text_size() const { return text_size_; }
    void set_justification(HJust h, VJust v);
    HJust horizontal_justification() const { return hjust_; }
    VJust vertical_justification() const { return vjust_; }

    // Replaces one glyph of the 8x8 font (a program's own characters).
    void set_glyph(std::uint8_t code, const Pattern8x8& rows);
    const Pattern8x8& glyph(std::uint8_t code) const { return glyphs_[code]; }

    // Primitives, in viewport coordinates.
    void set_pixel(int x, int y, int colour);  // explicit colour; drawing colour unchanged
    int pixel(int x, int y) const;             // palette index; 0 outside the page
    void draw_line(int x1, int y1, int x2, int y2);
    void draw_polyline(std::span<const Point> points);
    void draw_rectangle(int x1, int y1, int x2, int y2);
    void fill_bar(int x1, int y1, int x2, int y2);
    void draw_circle(int x, int y, int r);
    void draw_arc(int x, int y, int start_degrees, int end_degrees, int r);
    void draw_ellipse(int x, int y, int start_degrees, int end_degrees, int rx, int ry);
    void fill_ellipse(int x, int y, int rx, int ry);
    // Text given as UTF-8, converted to code page 866 (an unmappable character throws
    // std::invalid_argument); the _cp866 forms take code page 866 bytes as they are.
    void draw_text(int x, int y, std::string_view utf8);
    void draw_text_cp866(int x, int y, std::string_view bytes);
    int text_width(std::string_view utf8) const;
    int text_width_cp866(std::string_view bytes) const;
    int text_height() const;
    SavedArea save_area(int x1, int y1, int x2, int y2) const;  // from the drawing page
    void put_back(int x, int y, const SavedArea& area);        // copy mode

    void set_strict(bool strict) { strict_ = strict; }
    bool strict() const { return strict_; }

    // Inspection, in absolute page coordinates (for tests and the backends).
    std::uint8_t index_at(int page, int x, int y) const;
    int visible_colour(int x, int y) const;  // colour shown: index 0 as the background
    std::uint32_t visible_rgb(int x, int y) const;
    const std::uint8_t* page_data(int page) const;  // width x height indices, row by row

    // Change stamps, for a backend that shows the page: every drawing call gives the rows of
    // the drawing page it may have written a new stamp, larger than all before it (it may
    // stamp a row it leaves as it was, never skip one it changes). A row whose stamp is
    // larger than the one a backend saw last may have changed since; 0: never drawn on.
    std::uint64_t page_stamp(int page) const;  // the largest row stamp of the page
    std::uint64_t row_stamp(int page, int y) const;

private:
    struct ClipBox {
        int x1, y1, x2, y2;  // absolute, inclusive: the page, or its part inside the viewport
    };
    void plot(int x, int y, int colour);  // viewport coordinates, clipped
    void mark_page_rows(std::int64_t absolute_y1, std::int64_t absolute_y2);  // within the page
    void mark_rows(std::int64_t absolute_y1, std::int64_t absolute_y2);       // within the clip box
    std::size_t page_size() const;
    std::uint8_t* row(int absolute_y);    // start of a row of the drawing page
    void fill_span(int absolute_y, int absolute_x1, int absolute_x2);  // clipped already
    void raster_line(int x1, int y1, int x2, int y2, int colour, int width, bool dashed);
    void raster_ellipse(int x, int y, int rx, int ry, int colour, bool whole, double start,
                        double span);
    void curve(int x, int y, int rx, int ry, double start, double span, bool whole, bool aspect);
    bool pattern_bit(int absolute_x, int absolute_y) const;
    int fill_index(int absolute_x, int absolute_y) const;
    void draw_stroked(int x, int y, std::string_view bytes);
    int stroked_width(std::string_view bytes) const;
    // Strict mode: throws when a coordinate of `call` lies beyond the range drawn, or a radius
    // beyond the radii drawn.
    void check_coordinates(const char* call, std::initializer_list<int> coordinates) const;
    void check_radii(const char* call, std::initializer_list<int> radii) const;

    Mode mode_;
    std::vector<std::uint8_t> pixels_;  // the pages one after the other
    std::vector<std::uint64_t> row_stamps_;  // height a page, the pages one after the other
    std::vector<std::uint64_t> page_stamps_;
    std::uint64_t stamp_ = 0;
    int drawing_page_ = 0, visible_page_ = 0, background_ = BLACK;
    int colour_ = WHITE;
    LineStyle line_style_ = LineStyle::Solid;
    int line_width_ = 1;
    FillStyle fill_style_ = FillStyle::Solid;
    int fill_colour_ = WHITE;
    Pattern8x8 user_pattern_{};
    Viewport viewport_;
    ClipBox clip_;
    Font font_ = Font::Bitmap8x8;
    int text_size_ = 1;
    HJust hjust_ = HJust::Left;
    VJust vjust_ = VJust::Top;
    std::array<Pattern8x8, 256> glyphs_;
    bool strict_ = false;
};

}  // namespace platform
