#pragma once
// The F5 calculator of the asymptotic LAC lab on the second video page: 1/X, lg X, Y * X,
// the square and the cube root, for turning time constants into corner frequencies and
// gains into decibels. It takes positive operands only. The work screen on page 0 is left
// as it is.
#include <optional>
#include <string>

#include "labs/asymptotic_lac/task.hpp"

namespace asymptotic_lac {

// Draws the calculator on page 1 and shows it; reads function keys and their operands until
// '?' (the second code of F5) comes as a function key; then page 0 is drawn on and shown
// again, and the next key code is read and returned for the question that opened it.
int run_construction_calculator(platform::Pc& pc, const Edition& edition);

// The result of function 1..5 of x, and of y * x for function 3; none where an operand is
// not positive or the result is no finite number.
std::optional<double> construction_result(int function, double x, double y = 1);
// Four decimals in at least six characters, never cut.
std::string construction_result_text(double result);

}  // namespace asymptotic_lac
