#pragma once
// The F5 calculator of the stability lab on the second video page: 180 - X, lg X, Y * X,
// the square root and 10 to the x, for turning phases into phase margins and gains into
// decibels and back. The work screen on page 0 is left as it is.
#include <string>

#include "platform/pc.hpp"

namespace lac {

// The key code that opens and closes the calculator: '?', the second code of F5.
inline constexpr int CALCULATOR_KEY = 63;

// Draws the calculator on page 1 and shows it; reads function keys and their operands
// until CALCULATOR_KEY comes as a function key; then page 0 is drawn on and shown again.
// Page 1 is never cleared, so what the last opening left there stays.
void run_calculator(platform::Pc& pc);

// The frame, the heading, the closing hint and the five key boxes with their digits,
// drawn on the drawing page; leaves text size 2 and line width 3.
void draw_calculator_frame(platform::Framebuffer& gfx);

// Whether an operand of function 1..5 is taken.
bool calculator_operand_accepted(int function, double value);
// The result of function 1..5; y is the second operand of function 3.
double calculator_result(int function, double x, double y = 0);
// 13 decimals in a field of 15, cut to its first 15 characters, whatever the size.
std::string calculator_result_text(double result);

}  // namespace lac
