// The phase lab's theory help: its book and quoted lines, and its glyphs and figures drawn
// into blank gaps of the text, reading as part of their sentences.
#include "labs/phase/help_pages.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "kit/screen_check.hpp"
#include "platform/cp866.hpp"

namespace phase {
namespace {

using kit::PANEL_RECT;
using platform::Framebuffer;

const kit::HelpBook& book = PHASE_HELP_BOOK;

// Text cells of the help lines: line k of a page is drawn at (88, 48 + 8k).
constexpr int TEXT_X = 88, TEXT_Y = 48, CELL = 8;

int rows_of(int page) { return book.last_line(page) - book.first_line(page) + 1; }

// The character of a page's text in a cell, as a code page 866 byte.
char cell(int page, int row, int column) {
    const int line = book.first_line(page) + row;
    if (row < 0 || line > book.last_line(page)) return ' ';
    const std::string text = platform::cp866(book.line(line));
    return column >= 0 && column < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(column)] : ' ';
}

std::string utf8_of_cells(int page, int row, int from, int to) {
    std::string s;
    for (int c = from; c < to; ++c)
        s += platform::utf8_of(platform::cp866_to_unicode(static_cast<std::uint8_t>(cell(page, row, c))));
    return s;
}

TEST(PhaseHelpText, SixPagesOverTheirLinesWithEmptyBoundaryLines) {
    EXPECT_EQ(book.line_count(), 159);
    ASSERT_EQ(book.page_count(), 6);
    const int table[] = {1, 31, 52, 81, 108, 138, 159};
    for (int p = 0; p <= 6; ++p) EXPECT_EQ(book.page_table[static_cast<std::size_t>(p)], table[p]);
    for (int line : {31, 52, 81, 108, 138}) EXPECT_EQ(book.line(line), "") << "line " << line;
    for (int page = 1; page <= 6; ++page) {
        EXPECT_GE(rows_of(page), 22);
        EXPECT_LE(rows_of(page), 31);  // the last row at y 288, above the footer strip
    }
}

TEST(PhaseHelpText, LinesAreCodePage866AndStayInsideTheFrame) {
    for (int n = 1; n <= book.line_count(); ++n) {
        std::string text;
        ASSERT_NO_THROW(text = platform::cp866(book.line(n))) << "line " << n;
        // The frame's inner edge is at x 563: characters end by column 58.
        const std::size_t last = text.find_last_not_of(' ');
        if (last != std::string::npos) {
            EXPECT_LE(last, 58u) << "line " << n;
        }
    }
}

// The lines the help quotes, with their Latin p letters inside Cyrillic words as stored, and
// the blanks the glyphs go into.
TEST(PhaseHelpText, QuotedLinesStandWhereTheFiguresExpectThem) {
    const struct {
        int line;
        const char* text;
    } whole[] = {
        {1, "  Фазо-частотной хаpактеpистикой (ФЧХ) называется аpгумент"},
        {2, "частотной пеpедаточной функции (ЧПФ):"},
        {4, "                    (w) = arg W(jw)."},
        {9, "                  W(jw) = W(p)│     ."},
        {10, "                              │p=jw"},
        {16, "          W(jw) = U(w) + jV(w) = A(w)e    ,"},
        {32, "   Тепеpь аpгумент ЧПФ коppектно и удобно находится"},
        {35, "    (w) = (arg z1 + arg z2) - (arg z3 + arg z4),"},
        {49, "  В данной лабораторной работе использован ограниченный"},
        {50, "набор сомножителей ПФ (индексы при T варьируются):"},
        {82, "  Для определения аргумента Z = -1+Tjw обратимся к рис.3."},
        {107, "       (w)=  +   =  -   =  -arctg(wT/1)=  -arctg(wT)."},
        {109, "  Определяя аргумент Z = T p +T p+1, следует учесть,что при"},
        {159, "  Тогда окончательное выражение для ФЧХ примет вид:"},
    };
    for (const auto& [line, text] : whole) EXPECT_EQ(book.line(line), text) << "line " << line;
    const struct {
        int line;
        const char* part;
    } parts[] = {
        {15, "j (w)"},
        {20, "(w) - ФЧХ, или аpгумент ЧПФ."},
        {30, " z1 = k , z2 = 1 + jwT , z3 =jw и т.д."},
        {61, "Для w>0:"},
    };
    for (const auto& [line, part] : parts) EXPECT_NE(book.line(line).find(part), std::string_view::npos) << "line " << line;
    // Page 5 draws the first case of the quadratic factor, "при T1²w²<1 ...", under line 121,
    // which announces it; page 6 draws the second, "Второй,при T1²w²>1 ...".
    EXPECT_TRUE(book.line(121).ends_with("Рассмотрим два случая. Первый,")) << book.line(121);
    const auto latin_p = [](int line) { return std::ranges::count(book.line(line), 'p'); };
    EXPECT_EQ(latin_p(1), 3);
    EXPECT_EQ(latin_p(2), 1);
    EXPECT_EQ(latin_p(32), 4);
}

// Every text cell that a glyph, figure, formula, subscript or exponent of a page draws into
// is blank, or the drawing neither covers the character's ink nor shares an edge with it (a
// subscript placed 5 to 7 pixels right of its T reaches into the T's empty columns and may
// meet it at a corner).
TEST(PhaseHelpFigures, FallIntoBlankGapsOfTheText) {
    for (int page = 1; page <= 6; ++page) {
        Framebuffer gfx;
        draw_phase_help_figures(gfx, page);
        for (int row = 0; row < rows_of(page); ++row)
            for (int column = 0; column < 60; ++column) {
                const char c = cell(page, row, column);
                if (c == ' ') continue;
                const platform::Pattern8x8& glyph = gfx.glyph(static_cast<std::uint8_t>(c));
                bool touched = false;
                for (int gy = 0; gy < CELL; ++gy)
                    for (int gx = 0; gx < CELL; ++gx) {
                        if ((glyph[static_cast<std::size_t>(gy)] >> (7 - gx) & 1) == 0) continue;
                        const int x = TEXT_X + CELL * column + gx, y = TEXT_Y + CELL * row + gy;
                        for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{-1, 0},
                                                     std::pair{0, 1}, std::pair{0, -1}})
                            touched = touched || gfx.pixel(x + dx, y + dy) != 0;
                    }
                EXPECT_FALSE(touched) << "page " << page << ", line " << book.first_line(page) + row << ", column "
                                      << column << ": '" << utf8_of_cells(page, row, column, column + 1)
                                      << "' under a figure";
            }
    }
}

std::string trim(std::string s) {
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// The text of its row on both sides of a glyph (with its index), so that it reads as part of
// the sentence.
TEST(PhaseHelpFigures, GlyphsReadAsPartOfTheirSentences) {
    const struct {
        int page, x, y, width;
        const char* before;
        const char* after;
    } glyphs[] = {
        {1, 237, 74, 8, "", "(w) = arg W(jw)."},
        {1, 400, 162, 8, "j", "(w)"},
        {1, 127, 202, 8, "", "(w) - ФЧХ, или аpгумент ЧПФ."},
        {2, 111, 82, 8, "", "(w) = (arg z1 + arg z2)"},
        {3, 275, 80, 10, "в пределах (рис.2)    -", "/2 <"},
        {3, 323, 82, 8, "/2 <", "<"},
        {3, 349, 80, 10, "<", "/2, и поэтому"},
        {4, 108, 80, 10, "от", "/2 до"},
        {4, 163, 80, 10, "до", ", где главное значение"},
        {4, 133, 258, 8, "", "(w)="},
        {4, 179, 256, 10, "(w)=", "+"},
        {4, 201, 258, 13, "+", "="},   // psi with its small index 3
        {4, 237, 256, 10, "=", "-"},
        {4, 261, 258, 13, "-", "="},   // psi with its small index 2
        {4, 291, 256, 10, "=", "-arctg(wT/1)="},
        {4, 411, 256, 10, "-arctg(wT/1)=", "-arctg(wT)."},
        {5, 284, 156, 13, "частот от 0 до", "."},  // the infinity sign
    };
    for (const auto& g : glyphs) {
        const int row = (g.y - TEXT_Y) / CELL;
        const int first = (g.x - TEXT_X) / CELL, last = (g.x + g.width - 1 - TEXT_X) / CELL;
        SCOPED_TRACE("page " + std::to_string(g.page) + " glyph at " + std::to_string(g.x) + "," + std::to_string(g.y));
        const std::string left = utf8_of_cells(g.page, row, 0, first), right = utf8_of_cells(g.page, row, last + 1, 61);
        EXPECT_TRUE(trim(left).ends_with(g.before)) << "before: " << left;
        EXPECT_TRUE(trim(right).starts_with(g.after)) << "after: " << right;
        // At most one blank between the glyph and its neighbours in the sentence.
        const auto blanks = [&](int from, int step) {
            int n = 0;
            for (int c = from; c >= 0 && c < 61 && cell(g.page, row, c) == ' '; c += step) ++n;
            return n;
        };
        if (*g.before != 0) {
            EXPECT_LE(blanks(first - 1, -1), 1) << "the glyph stands apart from the text before it";
        }
        EXPECT_LE(blanks(last + 1, +1), 1) << "the glyph stands apart from the text after it";
        EXPECT_EQ(trim(utf8_of_cells(g.page, row, first, last + 1)), "") << "the glyph covers text";
    }
}

// Whatever a page draws stays inside the panel (so the pager restores all of it), and the
// text and figures keep off the frame and the footer strip.
TEST(PhaseHelpPages, DrawInsideThePanelAndKeepOffTheFrameAndFooter) {
    for (int page = 1; page <= 6; ++page) {
        Framebuffer whole, inner;
        draw_phase_help_page(whole, page);
        kit::draw_book_page_lines(inner, book, page, TEXT_X, TEXT_Y, platform::WHITE);
        draw_phase_help_figures(inner, page);
        const kit::testing::Ink all = kit::testing::ink_of(whole), content = kit::testing::ink_of(inner);
        EXPECT_TRUE(all.inside(PANEL_RECT.x1, PANEL_RECT.y1, PANEL_RECT.x2, PANEL_RECT.y2)) << "page " << page;
        EXPECT_TRUE(content.inside(87, 47, 563, 293)) << "page " << page << " at " << describe(content);
    }
}

}  // namespace
}  // namespace phase
