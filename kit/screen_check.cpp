/*
 * Builds expected pictures and compares them with real screens. An ExpectedScreen draws into its
 * own framebuffer through calls that return the object, so they chain, and shown_in then compares
 * a rectangle by visible colour. The free functions work on a screen directly: some count colours,
 * others find the drawn area or compare a page with an earlier copy. Not all read the same thing:
 * ink_of takes raw indices from the drawing page, page_copy takes the visible page, and the colour
 * checks use what is shown.
 */
#include "kit/screen_check.hpp"

#include <algorithm>
#include <sstream>

#include "platform/png.hpp"

namespace kit::testing {

// A pixel that no later call draws is expected to show this background.
ExpectedScreen::ExpectedScreen(int background, platform::Mode mode) : fb_(mode) {
    fb_.set_background_colour(background);
}

ExpectedScreen& ExpectedScreen::text(int x, int y, int size, int colour, std::string_view utf8) {
    // Colour and style are set on every call, so a text does not depend on the one before it.
    fb_.set_colour(colour);
    fb_.set_text_style(platform::Font::Bitmap8x8, size);
    fb_.draw_text(x, y, utf8);
    return *this;
}

ExpectedScreen& ExpectedScreen::fill(int x1, int y1, int x2, int y2, int colour) {
    // The corners may come in either order. Pixels are set one by one, so the fill style and line
    // width of the framebuffer play no part.
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
        for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) fb_.set_pixel(x, y, colour);
    return *this;
}

ExpectedScreen& ExpectedScreen::outline(int x1, int y1, int x2, int y2, int colour) {
    fill(x1, y1, x2, y1, colour);
    fill(x1, y2, x2, y2, colour);
    fill(x1, y1, x1, y2, colour);
    return fill(x2, y1, x2, y2, colour);
}

ExpectedScreen& ExpectedScreen::copy_of(const platform::Framebuffer& screen) {
    for (int y = 0; y <= fb_.max_y(); ++y)
        for (int x = 0; x <= fb_.max_x(); ++x) fb_.set_pixel(x, y, screen.visible_colour(x, y));
    return *this;
}

ExpectedScreen& ExpectedScreen::art(int x, int y, int colour,
                                    const std::vector<std::string_view>& rows) {
    int row = y;
    for (std::string_view line : rows) {
        // One byte is one pixel: "#.#" at x 10 sets 10 and 12 and leaves 11 alone. Rows may differ
        // in length, and a short one leaves the rest of its row untouched.
        for (std::size_t i = 0; i < line.size(); ++i)
            if (line[i] == '#') fb_.set_pixel(x + static_cast<int>(i), row, colour);
        ++row;
    }
    return *this;
}

::testing::AssertionResult ExpectedScreen::shown_in(const platform::Framebuffer& screen, int x1,
                                                    int y1, int x2, int y2) const {
    int wrong = 0;
    std::ostringstream first;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            const int want = fb_.visible_colour(x, y), got = screen.visible_colour(x, y);
            // The count rises for every differing pixel, but only the first eight, row by row, are
            // described, which keeps the message readable when a whole area is wrong.
            if (want != got && ++wrong <= 8)
                first << " (" << x << "," << y << ") shows " << got << " not " << want << ";";
        }
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong << " pixels differ:" << first.str();
}

// The counts are drawn over the score text at fixed columns. Text is transparent, so the score
// text needs blanks there, or both would show mixed.
ExpectedScreen score_line(std::string_view score_text, int total, int correct, int percent, int remaining) {
    ExpectedScreen want(platform::CYAN);
    want.text(20, 335, 1, platform::BLUE, score_text);
    want.text(160, 335, 1, platform::BLUE, std::to_string(total)).text(362, 335, 1, platform::BLUE, std::to_string(correct));
    want.text(388, 335, 1, platform::BLUE, std::to_string(percent));
    want.text(530, 335, 1, platform::LIGHT_GREEN, std::to_string(remaining));
    return want;
}

Ink ink_of(const platform::Framebuffer& fb) {
    // Starts inside out, with the left and top beyond the last pixel and the right and bottom
    // before the first, so the first inked pixel sets all four sides.
    Ink ink{fb.width(), fb.height(), -1, -1};
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x)
            if (fb.index_at(fb.drawing_page(), x, y) != 0) {
                ink.x1 = std::min(ink.x1, x);
                ink.y1 = std::min(ink.y1, y);
                ink.x2 = std::max(ink.x2, x);
                ink.y2 = std::max(ink.y2, y);
            }
    // Nothing was found, so the default empty Ink replaces the starting values, whose x1 and y1
    // are the screen size.
    if (ink.x2 < 0) return {};
    return ink;
}

std::string describe(const Ink& ink) {
    if (ink.empty()) return "nothing";
    return "(" + std::to_string(ink.x1) + "," + std::to_string(ink.y1) + ")-(" + std::to_string(ink.x2) + "," +
           std::to_string(ink.y2) + ")";
}

::testing::AssertionResult region_is(const platform::Framebuffer& screen, int x1, int y1, int x2,
                                     int y2, int colour) {
    // Both corners belong to the rectangle, hence the + 1: x 83 to 567 in a single row is 485
    // pixels.
    const int area = (x2 - x1 + 1) * (y2 - y1 + 1);
    const int matching = count_colour(screen, x1, y1, x2, y2, colour);
    if (matching == area) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << area - matching << " of " << area << " pixels of ("
                                         << x1 << "," << y1 << ")-(" << x2 << "," << y2
                                         << ") are not colour " << colour;
}

int count_colour(const platform::Framebuffer& screen, int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += screen.visible_colour(x, y) == colour;
    return n;
}

std::vector<std::uint8_t> page_copy(const platform::Framebuffer& screen) {
    const std::uint8_t* data = screen.page_data(screen.visible_page());
    // Copies one byte per pixel, row after row with no gap between rows. The vector owns its
    // bytes, so later drawing on the screen does not alter it.
    return {data, data + screen.width() * screen.height()};
}

::testing::AssertionResult page_unchanged(const platform::Framebuffer& screen,
                                          const std::vector<std::uint8_t>& copy) {
    const std::vector<std::uint8_t> now = page_copy(screen);
    // Given both ends, mismatch stops at the shorter range, so a copy smaller than the page is not
    // read past its end and is reported as a change.
    const auto changed = std::mismatch(now.begin(), now.end(), copy.begin(), copy.end());
    if (changed.first == now.end()) return ::testing::AssertionSuccess();
    // An offset turns into a position by the row width: on a screen 640 wide, 1290 is pixel
    // (10,2).
    const auto at = static_cast<int>(changed.first - now.begin());
    return ::testing::AssertionFailure() << "the pixel (" << at % screen.width() << ","
                                         << at / screen.width() << ") changed";
}

::testing::AssertionResult confirmation_shows(const platform::Framebuffer& screen,
                                              std::string_view first_line,
                                              std::string_view second_line) {
    ExpectedScreen want(platform::LIGHT_MAGENTA);
    want.text(210, 150, 1, 1, first_line).text(250, 165, 1, 1, second_line);
    // The rectangle runs from the top row of the first line to the last row of the second, 165 + 7
    // = 172. The space around the letters is compared too, so a stray pixel or another background
    // fails.
    return want.shown_in(screen, 165, 150, 470, 172);
}

void write_zoomed_png(const platform::Framebuffer& screen, int x1, int y1, int x2, int y2,
                      int factor, const std::string& name) {
    platform::Framebuffer zoomed;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            // Each source pixel becomes a square block: with factor 4 and x1 = 10, column 12 fills
            // columns 8 to 11. The enlarged rectangle has to fit a framebuffer of the default
            // size.
            const int zx = (x - x1) * factor, zy = (y - y1) * factor;
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx)
                    zoomed.set_pixel(zx + dx, zy + dy, screen.visible_colour(x, y));
        }
    platform::write_png(zoomed, platform::screenshot_path(name));
}

}  // namespace kit::testing
