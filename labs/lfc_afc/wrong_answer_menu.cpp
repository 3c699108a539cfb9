/*
 * Runs the menu offered after a wrong answer, with two things to open from it: a one-page help
 * text and the stepwise example of entry g. The menu function paints the bar and prompt lines,
 * then hands one callback for each to the kit's wait routine. The help page is plain text overlaid
 * with line-drawn arrows and infinity signs.
 */
#include "labs/lfc_afc/wrong_answer_menu.hpp"

#include "kit/wrong_answer.hpp"
#include "labs/lfc_afc/stepwise_example.hpp"

namespace lfc_afc {
namespace {

using platform::Framebuffer;
using platform::LineStyle;

// The wider blanks beside w and before some full stops hold the drawn glyphs, so respacing or
// moving a line means changing its coordinates in draw_lfc_help_glyphs too.
constexpr std::array<std::string_view, 29> HELP_LINES = {
    "",
    "",
    "   Амплитудно-фазовая характеристика (АФХ) может быть пост-",
    "",
    " роена различными способами, например;",
    "",
    "  - по вещественной и мнимой частям частотной передаточной ",
    "",
    "    функции (ЧПФ),",
    "",
    "  - по амплитудной частотной характеристике (АЧХ) и фазовой",
    "",
    "    частотной характеристике (ФЧХ).",
    "",
    "  В частности, можно использовать логарифмическую амплитуд-",
    "",
    " ную частотную характеристику (ЛАХ) и логарифмическую фазо-",
    "",
    " вую частотную характеристику (ЛФЧХ).",
    "",
    "   По ЛАХ определяют поведение АФХ при w  0 (w=0) и при    ",
    "",
    " w    , а также характер изменения длины изображающего    ",
    "",
    " вектора АФХ ( A(w) ) при увеличении частоты w от 0 до   .",
    "",
    "   По ЛФЧХ определяют последовательность прохождения       ",
    "",
    " АФХ квадрантов и характер АФХ при w  0 (w=0) и при w    .",
};
constexpr std::array<int, 2> HELP_PAGE_TABLE = {1, 28};

// A right arrow at row y from x1 to x2 with head lines 2 back and 2 across.
void draw_arrow(Framebuffer& gfx, int x1, int x2, int y) {
    gfx.draw_line(x1, y, x2, y);
    gfx.draw_line(x2, y, x2 - 2, y - 2);
    gfx.draw_line(x2, y, x2 - 2, y + 2);
}

// x is the centre of the left circle; with radius 3 and centres 6 apart the two touch, covering x
// - 3 to x + 9.
void draw_infinity(Framebuffer& gfx, int x, int y) {
    gfx.draw_circle(x, y, 3);
    gfx.draw_circle(x + 6, y, 3);
}

}  // namespace

const kit::HelpBook LFC_HELP_PAGE{HELP_LINES, HELP_PAGE_TABLE};

void draw_lfc_help_glyphs(Framebuffer& gfx) {
    gfx.set_line(LineStyle::Solid, 1);
    gfx.set_colour(platform::WHITE);
    draw_arrow(gfx, 411, 421, 214);   // line 20: w -> 0
    draw_arrow(gfx, 106, 114, 230);   // line 22: w -> oo
    draw_infinity(gfx, 120, 230);
    draw_infinity(gfx, 533, 246);     // line 24: up to oo
    draw_arrow(gfx, 379, 389, 278);   // line 28: w -> 0 and w -> oo
    draw_arrow(gfx, 515, 525, 278);
    draw_infinity(gfx, 531, 278);
}

void draw_lfc_help_page(Framebuffer& gfx) {
    kit::draw_panel_frame(gfx, {kit::HELP_FOOTER_LEFT, kit::HELP_FOOTER_RIGHT});
    kit::draw_book_page_lines(gfx, LFC_HELP_PAGE, 1, 88, 58, platform::WHITE);
    draw_lfc_help_glyphs(gfx);
}

void show_single_help_page(platform::Pc& pc) {
    kit::show_help_pages(pc, 1, 1, [](Framebuffer& gfx, int) { draw_lfc_help_page(gfx); });
}

void show_lfc_wrong_answer_menu(platform::Pc& pc, int g) {
    Framebuffer& gfx = pc.gfx;
    // Restarts at 1 on each call; the example's delays drop to 2 ms from the fourth view. The
    // callback holds this local by reference, so it must not outlive the call.
    int view_count = 1;
    gfx.set_fill(platform::FillStyle::Solid, platform::BLUE);
    gfx.fill_bar(15, 289, 415, 316);
    gfx.set_line(LineStyle::Solid, 1);
    gfx.set_colour(platform::WHITE);
    gfx.set_text_style(platform::Font::SmallStroked, 4);
    gfx.set_colour(platform::BLUE);
    gfx.draw_text(22, 329, LFC_MENU_LINES[0]);
    gfx.draw_text(22, 339, LFC_MENU_LINES[1]);
    gfx.set_text_style(platform::Font::Bitmap8x8, 1);
    kit::wait_in_wrong_answer_menu(
        pc, [&pc] { show_single_help_page(pc); },
        [&pc, g, &view_count] {
            show_stepwise_example(pc, g, view_count);
            ++view_count;
        });
}

}  // namespace lfc_afc
