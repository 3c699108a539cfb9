#pragma once
// W(p) of the 93 LAC forms typeset from text fragments in the 8x8 font, and the header line
// of a task that shows it with the values of K and the time constants.
#include <string>
#include <vector>

#include "lac/catalogue.hpp"
#include "platform/framebuffer.hpp"

namespace lac {

struct TextFragment {
    int x, y;
    std::string text;
};
// The text fragments of a form's fraction with its numerator at (x, y): numerator row,
// subscripts and exponents, denominator row and its exponents and subscripts, and the bar
// of underscores at (x - 2, y + 6). None for a form outside 1..93.
std::vector<TextFragment> lac_form_fragments(int x, int y, int form);

// Draws the fragments of a form; sets the colour and leaves it set.
void typeset_lac_transfer_function(platform::Framebuffer& gfx, int x, int y, int form, int colour);

// A header value: 4 decimals in a field of 6, cut to 6 characters.
std::string format_header_value(double value);

// The stability lab's task header: "Значения параметров:", W(р)= with the typeset form, K
// and T1..T3 (T4 with four corners or a second-order factor). The asymptotic LAC lab draws
// the same header shift_down rows lower.
void show_lac_task_header(platform::Framebuffer& gfx, const LacTask& task, int shift_down = 0);

}  // namespace lac
