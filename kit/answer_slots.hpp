#pragma once
// The answer positions of the quiz labs: the rule that puts the correct value at a random
// position and distinct distractors at the others, the marking of the right answer after a
// wrong choice, and the hint line with the four arrow keys drawn into it.
#include <array>
#include <functional>
#include <string_view>

#include "kit/selector.hpp"
#include "platform/pc.hpp"

namespace kit {

// Four positions (1 top left, 2 top right, 3 bottom left, 4 bottom right) holding catalogue
// numbers or kinds, and the position of the correct one. A lab with three boxes uses
// positions 1..3 and may make position 4 stand for "no box is right"; it is then never shown
// but still holds the correct value.
struct AnswerSlots {
    std::array<int, 5> values{};  // values[1..4]; values[0] unused
    int correct = 0;              // 1..4

    int value(int position) const { return values.at(static_cast<std::size_t>(position)); }
    int correct_value() const { return value(correct); }
};

// The correct position of a step: a draw over 4 values, plus 1.
int draw_answer_position(platform::Pc& pc);

// Puts the correct value at the correct position and fills the other positions 1..shown, in
// order, with candidates: each is drawn again while it equals the value of an earlier
// position or the correct value, so the shown values are pairwise distinct. The candidate
// source must be able to give enough distinct values; one that gives a value below 1 (no
// candidate for that correct value) is a programming error and throws std::logic_error.
AnswerSlots fill_answer_slots(int correct_position, int correct_value,
                              const std::function<int()>& candidate, int shown = 4);

// The marking of the right answer: where the gap is cut into the top edge of its frame and
// where its label goes (absolute coordinates).
struct CorrectAnswerLabel {
    int gap_x1, gap_x2;
    int x, y;
    std::string_view text;
};

// A light red frame around the right answer, a blue line over the middle of its top edge and
// the label in light red in that gap. Drawn with the line width in force: the selectors
// leave width 3, so the blue line cuts the thick edge exactly. Leaves the colour light red.
void mark_correct_answer(platform::Framebuffer& gfx, const BoxRect& frame,
                         const CorrectAnswerLabel& label);

// The hint line "Перебор вариантов клавишами ..." at (x, y) in the drawing colour, with the
// arrows right, left, up and down drawn with 1-pixel lines into its four blank pairs, which
// begin 29, 34, 39 and 46 character cells from x. Leaves a solid line of width 1.
void draw_arrow_keys_hint(platform::Framebuffer& gfx, int x, int y, std::string_view text);

}  // namespace kit
