#pragma once
// Help books and the panel that help and worked-example pages are shown in.
//
// A help book is a text of lines numbered from 1 with a page table t[0..P]: page p shows the
// lines t[p-1] to t[p] inclusive, so a boundary line belongs to both pages it separates.
// Every page is drawn over PANEL_RECT inside the frame of draw_panel_frame. The pager saves
// the screen under the panel, shows the pages one at a time and puts the screen back pixel
// for pixel when it closes; the page drawing itself belongs to the lab that owns the book.
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/framebuffer.hpp"
#include "platform/pc.hpp"

namespace kit {

struct HelpBook {
    std::span<const std::string_view> lines;  // lines[0] unused; lines 1..line_count()
    std::span<const int> page_table;           // t[0..page_count()]

    constexpr int line_count() const { return static_cast<int>(lines.size()) - 1; }
    constexpr int page_count() const { return static_cast<int>(page_table.size()) - 1; }
    constexpr std::string_view line(int n) const { return lines[static_cast<std::size_t>(n)]; }
    constexpr int first_line(int page) const { return page_table[static_cast<std::size_t>(page - 1)]; }
    constexpr int last_line(int page) const { return page_table[static_cast<std::size_t>(page)]; }
};

// The screen area that every help and worked-example panel covers.
struct PanelRect {
    int x1, y1, x2, y2;
};
inline constexpr PanelRect PANEL_RECT{83, 42, 567, 308};

// A text of the footer strip, written in yellow at y 296.
struct FooterText {
    int x;
    std::string_view text;
};

// The footer of every help page.
inline constexpr FooterText HELP_FOOTER_LEFT{93, "HELP."};
inline constexpr FooterText HELP_FOOTER_RIGHT{437, "\"Enter\"-выход"};

// The paging hints of help pages (their leading blanks are part of them).
inline constexpr std::string_view HINT_FIRST_PAGE = "     PgDn-листать";
inline constexpr std::string_view HINT_MIDDLE_PAGE = "PgDn/PgUp-листать";
inline constexpr std::string_view HINT_LAST_PAGE = "     PgUp-листать";

// The panel: a blue bar over PANEL_RECT, a thick light-cyan frame, the hatched footer strip
// and the footer texts. Leaves solid lines of width 3, colour 11 and the slash fill set.
void draw_panel_frame(platform::Framebuffer& gfx, std::initializer_list<FooterText> footer);

// Writes the lines of one page in a colour, the k-th of them (k from 0) at (x, y + 8k).
void draw_book_page_lines(platform::Framebuffer& gfx, const HelpBook& book, int page, int x, int y,
                          int colour);

// Draws one whole page (frame included) of a paged panel.
using PageDrawer = std::function<void(platform::Framebuffer& gfx, int page)>;

// The pager of the help and worked-example panels: saves PANEL_RECT, draws the start page
// (1..page_count), then reads key codes: PgUp goes back a page and PgDn forward one, each
// redrawing the page, and both do nothing at the first and last page; Enter puts the saved
// area back and returns; every other code is ignored. Keys are matched by one code, so the
// letters "I" and "Q" page as well. The drawing state is left as the last page left it.
void show_help_pages(platform::Pc& pc, int page_count, int start_page, const PageDrawer& draw_page);

}  // namespace kit
