// The help page of the 1995 edition: its lines, the arrows and infinity signs drawn into the
// gaps of its text, and the menu lines in the small stroked font.
#include "labs/lfc_afc/wrong_answer_menu.hpp"

#include <gtest/gtest.h>

#include <string>

#include "kit/screen_check.hpp"
#include "platform/cp866.hpp"

namespace lfc_afc {
namespace {

using platform::Framebuffer;

// Line i of the page is drawn at (88, 50 + 8i), one character an 8-pixel cell.
constexpr int TEXT_X = 88, CELL = 8;
int line_row(int line) { return 50 + 8 * line; }

char cell(int line, int column) {
    const std::string text = platform::cp866(LFC_HELP_PAGE.line(line));
    return column < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(column)] : ' ';
}

TEST(LfcHelpPage, TwentyEightLinesWithTheOddOnesEmptyInsideTheFrame) {
    ASSERT_EQ(LFC_HELP_PAGE.line_count(), 28);
    ASSERT_EQ(LFC_HELP_PAGE.page_count(), 1);
    for (int n = 1; n <= 28; ++n) {
        if (n % 2 == 1) {
            EXPECT_EQ(LFC_HELP_PAGE.line(n), "") << "line " << n;
        }
        const std::string text = platform::cp866(LFC_HELP_PAGE.line(n));
        // The frame's inner edge is at x 563: the visible characters end by column 58.
        const std::size_t last = text.find_last_not_of(' ');
        if (last != std::string::npos) {
            EXPECT_LE(last, 58u) << "line " << n;
        }
    }
    EXPECT_EQ(LFC_HELP_PAGE.line(2), "   Амплитудно-фазовая характеристика (АФХ) может быть пост-");
    EXPECT_EQ(LFC_HELP_PAGE.line(28), " АФХ квадрантов и характер АФХ при w  0 (w=0) и при w    .");
}

// The page's text area shows each line in white at (88, 50 + 8i), line 2 at row 66 and line
// 28 at row 274 above the footer strip at 294, with the arrows and infinity signs between the
// words and nothing else.
TEST(LfcHelpPage, LinesStandAtTheirOwnRowsOnTheBluePanel) {
    Framebuffer page;
    draw_lfc_help_page(page);
    Framebuffer want;
    want.set_background_colour(platform::BLUE);
    want.set_colour(platform::WHITE);
    for (int n = 1; n <= 28; ++n) want.draw_text(88, 50 + 8 * n, LFC_HELP_PAGE.line(n));
    draw_lfc_help_glyphs(want);
    kit::testing::ExpectedScreen text_area(platform::BLUE);
    text_area.copy_of(want);
    EXPECT_TRUE(text_area.shown_in(page, 87, 46, 563, 292));
}

// Every text cell an arrow or infinity sign draws into is blank.
TEST(LfcHelpPage, GlyphsFallIntoBlankCells) {
    Framebuffer gfx;
    draw_lfc_help_glyphs(gfx);
    int drawn_cells = 0;
    for (int line = 1; line <= 28; ++line)
        for (int column = 0; column < 60; ++column) {
            bool drawn = false;
            for (int y = line_row(line); y < line_row(line) + CELL; ++y)
                for (int x = TEXT_X + CELL * column; x < TEXT_X + CELL * (column + 1); ++x)
                    drawn = drawn || gfx.pixel(x, y) != 0;
            drawn_cells += drawn;
            if (drawn) {
                EXPECT_EQ(cell(line, column), ' ') << "line " << line << ", column " << column;
            }
        }
    EXPECT_GT(drawn_cells, 10);
    // Nothing is drawn between the lines either: every glyph pixel lies in a line's row band.
    for (int y = 0; y < gfx.height(); ++y)
        for (int x = 0; x < gfx.width(); ++x)
            if (gfx.pixel(x, y) != 0) {
                EXPECT_TRUE((y - 58) / 8 % 2 == 1 && y >= 58) << x << "," << y;
            }
}

// The text around each glyph reads as the phrase it completes.
TEST(LfcHelpPage, GlyphsCompleteTheirPhrases) {
    struct Glyph {
        int line, first_column, last_column;
        const char* before;  // the text that ends left of the glyph
        const char* after;   // the text that starts right of it
    };
    const Glyph glyphs[] = {
        {20, 40, 41, "при w", "0 (w=0) и при"},  // w -> 0
        {22, 2, 5, "w", ", а также"},            // w -> oo, the phrase begun on line 20
        {24, 55, 56, "от 0 до", "."},            // up to oo
        {28, 36, 37, "при w", "0 (w=0)"},
        {28, 53, 56, "и при w", "."},
    };
    for (const Glyph& g : glyphs) {
        SCOPED_TRACE("line " + std::to_string(g.line));
        const std::string utf8(LFC_HELP_PAGE.line(g.line));
        const std::string text = platform::cp866(utf8);
        std::string left = text.substr(0, static_cast<std::size_t>(g.first_column));
        std::string right = text.substr(static_cast<std::size_t>(g.last_column + 1));
        left.erase(left.find_last_not_of(' ') + 1);
        right.erase(0, right.find_first_not_of(' '));
        EXPECT_TRUE(left.ends_with(platform::cp866(g.before))) << utf8;
        EXPECT_TRUE(right.starts_with(platform::cp866(g.after))) << utf8;
        // The glyph's cells are drawn into.
        Framebuffer gfx;
        draw_lfc_help_glyphs(gfx);
        for (int c = g.first_column; c <= g.last_column; ++c) {
            bool drawn = false;
            for (int y = line_row(g.line); y < line_row(g.line) + CELL; ++y)
                for (int x = TEXT_X + CELL * c; x < TEXT_X + CELL * (c + 1); ++x) drawn = drawn || gfx.pixel(x, y) != 0;
            EXPECT_TRUE(drawn) << "column " << c;
        }
    }
}

// The page draws only inside the panel; the menu lines fit the status band below the
// separator at 326, within the screen.
TEST(LfcHelpPage, PageStaysInThePanelAndTheMenuLinesInTheStatusBand) {
    Framebuffer page;
    draw_lfc_help_page(page);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const bool in_panel = x >= kit::PANEL_RECT.x1 && x <= kit::PANEL_RECT.x2 && y >= kit::PANEL_RECT.y1 &&
                                  y <= kit::PANEL_RECT.y2;
            if (!in_panel) {
                ASSERT_EQ(page.pixel(x, y), 0) << x << "," << y;
            }
        }
    Framebuffer menu;
    menu.set_text_style(platform::Font::SmallStroked, 4);
    for (std::size_t i = 0; i < LFC_MENU_LINES.size(); ++i) {
        const int y = i == 0 ? 329 : 339;
        menu.draw_text(22, y, LFC_MENU_LINES[i]);
        EXPECT_LE(22 + menu.text_width(LFC_MENU_LINES[i]), 640) << LFC_MENU_LINES[i];
    }
    int top = 350, bottom = 0;
    for (int y = 0; y < menu.height(); ++y)
        for (int x = 0; x < menu.width(); ++x)
            if (menu.pixel(x, y) != 0) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_GT(top, 327);
    EXPECT_LE(bottom, 349);
}

}  // namespace
}  // namespace lfc_afc
