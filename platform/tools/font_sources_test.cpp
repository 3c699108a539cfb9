#include "font_sources.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fontgen {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint8_t row_of(std::size_t glyph, std::size_t row) {
    return static_cast<std::uint8_t>((glyph * 7 + row * 31 + 1) & 0xFF);
}

void append_glyphs(Bytes& data, std::size_t count, std::size_t height = 8) {
    for (std::size_t g = 0; g < count; ++g)
        for (std::size_t r = 0; r < height; ++r) data.push_back(row_of(g, r));
}

Bytes psf1(std::uint8_t mode, std::size_t count, std::uint8_t height = 8) {
    Bytes data = {0x36, 0x04, mode, height};
    append_glyphs(data, count, height);
    if (mode & 0x02)  // a Unicode table follows the glyphs; the reader goes by position
        for (std::size_t g = 0; g < count; ++g) data.insert(data.end(), {0x41, 0x00, 0xFF, 0xFF});
    return data;
}

void put32(Bytes& data, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) data.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

Bytes psf2(std::uint32_t header_size, std::uint32_t count, std::uint32_t width = 8) {
    Bytes data = {0x72, 0xB5, 0x4A, 0x86};
    put32(data, 0);            // version
    put32(data, header_size);  // where the glyphs start
    put32(data, 0);            // flags: no Unicode table
    put32(data, count);
    put32(data, 8);            // bytes per glyph
    put32(data, 8);            // height
    put32(data, width);
    data.resize(header_size, 0);
    append_glyphs(data, count);
    return data;
}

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
    expect_glyphs_by_position(parse_psf_8x8(psf2(40, 300)));   // a longer header
}

TEST(Psf, RefusesWhatIsNotAnEightByEightFontOf256Glyphs) {
    Bytes truncated = psf1(0x00, 256);
    truncated.resize(4 + 255 * 8);
    Bytes not_psf = psf1(0x00, 256);
    not_psf[0] = 0x37;
    const Bytes cases[] = {psf1(0x00, 256, 16), psf2(32, 256, 9), psf2(32, 255), truncated, not_psf, Bytes{}};
    for (const Bytes& data : cases) EXPECT_THROW(parse_psf_8x8(data), std::runtime_error);
}

TEST(ReadFile, ReadsPlainAndGzippedFiles) {
    const auto dir = std::filesystem::temp_directory_path() / ("font_sources_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const Bytes data = psf1(0x00, 256);
    const std::string plain = (dir / "font.psf").string(), packed = (dir / "font.psf.gz").string();
    std::ofstream(plain, std::ios::binary).write(reinterpret_cast<const char*>(data.data()),
                                                 static_cast<std::streamsize>(data.size()));
    gzFile gz = gzopen(packed.c_str(), "wb");
    ASSERT_NE(gz, nullptr);
    gzwrite(gz, data.data(), static_cast<unsigned>(data.size()));
    gzclose(gz);
    EXPECT_EQ(read_file(plain), data);
    EXPECT_EQ(read_file(packed), data);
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
    const auto glyphs = parse_jhf(text);
    ASSERT_EQ(glyphs.size(), 3u);
    const std::vector<StrokePoint> a = {{0, -5, false}, {-4, 4, false}, {0, -5, true},
                                        {4, 4, false},  {-2, 1, true},  {2, 1, false}};
    EXPECT_EQ(glyphs[0].left, -5);
    EXPECT_EQ(glyphs[0].right, 5);
    EXPECT_EQ(glyphs[0].points, a);
    std::vector<StrokePoint> joined = a;
    joined.push_back({-1, -1, true});
    joined.push_back({1, 1, false});
    EXPECT_EQ(glyphs[1].points, joined);
    EXPECT_EQ(glyphs[2].left, -8);
    EXPECT_EQ(glyphs[2].right, 8);
    EXPECT_TRUE(glyphs[2].points.empty());
}

TEST(Jhf, RefusesMalformedGlyphs) {
    for (const char* text : {"  501  xMWRM\n", "  501  9MWRMNV\n", "  501\n", "  501  0\n"})
        EXPECT_THROW(parse_jhf(text), std::runtime_error) << text;
}

}  // namespace
}  // namespace fontgen
