#pragma once
// Font tables generated at build time from Debian's console-data (the 8x8 screen font,
// alt-8x8, in code page 866 order) and hershey-fonts-data (the single-stroke stroked font,
// see FONTS.md).
#include <cstdint>

namespace platform::font_data {

struct StrokeGlyphInfo {
    std::int8_t left, right;  // horizontal bounds in font units around the glyph origin
    std::uint16_t first;      // index of the glyph's first point in STROKE_POINTS
    std::uint16_t count;      // number of points
};

struct StrokePointInfo {
    std::int8_t x, y;        // font units; y down, cap top at -12, baseline at 9
    std::uint8_t pen_up;     // 1: this point starts a new stroke
};

extern const std::uint8_t BITMAP_8X8[256][8];
extern const StrokeGlyphInfo STROKE_GLYPHS[256];
extern const StrokePointInfo STROKE_POINTS[];

}  // namespace platform::font_data
