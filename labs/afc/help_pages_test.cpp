#include "labs/afc/help_pages.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kit/screen_check.hpp"
#include "platform/cp866.hpp"
#include "platform/headless.hpp"

namespace afc {
namespace {

using kit::PANEL_RECT;
using platform::Framebuffer;
using platform::HeadlessRun;
using platform::Pc;
namespace key = platform::key;

// Text cells of the help lines: line k of a page is drawn at (88, 48 + 8k).
constexpr int TEXT_X = 88, TEXT_Y = 48, CELL = 8;

// A line of the book as code page 866 characters, one per text cell.
std::string cells_of(int line) { return platform::cp866(HELP_BOOK.line(line)); }

char cell(int page, int row, int column) {
    const int line = HELP_BOOK.first_line(page) + row;
    if (line > HELP_BOOK.last_line(page)) return ' ';
    const std::string text = cells_of(line);
    return column < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(column)] : ' ';
}

int rows_of(int page) { return HELP_BOOK.last_line(page) - HELP_BOOK.first_line(page) + 1; }

TEST(HelpText, HasSixPagesOverItsLinesWithEmptyBoundaryLines) {
    EXPECT_EQ(HELP_BOOK.line_count(), 139);
    ASSERT_EQ(HELP_BOOK.page_count(), 6);
    const int table[] = {1, 30, 53, 73, 103, 110, 139};
    for (int p = 0; p <= 6; ++p) EXPECT_EQ(HELP_BOOK.page_table[static_cast<std::size_t>(p)], table[p]);
    for (int line : {30, 53, 73, 103, 110, 139}) EXPECT_EQ(HELP_BOOK.line(line), "") << "line " << line;
    // Page 4 is the longest: 31 rows, the last at y 288 just above the footer strip.
    EXPECT_EQ(rows_of(4), 31);
}

TEST(HelpText, LinesAreCodePage866AndStayInsideTheFrame) {
    for (int n = 1; n <= HELP_BOOK.line_count(); ++n) {
        std::string text;
        ASSERT_NO_THROW(text = platform::cp866(HELP_BOOK.line(n))) << "line " << n;
        EXPECT_LE(text.size(), 61u) << "line " << n;
        // The frame's inner edge is at x 563: visible characters end by column 58.
        const std::size_t last = text.find_last_not_of(' ');
        if (last != std::string::npos) {
            EXPECT_LE(last, 58u) << "line " << n;
        }
    }
}

TEST(HelpText, HeadingsAndCaptionsAreStoredAsQuoted) {
    // The headings carry Latin p letters inside Cyrillic words, as stored.
    EXPECT_EQ(HELP_BOOK.line(1), "1. Амплитудно-частотной хаpактеpистикой (АЧХ) называется");
    EXPECT_EQ(HELP_BOOK.line(54), "2. Фазо-частотной хаpактеpистикой (ФЧХ) называется аpгумент");
    EXPECT_EQ(HELP_BOOK.line(111), "3. Амплитудно-фазовая частотная хаpактеpистика (АФХ) стpо-");
    auto latin_p = [](int line) { return std::ranges::count(HELP_BOOK.line(line), 'p'); };
    EXPECT_EQ(latin_p(1), 2);
    EXPECT_EQ(latin_p(54), 3);
    EXPECT_EQ(latin_p(111), 3);

    // The yellow heading numbers are drawn over the white ones of the text.
    struct Overlay {
        int page, x, y;
        const char* text;
    };
    for (const Overlay& o : {Overlay{1, 88, 48, "1."}, Overlay{3, 88, 56, "2."}, Overlay{6, 88, 56, "3."}}) {
        const int line = HELP_BOOK.first_line(o.page) + (o.y - TEXT_Y) / CELL;
        EXPECT_TRUE(HELP_BOOK.line(line).starts_with(o.text)) << "page " << o.page;
    }
    auto page_has = [](int page, std::string_view text) {
        for (int n = HELP_BOOK.first_line(page); n <= HELP_BOOK.last_line(page); ++n)
            if (HELP_BOOK.line(n).find(text) != std::string_view::npos) return true;
        return false;
    };
    EXPECT_TRUE(page_has(4, "рис.1"));
    EXPECT_TRUE(page_has(4, "(2)"));
    EXPECT_TRUE(page_has(3, "(1)"));
    EXPECT_TRUE(page_has(6, "рис.2"));
}

bool is_axis_character(char c) {
    const char32_t u = platform::cp866_to_unicode(static_cast<std::uint8_t>(c));
    return u == U'│' || u == U'─' || u == U'┼';
}

// Every text cell that a glyph or figure of a page draws into is blank, or the figure keeps
// to the columns of the cell that the character leaves empty (a glyph placed off the cells
// may reach into the margin of its neighbour); only the U and V axes of figure 2, which are
// box-drawing characters of the text, meet the figure's lines.
TEST(HelpFigures, FallIntoBlankCellsOfTheText) {
    for (int page = 1; page <= 6; ++page) {
        Framebuffer gfx;
        draw_help_figures(gfx, page);
        for (int row = 0; row < rows_of(page); ++row)
            for (int column = 0; column < 61; ++column) {
                const char c = cell(page, row, column);
                const platform::Pattern8x8& ink = gfx.glyph(static_cast<std::uint8_t>(c));
                bool on_ink = false;
                for (int y = TEXT_Y + CELL * row; y < TEXT_Y + CELL * (row + 1); ++y)
                    for (int dx = 0; dx < CELL; ++dx) {
                        bool used = false;
                        for (std::uint8_t bits : ink) used = used || (bits >> (7 - dx) & 1);
                        on_ink = on_ink || (used && gfx.pixel(TEXT_X + CELL * column + dx, y) != 0);
                    }
                if (on_ink) {
                    EXPECT_TRUE(page == 6 && is_axis_character(c))
                        << "page " << page << ", line " << HELP_BOOK.first_line(page) + row << ", column "
                        << column << " holds '"
                        << platform::utf8_of(platform::cp866_to_unicode(static_cast<std::uint8_t>(c)))
                        << "' under a figure";
                }
            }
    }
}

// The text around a glyph: what stands in its row just before and just after the cells
// it covers, so that the glyph reads as part of the sentence. A blank at the glyph's side of
// `before` or `after` means one space between them; none means the glyph and the text touch.
struct GlyphInText {
    int page, x, y, width;
    const char* before;     // ends the text left of the glyph
    const char* after;      // starts the text right of it
    const char* under = "";  // the text in the cells it covers (only the radical has one)
};

std::string utf8_cells(int page, int row, int from, int to) {
    std::string s;
    for (int c = from; c < to; ++c) s += platform::utf8_of(platform::cp866_to_unicode(static_cast<std::uint8_t>(cell(page, row, c))));
    return s;
}

std::string trim(std::string s) {
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// The widest blank between a glyph's ink and the ink of its text. The glyphs are not placed
// on the text's cells: a glyph that touches its text stands less than a cell off it, one a
// space apart at most two cells; a cell further is a gap in the sentence.
constexpr int TOUCHING_GAP = CELL - 1, ONE_SPACE_GAP = 2 * CELL;

// Blank columns between the ink of a glyph in the box (x, y)-(x + width - 1, y + 7) of the
// figures and the nearest ink of the text in the glyph's text row, to its left or right;
// -1 when that side of the row holds no text.
int ink_gap(const Framebuffer& figures, const Framebuffer& text, int x, int y, int width, bool left) {
    int first = -1, last = -1;
    for (int gx = x; gx < x + width; ++gx)
        for (int gy = y; gy < y + CELL; ++gy)
            if (figures.pixel(gx, gy) != 0) {
                if (first < 0) first = gx;
                last = gx;
            }
    const int row_top = TEXT_Y + (y - TEXT_Y) / CELL * CELL;
    auto inked = [&](int column) {
        for (int ty = row_top; ty < row_top + CELL; ++ty)
            if (text.pixel(column, ty) != 0) return true;
        return false;
    };
    const int step = left ? -1 : 1;
    for (int column = left ? first - 1 : last + 1, gap = 0; column >= TEXT_X && column < TEXT_X + 61 * CELL; column += step, ++gap)
        if (inked(column)) return gap;
    return -1;
}

TEST(HelpFigures, GlyphsReadAsPartOfTheirSentences) {
    const GlyphInText glyphs[] = {
        {1, 400, 160, 8, "j", "(w)"},                 // the exponent j psi(w) over A(w)e
        {1, 128, 200, 8, "", "(w) = arg W(jw) - ФЧХ"},
        {2, 262, 224, 82, "│x + jy│ = ", " .", "x*x + y*y"},  // the radical
        {3, 232, 81, 8, "", "(w) = arg W(jw) ."},
        {3, 113, 202, 8, "", "(w) = (arg z1 + arg z2) - (arg z3 + arg z4)"},
        {4, 453, 74, 8, "комплексной плоскости: ", " = arg z."},
        {4, 213, 97, 8, "Значение угла ", " находят по его тангенсу."},
        {4, 173, 112, 10, "-", "/2 <"},
        {4, 223, 112, 8, "/2 < ", " <"},
        {4, 269, 112, 10, "+", "/2 ,"},
        {4, 190, 146, 8, "Величины r и ", " - полярные координаты"},
        {4, 209, 154, 8, "j", ""},                    // the exponent j psi of z = re
        {4, 253, 194, 8, "tg ", " = y/x ."},
        {4, 197, 218, 8, "при x > 0: ", " = arctg(y/x),"},
        {4, 197, 233, 8, "при x < 0: ", " ="},
        {4, 221, 232, 10, "= ", " + arctg(y/x)."},
        {4, 197, 242, 8, "При этом угол ", " отсчитывают"},
        {4, 197, 266, 8, "", " = arctg(y/x)"},      // formula (2) inside its red frame
        {5, 112, 89, 8, "", "(w) = arctg──"},
        {6, 351, 82, 8, "j", "(w)"},                 // the exponent j psi(w) over A(w)e
        {6, 368, 122, 8, "а угол равен ", "(w)."},
        {6, 163, 235, 21, "при w -> ", "."},          // the infinity sign
    };
    for (int page = 1; page <= 6; ++page) {
        Framebuffer figures, text;
        draw_help_figures(figures, page);
        kit::draw_book_page_lines(text, HELP_BOOK, page, TEXT_X, TEXT_Y, platform::WHITE);
        for (const GlyphInText& g : glyphs) {
            if (g.page != page) continue;
            const int row = (g.y - TEXT_Y) / CELL;
            // The cells the glyph stands in: the nearest ones, as it is not placed on them.
            const int first = static_cast<int>(std::lround(double(g.x - TEXT_X) / CELL));
            const int last = first + std::max(1, static_cast<int>(std::lround(double(g.width) / CELL))) - 1;
            const std::string left = trim(utf8_cells(g.page, row, 0, first));
            const std::string right = trim(utf8_cells(g.page, row, last + 1, 61));
            SCOPED_TRACE("page " + std::to_string(g.page) + " glyph at " + std::to_string(g.x) + "," + std::to_string(g.y));
            EXPECT_TRUE(left.ends_with(trim(g.before))) << "before: " << left;
            EXPECT_TRUE(right.starts_with(trim(g.after))) << "after: " << right;
            EXPECT_EQ(trim(utf8_cells(g.page, row, first, last + 1)), g.under);
            const std::string before = g.before, after = g.after;
            if (!before.empty()) {
                const int gap = ink_gap(figures, text, g.x, g.y, g.width, true);
                EXPECT_GE(gap, 0);
                EXPECT_LE(gap, before.ends_with(' ') ? ONE_SPACE_GAP : TOUCHING_GAP) << "blank columns before the glyph";
            }
            if (!after.empty()) {
                const int gap = ink_gap(figures, text, g.x, g.y, g.width, false);
                EXPECT_GE(gap, 0);
                EXPECT_LE(gap, after.starts_with(' ') ? ONE_SPACE_GAP : TOUCHING_GAP) << "blank columns after the glyph";
            }
        }
    }
}

// Whatever a page draws stays inside the panel (so the pager restores all of it), and the
// text and figures keep off the frame and the footer strip.
TEST(HelpPages, DrawInsideThePanelAndKeepOffTheFrameAndFooter) {
    for (int page = 1; page <= 6; ++page) {
        Framebuffer whole, inner;
        draw_help_page(whole, page);
        kit::draw_book_page_lines(inner, HELP_BOOK, page, TEXT_X, TEXT_Y, platform::WHITE);
        draw_help_figures(inner, page);
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x) {
                const bool in_panel = x >= PANEL_RECT.x1 && x <= PANEL_RECT.x2 && y >= PANEL_RECT.y1 && y <= PANEL_RECT.y2;
                if (!in_panel) {
                    ASSERT_EQ(whole.pixel(x, y), 0) << "page " << page << " at " << x << "," << y;
                }
                const bool inside_frame = x >= 87 && x <= 563 && y >= 47 && y <= 293;
                if (!inside_frame) {
                    ASSERT_EQ(inner.pixel(x, y), 0) << "page " << page << " at " << x << "," << y;
                }
            }
    }
}

// A screen like the one the wrong-answer menu leaves: the pager must put it back exactly.
void draw_work_screen_stand_in(Framebuffer& gfx) {
    gfx.set_background_colour(platform::CYAN);
    for (int y = 0; y < gfx.height(); ++y)
        for (int x = 0; x < gfx.width(); ++x) gfx.set_pixel(x, y, (x / 3 + y * 5) % 16);
    gfx.set_colour(platform::YELLOW);
    gfx.draw_text(222, 284, "F1 - СПPАВКА ИЗ ТЕОPИИ");
}

Framebuffer expected_page(int page) {
    Framebuffer gfx;
    draw_work_screen_stand_in(gfx);
    draw_help_page(gfx, page);
    return gfx;
}

struct PagingCase {
    int start_page;
    std::vector<int> keys;  // second codes of extended keys
    int page_shown;
};

TEST(HelpPager, OpensAtTheStartPageAndPagesWithinTheBook) {
    const PagingCase cases[] = {
        {1, {}, 1},
        {3, {}, 3},
        {6, {}, 6},
        {1, {key::PGUP}, 1},
        {6, {key::PGDN}, 6},
        {6, {key::PGDN, key::PGUP}, 5},
        {1, {key::PGDN, key::PGDN, key::PGDN}, 4},
        {3, {key::PGUP, key::PGUP, key::PGUP, key::PGDN}, 2},
    };
    for (const PagingCase& c : cases) {
        std::vector<std::uint8_t> before;
        HeadlessRun run([&](Pc& pc) {
            draw_work_screen_stand_in(pc.gfx);
            before = kit::testing::page_copy(pc.gfx);
            show_help_pages(pc, c.start_page);
            return 0;
        });
        for (int k : c.keys) run.press_extended(k);
        run.until_idle();
        SCOPED_TRACE("start page " + std::to_string(c.start_page));
        EXPECT_TRUE(kit::testing::page_unchanged(run.screen(), kit::testing::page_copy(expected_page(c.page_shown))))
            << "expected page " << c.page_shown;
        run.press(key::ENTER).until_idle();
        ASSERT_TRUE(run.finished());
        EXPECT_TRUE(kit::testing::page_unchanged(run.screen(), before)) << "the screen under the panel is not restored";
    }
}

}  // namespace
}  // namespace afc
