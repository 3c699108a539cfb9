#include "kit/help_book.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/headless.hpp"

namespace kit {
namespace {

using platform::Framebuffer;
using platform::HeadlessRun;
using platform::Pc;
namespace key = platform::key;

// A screen with every pixel differing from its neighbours, so that a restore that is off by
// one pixel or one colour shows.
void fill_with_pattern(Framebuffer& gfx) {
    for (int y = 0; y < gfx.height(); ++y)
        for (int x = 0; x < gfx.width(); ++x) gfx.set_pixel(x, y, (x * 7 + y * 3 + x / 5) % 16);
}

std::vector<std::uint8_t> page_pixels(const Framebuffer& gfx) {
    const std::uint8_t* data = gfx.page_data(0);
    return {data, data + gfx.width() * gfx.height()};
}

// A key of the script: a plain code, or the second code of an extended key.
struct Key {
    bool extended;
    int code;
};
constexpr Key PGUP{true, key::PGUP}, PGDN{true, key::PGDN}, ENTER{false, key::ENTER};

struct PagerCase {
    const char* name;
    int page_count, start_page;
    std::vector<Key> keys;        // before the closing Enter
    std::vector<int> pages_drawn;  // in drawing order
    friend void PrintTo(const PagerCase& c, std::ostream* os) { *os << c.name; }
};

class Pager : public testing::TestWithParam<PagerCase> {};

TEST_P(Pager, DrawsThePagesTheKeysAskFor) {
    const PagerCase& c = GetParam();
    std::vector<int> drawn;
    HeadlessRun run([&](Pc& pc) {
        show_help_pages(pc, c.page_count, c.start_page, [&](Framebuffer&, int page) { drawn.push_back(page); });
        return 0;
    });
    for (const Key& k : c.keys) k.extended ? run.press_extended(k.code) : run.press(k.code);
    run.until_idle();
    EXPECT_FALSE(run.finished()) << "the pager closed before Enter";
    EXPECT_EQ(drawn, c.pages_drawn);
    run.press(key::ENTER).until_idle();
    EXPECT_TRUE(run.finished());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Pager,
    testing::Values(
        PagerCase{"OpensAtTheStartPage", 6, 3, {}, {3}},
        PagerCase{"PgUpOnTheFirstPageDoesNothing", 6, 1, {PGUP, PGUP}, {1}},
        PagerCase{"PgDnOnTheLastPageDoesNothing", 6, 6, {PGDN, PGDN, PGUP}, {6, 5}},
        PagerCase{"PagesForwardAndBack", 6, 1, {PGDN, PGDN, PGUP, PGDN, PGDN}, {1, 2, 3, 2, 3, 4}},
        PagerCase{"ThroughAllPagesAndNoFurther", 3, 1, {PGDN, PGDN, PGDN, PGUP, PGUP, PGUP}, {1, 2, 3, 2, 1}},
        // Keys are matched by one code: the letters of the second codes page too.
        PagerCase{"LettersIAndQPage", 6, 3, {{false, 'Q'}, {false, 'Q'}, {false, 'I'}}, {3, 4, 5, 4}},
        PagerCase{"OtherKeysAreIgnored", 6, 2,
                  {{true, key::F1}, {true, key::UP}, {false, key::ESC}, {false, 'i'}, {false, ' '}}, {2}},
        PagerCase{"ASinglePageOnlyCloses", 1, 1, {PGDN, PGUP}, {1}}),
    [](const testing::TestParamInfo<PagerCase>& param) { return std::string(param.param.name); });

TEST(Pager, PutsTheScreenUnderThePanelBackPixelForPixel) {
    std::vector<std::uint8_t> before;
    HeadlessRun run([&](Pc& pc) {
        fill_with_pattern(pc.gfx);
        before = page_pixels(pc.gfx);
        show_help_pages(pc, 2, 1, [](Framebuffer& gfx, int page) {
            draw_panel_frame(gfx, {HELP_FOOTER_LEFT, HELP_FOOTER_RIGHT});
            gfx.set_fill(platform::FillStyle::Solid, page == 1 ? platform::RED : platform::GREEN);
            gfx.fill_bar(PANEL_RECT.x1, PANEL_RECT.y1, PANEL_RECT.x2, PANEL_RECT.y2);
        });
        return 0;
    });
    run.press_extended(key::PGDN).until_idle();
    EXPECT_EQ(run.screen().pixel(PANEL_RECT.x1, PANEL_RECT.y1), platform::GREEN);
    EXPECT_EQ(run.screen().pixel(PANEL_RECT.x2, PANEL_RECT.y2), platform::GREEN);
    run.press(key::ENTER).until_idle();
    ASSERT_TRUE(run.finished());
    EXPECT_TRUE(page_pixels(run.screen()) == before);
}

TEST(PanelFrame, CoversThePanelWithTheFrameAndTheHatchedFooter) {
    Framebuffer gfx;
    fill_with_pattern(gfx);
    const std::vector<std::uint8_t> before = page_pixels(gfx);
    draw_panel_frame(gfx, {HELP_FOOTER_LEFT, HELP_FOOTER_RIGHT});

    // Nothing outside the panel changes.
    const std::vector<std::uint8_t> after = page_pixels(gfx);
    for (int y = 0; y < gfx.height(); ++y)
        for (int x = 0; x < gfx.width(); ++x) {
            const bool inside = x >= PANEL_RECT.x1 && x <= PANEL_RECT.x2 && y >= PANEL_RECT.y1 && y <= PANEL_RECT.y2;
            const std::size_t i = static_cast<std::size_t>(y * gfx.width() + x);
            if (!inside) {
                ASSERT_EQ(after[i], before[i]) << x << "," << y;
            }
        }
    // Blue panel edge, the light-cyan frame three pixels thick around (85,44)-(565,306).
    EXPECT_EQ(gfx.pixel(83, 42), platform::BLUE);
    EXPECT_EQ(gfx.pixel(567, 308), platform::BLUE);
    for (int d : {-1, 0, 1}) {
        EXPECT_EQ(gfx.pixel(85 + d, 150), platform::LIGHT_CYAN);
        EXPECT_EQ(gfx.pixel(565 + d, 150), platform::LIGHT_CYAN);
        EXPECT_EQ(gfx.pixel(300, 44 + d), platform::LIGHT_CYAN);
        EXPECT_EQ(gfx.pixel(300, 306 + d), platform::LIGHT_CYAN);
    }
    EXPECT_EQ(gfx.pixel(87, 150), platform::BLUE);
    EXPECT_EQ(gfx.pixel(300, 47), platform::BLUE);
    // The footer strip (87,294)-(563,304) is hatched: blue and background pixels.
    int blue = 0, background = 0, yellow = 0;
    for (int y = 294; y <= 304; ++y)
        for (int x = 87; x <= 563; ++x) {
            const int c = gfx.pixel(x, y);
            blue += c == platform::BLUE;
            background += c == platform::BLACK;
            yellow += c == platform::YELLOW;
        }
    EXPECT_GT(blue, 1000);
    EXPECT_GT(background, 1000);
    EXPECT_EQ(blue + background + yellow, 477 * 11);
    // The footer texts in yellow on row 296: "HELP." from x 93, ""Enter"-выход" from x 437.
    auto yellow_in = [&](int x1, int x2) {
        for (int y = 296; y < 304; ++y)
            for (int x = x1; x <= x2; ++x)
                if (gfx.pixel(x, y) == platform::YELLOW) return true;
        return false;
    };
    EXPECT_TRUE(yellow_in(93, 132));
    EXPECT_TRUE(yellow_in(437, 540));
    EXPECT_FALSE(yellow_in(140, 430));
}

TEST(HelpBook, APageShowsItsLinesFromBoundaryToBoundary) {
    static constexpr std::array<std::string_view, 6> lines = {"", "one", "two", "", "four", "five"};
    static constexpr std::array<int, 3> table = {1, 3, 5};
    constexpr HelpBook book{lines, table};
    static_assert(book.line_count() == 5 && book.page_count() == 2);
    static_assert(book.first_line(2) == 3 && book.last_line(2) == 5);

    Framebuffer drawn, expected;
    draw_book_page_lines(drawn, book, 2, 88, 48, platform::WHITE);
    expected.set_colour(platform::WHITE);
    expected.draw_text(88, 56, "four");  // the shared (empty) line 3 takes the first row
    expected.draw_text(88, 64, "five");
    EXPECT_TRUE(page_pixels(drawn) == page_pixels(expected));
}

}  // namespace
}  // namespace kit
