/*
 * Draws the bar shown after a wrong answer and holds the program until the student presses Enter.
 * Drawing the menu needs just a Framebuffer, while waiting reads key codes from the Pc's console;
 * show_wrong_answer_menu joins the two, and prompt_review_answer does both itself.
 */
#include "kit/wrong_answer.hpp"

#include "kit/glyphs.hpp"
#include "platform/console.hpp"

namespace kit {

using platform::Framebuffer;
using platform::LineStyle;
namespace key = platform::key;

void draw_wrong_answer_menu(Framebuffer& gfx, std::string_view continue_line) {
    gfx.set_fill(platform::FillStyle::Solid, platform::BLUE);
    gfx.fill_bar(215, 284, 625, 316);
    gfx.set_line(LineStyle::Solid, 1);
    gfx.set_colour(platform::WHITE);
    gfx.draw_line(215, 279, 625, 279);
    draw_text_in_colour(gfx, 222, 284, platform::YELLOW, MENU_HELP_LINE);
    draw_text_in_colour(gfx, 222, 294, platform::YELLOW, MENU_EXAMPLE_LINE);
    draw_text_in_colour(gfx, 222, 304, platform::YELLOW, continue_line);
}

void wait_in_wrong_answer_menu(platform::Pc& pc, const std::function<void()>& show_help,
                               const std::function<void()>& show_example) {
    // Nothing is redrawn in this loop, so after a page closes the menu is visible only if the
    // callback has put the screen back.
    for (;;) {
        const int code = pc.con.read_code();
        if (code == key::ENTER) return;
        if (code == key::F1) show_help();
        if (code == key::F2) show_example();
    }
}

void show_wrong_answer_menu(platform::Pc& pc, std::string_view continue_line,
                            const std::function<void()>& show_help,
                            const std::function<void()>& show_example) {
    draw_wrong_answer_menu(pc.gfx, continue_line);
    wait_in_wrong_answer_menu(pc, show_help, show_example);
}

void draw_worked_example_frame(Framebuffer& gfx) {
    draw_panel_frame(gfx, {WORKED_EXAMPLE_FOOTER_LEFT, WORKED_EXAMPLE_FOOTER_RIGHT});
    gfx.set_line(LineStyle::Solid, 1);
}

void prompt_review_answer(platform::Pc& pc) {
    Framebuffer& gfx = pc.gfx;
    gfx.set_colour(platform::CYAN);
    // Lines clear the band, so the caller's fill stays as it was. At width 3 they would also paint
    // rows 328 and 352.
    for (int y = 329; y <= 351; ++y) gfx.draw_line(0, y, 640, y);
    gfx.set_colour(platform::BLUE);
    gfx.draw_text(40, 335, "ОЗНАКОМИВШИСЬ С ПРАВИЛЬНЫМ ОТВЕТОМ, НАЖМИТЕ \"Enter\"");
    while (pc.con.read_code() != key::ENTER) {
    }
}

}  // namespace kit
