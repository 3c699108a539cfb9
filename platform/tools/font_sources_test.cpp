/*
 * Checks the font readers on small inputs built here and the stroke operations on glyphs written
 * as polylines. The PSF builders fill every glyph row from one formula, and the same formula gives
 * the expected value on reading back, so no font file is needed. Stroke results are turned back
 * into polylines before comparison, so the tests look at shapes and not at how the pen flags are
 * stored. Only the file reading test touches the disk, in a directory of its own that it removes
 * at the end.
 */
#include "font_sources.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace fontgen {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Since 7 is odd, the first rows of 256 successive glyphs all differ, and the next row adds 31.
// Glyph 0 starts 1, 32 and glyph 1 starts with 8, so a reader that is off by a byte or a glyph
// gets wrong values.
std::uint8_t row_of(std::size_t glyph, std::size_t row) {
    return static_cast<std::uint8_t>((glyph * 7 + row * 31 + 1) & 0xFF);
}

void append_glyphs(Bytes& data, std::size_t count, std::size_t height = 8) {
    for (std::size_t g = 0; g < count; ++g)
        for (std::size_t r = 0; r < height; ++r) data.push_back(row_of(g, r));
}

// The mode byte goes into the header unchanged, so the caller must pass a count that agrees with
// its bit 0: 512 glyphs when it is set, 256 when not.
Bytes psf1(std::uint8_t mode, std::size_t count, std::uint8_t height = 8) {
    Bytes data = {0x36, 0x04, mode, height};
    append_glyphs(data, count, height);
    // Each entry is one little-endian code, 0x0041, and the end mark 0xFFFF. Read as glyph rows,
    // these bytes would not match row_of.
    if (mode & 0x02)  // a Unicode table follows the glyphs; the reader goes by position
        for (std::size_t g = 0; g < count; ++g) data.insert(data.end(), {0x41, 0x00, 0xFF, 0xFF});
    return data;
}

// Lowest byte first, so 300 is written as 0x2C, 0x01, 0, 0.
void put32(Bytes& data, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) data.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The fields must be written in this order, since the parser finds them by offset: the count at
// 16, the width at 28. The header size has to be at least 32, or the resize below would cut fields
// off.
Bytes psf2(std::uint32_t header_size, std::uint32_t count, std::uint32_t width = 8) {
    Bytes data = {0x72, 0xB5, 0x4A, 0x86};
    put32(data, 0);            // version
    put32(data, header_size);  // where the glyphs start
    put32(data, 0);            // flags: no Unicode table
    put32(data, count);
    put32(data, 8);            // bytes per glyph
    put32(data, 8);            // height
    put32(data, width);
    // Pads a longer header with zeros; for a size of 40 that is 8 bytes, which the parser has to
    // step over.
    data.resize(header_size, 0);
    append_glyphs(data, count);
    return data;
}

// The size is asserted before any glyph is indexed. A failed ASSERT returns from this helper only,
// which is why it returns void and why the calling test carries on.
void expect_glyphs_by_position(const std::vector<Glyph8x8>& glyphs) {
    ASSERT_EQ(glyphs.size(), 256u);
    for (std::size_t g = 0; g < 256; ++g)
        for (std::size_t r = 0; r < 8; ++r) ASSERT_EQ(glyphs[g][r], row_of(g, r)) << g << "/" << r;
}

TEST(Psf, ReadsTheFirst256GlyphsOfEveryLayout) {
    expect_glyphs_by_position(parse_psf_8x8(psf1(0x00, 256)));
    expect_glyphs_by_position(parse_psf_8x8(psf1(0x02, 256)));  // with a Unicode table
    expect_glyphs_by_position(parse_psf_8x8(psf1(0x01, 512)));  // 512 glyphs
    expect_glyphs_by_position(parse_psf_8x8(psf2(32, 256)));
    // The count of 300 also shows that glyphs past the 256th are left out of the result.
    expect_glyphs_by_position(parse_psf_8x8(psf2(40, 300)));   // a longer header
}

TEST(Psf, RefusesWhatIsNotAnEightByEightFontOf256Glyphs) {
    Bytes truncated = psf1(0x00, 256);
    // The header still announces 256 glyphs, but the last one is missing: 2044 bytes where 2052
    // are needed.
    truncated.resize(4 + 255 * 8);
    Bytes not_psf = psf1(0x00, 256);
    not_psf[0] = 0x37;
    // In order: a wrong height, a wrong width with 8 bytes per glyph kept, one glyph too few,
    // missing data, a wrong magic byte, and no data at all, which must be refused before any byte
    // is read.
    const Bytes cases[] = {psf1(0x00, 256, 16), psf2(32, 256, 9), psf2(32, 255), truncated, not_psf, Bytes{}};
    for (const Bytes& data : cases) EXPECT_THROW(parse_psf_8x8(data), std::runtime_error);
}

TEST(ReadFile, ReadsPlainAndGzippedFiles) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // files.
    const auto dir = std::filesystem::temp_directory_path() / ("font_sources_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const Bytes data = psf1(0x00, 256);
    const std::string plain = (dir / "font.psf").string(), packed = (dir / "font.psf.gz").string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is read back.
    std::ofstream(plain, std::ios::binary).write(reinterpret_cast<const char*>(data.data()),
                                                 static_cast<std::streamsize>(data.size()));
    gzFile gz = gzopen(packed.c_str(), "wb");
    ASSERT_NE(gz, nullptr);
    gzwrite(gz, data.data(), static_cast<unsigned>(data.size()));
    // Closing writes out what zlib still buffers; the file is complete only after this.
    gzclose(gz);
    EXPECT_EQ(read_file(plain), data);
    EXPECT_EQ(read_file(packed), data);
    // Shows that the packed file does not simply hold the plain bytes, so the read above had to
    // unpack it.
    EXPECT_NE(std::filesystem::file_size(packed), data.size());
    EXPECT_THROW(read_file((dir / "missing.psf").string()), std::runtime_error);
    std::filesystem::remove_all(dir);
}

TEST(Jhf, ReadsBoundsStrokesAndPenUps) {
    // Coordinates are letters offset by 'R'; " R" lifts the pen. The second glyph's vertex
    // list runs over two lines, the third has bounds only, the file has Windows line ends.
    const std::string text =
        "  501  9MWRMNV RRMVV RPSTS\n"
        "  502 12MWRMNV RRMVV RPSTS R\r\nQQSS\r\n"
        "  699  1JZ\n";
    // The first glyph counts 9 pairs: the bounds, two pen lifts and six points. The second counts
    // 12, of which 10 stand on its first line and QQ and SS on the next.
    const auto glyphs = parse_jhf(text);
    ASSERT_EQ(glyphs.size(), 3u);
    const std::vector<StrokePoint> a = {{0, -5, false}, {-4, 4, false}, {0, -5, true},
                                        {4, 4, false},  {-2, 1, true},  {2, 1, false}};
    EXPECT_EQ(glyphs[0].left, -5);
    EXPECT_EQ(glyphs[0].right, 5);
    EXPECT_EQ(glyphs[0].points, a);
    std::vector<StrokePoint> joined = a;
    // The pen lift is the last pair of the first line, so it must carry over the line break to
    // this point.
    joined.push_back({-1, -1, true});
    joined.push_back({1, 1, false});
    EXPECT_EQ(glyphs[1].points, joined);
    EXPECT_EQ(glyphs[2].left, -8);
    EXPECT_EQ(glyphs[2].right, 8);
    EXPECT_TRUE(glyphs[2].points.empty());
}

TEST(Jhf, RefusesMalformedGlyphs) {
    // In order: a letter in the count, 6 of the 18 characters announced, a record shorter than its
    // 8-character header, and a count of 0, which leaves no pair for the bounds.
    for (const char* text : {"  501  xMWRM\n", "  501  9MWRMNV\n", "  501\n", "  501  0\n"})
        EXPECT_THROW(parse_jhf(text), std::runtime_error) << text;
}

using Polyline = std::vector<std::pair<int, int>>;

StrokeGlyph glyph_of(int left, int right, const std::vector<Polyline>& strokes) {
    StrokeGlyph g{left, right, {}};
    for (const Polyline& s : strokes)
        for (std::size_t i = 0; i < s.size(); ++i) g.points.push_back({s[i].first, s[i].second, i == 0});
    return g;
}

// A first point opens a polyline with or without its pen flag, so a glyph compares equal whichever
// way that flag is set.
std::vector<Polyline> strokes_of(const StrokeGlyph& g) {
    std::vector<Polyline> strokes;
    for (const StrokePoint& p : g.points) {
        if (p.pen_up || strokes.empty()) strokes.emplace_back();
        strokes.back().push_back({p.x, p.y});
    }
    return strokes;
}

// Each case runs the whole of single_stroke, so its strokes must also survive the steps it is not
// about. The expected strokes stand in the drawing order and direction of the input.
TEST(SingleStroke, KeepsTheShapeAndDropsWhatOnlyThickensOrDecoratesIt) {
    // Cap top -12, baseline 9, descenders to 16, as in the Hershey roman designs.
    const Polyline stem = {{-6, -12}, {-6, 9}};
    struct Case {
        const char* what;
        std::vector<Polyline> complex, single;
    };
    // In the first case the neighbour is 20 long against 21 for the stem and 1 unit away, inside
    // the 1.5 allowed. In the bar case the lower bar ends at 11, with the tail 2 units in and the
    // stem 5, so the cut stops at the tail, at 9.
    const Case cases[] = {
        {"a stroke 1 unit beside a longer one thickens it; one 3 units away is a stroke of its own",
         {stem, {{-5, -11}, {-5, 9}}, {{-3, -12}, {-3, 9}}}, {stem, {{-3, -12}, {-3, 9}}}},
        {"a curve drawn twice, half a unit to a unit and a half apart",
         {{{-6, 0}, {-3, -4}, {0, -5}, {3, -4}, {6, 0}}, {{-5, 0}, {-3, -3}, {0, -4}, {2, -3}, {5, 1}}},
         {{{-6, 0}, {-3, -4}, {0, -5}, {3, -4}, {6, 0}}}},
        {"serifs across the ends of a stem go; a short bar across the middle of strokes stays",
         {stem, {{-9, -12}, {-3, -12}}, {{-9, 9}, {-3, 9}}, {{-6, 0}, {0, 0}}, {{0, -12}, {0, 9}}},
         {stem, {{-6, 0}, {0, 0}}, {{0, -12}, {0, 9}}}},
        {"a bar's overhang past the stems goes, and past a tail only up to the tail",
         {stem, {{6, -12}, {6, 9}}, {{-10, -12}, {10, -12}}, {{-10, 9}, {11, 9}}, {{9, 9}, {10, 16}}},
         {stem, {{6, -12}, {6, 9}}, {{-6, -12}, {6, -12}}, {{-6, 9}, {9, 9}}, {{9, 9}, {10, 16}}}},
        {"a ball at the end of a curve goes",
         {{{6, -9}, {3, -12}, {-3, -12}, {-6, -6}, {-7, 4}, {-6, 3}, {-5, 4}, {-6, 5}, {-7, 4}}},
         {{{6, -9}, {3, -12}, {-3, -12}, {-6, -6}, {-7, 4}}}},
        {"a spike that returns to where it left the stroke goes; a foot below the baseline stays",
         {{{-9, -12}, {-10, -6}, {-10, -12}, {2, -12}}, {{-9, 9}, {-10, 14}, {-10, 9}, {9, 9}}},
         {{{-10, -12}, {2, -12}}, {{-9, 9}, {-10, 14}, {-10, 9}, {9, 9}}}},
    };
    for (const Case& c : cases) {
        // The bounds differ in size, so swapping or negating them would show.
        const StrokeGlyph single = single_stroke(glyph_of(-12, 13, c.complex));
        EXPECT_EQ(strokes_of(single), c.single) << c.what;
        EXPECT_EQ(single.left, -12) << c.what;
        EXPECT_EQ(single.right, 13) << c.what;
    }
}

TEST(DerivedShapes, MirrorScaleAndPlace) {
    // Latin R (stem, bowl, leg) mirrored is Я: the bounds swap sides too.
    const StrokeGlyph r = glyph_of(-11, 10, {{{-7, -12}, {-7, 9}}, {{-7, -12}, {2, -12}, {7, -7}, {2, -2}, {-7, -2}}, {{0, -2}, {7, 9}}});
    const StrokeGlyph ya = mirrored(r);
    EXPECT_EQ(ya.left, -10);
    EXPECT_EQ(ya.right, 11);
    // Only the signs of x change; the strokes and their points keep their order.
    EXPECT_EQ(strokes_of(ya), (std::vector<Polyline>{{{7, -12}, {7, 9}}, {{7, -12}, {-2, -12}, {-7, -7}, {-2, -2}, {7, -2}}, {{0, -2}, {-7, 9}}}));

    // A capital scaled to the x-height: cap top -12 to -5, the baseline 9 stays, the middle
    // -2 goes to 2 (9 - 11 x 14/21 = 1.67, rounded), widths 5/6.
    const StrokeGlyph small = small_capital(glyph_of(-12, 12, {{{-6, -12}, {-6, 9}}, {{-6, -2}, {6, -2}}}));
    // The stem's x goes from -6 to -5 and its ends from -12 and 9 to -5 and 9.
    EXPECT_EQ(strokes_of(small), (std::vector<Polyline>{{{-5, -5}, {-5, 9}}, {{-5, 2}, {5, 2}}}));
    EXPECT_EQ(small.left, -10);
    EXPECT_EQ(small.right, 10);

    // A narrower shape moves so that its strokes' middle meets that of the glyph whose place
    // it takes, whose bounds it gets; an odd difference rounds toward the left.
    const StrokeGlyph shape = glyph_of(-7, 6, {{{-3, -5}, {-3, 9}}, {{-3, 1}, {6, -5}}});  // middle 1.5
    const StrokeGlyph place = glyph_of(-9, 8, {{{-7, 9}, {0, 9}}, {{-4, -5}, {-4, 9}}, {{-4, 0}, {6, -5}}});  // middle -0.5
    const StrokeGlyph placed = placed_in(shape, place);
    EXPECT_EQ(placed.left, -9);
    EXPECT_EQ(placed.right, 8);
    // Twice the stroke middles are 3 and -1, so the shift is -4 / 2 = -2 and x = 6 lands on 4. The
    // middles of the two bounds are equal here, so placing by bounds would not have moved the
    // shape at all.
    EXPECT_EQ(strokes_of(placed), (std::vector<Polyline>{{{-5, -5}, {-5, 9}}, {{-5, 1}, {4, -5}}}));
    const StrokeGlyph odd = placed_in(shape, glyph_of(-9, 8, {{{-7, 0}, {7, 0}}}));  // middle 0: -1.5 -> -2
    // Twice the difference is -3. Rounding towards zero would shift by 1 and put this point at -4.
    EXPECT_EQ(strokes_of(odd).front().front(), (std::pair{-5, -5}));
    // Without strokes on either side the bounds' middles meet.
    const StrokeGlyph blank = placed_in(glyph_of(-8, 8, {}), glyph_of(-10, 12, {}));
    // With no points to move, only the bounds taken from the second glyph can be seen.
    EXPECT_EQ(blank.left, -10);
    EXPECT_EQ(blank.right, 12);
}

}  // namespace
}  // namespace fontgen
