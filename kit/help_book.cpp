/*
 * Draws the help panel and runs its pager. The pager saves the screen, calls the page drawer it is
 * given and calls it again only when a key changes the page. A drawer that combines the two
 * drawing functions must draw the frame first, because the frame's solid bar wipes the panel.
 */
#include "kit/help_book.hpp"

#include "kit/glyphs.hpp"
#include "platform/console.hpp"

namespace kit {

using platform::FillStyle;
using platform::LineStyle;

void draw_panel_frame(platform::Framebuffer& gfx, std::initializer_list<FooterText> footer) {
    // Width 3 spreads the outline one pixel to each side, so its left edge covers x 84 to 86 and
    // column 83 stays blue.
    gfx.set_line(LineStyle::Solid, 3);
    gfx.set_fill(FillStyle::Solid, platform::BLUE);
    gfx.fill_bar(PANEL_RECT.x1, PANEL_RECT.y1, PANEL_RECT.x2, PANEL_RECT.y2);
    gfx.set_colour(platform::LIGHT_CYAN);
    gfx.draw_rectangle(85, 44, 565, 306);
    gfx.set_fill(FillStyle::Slash, platform::BLUE);
    gfx.fill_bar(87, 294, 563, 304);
    for (const FooterText& f : footer) draw_text_in_colour(gfx, f.x, 296, platform::YELLOW, f.text);
}

void draw_book_page_lines(platform::Framebuffer& gfx, const HelpBook& book, int page, int x, int y,
                          int colour) {
    for (int n = book.first_line(page), k = 0; n <= book.last_line(page); ++n, ++k)
        draw_text_in_colour(gfx, x, y + 8 * k, colour, book.line(n));
}

void show_help_pages(platform::Pc& pc, int page_count, int start_page, const PageDrawer& draw_page) {
    // Taken before the first page is drawn; any later it would hold the panel itself.
    const platform::SavedArea under =
        pc.gfx.save_area(PANEL_RECT.x1, PANEL_RECT.y1, PANEL_RECT.x2, PANEL_RECT.y2);
    int page = start_page;
    draw_page(pc.gfx, page);
    for (;;) {
        const int code = pc.con.read_code();
        if (code == platform::key::ENTER) break;
        if (code == platform::key::PGUP && page > 1) {
            --page;
            draw_page(pc.gfx, page);
        } else if (code == platform::key::PGDN && page < page_count) {
            ++page;
            draw_page(pc.gfx, page);
        }
    }
    pc.gfx.put_back(PANEL_RECT.x1, PANEL_RECT.y1, under);
}

}  // namespace kit
