/*
 * Prepares the numbered answers of a question and draws two aids for it on the framebuffer.
 * fill_answer_slots takes a position from the range draw_answer_position yields and pulls
 * distractors from a callback until they differ. The two drawing functions hold no state of their
 * own, but they change the framebuffer's colour or line settings without putting them back.
 */
#include "kit/answer_slots.hpp"

#include <stdexcept>

namespace kit {

using platform::Framebuffer;
using platform::LineStyle;

int draw_answer_position(platform::Pc& pc) { return pc.rng.below(4) + 1; }

AnswerSlots fill_answer_slots(int correct_position, int correct_value,
                              const std::function<int()>& candidate, int shown) {
    AnswerSlots slots;
    slots.correct = correct_position;
    // Stored before the loop, so it is there even when the position lies beyond shown. at() throws
    // std::out_of_range for a position above 4, and for a negative one, which the cast turns into
    // a huge index.
    slots.values.at(static_cast<std::size_t>(correct_position)) = correct_value;
    for (int k = 1; k <= shown; ++k) {
        if (k == correct_position) continue;
        bool duplicate = true;
        while (duplicate) {
            const int v = candidate();
            if (v < 1) throw std::logic_error("no candidate for the correct value");
            duplicate = v == correct_value;
            // Later positions need no look: they are still 0 or hold the correct value, tested
            // just above. With 5 correct at position 2, a 5 drawn for position 1 is refused by
            // that test.
            for (int j = 1; j < k; ++j) duplicate = duplicate || v == slots.value(j);
            // A refused value is stored too, but the next round overwrites it.
            slots.values[static_cast<std::size_t>(k)] = v;
        }
    }
    return slots;
}

void mark_correct_answer(Framebuffer& gfx, const BoxRect& frame, const CorrectAnswerLabel& label) {
    gfx.set_colour(platform::LIGHT_RED);
    gfx.draw_rectangle(frame.x1, frame.y1, frame.x2, frame.y2);
    gfx.set_colour(platform::BLUE);
    gfx.draw_line(label.gap_x1, frame.y1, label.gap_x2, frame.y1);
    gfx.set_colour(platform::LIGHT_RED);
    gfx.draw_text(label.x, label.y, label.text);
}

void draw_arrow_keys_hint(Framebuffer& gfx, int x, int y, std::string_view text) {
    gfx.draw_text(x, y, text);
    gfx.set_line(LineStyle::Solid, 1);
    const int mid = y + 4;
    // right
    gfx.draw_line(x + 232, mid, x + 246, mid);
    gfx.draw_line(x + 246, mid, x + 241, mid + 2);
    gfx.draw_line(x + 246, mid, x + 241, mid - 2);
    // left
    gfx.draw_line(x + 272, mid, x + 286, mid);
    gfx.draw_line(x + 272, mid, x + 277, mid + 2);
    gfx.draw_line(x + 272, mid, x + 277, mid - 2);
    // up, with a double shaft
    gfx.draw_line(x + 320, y, x + 320, y + 7);
    gfx.draw_line(x + 319, y, x + 319, y + 7);
    gfx.draw_line(x + 319, y, x + 317, y + 2);
    gfx.draw_line(x + 320, y, x + 322, y + 2);
    // down, with a double shaft
    gfx.draw_line(x + 375, y, x + 375, y + 7);
    gfx.draw_line(x + 374, y, x + 374, y + 7);
    gfx.draw_line(x + 374, y + 7, x + 372, y + 5);
    gfx.draw_line(x + 375, y + 7, x + 377, y + 5);
}

}  // namespace kit
