// The span fast path of horizontal and vertical lines against the pixel walk: every pixel of
// a table of lines the same, in every width and style, in both directions, clipped or not.
#include "platform/line_raster.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::raster {
namespace {

constexpr int W = 48, H = 36;

// A page of W x H with a pattern in it, so that a pixel written wrongly or missed shows.
struct Page {
    std::vector<std::uint8_t> pixels;
    Page() : pixels(W * H) {
        for (int i = 0; i < W * H; ++i) pixels[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 7 % 13);
    }
};

struct Clip {
    const char* name;
    int x1, y1, x2, y2, origin_x, origin_y;
};

struct Line {
    int x1, y1, x2, y2;
};

std::string describe(const Clip& c, const Line& l, int width, bool dashed, bool reversed) {
    return std::string(c.name) + " (" + std::to_string(l.x1) + "," + std::to_string(l.y1) + ")-(" +
           std::to_string(l.x2) + "," + std::to_string(l.y2) + ") width " + std::to_string(width) +
           (dashed ? " dashed" : " solid") + (reversed ? " reversed" : "");
}

TEST(StraightLines, SpanPathSetsTheSamePixelsAsTheWalk) {
    const Clip clips[] = {
        {"whole page", 0, 0, W - 1, H - 1, 0, 0},
        {"viewport", 5, 4, 40, 30, 5, 4},       // clipped to a viewport with its own origin
        {"unclipped offset", 0, 0, W - 1, H - 1, 9, -3},
        {"one pixel", 20, 20, 20, 20, 0, 0},
        {"off the page", 1, 1, 0, 0, 0, 0},     // an empty clip box draws nothing
    };
    constexpr int FAR = 1 << 30;
    const Line lines[] = {
        // horizontal: inside, across either edge, on the first and last rows, outside
        {3, 10, 30, 10}, {-8, 12, 14, 12}, {20, 15, 70, 15}, {-FAR, 17, FAR, 17}, {0, 0, 47, 0},
        {2, 35, 44, 35}, {4, -1, 40, -1}, {4, 36, 40, 36}, {4, -5, 40, -5}, {60, 8, 90, 8},
        {7, 9, 8, 9}, {11, 22, 11, 22}, {-3, 4, -3, 4}, {13, 26, 22, 26}, {-FAR, -FAR, -FAR, -FAR},
        // vertical: the same cases across
        {10, 3, 10, 30}, {12, -8, 12, 14}, {15, 20, 15, 70}, {17, -FAR, 17, FAR}, {0, 0, 0, 35},
        {47, 2, 47, 33}, {-1, 4, -1, 30}, {48, 4, 48, 30}, {-6, 4, -6, 30}, {9, 50, 9, 80},
        {9, 7, 9, 8}, {40, 5, 40, 29}, {41, 5, 41, 29}, {4, 3, 4, 31}, {35, -2, 35, 19},
    };
    for (const Clip& c : clips) {
        for (const Line& l : lines) {
            for (int width = 1; width <= 3; ++width) {
                for (const bool dashed : {false, true}) {
                    for (const bool reversed : {false, true}) {
                        SCOPED_TRACE(describe(c, l, width, dashed, reversed));
                        const Line d = reversed ? Line{l.x2, l.y2, l.x1, l.y1} : l;
                        Page walked, spanned;
                        const Canvas walk_canvas{walked.pixels.data(), W, c.x1, c.y1, c.x2, c.y2, c.origin_x, c.origin_y};
                        const Canvas span_canvas{spanned.pixels.data(), W, c.x1, c.y1, c.x2, c.y2, c.origin_x, c.origin_y};
                        walk_line(walk_canvas, d.x1, d.y1, d.x2, d.y2, 14, width, dashed);
                        ASSERT_TRUE(draw_straight_line(span_canvas, d.x1, d.y1, d.x2, d.y2, 14, width, dashed));
                        for (int i = 0; i < W * H; ++i)
                            ASSERT_EQ(spanned.pixels[static_cast<std::size_t>(i)], walked.pixels[static_cast<std::size_t>(i)])
                                << "pixel " << i % W << "," << i / W;
                    }
                }
            }
        }
    }
}

TEST(StraightLines, SlopedLinesAreLeftToTheWalk) {
    Page page;
    const Page untouched;
    const Canvas canvas{page.pixels.data(), W, 0, 0, W - 1, H - 1, 0, 0};
    const Line sloped[] = {{0, 0, 1, 1}, {3, 10, 30, 11}, {10, 3, 11, 30}, {5, 5, 40, 30}};
    for (const Line& l : sloped) EXPECT_FALSE(draw_straight_line(canvas, l.x1, l.y1, l.x2, l.y2, 9, 3, false));
    EXPECT_EQ(page.pixels, untouched.pixels);
}

}  // namespace
}  // namespace platform::raster
