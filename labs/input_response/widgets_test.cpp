// The lab's glyphs and dither patterns, and the widgets drawn on small fixtures whose pixels
// are worked out by hand.
#include "labs/input_response/widgets.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

#include "kit/screen_check.hpp"

namespace input_response {
namespace {

using kit::testing::count_colour;
using kit::testing::ExpectedScreen;
using kit::testing::region_is;
using namespace platform;

// A screen painted green, so that black (index 0, shown as the background colour) stands
// apart from pixels left alone.
Framebuffer green_screen() {
    Framebuffer fb;
    fb.set_fill(FillStyle::Solid, GREEN);
    fb.fill_bar(0, 0, fb.max_x(), fb.max_y());
    return fb;
}

ExpectedScreen green_expected() {
    ExpectedScreen want(BLACK);
    want.fill(0, 0, 60, 40, GREEN);
    return want;
}

TEST(DitherPatterns, GrowDenserBandByBandFromEmptyToFull) {
    const std::array<int, 33> bits_set = {0,  1,  4,  5,  8,  10, 12, 14, 16, 17, 20, 21, 24, 26, 28, 30, 32,
                                          34, 36, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56, 58, 60, 62, 64};
    for (std::size_t k = 0; k < DITHER_PATTERNS.size(); ++k) {
        int n = 0;
        for (std::uint8_t row : DITHER_PATTERNS[k]) n += std::popcount(row);
        EXPECT_EQ(n, bits_set[k]) << "pattern " << k;
        if (k == 0) continue;
        for (std::size_t r = 0; r < 8; ++r)
            EXPECT_EQ(DITHER_PATTERNS[k][r] & DITHER_PATTERNS[k - 1][r], DITHER_PATTERNS[k - 1][r])
                << "pattern " << k << " drops a bit of pattern " << k - 1 << " in row " << r;
    }
}

TEST(CustomGlyphs, AreDrawnFromTheirBitmapsInThisProgramsFontOnly) {
    Framebuffer fb, other;
    const Pattern8x8 original_delta = fb.glyph(DELTA);
    install_custom_glyphs(fb);
    fb.set_colour(WHITE);
    fb.draw_text_cp866(0, 0, "\xFA\xFE");
    ExpectedScreen want(BLACK);
    want.art(0, 0, WHITE, {"...###..", "..##....", "...##...", ".#####..", "##..##..", "##..##..", ".####...", "........"});
    want.art(8, 0, WHITE, {"..#.....", ".####...", "#.......", ".####...", "#.......", "#..##...", ".####...", "...#...."});
    EXPECT_TRUE(want.shown_in(fb, 0, 0, 15, 7));
    EXPECT_EQ(other.glyph(DELTA), original_delta) << "another program's font keeps its glyph";
    EXPECT_NE(fb.glyph(DELTA), original_delta);

    const Pattern8x8 letter = fb.glyph('A');
    install_custom_glyph(fb, 'A', CUSTOM_GLYPHS[0].rows);
    EXPECT_EQ(fb.glyph('A'), letter) << "only the codes 128..255 can be replaced";
}

// A raised filled frame of (10,10)-(20,18): a black outline without its corners, grey
// inside, a 2-pixel dark grey shadow at the bottom and right, a white highlight at the top
// and left.
TEST(Draw3dFrame, RaisedFilledHasItsShadowAndHighlight) {
    Framebuffer fb = green_screen();
    draw_3d_frame(fb, 10, 10, 20, 18, false, true, 1);
    ExpectedScreen want = green_expected();
    want.fill(11, 10, 19, 10, BLACK).fill(11, 18, 19, 18, BLACK).fill(10, 11, 10, 17, BLACK).fill(20, 11, 20, 17, BLACK);
    want.fill(11, 11, 18, 11, WHITE).fill(19, 11, 19, 11, DARK_GREY);
    for (int y = 12; y <= 15; ++y) want.pixel(11, y, WHITE).fill(12, y, 17, y, LIGHT_GREY).fill(18, y, 19, y, DARK_GREY);
    want.pixel(11, 16, WHITE).fill(12, 16, 19, 16, DARK_GREY).fill(11, 17, 19, 17, DARK_GREY);
    EXPECT_TRUE(want.shown_in(fb, 0, 0, 60, 40));
}

// A frame that is not filled draws its rim only: what lies inside stays, and pressing or
// raising it again changes the rim alone.
TEST(Draw3dFrame, NotFilledRedrawsTheRimAndKeepsTheInside) {
    Framebuffer fb = green_screen();
    fb.set_fill(FillStyle::Solid, RED);
    fb.fill_bar(4, 4, 26, 16);
    draw_3d_frame(fb, 0, 0, 30, 20, true, false, 2);
    ExpectedScreen pressed = green_expected();
    pressed.fill(1, 1, 29, 19, LIGHT_GREY).fill(4, 4, 26, 16, RED);
    pressed.fill(1, 0, 29, 0, BLACK).fill(1, 20, 29, 20, BLACK).fill(0, 1, 0, 19, BLACK).fill(30, 1, 30, 19, BLACK);
    pressed.fill(1, 1, 3, 19, BLACK).fill(1, 1, 29, 3, BLACK);  // the band of bevel + 1 pixels
    EXPECT_TRUE(pressed.shown_in(fb, 0, 0, 60, 40));

    draw_3d_frame(fb, 0, 0, 30, 20, false, false, 2);
    ExpectedScreen raised = green_expected();
    raised.fill(1, 1, 29, 19, LIGHT_GREY).fill(4, 4, 26, 16, RED);
    raised.fill(1, 0, 29, 0, BLACK).fill(1, 20, 29, 20, BLACK).fill(0, 1, 0, 19, BLACK).fill(30, 1, 30, 19, BLACK);
    raised.fill(1, 18, 29, 19, DARK_GREY).fill(28, 1, 29, 19, DARK_GREY);
    raised.fill(1, 1, 28, 1, WHITE).fill(1, 1, 1, 18, WHITE);
    EXPECT_TRUE(raised.shown_in(fb, 0, 0, 60, 40));
}

TEST(DrawSunkenPanel, IsWhiteWithADarkTopAndLeftEdge) {
    Framebuffer fb = green_screen();
    draw_sunken_panel(fb, 5, 5, 10, 9);
    ExpectedScreen want = green_expected();
    want.fill(5, 5, 10, 9, WHITE).fill(5, 5, 9, 5, BLACK).fill(5, 5, 5, 8, BLACK);
    EXPECT_TRUE(want.shown_in(fb, 0, 0, 60, 40));
}

TEST(DrawFilledBox, IsABarInsideAnOutline) {
    Framebuffer fb = green_screen();
    fb.set_line(LineStyle::Solid, 3);
    draw_filled_box(fb, 5, 5, 12, 9, RED, BLACK);
    ExpectedScreen want = green_expected();
    want.fill(5, 5, 12, 9, RED).outline(5, 5, 12, 9, BLACK);
    EXPECT_TRUE(want.shown_in(fb, 0, 0, 60, 40));
}

// 33 bands from y1 = 100 to y2 = 199 (3 rows each, the next band starting on the last row
// of the one before): the background colour on top, the pattern colour at the bottom,
// nothing drawn above y1.
TEST(DrawGradientBackground, RunsFromTheBackgroundAtY1ToThePatternColourAtY2) {
    Framebuffer fb(MODE_640x480);
    fb.set_fill(FillStyle::Solid, GREEN);
    fb.fill_bar(0, 0, 639, 479);
    draw_gradient_background(fb, BLUE, RED, 0, 100, 639, 199);
    EXPECT_EQ(fb.background_colour(), BLUE);
    EXPECT_TRUE(region_is(fb, 0, 0, 639, 99, GREEN));
    EXPECT_TRUE(region_is(fb, 0, 100, 639, 102, BLUE)) << "band 0 has no bit set";
    EXPECT_TRUE(region_is(fb, 0, 196, 639, 199, RED)) << "band 32 has every bit set";
    EXPECT_TRUE(region_is(fb, 0, 200, 639, 479, GREEN));
    EXPECT_EQ(count_colour(fb, 0, 148, 639, 150, RED), 3 * 320) << "band 16 is a checkerboard";
    // Band k covers rows 100 + 3k .. 100 + 3k + 3, aligned to the page: row r shows row r & 7
    // of its pattern.
    for (int r = 100; r <= 199; ++r) {
        const std::size_t k = std::min<std::size_t>(32, static_cast<std::size_t>(r - 100) / 3);
        const int bits = std::popcount(DITHER_PATTERNS[k][static_cast<std::size_t>(r & 7)]);
        EXPECT_EQ(count_colour(fb, 0, r, 639, r, RED), 80 * bits) << "row " << r;
    }
}

// The frame of window 1 at 640x350: the window (15,64)-(310,178), its frame 8 pixels
// outside; the y axis at x0 = 15 and the t axis on the zero row 58, in window coordinates.
TEST(DrawPlotFrame, StandsItsAxesAtX0AndTheZeroRow) {
    Framebuffer fb = green_screen();
    fb.set_viewport(7, 56, 318, 186, true);
    draw_plot_frame(fb, 311, 130, 15, 58);
    fb.reset_viewport();
    EXPECT_TRUE(region_is(fb, 30, 64, 30, 178, BLUE)) << "the y axis";
    EXPECT_TRUE(region_is(fb, 31, 122, 310, 122, BLUE)) << "the t axis";
    EXPECT_EQ(fb.visible_colour(310, 121), LIGHT_GREY) << "a single-pixel axis";
    EXPECT_EQ(fb.visible_colour(302, 120), BLUE) << "the upper stroke of the arrow head";
    EXPECT_EQ(fb.visible_colour(302, 124), BLUE) << "the lower stroke of the arrow head";
    EXPECT_EQ(fb.visible_colour(28, 72), BLUE) << "the left stroke of the y arrow head";
    EXPECT_EQ(fb.visible_colour(32, 72), BLUE) << "the right stroke of the y arrow head";
    ExpectedScreen labels(BLACK);
    labels.text(18, 63, 1, DARK_GREY, "y").text(302, 109, 1, DARK_GREY, "t");
    for (int y = 56; y <= 186; ++y)
        for (int x = 7; x <= 318; ++x)
            if (labels.colour_at(x, y) == DARK_GREY) {
                EXPECT_EQ(fb.visible_colour(x, y), DARK_GREY) << x << "," << y;
            }
    EXPECT_EQ(count_colour(fb, 11, 60, 314, 125, DARK_GREY), count_colour(labels.framebuffer(), 11, 60, 314, 125, DARK_GREY));
    EXPECT_EQ(fb.visible_colour(7, 56), GREEN) << "the frame's corner pixel is left out";
    EXPECT_EQ(fb.visible_colour(8, 56), BLACK) << "its outline";
}

}  // namespace
}  // namespace input_response
