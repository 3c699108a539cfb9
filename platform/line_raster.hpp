#pragma once
// The raster of straight lines on a page of palette indices, as the framebuffer's header
// describes it: the framebuffer draws every line through it, and the tests compare its fast
// path with the walk.
#include <cstdint>

namespace platform::raster {

struct Canvas {
    std::uint8_t* pixels;                  // the page, row by row
    int width;                             // pixels in a row
    int clip_x1, clip_y1, clip_x2, clip_y2;  // absolute and inclusive: the only pixels written
    int origin_x, origin_y;                // where the line's coordinate (0, 0) lies on the page
};

// Any line, walked pixel by pixel along its major axis.
void walk_line(const Canvas& canvas, int x1, int y1, int x2, int y2, std::uint8_t colour, int width,
               bool dashed);

// A horizontal or vertical line, by whole row spans or one column at a time: the same pixels
// as the walk. Any other line is left to the walk: false, and nothing drawn.
bool draw_straight_line(const Canvas& canvas, int x1, int y1, int x2, int y2, std::uint8_t colour,
                        int width, bool dashed);

// The line by the fastest way that gives its pixels.
inline void draw_line(const Canvas& canvas, int x1, int y1, int x2, int y2, std::uint8_t colour,
                      int width, bool dashed) {
    if (!draw_straight_line(canvas, x1, y1, x2, y2, colour, width, dashed))
        walk_line(canvas, x1, y1, x2, y2, colour, width, dashed);
}

}  // namespace platform::raster
