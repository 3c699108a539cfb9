#pragma once
// The four-box answer selector of the amplitude-phase lab and the yes/no exit confirmation.
//
// The boxes, numbered 1..4, stand in two rows: 1 2 over 3 4. Keys are read one code at a
// time and an extended key is matched by its second code alone, so the letters whose codes
// equal the arrows' second codes ("H" up, "P" down, "K" left, "M" right) act as arrows.
#include <array>
#include <string_view>

#include "platform/pc.hpp"

namespace kit {

struct BoxRect {
    int x1, y1, x2, y2;
};

// The answer box n (1..4) that the selector frames.
const BoxRect& answer_box(int n);

// The selection after one key code: Down and Up move to the other row, Left and Right to
// the other box of the same row; every other code keeps the selection.
int next_selection(int selection, int code);

// Lets the student frame a box with the arrows and choose it with Enter; returns 1..4.
// Esc opens confirm_exit; its yes ends the program with exit code 0, its no goes on with
// the same selection. On return the colour is 7 and the line solid of width 3.
int choose_answer_box(platform::Pc& pc);
// The selector of the edition without an early way out: Esc means nothing.
int choose_answer_box_without_esc(platform::Pc& pc);

// Boxes of a lab's own, numbered 1..4 in the same two rows (entry 0 unused).
using BoxSet = std::array<BoxRect, 5>;
// The selector over such boxes, without Esc: the grey frame starts on box 1; after every key
// code the four boxes are framed in blue and the selected one in grey.
int choose_box_without_esc(platform::Pc& pc, const BoxSet& boxes);

// Asks "[ ] Выход в DOS" with two lines of text over a saved area of the screen, which is
// put back pixel for pixel on return. Opens on "Нет"; Left marks "Да", Right "Нет", Enter
// takes the marked answer and Esc means no. Returns -1 for yes and 1 for no. On return the
// text size is 1, the line solid of width 3, the fill solid in colour 13.
int confirm_exit(platform::Pc& pc, std::string_view first_line, std::string_view second_line);

}  // namespace kit
