/*
 * Checks the pager through headless runs with scripted keys, and the panel frame and book lines
 * directly on framebuffers. The paging cases replace the drawer with one that records page
 * numbers, so they test the order of redraws without any pixels. The restore test does the
 * opposite: it paints the whole panel over a pattern and compares the entire screen after Enter.
 * In the pager tests the checks made while the panel is open come before Enter is pressed, since
 * Enter ends the program.
 */
#include "kit/help_book.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "kit/screen_check.hpp"
#include "platform/headless.hpp"

namespace kit {
namespace {

using platform::Framebuffer;
using platform::HeadlessRun;
using platform::Pc;
using testing::count_colour;
using testing::page_copy;
using testing::page_unchanged;
using testing::region_is;
namespace key = platform::key;

// A screen with every pixel differing from its neighbours, so that a restore that is off by
// one pixel or one colour shows.
void fill_with_pattern(Framebuffer& gfx) {
    // One step right adds 7, or 8 where x / 5 rises, and one step down adds 3. None of these is a
    // multiple of 16, so neighbours get different colours.
    for (int y = 0; y < gfx.height(); ++y)
        for (int x = 0; x < gfx.width(); ++x) gfx.set_pixel(x, y, (x * 7 + y * 3 + x / 5) % 16);
}

// A key of the script: a plain code, or the second code of an extended key.
struct Key {
    // Chooses between press_extended and press when the script is played.
    bool extended;
    int code;
};
constexpr Key PGUP{true, key::PGUP}, PGDN{true, key::PGDN}, ENTER{false, key::ENTER};

// One paging session. The start page counts as drawn, so a session without keys expects one entry,
// and a key that does nothing adds none.
struct PagerCase {
    const char* name;
    int page_count, start_page;
    std::vector<Key> keys;        // before the closing Enter
    std::vector<int> pages_drawn;  // in drawing order
    // GoogleTest finds this by argument-dependent lookup and prints the case name in failures
    // instead of the bytes of the struct.
    friend void PrintTo(const PagerCase& c, std::ostream* os) { *os << c.name; }
};

class Pager : public ::testing::TestWithParam<PagerCase> {};

// Plays the keys of a case without Enter first, so that the pager can be seen still waiting, then
// closes it. The recorded list must match in length as well as order: a redraw at the first or
// last page would add an entry and fail.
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

// In the last-page case two PgDn at page 6 draw nothing and PgUp then draws 5, giving {6, 5}.
// Lower-case 'i' stands among the ignored keys because only the capital shares a code with PgUp.
// The case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, Pager,
    ::testing::Values(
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
    [](const ::testing::TestParamInfo<PagerCase>& param) { return std::string(param.param.name); });

TEST(Pager, PutsTheScreenUnderThePanelBackPixelForPixel) {
    std::vector<std::uint8_t> before;
    HeadlessRun run([&](Pc& pc) {
        fill_with_pattern(pc.gfx);
        // Taken after the pattern and before the pager opens, as this is the screen that must come
        // back.
        before = page_copy(pc.gfx);
        show_help_pages(pc, 2, 1, [](Framebuffer& gfx, int page) {
            draw_panel_frame(gfx, {HELP_FOOTER_LEFT, HELP_FOOTER_RIGHT});
            // A solid bar over the whole panel, its border included, changes the pixels up to the
            // edges, and its colour tells which page is showing.
            gfx.set_fill(platform::FillStyle::Solid, page == 1 ? platform::RED : platform::GREEN);
            gfx.fill_bar(PANEL_RECT.x1, PANEL_RECT.y1, PANEL_RECT.x2, PANEL_RECT.y2);
        });
        return 0;
    });
    // Turning a page first shows that Enter restores the screen from before page 1, not the page
    // shown before the last one.
    run.press_extended(key::PGDN).until_idle();
    EXPECT_EQ(run.screen().pixel(PANEL_RECT.x1, PANEL_RECT.y1), platform::GREEN);
    EXPECT_EQ(run.screen().pixel(PANEL_RECT.x2, PANEL_RECT.y2), platform::GREEN);
    run.press(key::ENTER).until_idle();
    // Stops here on failure, since the comparison means nothing while the panel is still open.
    ASSERT_TRUE(run.finished());
    EXPECT_TRUE(page_unchanged(run.screen(), before));
}

TEST(PanelFrame, CoversThePanelWithTheFrameAndTheHatchedFooter) {
    Framebuffer gfx;
    fill_with_pattern(gfx);
    const Framebuffer before = gfx;
    draw_panel_frame(gfx, {HELP_FOOTER_LEFT, HELP_FOOTER_RIGHT});

    // Nothing outside the panel changes.
    auto outside_of_panel = [](Framebuffer screen) {
        screen.set_fill(platform::FillStyle::Solid, platform::BLACK);
        screen.fill_bar(PANEL_RECT.x1, PANEL_RECT.y1, PANEL_RECT.x2, PANEL_RECT.y2);
        return page_copy(screen);
    };
    EXPECT_TRUE(outside_of_panel(gfx) == outside_of_panel(before));

    // A blue panel with the light-cyan frame (85,44)-(565,306) three pixels thick.
    EXPECT_TRUE(region_is(gfx, 83, 42, 567, 42, platform::BLUE));
    EXPECT_TRUE(region_is(gfx, 83, 308, 567, 308, platform::BLUE));
    EXPECT_TRUE(region_is(gfx, 84, 44, 86, 306, platform::LIGHT_CYAN));
    EXPECT_TRUE(region_is(gfx, 564, 44, 566, 306, platform::LIGHT_CYAN));
    EXPECT_TRUE(region_is(gfx, 85, 43, 565, 45, platform::LIGHT_CYAN));
    EXPECT_TRUE(region_is(gfx, 85, 305, 565, 307, platform::LIGHT_CYAN));
    // The inside ends at row 293, just above the footer strip.
    EXPECT_TRUE(region_is(gfx, 87, 46, 563, 293, platform::BLUE));
    // The footer strip (87,294)-(563,304) is hatched in blue on the background, with the
    // footer texts in yellow on row 296: "HELP." from x 93, ""Enter"-выход" from x 437.
    const int blue = count_colour(gfx, 87, 294, 563, 304, platform::BLUE);
    // Black comes from the gaps of the hatch. The three colours must add up to the full strip, 477
    // columns by 11 rows, so pattern pixels showing through the gaps would make the sum fall
    // short.
    const int background = count_colour(gfx, 87, 294, 563, 304, platform::BLACK);
    EXPECT_GT(blue, 1000);
    EXPECT_GT(background, 1000);
    EXPECT_EQ(blue + background + count_colour(gfx, 87, 294, 563, 304, platform::YELLOW), 477 * 11);
    // Five characters of 8 pixels from x 93 end at 132; the 13 characters of the right text from x
    // 437 end at 540.
    EXPECT_GT(count_colour(gfx, 93, 296, 132, 303, platform::YELLOW), 0);
    EXPECT_GT(count_colour(gfx, 437, 296, 540, 303, platform::YELLOW), 0);
    EXPECT_EQ(count_colour(gfx, 140, 294, 430, 304, platform::YELLOW), 0);
}

TEST(HelpBook, APageShowsItsLinesFromBoundaryToBoundary) {
    // Static storage is needed because the constexpr book holds spans, whose pointers must be
    // constant expressions.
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
    EXPECT_TRUE(page_unchanged(drawn, page_copy(expected)));
}

}  // namespace
}  // namespace kit
