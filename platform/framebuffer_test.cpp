/*
 * Checks the framebuffer by drawing on fresh screens and comparing what is left on the page with
 * pictures built independently. The drawn page is reduced to a sorted set of the coordinates that
 * are not index 0, and small set helpers for boxes, shifts and unions build the expected sets.
 * Such a comparison sees positions but not colours, so tests that care about colour read pixels as
 * well. Where no picture can be written down by hand, the reference is a second drawing: a larger
 * page, the same line reversed, a snapshot taken earlier or a screen in another mode. The sections
 * run from lines and fills through clipping, curves and text to pages, change stamps, saved areas,
 * the viewport and strict mode.
 */
#include "platform/framebuffer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <array>
#include <cmath>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

using PixelSet = std::set<std::pair<int, int>>;

// Every pixel of a page that is not index 0.
PixelSet lit(const Framebuffer& fb, int page = 0) {
    // Reads absolute page coordinates through index_at, so the result depends neither on the
    // viewport nor on the drawing page. A pixel drawn in index 0 counts as unlit, which is why the
    // tests draw in other colours when they look for positions.
    PixelSet s;
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x)
            if (fb.index_at(page, x, y) != 0) s.insert({x, y});
    return s;
}

// The result is not cut at the page, so a shifted set can hold coordinates no screen has; callers
// keep their shapes far enough from the edges.
PixelSet shifted(const PixelSet& s, int dx, int dy) {
    PixelSet out;
    for (auto [x, y] : s) out.insert({x + dx, y + dy});
    return out;
}

// The first set is taken by value and grown, so the caller's own set stays as it was and pixels
// found in both appear once.
PixelSet united(PixelSet a, const PixelSet& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Both corners are included, so box(7, 7, 7, 7) is one pixel; corners in the wrong order give an
// empty set, unlike the framebuffer's own bars.
PixelSet box(int x1, int y1, int x2, int y2) {
    PixelSet s;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) s.insert({x, y});
    return s;
}

// Uses a new screen for each line, so dashes, colours or pixels of an earlier call cannot leak in.
// The default drawing colour is white, which lit can see, and the default page cuts whatever lies
// outside 640x350.
PixelSet line_pixels(int x1, int y1, int x2, int y2, int width = 1, LineStyle style = LineStyle::Solid) {
    Framebuffer fb;
    fb.set_line(style, width);
    fb.draw_line(x1, y1, x2, y2);
    return lit(fb);
}

// ---------------------------------------------------------------------------------------
// Lines

struct Delta {
    int dx, dy;
};

// Runs lines of many slopes out of one centre, including a single point, near-diagonals and very
// flat or steep ones, and checks each against the ideal line instead of a stored picture.
TEST(Lines, EveryOctantGivesOnePixelPerMajorStepNearestTheIdealLineInBothDirections) {
    const int cx = 320, cy = 175;
    const Delta deltas[] = {{40, 0},   {40, 15},  {40, 40},   {15, 40},  {0, 40},   {-15, 40},
                            {-40, 40}, {-40, 15}, {-40, 0},   {-40, -15}, {-40, -40}, {-15, -40},
                            {0, -40},  {15, -40}, {40, -40},  {40, -15}, {37, -11}, {7, -3},
                            {1, 1},    {-1, 0},   {0, 0},     {3, 100},  {-100, 3}};
    for (const Delta d : deltas) {
        SCOPED_TRACE(testing::Message() << "delta " << d.dx << "," << d.dy);
        const PixelSet forward = line_pixels(cx, cy, cx + d.dx, cy + d.dy);
        const PixelSet backward = line_pixels(cx + d.dx, cy + d.dy, cx, cy);
        EXPECT_EQ(forward, backward);
        // Equal deltas count as x-major, the same tie rule the drawing follows; with > instead of
        // >= the diagonals would be measured along the wrong axis.
        const bool x_major = std::abs(d.dx) >= std::abs(d.dy);
        const int steps = std::max(std::abs(d.dx), std::abs(d.dy));
        // For delta (40,15) this is 41 pixels. A wrong count ends the test here, before the loop
        // reports each pixel.
        ASSERT_EQ(forward.size(), static_cast<std::size_t>(steps + 1));
        EXPECT_TRUE(forward.count({cx, cy}));
        EXPECT_TRUE(forward.count({cx + d.dx, cy + d.dy}));
        std::set<int> majors;
        for (auto [x, y] : forward) {
            const int major = x_major ? x - cx : y - cy;
            const int minor = x_major ? y - cy : x - cx;
            majors.insert(major);
            // The point case has no slope: 0/0 would be NaN and fail the comparison below. For
            // delta (40,15) the slope is 0.375, so at step 20 the ideal offset is 7.5 and both 7
            // and 8 are within the allowed half pixel.
            const double slope = steps == 0 ? 0.0 : (x_major ? double(d.dy) / d.dx : double(d.dx) / d.dy);
            EXPECT_LE(std::abs(minor - slope * major), 0.5) << "pixel " << x << "," << y;
        }
        EXPECT_EQ(majors.size(), forward.size());  // one pixel per step along the major axis
    }
}

TEST(Lines, ShallowLineWorkedByHand) {
    // y = 0.4 x rounded: 0, 0, 1, 1, 2, 2.
    const PixelSet expected = {{100, 100}, {101, 100}, {102, 101}, {103, 101}, {104, 102}, {105, 102}};
    // The offsets 0.4, 0.8, 1.2 and 1.6 include no exact half, so this case fixes rounding to the
    // nearest pixel but not the tie rule; the long steep line under Clipping covers a tie.
    EXPECT_EQ(line_pixels(100, 100, 105, 102), expected);
    EXPECT_EQ(line_pixels(105, 102, 100, 100), expected);
}

// Builds the thick lines out of the thin one: width 2 is the thin set plus a copy one step across
// the major axis, width 3 adds the copy on the other side. Because shifted copies are used, the
// ends cannot be longer than those of the thin line.
TEST(Lines, WidthsTwoAndThreeWidenAcrossTheMajorAxis) {
    struct Case {
        int x1, y1, x2, y2;
        bool x_major;
    };
    const Case cases[] = {{100, 100, 160, 120, true},  {100, 100, 120, 160, false},
                          {100, 100, 140, 140, true},  {160, 100, 100, 130, true},
                          {100, 100, 200, 100, true},  {150, 50, 150, 150, false},
                          {130, 160, 100, 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
        const PixelSet thin = line_pixels(c.x1, c.y1, c.x2, c.y2, 1);
        // The unit step across the line: (0,1), one row down, when it is x-major and (1,0), one
        // column right, when it is y-major. The 45-degree case is listed as x-major.
        const int ax = c.x_major ? 0 : 1, ay = c.x_major ? 1 : 0;
        EXPECT_EQ(line_pixels(c.x1, c.y1, c.x2, c.y2, 2), united(thin, shifted(thin, ax, ay)));
        EXPECT_EQ(line_pixels(c.x1, c.y1, c.x2, c.y2, 3),
                  united(united(thin, shifted(thin, ax, ay)), shifted(thin, -ax, -ay)));
        EXPECT_EQ(line_pixels(c.x2, c.y2, c.x1, c.y1, 3), line_pixels(c.x1, c.y1, c.x2, c.y2, 3));
    }
}

TEST(Lines, DashesRestartForEveryLineFromTheSmallerEnd) {
    // 6 on, 4 off, counted from the smaller coordinate whichever end comes first.
    PixelSet across, down;
    // The lit offsets of a 25-pixel line: 0..5, 10..15 and 20..24. The last dash is cut to five
    // pixels by the end of the line.
    for (int i : {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 20, 21, 22, 23, 24}) {
        across.insert({10 + i, 5});
        down.insert({5, 10 + i});
    }
    EXPECT_EQ(line_pixels(10, 5, 34, 5, 1, LineStyle::Dashed), across);
    EXPECT_EQ(line_pixels(34, 5, 10, 5, 1, LineStyle::Dashed), across);
    EXPECT_EQ(line_pixels(5, 34, 5, 10, 1, LineStyle::Dashed), down);

    Framebuffer fb;
    fb.set_line(LineStyle::Dashed, 1);
    fb.draw_line(10, 5, 34, 5);
    // Had the count carried on from the 25 pixels of the first line, this one would begin at step
    // 5 of the 10 and show a single pixel before its gap.
    fb.draw_line(40, 5, 64, 5);  // a second line starts a new dash
    EXPECT_EQ(lit(fb), united(across, shifted(across, 30, 0)));

    Framebuffer rect;
    rect.set_line(LineStyle::Dashed, 1);
    rect.draw_rectangle(10, 10, 34, 34);
    // The sides run from 10 to 34, 25 pixels like the lines above, so the same sets serve once
    // moved to row 10 and column 10; the opposite sides are 24 further on. Offsets 0 and 24 are
    // both lit, so the four corners are too.
    const PixelSet top = shifted(across, 0, 5), left = shifted(down, 5, 0);
    EXPECT_EQ(lit(rect), united(united(top, shifted(top, 0, 24)), united(left, shifted(left, 24, 0))));
}

// ---------------------------------------------------------------------------------------
// Rectangles and bars

TEST(Rectangles, CornersAtEachWidthAndInAnyOrder) {
    struct Case {
        int width;
        PixelSet expected;
    };
    const int x1 = 50, y1 = 50, x2 = 80, y2 = 70;
    // Each side is widened across its own direction and keeps its length. At width 2 the bottom
    // side gains row 71 and the right side column 81, but (81,71) belongs to neither and stays
    // unlit.
    const Case cases[] = {
        {1, united(united(box(x1, y1, x2, y1), box(x1, y2, x2, y2)),
                   united(box(x1, y1, x1, y2), box(x2, y1, x2, y2)))},
        {2, united(united(box(x1, y1, x2, y1 + 1), box(x1, y2, x2, y2 + 1)),
                   united(box(x1, y1, x1 + 1, y2), box(x2, y1, x2 + 1, y2)))},
        {3, united(united(box(x1, y1 - 1, x2, y1 + 1), box(x1, y2 - 1, x2, y2 + 1)),
                   united(box(x1 - 1, y1, x1 + 1, y2), box(x2 - 1, y1, x2 + 1, y2)))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width);
        // The three orders start at the top left, the bottom right and the top right corner; the
        // expected set is the same for all of them.
        for (auto [ax, ay, bx, by] : {std::array{x1, y1, x2, y2}, std::array{x2, y2, x1, y1},
                                      std::array{x2, y1, x1, y2}}) {
            Framebuffer fb;
            fb.set_line(LineStyle::Solid, c.width);
            fb.draw_rectangle(ax, ay, bx, by);
            EXPECT_EQ(lit(fb), c.expected);
        }
    }
    // Width 3 reaches one pixel outside, but its outer corner pixels stay untouched.
    Framebuffer fb;
    fb.set_line(LineStyle::Solid, 3);
    fb.draw_rectangle(x1, y1, x2, y2);
    EXPECT_EQ(fb.pixel(x1 - 1, y1 - 1), 0);
    EXPECT_EQ(fb.pixel(x2 + 1, y2 + 1), 0);
    EXPECT_NE(fb.pixel(x1 - 1, y1), 0);
    EXPECT_NE(fb.pixel(x1, y1 - 1), 0);
    // The frame reaches one pixel inwards, to x1+1 and y1+1, so two pixels in is the first one
    // that must still be empty.
    EXPECT_EQ(fb.pixel(x1 + 2, y1 + 2), 0);
}

TEST(Bars, FillInclusiveCornersInAnyOrderWithTheFillColourAndNoOutline) {
    struct Case {
        int x1, y1, x2, y2;
        PixelSet expected;
    };
    // The cases cover reversed corners, a single pixel, corners far off on both sides and bars
    // starting on the first column or row past the page, which must leave nothing.
    const Case cases[] = {
        {10, 5, 20, 10, box(10, 5, 20, 10)},
        {20, 10, 10, 5, box(10, 5, 20, 10)},
        {30, 40, 25, 45, box(25, 40, 30, 45)},  // a negative length fills leftwards
        {7, 7, 7, 7, box(7, 7, 7, 7)},
        {630, 345, 700, 400, box(630, 345, 639, 349)},
        {-100000, -100000, 100000, 100000, box(0, 0, 639, 349)},
        {640, 0, 700, 10, {}},
        {0, 350, 10, 360, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
        Framebuffer fb;
        // The drawing colour differs from the fill colour on purpose: lit would accept a bar in
        // either, so the loop below reads the pixels and a red one fails.
        fb.set_colour(RED);
        fb.set_fill(FillStyle::Solid, GREEN);
        fb.fill_bar(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(lit(fb), c.expected);
        for (auto [x, y] : c.expected) ASSERT_EQ(fb.pixel(x, y), GREEN);
        // The pages lie one after the other in memory, so a row written past the bottom of page 0
        // would turn up on page 1.
        EXPECT_TRUE(lit(fb, 1).empty());
    }
}

TEST(Bars, EmptyFillClearsToIndexZero) {
    Framebuffer fb;
    fb.set_fill(FillStyle::Solid, WHITE);
    fb.fill_bar(0, 0, 20, 20);
    fb.set_fill(FillStyle::Empty, RED);
    fb.fill_bar(5, 5, 10, 10);
    // Both bars include their corners: 21 x 21 pixels were filled and 6 x 6 taken out again,
    // leaving 405. The colour given with the empty style does not show.
    EXPECT_EQ(lit(fb).size(), 21u * 21u - 36u);
    EXPECT_EQ(fb.pixel(7, 7), 0);
}

TEST(Bars, SlashPatternIsTwoPixelStripesRisingToTheRightAlignedToThePage) {
    Framebuffer fb;
    // A background other than black makes a clear pattern bit, stored as 0, look different from
    // its stored value, so the check of visible_colour below means something.
    fb.set_background_colour(CYAN);
    fb.set_fill(FillStyle::Slash, BLUE);
    fb.fill_bar(3, 2, 50, 40);
    for (int y = 2; y <= 40; ++y) {
        int in_row = 0;
        // Columns 8..15 are one whole period of the pattern, so any row must have exactly one
        // 2-pixel stripe's worth of lit pixels in them, even when the stripe is split over the two
        // ends.
        for (int x = 8; x < 16; ++x) in_row += fb.pixel(x, y) != 0;
        ASSERT_EQ(in_row, 2) << "row " << y;
        for (int x = 3; x <= 50; ++x) {
            const int v = fb.pixel(x, y);
            ASSERT_TRUE(v == BLUE || v == 0);
            ASSERT_EQ(fb.visible_colour(x, y), v ? BLUE : CYAN);  // clear bits show the background
            // A stripe rising to the right has the same value one column left and one row down.
            // The bounds keep that neighbour inside the bar, where the pattern was drawn.
            if (x > 3 && y < 40) {
                ASSERT_EQ(v, fb.pixel(x - 1, y + 1)) << x << "," << y;
            }
            // Aligned to page coordinates: the same pattern repeats every 8 pixels.
            if (x + 8 <= 50) {
                ASSERT_EQ(v, fb.pixel(x + 8, y));
            }
            if (y + 8 <= 40) {
                ASSERT_EQ(v, fb.pixel(x, y + 8));
            }
        }
    }
    // Bars of any origin, also inside a shifted viewport, carry the same page-aligned pattern.
    Framebuffer other;
    other.set_fill(FillStyle::Slash, BLUE);
    // With this viewport the bar covers columns 5..45 and rows 3..33 of the page, wholly inside
    // the first bar's 3..50 by 2..40, so each of its pixels has one to be compared with there.
    other.set_viewport(5, 3, 200, 200, true);
    other.fill_bar(0, 0, 40, 30);
    for (int y = 3; y <= 33; ++y)
        for (int x = 5; x <= 45; ++x) ASSERT_EQ(other.index_at(0, x, y), fb.pixel(x, y)) << x << "," << y;
}

TEST(Bars, UserPatternIsSetOnlyByDefiningIt) {
    Framebuffer fb;
    // One bit, the leftmost of row 0, so each 8x8 cell of the page gets a single pixel at its top
    // left; the 16x16 bar below holds four cells.
    fb.set_user_pattern({0x80, 0, 0, 0, 0, 0, 0, 0}, RED);
    EXPECT_EQ(fb.fill_style(), FillStyle::User);
    fb.fill_bar(0, 0, 15, 15);
    EXPECT_EQ(lit(fb), (PixelSet{{0, 0}, {8, 0}, {0, 8}, {8, 8}}));
    EXPECT_EQ(fb.pixel(8, 8), RED);

    fb.set_fill(FillStyle::User, GREEN);  // refused: nothing changes
    EXPECT_EQ(fb.fill_style(), FillStyle::User);
    EXPECT_EQ(fb.fill_colour(), RED);
    // The refusal is checked again from a predefined style: neither the style nor the green passed
    // with it may stick.
    fb.set_fill(FillStyle::Solid, CYAN);
    fb.set_fill(FillStyle::User, GREEN);
    EXPECT_EQ(fb.fill_style(), FillStyle::Solid);
    EXPECT_EQ(fb.fill_colour(), CYAN);

    // Pattern 12 of the dithered title screen: AA 11 AA 44 AA 11 AA 44, 24 bits in 64.
    Framebuffer dither;
    dither.set_user_pattern({0xAA, 0x11, 0xAA, 0x44, 0xAA, 0x11, 0xAA, 0x44}, RED);
    dither.fill_bar(16, 8, 31, 23);
    // AA has four bits set, 11 and 44 two each, so the eight rows hold 2 x (4 + 2 + 4 + 2) = 24.
    // The 16x16 bar starts at multiples of 8 and covers four whole cells, 96 pixels.
    EXPECT_EQ(lit(dither).size(), 4u * 24u);
    EXPECT_EQ(dither.pixel(16, 8), RED);   // AA: leftmost bit set
    EXPECT_EQ(dither.pixel(17, 8), 0);
    EXPECT_EQ(dither.pixel(19, 9), RED);   // 11: bits 3 and 7 from the left
    EXPECT_EQ(dither.pixel(23, 9), RED);
}

// ---------------------------------------------------------------------------------------
// Clipping

TEST(Clipping, EverythingIsCutAtThePageEdgeWithoutWrappingAround) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing; one
        // that captured a variable would not convert.
        void (*draw)(Framebuffer&);
        PixelSet expected;
    };
    const Case cases[] = {
        {"full-width line to x 640", [](Framebuffer& fb) { fb.draw_line(0, 100, 640, 100); },
         box(0, 100, 639, 100)},
        {"status band row 360", [](Framebuffer& fb) { fb.draw_line(0, 360, 639, 360); }, {}},
        {"width 3 down to row 360",
         [](Framebuffer& fb) {
             // A steep width-3 line takes columns 599..601; its rows stop at 349 although it was
             // asked to go to 360.
             fb.set_line(LineStyle::Solid, 3);
             fb.draw_line(600, 340, 600, 360);
         },
         box(599, 340, 601, 349)},
        {"width 3 on the right edge",
         [](Framebuffer& fb) {
             // The third column would be 640. In a page stored row by row that is column 0 of the
             // next row, so a missing cut on the right shows as lit pixels at the left edge.
             fb.set_line(LineStyle::Solid, 3);
             fb.draw_line(639, 0, 639, 350);
         },
         box(638, 0, 639, 349)},
        {"width 3 on the bottom edge",
         [](Framebuffer& fb) {
             fb.set_line(LineStyle::Solid, 3);
             fb.draw_line(0, 349, 639, 349);
         },
         box(0, 348, 639, 349)},
        {"diagonal far past both corners",
         [](Framebuffer& fb) { fb.draw_line(-1000, -1000, 2000, 2000); },
         [] {
             // Equal deltas put a pixel at (i, i) for every step; the page has 350 rows, so the
             // visible part ends at (349,349) well before the right edge.
             PixelSet s;
             for (int i = 0; i < 350; ++i) s.insert({i, i});
             return s;
         }()},
        {"off the page entirely", [](Framebuffer& fb) { fb.draw_line(700, 10, 800, 10); }, {}},
        {"pixels just outside",
         [](Framebuffer& fb) {
             // One pixel beyond each of the four edges, the places where an off-by-one in the
             // bounds check would first let something through.
             fb.set_pixel(640, 0, WHITE);
             fb.set_pixel(-1, 5, WHITE);
             fb.set_pixel(5, 350, WHITE);
             fb.set_pixel(5, -1, WHITE);
         },
         {}},
        {"text over the right edge", [](Framebuffer& fb) { fb.draw_text_cp866(632, 0, "\xDB\xDB"); },
         box(632, 0, 639, 7)},
        {"huge coordinates", [](Framebuffer& fb) { fb.draw_line(-(1 << 29), 5, 1 << 29, 5); },
         box(0, 5, 639, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Framebuffer fb;
        c.draw(fb);
        EXPECT_EQ(lit(fb), c.expected);
        EXPECT_TRUE(lit(fb, 1).empty());
    }
}

TEST(Clipping, ALongSteepLineKeepsItsRoundingWhereItCrossesTheScreen) {
    // From (300,-1e8) to (301,1e8): half way, at row 0, the offset is exactly one half and
    // rounds back toward the start; every row below has passed the half.
    PixelSet expected = {{300, 0}};
    // At row y the offset is (y + 100000000) / 200000000, exactly 0.5 at row 0 and more than that
    // from row 1 on. A clip that began its rounding anew at the page edge would put the step in
    // another row.
    for (int y = 1; y < 350; ++y) expected.insert({301, y});
    EXPECT_EQ(line_pixels(300, -100000000, 301, 100000000), expected);
}

// Cutting a line must not change its visible part. Each line is drawn on the normal page and,
// moved by 700 both ways, on a 2000x2000 page, and the matching window of the large page is the
// reference.
TEST(Clipping, LinesCutByTheEdgeMatchTheSameLinesOnALargerPage) {
    const Mode big{2000, 2000, 1, 1.0};
    const int off = 700;  // the small page seen as a window of the big one
    struct Case {
        int x1, y1, x2, y2, width;
    };
    const Case cases[] = {{-300, -200, 900, 500, 1}, {900, 500, -300, -200, 3}, {-50, 400, 700, -30, 1},
                          {620, -500, 10, 900, 3},   {-7, 3, 660, 351, 2},      {100, -1300, 130, 1300, 1},
                          {-1200, 10, 1300, 40, 3},  {639, 349, 1000, 1000, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
        Framebuffer small;
        small.set_line(LineStyle::Solid, c.width);
        small.draw_line(c.x1, c.y1, c.x2, c.y2);
        Framebuffer large(big);
        large.set_line(LineStyle::Solid, c.width);
        // Some lines are cut by the large page as well, but at another step: the one from
        // (100,-1300) enters the small page after 1300 rows and the large one, from (800,-600),
        // after 600.
        large.draw_line(c.x1 + off, c.y1 + off, c.x2 + off, c.y2 + off);
        PixelSet window;
        for (auto [x, y] : lit(large))
            if (x >= off && x < off + 640 && y >= off && y < off + 350) window.insert({x - off, y - off});
        EXPECT_EQ(lit(small), window);
        // Two empty pictures would also be equal; this makes sure each case really crosses the
        // small page.
        EXPECT_FALSE(window.empty());
    }
}

// ---------------------------------------------------------------------------------------
// Circles, arcs and ellipses

TEST(Circles, RadiiFollowTheAspectOfTheMode) {
    struct Case {
        Mode mode;
        int r, vertical;
    };
    // The last number is round(r x aspect): 3 gives 2.325 and so 2, 75 gives 58.125 and so 58, and
    // 60 gives exactly 46.5, which goes up to 47.
    const Case cases[] = {{MODE_640x350, 3, 2},   {MODE_640x350, 5, 4},   {MODE_640x350, 10, 8},
                          {MODE_640x350, 40, 31}, {MODE_640x350, 75, 58}, {MODE_640x350, 60, 47},
                          {MODE_640x480, 10, 10}, {MODE_640x480, 75, 75}};
    const int cx = 300, cy = 170;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r " << c.r << " on " << c.mode.height << " rows");
        Framebuffer fb(c.mode);
        fb.draw_circle(cx, cy, c.r);
        const PixelSet s = lit(fb);
        // Each bound starts on the wrong side of any pixel, so the first one found replaces it;
        // the later names in the declaration are set from x_lo.
        int x_lo = 1 << 20, x_hi = -x_lo, y_lo = x_lo, y_hi = -x_lo;
        for (auto [x, y] : s) {
            x_lo = std::min(x_lo, x), x_hi = std::max(x_hi, x);
            y_lo = std::min(y_lo, y), y_hi = std::max(y_hi, y);
            EXPECT_TRUE(s.count({2 * cx - x, y}) && s.count({x, 2 * cy - y})) << "symmetry at " << x << "," << y;
            const double u = double(x - cx) / c.r, v = double(y - cy) / c.vertical;
            // With u and v scaled by the radii, the ideal curve has length 1. The deviation, times
            // the vertical radius, must be at most one pixel, which allows rounding but not a
            // wrong radius or shape.
            EXPECT_LE(std::abs(std::sqrt(u * u + v * v) - 1.0) * c.vertical, 1.0) << x << "," << y;
            int neighbours = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) neighbours += (dx || dy) && s.count({x + dx, y + dy});
            // A closed curve has no ends, so each pixel needs at least two lit ones among its
            // eight neighbours; a gap leaves the pixels beside it with fewer.
            EXPECT_GE(neighbours, 2) << "a gap next to " << x << "," << y;
        }
        EXPECT_EQ(x_lo, cx - c.r);
        EXPECT_EQ(x_hi, cx + c.r);
        EXPECT_EQ(y_lo, cy - c.vertical);
        EXPECT_EQ(y_hi, cy + c.vertical);
    }
}

// Takes the angles in degrees and the horizontal radius; the vertical one comes from the aspect of
// the default mode, as for circles.
PixelSet arc_pixels(int x, int y, int from, int to, int r, int width = 1) {
    Framebuffer fb;
    fb.set_line(LineStyle::Solid, width);
    fb.draw_arc(x, y, from, to, r);
    return lit(fb);
}

// Checks arcs by where their pixels lie around the centre and by joining them: two arcs that share
// both end angles must give back the circle drawn in one call.
TEST(Arcs, CoverTheirAnglesCounterClockwiseWithUpPositive) {
    const int cx = 200, cy = 150, r = 40;  // vertical radius 31
    Framebuffer whole;
    whole.draw_circle(cx, cy, r);
    const PixelSet circle = lit(whole);

    const PixelSet first_quadrant = arc_pixels(cx, cy, 0, 90, r);
    // Up on the screen is a smaller y, so the quarter from 0 to 90 degrees lies right of the
    // centre and above it, with both axes included.
    for (auto [x, y] : first_quadrant) EXPECT_TRUE(x >= cx && y <= cy) << x << "," << y;
    EXPECT_TRUE(first_quadrant.count({cx + r, cy}));
    EXPECT_TRUE(first_quadrant.count({cx, cy - 31}));
    // From 90 round to 0 is the other three quarters; together they are the circle.
    const PixelSet rest = arc_pixels(cx, cy, 90, 0, r);
    // The second arc goes from 90 through 180 and 270 to 360. Both arcs include their end pixels;
    // the union counts them once.
    EXPECT_EQ(united(first_quadrant, rest), circle);
    EXPECT_TRUE(rest.count({cx - r, cy}) && rest.count({cx, cy + 31}));
    // 0 to 360 is a full turn, although both angles point the same way.
    EXPECT_EQ(arc_pixels(cx, cy, 0, 360, r), circle);

    const PixelSet across_zero = arc_pixels(cx, cy, 350, 10, r);
    EXPECT_TRUE(across_zero.count({cx + r, cy}));
    // Ten degrees from the axis x is still 40 x cos 10 = 39.4 from the centre, so this short arc
    // stays within two columns of the right end. Going the long way round instead would break this
    // at once.
    for (auto [x, y] : across_zero) EXPECT_GE(x, cx + r - 2);
    EXPECT_TRUE(std::any_of(across_zero.begin(), across_zero.end(), [&](auto p) { return p.second < cy; }));
    EXPECT_TRUE(std::any_of(across_zero.begin(), across_zero.end(), [&](auto p) { return p.second > cy; }));

    const PixelSet left_half = arc_pixels(cx, cy, 90, 270, r);
    for (auto [x, y] : left_half) EXPECT_LE(x, cx);
}

TEST(Arcs, WidthThreeIsTheCurvesOfRadiusOneLessAndOneMore) {
    const PixelSet thick = arc_pixels(300, 200, 12, 90, 150, 3);
    // Each radius is rounded to its own vertical one: 149, 150 and 151 give 115, 116 and 117. The
    // thick arc must match those three curves, not the middle one widened by a pixel.
    const PixelSet expected =
        united(united(arc_pixels(300, 200, 12, 90, 149), arc_pixels(300, 200, 12, 90, 150)),
               arc_pixels(300, 200, 12, 90, 151));
    EXPECT_EQ(thick, expected);
}

// The end of an arc: its pixel at the greatest angle from the start.
std::pair<int, int> arc_end(const PixelSet& s, int cx, int cy) {
    // The y difference is turned round so that angles grow counter-clockwise. atan2 jumps from pi
    // to -pi at the left, so this finds the end only for arcs that start at 0 and stop short of
    // 180 degrees; the set must not be empty.
    return *std::max_element(s.begin(), s.end(), [&](auto a, auto b) {
        return std::atan2(cy - a.second, a.first - cx) < std::atan2(cy - b.second, b.first - cx);
    });
}

TEST(Arcs, HelpFigureArcsMeetTheirArrowHeads) {
    // Help page 4: the angle arc about (371,244), radius 75, 0..25 degrees, arrow head drawn
    // from (440,220) and (439,219) being where the arc ends.
    const auto [ex, ey] = arc_end(arc_pixels(371, 244, 0, 25, 75), 371, 244);
    // The ideal end is 371 + 75 cos 25 = 439.0 and 244 - 58 sin 25 = 219.5. Being within one pixel
    // of both arrow points leaves columns 439..440 and rows 219..220.
    EXPECT_LE(std::max(std::abs(ex - 439), std::abs(ey - 219)), 1) << ex << "," << ey;
    EXPECT_LE(std::max(std::abs(ex - 440), std::abs(ey - 220)), 1) << ex << "," << ey;

    // Help page 6: the arc about (258,220), radius 60, 90..270 degrees and the arc about
    // (258,290), radius 150, 12..90 degrees are one curve: their tops meet over x 258.
    for (int width : {1, 3}) {
        SCOPED_TRACE(testing::Message() << "width " << width);
        const PixelSet left = arc_pixels(258, 220, 90, 270, 60, width);
        const PixelSet right = arc_pixels(258, 290, 12, 90, 150, width);
        // The smallest y in one column, that is the highest pixel on the screen; an empty column
        // gives 1 << 20, which the exact check of row 173 below would expose.
        auto top_at = [](const PixelSet& s, int x) {
            int top = 1 << 20;
            for (auto [px, py] : s)
                if (px == x) top = std::min(top, py);
            return top;
        };
        EXPECT_LE(std::abs(top_at(left, 258) - top_at(right, 258)), 1);
        // The same row holds at width 3: the outermost curve has radius 61, and 61 x 0.775 =
        // 47.275 rounds to 47 as well.
        EXPECT_EQ(top_at(left, 258), 173);  // 220 - round(60 x 0.775)
        // The left end of the half circle is where its arrow is drawn from, (198,220).
        EXPECT_TRUE(left.count({198, 220}));
    }
}

TEST(Ellipses, ExplicitRadiiAndTheFilledDot) {
    Framebuffer fb;
    fb.draw_ellipse(100, 100, 0, 360, 3, 2);  // explicit radii are not aspect-corrected
    const PixelSet s = lit(fb);
    // The extreme pixels lie exactly the given radii from the centre; had the aspect been applied,
    // the vertical radius 2 would have stayed 2 only by rounding, and the loop below bounds all
    // four sides.
    EXPECT_TRUE(s.count({97, 100}) && s.count({103, 100}) && s.count({100, 98}) && s.count({100, 102}));
    for (auto [x, y] : s) EXPECT_TRUE(x >= 97 && x <= 103 && y >= 98 && y <= 102);

    Framebuffer dot;
    dot.set_colour(LIGHT_MAGENTA);
    dot.set_fill(FillStyle::Solid, LIGHT_MAGENTA);
    dot.fill_ellipse(50, 50, 1, 1);
    // With both radii 1 the diagonal neighbours have 1 + 1 = 2, more than 1, and stay out, so the
    // dot is a plus of five pixels.
    EXPECT_EQ(lit(dot), (PixelSet{{50, 49}, {49, 50}, {50, 50}, {51, 50}, {50, 51}}));

    Framebuffer filled;
    filled.set_colour(RED);
    filled.set_fill(FillStyle::Solid, GREEN);
    filled.fill_ellipse(100, 100, 10, 6);
    EXPECT_EQ(filled.pixel(100, 100), GREEN);
    // The outline is drawn after the fill, so the pixels at the ends of both axes have the drawing
    // colour and not the green of the inside.
    EXPECT_EQ(filled.pixel(110, 100), RED);
    EXPECT_EQ(filled.pixel(100, 94), RED);
    EXPECT_EQ(filled.pixel(111, 100), 0);
    // (9/10)^2 + (5/6)^2 is about 1.5, outside the ellipse although inside its bounding box.
    EXPECT_EQ(filled.pixel(109, 105), 0);
}

// ---------------------------------------------------------------------------------------
// Thick-line effects the labs' pictures are made of

TEST(ThickLines, ALineOnAThickTopEdgeRemovesItsMiddle) {
    // The correct-answer mark: red width-3 frame, then a blue width-3 line on its top row.
    const int x1 = 250, y1 = 100, x2 = 390, y2 = 180;
    Framebuffer fb;
    fb.set_line(LineStyle::Solid, 3);
    fb.set_colour(LIGHT_RED);
    fb.draw_rectangle(x1, y1, x2, y2);
    fb.set_colour(BLUE);
    // Drawn along row y1 like the top side itself, so its three rows are the same three. With no
    // end caps it takes columns x1+10 to x2-10 and leaves ten red columns at either end, which the
    // loops below count off.
    fb.draw_line(x1 + 10, y1, x2 - 10, y1);
    for (int y = y1 - 1; y <= y1 + 1; ++y) {
        for (int x = x1 + 10; x <= x2 - 10; ++x) ASSERT_EQ(fb.pixel(x, y), BLUE) << x << "," << y;
        for (int x = x1; x < x1 + 10; ++x) ASSERT_EQ(fb.pixel(x, y), LIGHT_RED) << x << "," << y;
        for (int x = x2 - 9; x <= x2; ++x) ASSERT_EQ(fb.pixel(x, y), LIGHT_RED) << x << "," << y;
    }
}

TEST(ThickLines, TwoThickStrokesTurnOoIntoAnInfinitySign) {
    // "oo" at (x+18, y) on a blue panel; width-3 blue lines at x+24 and x+26 over rows
    // y+2..y+6 erase the facing halves of the letters: columns x+23..x+27.
    const int x = 100, y = 60;
    Framebuffer fb;
    fb.set_fill(FillStyle::Solid, BLUE);
    fb.fill_bar(x, y - 4, x + 40, y + 12);
    fb.set_colour(WHITE);
    fb.draw_text(x + 18, y, "oo");
    // A copy is a full snapshot of pixels and state; the later lines change fb and leave it alone.
    const Framebuffer before = fb;
    for (int row = y + 3; row <= y + 5; ++row) {
        EXPECT_EQ(before.pixel(x + 23, row), WHITE);  // right edge of the first o
        EXPECT_EQ(before.pixel(x + 26, row), WHITE);  // left edge of the second
    }
    fb.set_line(LineStyle::Solid, 3);
    fb.set_colour(BLUE);
    fb.draw_line(x + 24, y + 2, x + 24, y + 6);
    fb.draw_line(x + 26, y + 2, x + 26, y + 6);
    for (int row = y - 4; row <= y + 12; ++row)
        for (int col = x; col <= x + 40; ++col) {
            // The line at x+24 covers columns 23..25 and the one at x+26 columns 25..27, so
            // together they make one block without a gap. The rows are those of the lines' ends,
            // and outside the block the letters must be untouched.
            const bool erased = col >= x + 23 && col <= x + 27 && row >= y + 2 && row <= y + 6;
            ASSERT_EQ(fb.pixel(col, row), erased ? BLUE : before.pixel(col, row)) << col << "," << row;
        }
}

// ---------------------------------------------------------------------------------------
// Text

TEST(Text, SizeNDrawsEachFontPixelAsAnNByNBlock) {
    const std::uint8_t code = 0x86;  // Ж
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(testing::Message() << "size " << n);
        Framebuffer fb;
        fb.set_text_style(Font::Bitmap8x8, n);
        fb.draw_text(100, 50, "Ж");
        PixelSet expected;
        // The expected picture comes from the glyph's own bits, so the scaling is tested and not
        // the shape of the letter. Bit 7 is the leftmost, hence 0x80 >> c: at size 3, the pixel in
        // row 1, column 2 becomes columns 106..108 and rows 53..55.
        const Pattern8x8& g = fb.glyph(code);
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                if (g[static_cast<std::size_t>(r)] & (0x80 >> c))
                    expected = united(expected, box(100 + c * n, 50 + r * n, 100 + c * n + n - 1, 50 + r * n + n - 1));
        EXPECT_EQ(lit(fb), expected);
        // The letter is two bytes in UTF-8 but one character on the screen, so the width is one
        // cell and not two.
        EXPECT_EQ(fb.text_width("Ж"), 8 * n);
        EXPECT_EQ(fb.text_height(), 8 * n);
    }
    // The size-2 corner mark at (624,0) ends exactly at the right edge.
    Framebuffer mark;
    mark.set_text_style(Font::Bitmap8x8, 2);
    mark.draw_text(624, 0, "█");
    EXPECT_EQ(lit(mark), box(624, 0, 639, 15));
}

TEST(Text, IsTransparentAndInTheDrawingColour) {
    Framebuffer fb;
    fb.set_fill(FillStyle::Solid, CYAN);
    fb.fill_bar(0, 0, 100, 20);
    fb.set_colour(YELLOW);
    fb.draw_text(10, 5, "A B");
    for (int y = 0; y <= 20; ++y)
        for (int x = 0; x <= 100; ++x) {
            // A takes columns 10..17, the space 18..25 and B 26..33. The range tests come first
            // and stop the evaluation, so the row index and the shift are used only when they lie
            // in 0..7.
            const bool in_a = x >= 10 && x < 18 && y >= 5 && y < 13 &&
                              (fb.glyph('A')[static_cast<std::size_t>(y - 5)] & (0x80 >> (x - 10)));
            const bool in_b = x >= 26 && x < 34 && y >= 5 && y < 13 &&
                              (fb.glyph('B')[static_cast<std::size_t>(y - 5)] & (0x80 >> (x - 26)));
            ASSERT_EQ(fb.pixel(x, y), in_a || in_b ? YELLOW : CYAN) << x << "," << y;
        }
    EXPECT_EQ(fb.colour(), YELLOW);
}

TEST(Text, JustificationMovesTheTextBox) {
    struct Case {
        HJust h;
        VJust v;
        int left, top;  // where the box of "AB" at size 2 (32 x 16) drawn at (300,100) lands
    };
    // Centring takes off half of the 32 x 16 box, 300 - 16 = 284 and 100 - 8 = 92; right and
    // bottom take off all of it, giving 268 and 84.
    const Case cases[] = {{HJust::Left, VJust::Top, 300, 100},     {HJust::Centre, VJust::Top, 284, 100},
                          {HJust::Right, VJust::Top, 268, 100},    {HJust::Left, VJust::Centre, 300, 92},
                          {HJust::Centre, VJust::Centre, 284, 92}, {HJust::Right, VJust::Centre, 268, 92},
                          {HJust::Left, VJust::Bottom, 300, 84},   {HJust::Centre, VJust::Bottom, 284, 84},
                          {HJust::Right, VJust::Bottom, 268, 84}};
    Framebuffer plain;
    plain.set_text_style(Font::Bitmap8x8, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "box at " << c.left << "," << c.top);
        Framebuffer fb;
        fb.set_text_style(Font::Bitmap8x8, 2);
        fb.set_justification(c.h, c.v);
        fb.draw_text(300, 100, "AB");
        // The reference is left at the default left and top justification, so it puts the box at
        // exactly the given corner and any shift in fb shows up.
        Framebuffer reference;
        reference.set_text_style(Font::Bitmap8x8, 2);
        reference.draw_text(c.left, c.top, "AB");
        EXPECT_EQ(lit(fb), lit(reference));
    }
    // The stroked font's box runs from the cap top to the baseline.
    Framebuffer stroked;
    stroked.set_text_style(Font::SmallStroked, 4);
    stroked.set_justification(HJust::Right, VJust::Bottom);
    stroked.draw_text(300, 100, "H");
    int max_x = 0, min_y = 1000, max_y = 0;
    for (auto [x, y] : lit(stroked)) max_x = std::max(max_x, x), min_y = std::min(min_y, y), max_y = std::max(max_y, y);
    EXPECT_LE(max_x, 300);
    EXPECT_EQ(max_y, 100);
    // The cap height at size 4 is 7, and both the cap top and the baseline carry pixels, so the
    // letter fills the eight rows 93..100.
    EXPECT_EQ(min_y, 93);
}

TEST(Text, CustomGlyphsReplaceFontCharacters) {
    const Pattern8x8 delta = {0x1C, 0x30, 0x18, 0x7C, 0xCC, 0xCC, 0x78, 0x00};
    Framebuffer fb;
    fb.set_glyph(0xFA, delta);
    fb.set_colour(LIGHT_GREEN);
    // The same glyph is reached by two ways: here by its code page 866 byte, below as UTF-8 that
    // is converted first. Both must show the replaced bitmap.
    fb.draw_text_cp866(10, 20, "\xFA");
    fb.set_text_style(Font::Bitmap8x8, 2);
    fb.draw_text(40, 20, "·");  // U+00B7 is code 0xFA
    PixelSet expected;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (delta[static_cast<std::size_t>(r)] & (0x80 >> c))
                expected = united(expected, united(box(10 + c, 20 + r, 10 + c, 20 + r),
                                                   box(40 + 2 * c, 20 + 2 * r, 41 + 2 * c, 21 + 2 * r)));
    EXPECT_EQ(lit(fb), expected);
    // Each framebuffer holds its own glyph table, so a replacement ends with the object it was
    // made on.
    EXPECT_NE(Framebuffer().glyph(0xFA), delta);  // other screens keep the standard font
}

TEST(Text, AnUnmappableCharacterThrowsAndDrawsNothing) {
    Framebuffer fb;
    // The A before the bad character could be drawn. Nothing may appear on the page, so the whole
    // string has to be converted before the first glyph is set.
    EXPECT_THROW(fb.draw_text(10, 10, "A€"), std::invalid_argument);
    EXPECT_THROW(fb.text_width("ü"), std::invalid_argument);
    EXPECT_TRUE(lit(fb).empty());
}

TEST(StrokedFont, MenuLinesAndArgumentItemsFitTheirPlaces) {
    Framebuffer fb;
    fb.set_text_style(Font::SmallStroked, 4);
    const char* line = "F2 - PАЗБОP ПPАВИЛЬHОГО ОТВЕТА.    ENTER - пpодолжение pаботы";
    fb.draw_text(22, 339, line);
    fb.draw_text(22, 329, "F1 - СПPАВКА ИЗ ТЕОPИИ");
    EXPECT_LE(22 + fb.text_width(line), 640);
    int max_x = 0, max_y = 0, min_y = 1000;
    // The extremes are taken over both menu lines, so the lower bound on y belongs to the line
    // drawn at 329 and the others to the longer one at 339.
    for (auto [x, y] : lit(fb)) max_x = std::max(max_x, x), max_y = std::max(max_y, y), min_y = std::min(min_y, y);
    EXPECT_LT(max_x, 630);
    EXPECT_GE(min_y, 329);
    EXPECT_LE(max_y, 349);

    // "arg(z" at size 4 must leave room for the index drawn 32 pixels in.
    Framebuffer arg;
    arg.set_text_style(Font::SmallStroked, 4);
    arg.draw_text(100, 100, "arg(z");
    EXPECT_LE(arg.text_width("arg(z"), 32);
    // Checks the pixels as well as the reported width: a stroke may not stick out to the left of
    // the start or into the column where the index begins.
    for (auto [x, y] : lit(arg)) EXPECT_TRUE(x >= 100 && x < 132) << x;
}

TEST(StrokedFont, CapHeightAndOneDesignForLatinAndCyrillic) {
    // Pairs a size with the baseline row of a letter whose cap top is at 100: 7 rows lower at size
    // 4, 5 at size 3.
    for (auto [size, bottom] : {std::pair{4, 107}, std::pair{3, 105}}) {
        Framebuffer fb;
        fb.set_text_style(Font::SmallStroked, size);
        fb.draw_text(100, 100, "H");
        int min_y = 1000, max_y = 0;
        for (auto [x, y] : lit(fb)) min_y = std::min(min_y, y), max_y = std::max(max_y, y);
        EXPECT_EQ(min_y, 100) << "size " << size;
        EXPECT_EQ(max_y, bottom) << "size " << size;
    }
    // Latin letters inside Cyrillic words look like the Cyrillic ones.
    for (auto [latin, cyrillic] : {std::pair{"P", "Р"}, std::pair{"H", "Н"}, std::pair{"C", "С"},
                                   std::pair{"p", "р"}, std::pair{"A", "А"}}) {
        Framebuffer a, b;
        a.set_text_style(Font::SmallStroked, 4);
        b.set_text_style(Font::SmallStroked, 4);
        a.draw_text(50, 50, latin);
        b.draw_text(50, 50, cyrillic);
        EXPECT_EQ(lit(a), lit(b)) << latin;
    }
    // Every Cyrillic letter has strokes.
    for (int code = 0x80; code <= 0xF1; ++code) {
        // Codes 0xB0 to 0xDF of code page 866 are shades and box-drawing signs; the letters lie
        // before and after them.
        if (code >= 0xB0 && code < 0xE0) continue;
        Framebuffer fb;
        fb.set_text_style(Font::SmallStroked, 4);
        fb.draw_text_cp866(50, 50, std::string(1, static_cast<char>(code)));
        EXPECT_GT(lit(fb).size(), 5u) << "code " << code;
    }
}

// The pixels of one character of the stroked font drawn at (20, 20).
PixelSet stroked_glyph(const std::string& character, int size) {
    Framebuffer fb;
    fb.set_text_style(Font::SmallStroked, size);
    fb.draw_text(20, 20, character);
    return lit(fb);
}

// The number of pixels in which two glyphs differ, laid over each other as well as a shift
// of a pixel sideways allows: what a reader has to tell them apart by.
std::size_t glyph_difference(const PixelSet& a, const PixelSet& b) {
    std::size_t best = SIZE_MAX;
    for (int dx = -1; dx <= 1; ++dx) {
        const PixelSet moved = shifted(b, dx, 0);
        std::vector<std::pair<int, int>> differing;
        // The algorithm needs both ranges sorted in the same order, which PixelSet provides;
        // shifted builds a new set and keeps that true.
        std::set_symmetric_difference(a.begin(), a.end(), moved.begin(), moved.end(), std::back_inserter(differing));
        best = std::min(best, differing.size());
    }
    return best;
}

// The number of closed counters of a glyph: regions of unlit pixels (4-connected) that
// cannot be left without crossing lit ones.
int counters(const PixelSet& glyph) {
    int x1 = INT_MAX, y1 = INT_MAX, x2 = INT_MIN, y2 = INT_MIN;
    for (auto [x, y] : glyph) x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
    PixelSet seen;
    int regions = 0;
    // The scan goes one pixel beyond the bounding box on each side. That ring is unlit and
    // connected, so the open space round the glyph, with the bays that open into it, is found as
    // one outside region.
    for (int y = y1 - 1; y <= y2 + 1; ++y)
        for (int x = x1 - 1; x <= x2 + 1; ++x) {
            if (glyph.count({x, y}) || seen.count({x, y})) continue;
            bool outside = false;
            std::vector<std::pair<int, int>> todo = {{x, y}};
            // Marked when put on the list and not when taken off, so a pixel reached from two
            // sides is queued once.
            seen.insert({x, y});
            while (!todo.empty()) {
                const auto [px, py] = todo.back();
                todo.pop_back();
                if (px < x1 || px > x2 || py < y1 || py > y2) outside = true;
                // Only the four straight neighbours are followed. A stroke whose pixels touch just
                // at their corners therefore still closes a counter; eight neighbours would leak
                // through it.
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const std::pair<int, int> next{px + dx, py + dy};
                    // Keeps the fill within the ring; without this limit it would spread over the
                    // endless space outside the glyph and never finish.
                    if (next.first < x1 - 1 || next.first > x2 + 1 || next.second < y1 - 1 || next.second > y2 + 1) continue;
                    if (glyph.count(next) || seen.count(next)) continue;
                    seen.insert(next);
                    todo.push_back(next);
                }
            }
            if (!outside) ++regions;
        }
    return regions;
}

// The characters the labs write in the stroked font, with the closed counters of their
// shapes (a 3 has none, a 9 one, an 8 two): digits at sizes 3 and 4, letters and signs at
// size 4 only. A Latin letter drawn as the Cyrillic one (P as Р) stands here once.
struct LabCharacter {
    std::string text;
    int counters;
};
const std::vector<LabCharacter> LAB_DIGITS = {{"0", 1}, {"1", 0}, {"2", 0}, {"3", 0}, {"4", 1},
                                              {"5", 0}, {"6", 1}, {"7", 0}, {"8", 2}, {"9", 1}};
const std::vector<LabCharacter> LAB_LETTERS_AND_SIGNS = {
    {"F", 0}, {"E", 0}, {"N", 0}, {"T", 0}, {"R", 1}, {"P", 1}, {"H", 0}, {"A", 1}, {"С", 0}, {"П", 0},
    {"В", 2}, {"К", 0}, {"И", 0}, {"З", 0}, {"О", 1}, {"Б", 1}, {"Л", 0}, {"Ь", 1}, {"Г", 0}, {"a", 1},
    {"r", 0}, {"g", 1}, {"z", 0}, {"п", 0}, {"о", 1}, {"д", 1}, {"л", 0}, {"ж", 0}, {"е", 1}, {"н", 0},
    {"и", 0}, {"б", 1}, {"т", 0}, {"ы", 1}, {"р", 1}, {"(", 0}, {")", 0}, {"+", 0}, {"-", 0}, {".", 0}};

TEST(StrokedFont, TheLabsCharactersHaveTheCountersOfTheirShapes) {
    // A counter closed by a stroke end that comes too near (the old 3 read as a 9, the 6 as
    // an 8) or a counter filled (an 8 as a blot) shows here.
    for (int size : {3, 4})
        for (const LabCharacter& c : LAB_DIGITS) {
            if (size == 3 && c.text == "4") continue;  // at 5 pixels the strokes fill the 4's triangle
            // Too many counters means a stroke end has closed a bay, too few that one has filled
            // up or opened.
            EXPECT_EQ(counters(stroked_glyph(c.text, size)), c.counters) << c.text << " at size " << size;
        }
    for (const LabCharacter& c : LAB_LETTERS_AND_SIGNS)
        EXPECT_EQ(counters(stroked_glyph(c.text, 4)), c.counters) << c.text;
}

TEST(StrokedFont, TheLabsCharactersAreToldApart) {
    // Any two differ in 3 pixels or more; two digits, or a digit and a letter like it, in 4
    // or more.
    const std::set<std::pair<std::string, std::string>> look_alike = {{"0", "О"}, {"3", "З"}, {"6", "б"}, {"8", "В"}};
    // A Cyrillic letter is two bytes in UTF-8, so the length test alone rules it out before the
    // byte is compared.
    auto is_digit = [](const std::string& c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; };
    std::vector<std::string> size_4;
    // Digits are added before the letters, which is the order the look-alike pairs rely on.
    for (const auto* set : {&LAB_DIGITS, &LAB_LETTERS_AND_SIGNS})
        for (const LabCharacter& c : *set) size_4.push_back(c.text);
    std::vector<std::string> size_3;
    for (const LabCharacter& c : LAB_DIGITS) size_3.push_back(c.text);
    for (const auto& [size, characters] : {std::pair{3, size_3}, std::pair{4, size_4}}) {
        std::vector<PixelSet> glyphs;
        for (const std::string& c : characters) glyphs.push_back(stroked_glyph(c, size));
        for (std::size_t i = 0; i < glyphs.size(); ++i)
            for (std::size_t j = i + 1; j < glyphs.size(); ++j) {
                // The inner index starts past the outer one, so a glyph is never compared with
                // itself and each pair is met once.
                const std::string &a = characters[i], &b = characters[j];
                const bool close = (is_digit(a) && is_digit(b)) || look_alike.count({a, b});
                EXPECT_GE(glyph_difference(glyphs[i], glyphs[j]), close ? 4u : 3u)
                    << a << " and " << b << " at size " << size;
            }
    }
}

// ---------------------------------------------------------------------------------------
// Palette and pages

TEST(Pages, ClearedPagesReadZeroAndShowTheBackgroundOnBothPages) {
    Framebuffer fb;
    fb.set_fill(FillStyle::Solid, WHITE);
    fb.fill_bar(0, 0, 639, 349);
    fb.set_background_colour(CYAN);
    fb.clear_page();
    EXPECT_EQ(fb.pixel(10, 10), 0);
    EXPECT_EQ(fb.visible_colour(10, 10), CYAN);
    // The stored index is 0, yet the RGB is that of cyan, because the background is put in its
    // place when the colour is looked up.
    EXPECT_EQ(fb.visible_rgb(10, 10), 0x00AAAAu);
    // Nothing has been drawn on page 1, so it is index 0 throughout and shows whatever the
    // background is at the moment.
    fb.set_visible_page(1);
    EXPECT_EQ(fb.visible_colour(10, 10), CYAN);  // the background is shared by the pages
    fb.set_background_colour(BLUE);
    EXPECT_EQ(fb.visible_colour(639, 349), BLUE);
}

TEST(Pages, DrawingPageAndVisiblePageAreIndependent) {
    Framebuffer fb;
    fb.set_colour(YELLOW);
    fb.draw_line(0, 10, 100, 10);
    fb.set_drawing_page(1);
    fb.set_colour(RED);
    // Bars use the fill colour, still the default white, and not the red just set; that is why
    // (10,10) on this page is expected to be white further down.
    fb.fill_bar(0, 0, 50, 50);
    fb.draw_line(0, 100, 100, 100);
    EXPECT_EQ(fb.pixel(10, 100), RED);  // reads come from the drawing page
    EXPECT_EQ(fb.visible_colour(10, 10), YELLOW);
    // Page 0 is still the one shown, and its row 100 was never drawn on, so the black background
    // appears.
    EXPECT_EQ(fb.visible_colour(10, 100), 0);
    fb.set_visible_page(1);
    EXPECT_EQ(fb.visible_colour(10, 100), RED);
    // Back on page 0, draw again; page 1 keeps its picture for the next visit.
    fb.set_drawing_page(0);
    fb.set_visible_page(0);
    fb.clear_page();
    fb.draw_line(0, 200, 100, 200);
    fb.set_drawing_page(1);
    EXPECT_EQ(fb.pixel(10, 100), RED);
    EXPECT_EQ(fb.pixel(10, 10), WHITE);
    EXPECT_EQ(fb.index_at(0, 10, 10), 0);
    // The drawing colour belongs to the framebuffer and not to a page: red, set while drawing on
    // page 1, is used on page 0 too.
    EXPECT_EQ(fb.index_at(0, 10, 200), RED);

    Framebuffer vga(MODE_640x480);  // one page only
    // Outside strict mode a page that does not exist is ignored, and both settings stay at page 0.
    vga.set_drawing_page(1);
    vga.set_visible_page(1);
    EXPECT_EQ(vga.drawing_page(), 0);
    EXPECT_EQ(vga.visible_page(), 0);
    EXPECT_EQ(vga.max_y(), 479);
}

// ---------------------------------------------------------------------------------------
// Change stamps

// Every drawing call, clipped or not, on either page: each row it changes gets a stamp newer
// than the page had, the other page keeps its stamps, and the stamps stay near what changed.
TEST(ChangeStamps, EveryRowADrawingCallChangesIsStamped) {
    struct Op {
        const char* name;
        std::function<void(Framebuffer&)> draw;
    };
    // Made on a screen of its own, so that saving it has no part in the stamps under test. It is
    // 81 x 31 pixels of stripes.
    const SavedArea strip = [] {
        Framebuffer src;
        src.set_fill(FillStyle::Slash, LIGHT_RED);
        src.fill_bar(0, 0, 639, 349);
        return src.save_area(10, 10, 90, 40);
    }();
    const Op ops[] = {
        {"pixel", [](Framebuffer& fb) { fb.set_pixel(33, 120, YELLOW); }},
        {"line", [](Framebuffer& fb) { fb.draw_line(5, 290, 560, 40); }},
        {"thick horizontal", [](Framebuffer& fb) { fb.set_line(LineStyle::Solid, 3); fb.draw_line(-20, 0, 700, 0); }},
        {"dashed vertical", [](Framebuffer& fb) { fb.set_line(LineStyle::Dashed, 2); fb.draw_line(300, 349, 300, 100); }},
        {"rectangle", [](Framebuffer& fb) { fb.set_line(LineStyle::Solid, 3); fb.draw_rectangle(100, 60, 400, 200); }},
        {"bar", [](Framebuffer& fb) { fb.set_fill(FillStyle::Slash, GREEN); fb.fill_bar(50, 280, 250, 380); }},
        {"circle", [](Framebuffer& fb) { fb.set_line(LineStyle::Solid, 3); fb.draw_circle(320, 175, 60); }},
        {"arc", [](Framebuffer& fb) { fb.draw_arc(320, 175, 90, 270, 90); }},
        {"ellipse", [](Framebuffer& fb) { fb.draw_ellipse(200, 100, 0, 360, 30, 12); }},
        {"filled ellipse", [](Framebuffer& fb) { fb.fill_ellipse(500, 300, 20, 9); }},
        {"text", [](Framebuffer& fb) { fb.set_text_style(Font::Bitmap8x8, 2); fb.draw_text(400, 292, "Ок"); }},
        {"stroked text", [](Framebuffer& fb) { fb.set_text_style(Font::SmallStroked, 4); fb.draw_text(22, 296, "F1 - ТЕОPИЯ"); }},
        {"put back", [&](Framebuffer& fb) { fb.put_back(540, 280, strip); }},
        {"clear viewport", [](Framebuffer& fb) { fb.clear_viewport(); }},
        {"clear page", [](Framebuffer& fb) { fb.clear_page(); }},
    };
    // The full page, a smaller clipped viewport, and the same one without clipping, where
    // coordinates are shifted but drawing may run past its sides.
    const Viewport viewports[] = {{0, 0, 639, 349, true}, {40, 30, 620, 330, true}, {40, 30, 620, 330, false}};
    for (const Op& op : ops) {
        for (const Viewport& v : viewports) {
            for (int page = 0; page < 2; ++page) {
                SCOPED_TRACE(testing::Message() << op.name << ", viewport " << v.x1 << "," << v.y1
                                                << (v.clip ? " clipped" : "") << ", page " << page);
                Framebuffer fb;
                for (int p = 0; p < 2; ++p) {  // something on both pages to change
                    fb.set_drawing_page(p);
                    // A filled page in its own colour gives the clearing calls something to change
                    // and makes the white default drawing visible against it.
                    fb.set_fill(FillStyle::Solid, p == 0 ? BLUE : CYAN);
                    fb.fill_bar(0, 0, 639, 349);
                }
                fb.set_drawing_page(page);
                fb.set_viewport(v.x1, v.y1, v.x2, v.y2, v.clip);
                std::vector<std::uint8_t> before[2];
                std::vector<std::uint64_t> stamps_before[2];
                for (int p = 0; p < 2; ++p) {
                    before[p].assign(fb.page_data(p), fb.page_data(p) + 640 * 350);
                    for (int y = 0; y < 350; ++y) stamps_before[p].push_back(fb.row_stamp(p, y));
                }
                // The largest stamp on the page before the call. A new stamp has to exceed this
                // one, not just the old stamp of its row, because a backend remembers a single
                // number per page.
                const std::uint64_t page_before = fb.page_stamp(page);
                op.draw(fb);
                int first_changed = 350, last_changed = -1;
                for (int y = 0; y < 350; ++y) {
                    const bool changed = !std::equal(before[page].begin() + y * 640, before[page].begin() + (y + 1) * 640,
                                                     fb.page_data(page) + y * 640);
                    if (!changed) continue;
                    first_changed = std::min(first_changed, y);
                    last_changed = std::max(last_changed, y);
                    ASSERT_GT(fb.row_stamp(page, y), page_before) << "row " << y << " changed unstamped";
                }
                // If the call changed nothing, the loop above would have checked nothing, so such
                // a case counts as a failure.
                ASSERT_GE(last_changed, 0) << "the call changes something";
                EXPECT_GE(fb.page_stamp(page), fb.row_stamp(page, last_changed));
                for (int y = 0; y < 350; ++y) {
                    EXPECT_EQ(fb.row_stamp(1 - page, y), stamps_before[1 - page][static_cast<std::size_t>(y)]);
                    // A row may be stamped though it stayed the same, but not more than 8 rows
                    // away from the first or last row that changed; a call that stamped the whole
                    // page for a small shape would fail here.
                    if (fb.row_stamp(page, y) > page_before) {
                        EXPECT_GE(y, first_changed - 8) << "row " << y << " stamped far from the change";
                        EXPECT_LE(y, last_changed + 8) << "row " << y << " stamped far from the change";
                    }
                }
            }
        }
    }
}

TEST(ChangeStamps, StateAndReadsStampNothing) {
    Framebuffer fb;
    fb.set_colour(RED);
    fb.draw_line(0, 10, 639, 10);
    const std::uint64_t stamp = fb.page_stamp(0);
    EXPECT_GT(stamp, 0u);
    fb.set_colour(GREEN);
    fb.set_line(LineStyle::Dashed, 3);
    fb.set_fill(FillStyle::Slash, YELLOW);
    fb.set_viewport(10, 10, 100, 100, true);
    fb.set_background_colour(BLUE);
    fb.set_visible_page(1);
    (void)fb.pixel(5, 5);
    (void)fb.save_area(0, 0, 50, 50);
    // The viewport starts at (10,10), so this is columns -40..0 of row 210: off its left side and
    // below it. A call that is clipped away completely must leave the stamps alone.
    fb.draw_line(-50, 200, -10, 200);  // wholly outside the viewport
    fb.set_pixel(5, 200, WHITE);
    EXPECT_EQ(fb.page_stamp(0), stamp);
    EXPECT_EQ(fb.page_stamp(1), 0u);
    // The width-1 line on row 10 is expected to stamp one row more on either side, all three with
    // the same number; the remaining rows still have the 0 of a row never drawn on.
    for (int y = 0; y < 350; ++y) EXPECT_EQ(fb.row_stamp(0, y), y >= 9 && y <= 11 ? stamp : 0u) << y;
}

// ---------------------------------------------------------------------------------------
// Saved areas

// A page where every pixel has its own colour pattern.
Framebuffer patterned() {
    Framebuffer fb;
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x) fb.set_pixel(x, y, (x * 7 + y * 3 + x / 5) % 16);
    return fb;
}

TEST(SavedAreas, PutBackRestoresExactlyTheSavedPixels) {
    struct Case {
        int x1, y1, x2, y2;
    };
    // Ranges from large panels to single rows and one pixel, with one area touching the page
    // corner and one given with its corners reversed.
    const Case cases[] = {{150, 120, 489, 229}, {83, 42, 567, 308}, {418, 1, 639, 349},
                          {200, 100, 215, 260}, {20, 77, 70, 77},   {360, 200, 410, 200},
                          {567, 308, 83, 42},   {5, 5, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
        const Framebuffer original = patterned();
        Framebuffer fb = original;
        const SavedArea area = fb.save_area(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(area.width, std::abs(c.x2 - c.x1) + 1);
        EXPECT_EQ(area.height, std::abs(c.y2 - c.y1) + 1);
        fb.set_fill(FillStyle::Slash, WHITE);
        fb.fill_bar(0, 0, 639, 349);
        // Snapshot of the page after it was painted over: pixels outside the area are compared
        // with this one, which catches a put-back that writes too far.
        const Framebuffer covered = fb;
        // Putting back takes the top left corner, so corners saved in reverse order must be sorted
        // first.
        fb.put_back(std::min(c.x1, c.x2), std::min(c.y1, c.y2), area);
        for (int y = 0; y < 350; ++y)
            for (int x = 0; x < 640; ++x) {
                const bool inside = x >= std::min(c.x1, c.x2) && x <= std::max(c.x1, c.x2) &&
                                    y >= std::min(c.y1, c.y2) && y <= std::max(c.y1, c.y2);
                ASSERT_EQ(fb.pixel(x, y), (inside ? original : covered).pixel(x, y)) << x << "," << y;
            }
    }
}

TEST(SavedAreas, OneRowStripsPutBackInOrder) {
    // Two one-row strips saved, then overdrawn and put back in their fixed order: the
    // later strip wins where they overlap.
    Framebuffer fb = patterned();
    const Framebuffer original = fb;
    const SavedArea first = fb.save_area(20, 150, 70, 150);
    const SavedArea second = fb.save_area(40, 150, 90, 150);
    fb.set_colour(WHITE);
    fb.draw_line(0, 150, 639, 150);
    fb.put_back(20, 150, first);
    fb.put_back(40, 150, second);
    // The strips cover columns 20..70 and 40..90, which join to 20..90; the rest of the row must
    // keep the white line.
    for (int x = 0; x < 640; ++x)
        EXPECT_EQ(fb.pixel(x, 150), x >= 20 && x <= 90 ? original.pixel(x, 150) : WHITE) << x;
    EXPECT_EQ(first.height, 1);
    EXPECT_EQ(first.width, 51);
}

TEST(SavedAreas, SaveAndPutBackAreViewportRelativeAndPutBackIsClipped) {
    Framebuffer fb = patterned();
    const Framebuffer original = fb;
    fb.set_viewport(100, 100, 200, 180, true);
    const SavedArea area = fb.save_area(0, 0, 9, 9);  // absolute (100,100)-(109,109)
    // Pixels are stored row by row, so column x of row y in this 10-wide area is at y * 10 + x.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(area.pixels[static_cast<std::size_t>(y * 10 + x)], original.index_at(0, 100 + x, 100 + y));

    // A big area put back half outside the viewport only lands inside it.
    fb.reset_viewport();
    const SavedArea big = fb.save_area(0, 0, 299, 299);
    fb.clear_page();
    fb.set_viewport(100, 100, 200, 180, true);
    // The area was saved from (0,0), so page pixel (x,y) receives its pixel (x - 50, y - 40),
    // which is also where the original had it; the loop below compares with exactly that.
    fb.put_back(-50, -60, big);  // absolute (50,40)
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x) {
            const bool inside = x >= 100 && x <= 200 && y >= 100 && y <= 180;
            ASSERT_EQ(fb.index_at(0, x, y), inside ? original.index_at(0, x - 50, y - 40) : 0) << x << "," << y;
        }

    // Parts of a saved area off the page read as 0 and are not written back.
    fb.reset_viewport();
    fb = original;
    const SavedArea edge = fb.save_area(630, 340, 649, 359);
    // The area is 20 x 20 but the page ends after its first 10 columns and rows, so its last pixel
    // lies off the page.
    EXPECT_EQ(edge.pixels[static_cast<std::size_t>(19 * 20 + 19)], 0);
    EXPECT_EQ(edge.pixels[0], original.index_at(0, 630, 340));
    fb.put_back(630, 340, edge);
    EXPECT_EQ(lit(fb), lit(original));
}

// ---------------------------------------------------------------------------------------
// Viewport

TEST(Viewport, CoordinatesAreRelativeAndPointsOutsideAreCut) {
    Framebuffer fb;
    fb.set_viewport(15, 64, 300, 178, true);
    fb.set_pixel(0, 0, WHITE);
    fb.set_pixel(-1, 0, WHITE);
    // The viewport is 300 - 15 + 1 = 286 columns wide, so 285 is its last column and 286 lands on
    // page column 301, the first one outside.
    fb.set_pixel(286, 0, WHITE);
    EXPECT_EQ(fb.pixel(0, 0), WHITE);
    EXPECT_EQ(fb.index_at(0, 15, 64), WHITE);
    EXPECT_EQ(fb.index_at(0, 14, 64), 0);
    EXPECT_EQ(fb.index_at(0, 301, 64), 0);
    fb.set_line(LineStyle::Solid, 3);
    fb.draw_line(-50, 50, 400, 50);
    fb.draw_line(100, -30, 100, 300);
    fb.set_fill(FillStyle::Solid, RED);
    fb.fill_bar(200, 100, 400, 400);
    for (auto [x, y] : lit(fb)) EXPECT_TRUE(x >= 15 && x <= 300 && y >= 64 && y <= 178) << x << "," << y;
    EXPECT_EQ(fb.index_at(0, 300, 178), RED);
    // The line runs along row 64 + 50 = 114 and is three rows thick, so 113 is its upper row.
    EXPECT_EQ(fb.index_at(0, 15, 113), WHITE);   // row 50 of the viewport, cut at its left edge
    EXPECT_EQ(fb.index_at(0, 115, 64), WHITE);   // column 100, cut at its top

    // Without the clip flag only the page cuts.
    Framebuffer open;
    open.set_viewport(15, 64, 300, 178, false);
    // Shifted by 15, the line runs from -35 to 1015 and so fills the whole of row 64, on both
    // sides of the viewport.
    open.draw_line(-50, 0, 1000, 0);
    EXPECT_EQ(lit(open), box(0, 64, 639, 64));

    // Clearing the viewport clears only it; clearing the page ignores it.
    Framebuffer both;
    both.set_fill(FillStyle::Solid, WHITE);
    both.fill_bar(0, 0, 639, 349);
    both.set_viewport(10, 10, 19, 19, true);
    both.clear_viewport();
    EXPECT_EQ(lit(both).size(), 640u * 350u - 100u);
    both.clear_page();
    EXPECT_TRUE(lit(both).empty());

    // A viewport wholly off the page shows nothing of what is drawn in it.
    Framebuffer off;
    // The viewport and the page have no pixel in common. The calls below are placed so that they
    // would cross the page if only one of the two limits were applied; the area put back at
    // (-700,-400), for example, lands on (0,0).
    off.set_viewport(700, 400, 800, 500, true);
    off.fill_bar(-1000, -1000, 1000, 1000);
    off.draw_line(-1000, -1000, 1000, 1000);
    off.draw_text(-100, -100, "ABC");
    off.put_back(-700, -400, patterned().save_area(0, 0, 639, 349));
    off.clear_viewport();
    EXPECT_TRUE(lit(off).empty());
}

TEST(StrictMode, RefusesWhatTheScreenCannotDrawAndDrawsTheRestAsUsual) {
    struct Refused {
        // Serves both as the trace and as text the exception's message has to contain: the call's
        // name with the values refused.
        const char* what;
        std::function<void(Framebuffer&)> call;
    };
    const int nan_as_int = INT_MIN;  // what a NaN or an overflow turned into int gives on x86
    SavedArea malformed = Framebuffer().save_area(0, 0, 9, 9);
    // Now 99 pixels for an area that claims 10 x 10, which put_back has to notice before it
    // copies.
    malformed.pixels.pop_back();
    const Refused refused[] = {
        {"draw_line(-2147483648, 5, 10, 5)", [&](Framebuffer& fb) { fb.draw_line(nan_as_int, 5, 10, 5); }},
        {"fill_bar(0, 0, 10, 1073741825)", [](Framebuffer& fb) { fb.fill_bar(0, 0, 10, (1 << 30) + 1); }},
        {"set_pixel(-1073741825, 0)", [](Framebuffer& fb) { fb.set_pixel(-(1 << 30) - 1, 0, WHITE); }},
        {"draw_text(2147483647, 0)", [](Framebuffer& fb) { fb.draw_text(INT_MAX, 0, "A"); }},
        {"draw_circle(-1)", [](Framebuffer& fb) { fb.draw_circle(100, 100, -1); }},
        {"fill_ellipse(46341, 3)", [](Framebuffer& fb) { fb.fill_ellipse(100, 100, 46341, 3); }},
        {"draw_arc(0, 1073741825)", [](Framebuffer& fb) { fb.draw_arc(0, (1 << 30) + 1, 0, 90, 5); }},
        {"set_viewport(0, 0, 2147483647, 10)", [](Framebuffer& fb) { fb.set_viewport(0, 0, INT_MAX, 10, true); }},
        {"save_area(0, 0, 10, -2147483648)", [&](Framebuffer& fb) { fb.save_area(0, 0, 10, nan_as_int); }},
        {"put_back(0, 0, 10, 10)", [&](Framebuffer& fb) { fb.put_back(0, 0, malformed); }},
        {"set_drawing_page(2)", [](Framebuffer& fb) { fb.set_drawing_page(2); }},
        {"set_visible_page(-1)", [](Framebuffer& fb) { fb.set_visible_page(-1); }},
        {"set_fill(User)", [](Framebuffer& fb) { fb.set_fill(FillStyle::User, RED); }},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.what);
        Framebuffer fb;
        fb.set_strict(true);
        try {
            r.call(fb);
            // Reached when the call returned normally. An exception of another type is not caught
            // here and fails the test by itself.
            ADD_FAILURE() << "not refused";
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find(r.what), std::string::npos) << e.what();
        }
        // A refused call must leave no trace: nothing drawn, and the pages and fill style still at
        // their defaults, so the check has to come before any change.
        EXPECT_TRUE(lit(fb).empty());
        EXPECT_EQ(fb.drawing_page(), 0);
        EXPECT_EQ(fb.visible_page(), 0);
        EXPECT_EQ(fb.fill_style(), FillStyle::Solid);
    }

    // Drawings cut by the page or the viewport, with ends far off it, are drawn as ever.
    Framebuffer plain, strict;
    strict.set_strict(true);
    // Both screens get the same calls, with values right at the limits: line ends at exactly 2^30
    // and a radius of 2^15 are still accepted. If strict mode refused one, the exception would
    // fail the test.
    for (Framebuffer* fb : {&plain, &strict}) {
        fb->set_viewport(20, 20, 300, 200, true);
        fb->draw_line(-(1 << 30), 10, 1 << 30, 90);
        fb->fill_bar(-5000, 150, 5000, 5000);
        fb->draw_circle(290, 20, 1 << 15);
        fb->draw_text(250, 100, "ЗАДАНИЕ ВЫПОЛНЕНО");
        fb->put_back(-100, -100, patterned().save_area(0, 0, 639, 349));
        fb->set_drawing_page(1);
        fb->set_fill(FillStyle::Slash, GREEN);
        // The viewport stays in force when the page changes, so this bar starts at (20,20) on page
        // 1.
        fb->fill_bar(0, 0, 10, 10);
    }
    for (int page : {0, 1}) EXPECT_EQ(lit(strict, page), lit(plain, page));
}

}  // namespace
}  // namespace platform
