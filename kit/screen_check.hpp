#pragma once
// Test tooling: the picture a screen should show, put together from texts in the screen
// font and pixel runs worked out by hand, and compared with a screen by visible colour.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framebuffer.hpp"

namespace kit::testing {

class ExpectedScreen {
public:
    explicit ExpectedScreen(int background, platform::Mode mode = platform::MODE_640x350);

    // A text in the 8x8 font at a size and colour, transparent as on the screen.
    ExpectedScreen& text(int x, int y, int size, int colour, std::string_view utf8);
    // Every pixel of the rectangle, corners included, in a colour.
    ExpectedScreen& fill(int x1, int y1, int x2, int y2, int colour);
    ExpectedScreen& pixel(int x, int y, int colour) { return fill(x, y, x, y, colour); }
    // The outline of a rectangle one pixel wide.
    ExpectedScreen& outline(int x1, int y1, int x2, int y2, int colour);
    // Every pixel as another screen shows it.
    ExpectedScreen& copy_of(const platform::Framebuffer& screen);
    // Pixels drawn as rows of '#' (set) and any other character (untouched), the first row
    // at y, the first column at x.
    ExpectedScreen& art(int x, int y, int colour, const std::vector<std::string_view>& rows);

    int colour_at(int x, int y) const { return fb_.visible_colour(x, y); }
    const platform::Framebuffer& framebuffer() const { return fb_; }

    // The screen shows this picture in the rectangle (inclusive).
    ::testing::AssertionResult shown_in(const platform::Framebuffer& screen, int x1, int y1,
                                        int x2, int y2) const;
    ::testing::AssertionResult shown_on(const platform::Framebuffer& screen) const {
        return shown_in(screen, 0, 0, screen.max_x(), screen.max_y());
    }

private:
    platform::Framebuffer fb_;
};

// The score line of the streak labs as the shell writes it at y 335 on cyan: the lab's score
// text in blue with the counts in its gaps, the count still needed in light green.
ExpectedScreen score_line(std::string_view score_text, int total, int correct, int percent, int remaining);

// Every pixel of the rectangle shows one colour.
::testing::AssertionResult region_is(const platform::Framebuffer& screen, int x1, int y1, int x2,
                                     int y2, int colour);

// Number of pixels of the rectangle showing a colour.
int count_colour(const platform::Framebuffer& screen, int x1, int y1, int x2, int y2, int colour);

// The smallest rectangle holding every pixel of the drawing page that is not index 0;
// empty (x2 < x1) when there is none.
struct Ink {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    bool empty() const { return x2 < x1; }
    bool inside(int left, int top, int right, int bottom) const {
        return empty() || (x1 >= left && y1 >= top && x2 <= right && y2 <= bottom);
    }
};
Ink ink_of(const platform::Framebuffer& fb);
// "(x1,y1)-(x2,y2)", or "nothing".
std::string describe(const Ink& ink);

// A copy of the visible page's palette indices, and whether a screen still shows them all.
std::vector<std::uint8_t> page_copy(const platform::Framebuffer& screen);
::testing::AssertionResult page_unchanged(const platform::Framebuffer& screen,
                                          const std::vector<std::uint8_t>& copy);

// The exit confirmation is open with these two lines.
::testing::AssertionResult confirmation_shows(const platform::Framebuffer& screen,
                                              std::string_view first_line,
                                              std::string_view second_line);

// Writes the rectangle enlarged `factor` times to screenshot_path(name), for looking at
// small details.
void write_zoomed_png(const platform::Framebuffer& screen, int x1, int y1, int x2, int y2,
                      int factor, const std::string& name);

}  // namespace kit::testing
