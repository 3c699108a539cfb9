/*
 * Runs two keyboard loops over the framebuffer: one moves a grey frame among four boxes, the other
 * asks a yes/no question over a saved patch of the screen. The public choosers differ only in
 * their box table and in whether Esc may open the question, whose yes ends the program. Each loop
 * keeps its choice in a local variable, so only the drawing state outlives a call.
 */
#include "kit/selector.hpp"

#include <array>

namespace kit {
namespace {

using platform::Framebuffer;
using platform::LineStyle;
namespace key = platform::key;

// The empty entry 0 lets a box number serve directly as the index.
constexpr BoxSet ANSWER_BOXES{{
    {},
    {227, 115, 410, 188},
    {427, 115, 610, 188},
    {227, 200, 410, 273},
    {427, 200, 610, 273},
}};

// confirm_exit hands these values to its callers, and the completion screen compares with a bare
// -1, so they cannot be changed here alone.
constexpr int YES = -1, NO = 1;

void frame_box(Framebuffer& gfx, const BoxSet& boxes, int n) {
    const BoxRect& b = boxes[static_cast<std::size_t>(n)];
    gfx.draw_rectangle(b.x1, b.y1, b.x2, b.y2);
}

// All four frames in the panel colour, then the selected one in grey.
void show_selection(Framebuffer& gfx, const BoxSet& boxes, int selection) {
    gfx.set_colour(platform::BLUE);
    // Repainting all four saves remembering the previous box. Grey has to come last, or the blue
    // pass would cover it.
    for (int n = 1; n <= 4; ++n) frame_box(gfx, boxes, n);
    gfx.set_colour(platform::LIGHT_GREY);
    frame_box(gfx, boxes, selection);
}

int choose(platform::Pc& pc, const BoxSet& boxes, bool esc_confirms_exit) {
    Framebuffer& gfx = pc.gfx;
    gfx.set_colour(platform::LIGHT_GREY);
    gfx.set_line(LineStyle::Solid, 3);
    frame_box(gfx, boxes, 1);
    int selection = 1;
    for (;;) {
        const int code = pc.con.read_code();
        // After a no, Esc falls through to next_selection, which keeps the box, and the redraw
        // relies on the line width 3 that confirm_exit leaves.
        if (code == key::ESC && esc_confirms_exit &&
            confirm_exit(pc, " Вы  действительно  хотите", "завершить  работу?") == YES) {
            pc.exit(0);
        }
        selection = next_selection(selection, code);
        show_selection(gfx, boxes, selection);
        // Enter is tested after the redraw, so even an immediate Enter leaves the other three
        // boxes framed in blue.
        if (code == key::ENTER) return selection;
    }
}

// The inner rectangle that marks a button, 2 pixels inside its frame.
void mark_button(Framebuffer& gfx, int x1, int y1, int x2, int y2, int colour) {
    gfx.set_colour(colour);
    gfx.draw_rectangle(x1 + 2, y1 + 2, x2 - 2, y2 - 2);
}

}  // namespace

const BoxRect& answer_box(int n) { return ANSWER_BOXES.at(static_cast<std::size_t>(n)); }

int next_selection(int selection, int code) {
    switch (code) {
    case key::DOWN:
        // From box 3 this gives 5, which wraps to 1; Up from box 1 gives -1, which wraps to 3.
        selection += 2;
        return selection > 4 ? selection - 4 : selection;
    case key::UP:
        selection -= 2;
        return selection < 1 ? selection + 4 : selection;
    case key::LEFT:
    case key::RIGHT:
        // With two boxes in a row, both keys do the same: odd boxes stand on the left and go to n
        // + 1, even ones to n - 1.
        return selection % 2 == 1 ? selection + 1 : selection - 1;
    default:
        return selection;
    }
}

int choose_answer_box(platform::Pc& pc) { return choose(pc, ANSWER_BOXES, true); }
int choose_answer_box_without_esc(platform::Pc& pc) { return choose(pc, ANSWER_BOXES, false); }
int choose_box_without_esc(platform::Pc& pc, const BoxSet& boxes) { return choose(pc, boxes, false); }

int confirm_exit(platform::Pc& pc, std::string_view first_line, std::string_view second_line) {
    Framebuffer& gfx = pc.gfx;
    const int right = gfx.max_x(), bottom = gfx.max_y();
    int answer = NO;
    const int x1 = 150, y1 = 120, x2 = right - 150, y2 = bottom - 120;
    // Taken before the first drawing call, since put_back can restore only what was saved here.
    const platform::SavedArea saved = gfx.save_area(x1, y1, x2, y2);

    gfx.set_text_style(platform::Font::Bitmap8x8, 1);
    gfx.set_line(LineStyle::Solid, 1);
    gfx.set_fill(platform::FillStyle::Solid, platform::LIGHT_MAGENTA);
    gfx.fill_bar(x1, y1, x2, y2);
    gfx.set_colour(platform::WHITE);
    gfx.draw_rectangle(160, 130, right - 160, bottom - 130);
    // Covers the frame's top edge at y 130 from x 165 to 295, leaving a gap for the header.
    gfx.fill_bar(165, 120, 295, 130);

    // The green block fills the brackets of the header.
    gfx.set_colour(platform::GREEN);
    gfx.draw_text(178, 127, "█");
    gfx.set_colour(platform::BLUE);
    gfx.draw_text(170, 127, "[ ] Выход в DOS");

    gfx.draw_text(210, 150, first_line);
    gfx.draw_text(250, 165, second_line);
    gfx.draw_text(229, 192, "Да");
    gfx.draw_text(right - 255, 192, "Нет");

    const int top = bottom - 162, low = bottom - 146;
    const int no_x1 = right - 270, no_x2 = right - 220;
    gfx.set_colour(platform::WHITE);
    gfx.draw_rectangle(210, top, 260, low);
    gfx.draw_rectangle(no_x1, top, no_x2, low);

    for (bool done = false; !done;) {
        // Both buttons are repainted on each pass; the panel colour wipes the mark from the one
        // not chosen.
        const bool yes_marked = answer == YES;
        mark_button(gfx, 210, top, 260, low, yes_marked ? platform::GREEN : platform::LIGHT_MAGENTA);
        mark_button(gfx, no_x1, top, no_x2, low, yes_marked ? platform::LIGHT_MAGENTA : platform::GREEN);
        switch (pc.con.read_code()) {
        case key::LEFT: answer = YES; break;
        case key::RIGHT: answer = NO; break;
        case key::ENTER: done = true; break;
        case key::ESC: answer = NO; done = true; break;
        default: break;
        }
    }

    gfx.put_back(x1, y1, saved);
    gfx.set_line(LineStyle::Solid, 3);
    return answer;
}

}  // namespace kit
