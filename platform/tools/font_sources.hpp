#pragma once
// Readers of the two font sources the build converts into tables: a PC screen font in PSF
// format (version 1 or 2) and Hershey stroke fonts in .jhf format.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace fontgen {

using Glyph8x8 = std::array<std::uint8_t, 8>;  // row 0 first, bit 7 the leftmost pixel

// The first 256 glyphs of an 8x8 PSF font, by position. Throws std::runtime_error when the
// data is not PSF1/PSF2, its glyphs are not 8x8, or it holds fewer than 256 glyphs.
std::vector<Glyph8x8> parse_psf_8x8(const std::vector<std::uint8_t>& data);

struct StrokePoint {
    int x = 0, y = 0;
    bool pen_up = false;  // a break: the next point starts a new stroke
    bool operator==(const StrokePoint&) const = default;
};

struct StrokeGlyph {
    int left = 0, right = 0;          // horizontal bounds relative to the glyph centre
    std::vector<StrokePoint> points;  // coordinates in font units, y down
};

// The glyphs of a .jhf file in file order (95 of them, ASCII 32..126, in the files used).
// A glyph whose vertex list runs over several lines is joined. Throws std::runtime_error on
// malformed input.
std::vector<StrokeGlyph> parse_jhf(const std::string& text);

// Turns a glyph of a Hershey complex font (stems and curves thickened by parallel strokes,
// serifs, ball ends) into a single-stroke glyph of the same shape and bounds: a stroke that
// runs within 1.5 units of a longer one is dropped, and so is a short horizontal or vertical
// stroke across the end of another stroke (a serif); at the ends of the strokes left, a
// spike that returns to where it left the stroke and a small ball are cut off.
StrokeGlyph single_stroke(const StrokeGlyph& complex);

// The glyph mirrored left to right (Latin N and R give Cyrillic И and Я).
StrokeGlyph mirrored(const StrokeGlyph& glyph);

// A capital scaled down to a lower-case letter: cap top -12 to the x-height -5, the baseline
// 9 kept, widths 5/6 (Hershey roman designs: cap height 21, x-height 14).
StrokeGlyph small_capital(const StrokeGlyph& capital);

// The strokes of `shape` in the bounds of `metrics`, moved so that the middles of the two
// glyphs' strokes (their horizontal extent) coincide, to the unit, halves toward the left;
// the middles of the bounds when either glyph has no strokes.
StrokeGlyph placed_in(const StrokeGlyph& shape, const StrokeGlyph& metrics);

// Reads a whole file, gunzipping it when it is gzip-compressed.
std::vector<std::uint8_t> read_file(const std::string& path);

}  // namespace fontgen
