#pragma once
// The 29 response tasks of input_response_lab: a link W(p) and an input g(t), each in three
// forms that describe one and the same response (a ramp "t" with W(p) multiplied by p, a
// step "1(t)", an impulse δ(t) with W(p) divided by p), and the header that asks for one.
#include <array>
#include <string>
#include <string_view>

#include "platform/pc.hpp"

namespace input_response {

inline constexpr int TASK_COUNT = 29;
inline constexpr int FORM_COUNT = 3;
inline constexpr int RAMP_FORM = 1, STEP_FORM = 2, IMPULSE_FORM = 3;

// One form of a task as the header draws it, in code page 866 with this program's glyph
// codes: a one-line expression stands in the middle line; a fraction has its numerator in
// the upper line, the bar of code 196 characters (and a condition on the time constants) in
// the middle line and the denominator in the lower line.
struct TaskForm {
    std::string upper, middle, lower;
    std::string input;  // "t", "1(t)" or δ(t)
};

// Task t (1..29), form f (1..3) at [t - 1][f - 1].
using ResponseTaskTable = std::array<std::array<TaskForm, FORM_COUNT>, TASK_COUNT>;

// Builds the table; the program does it once at start-up.
ResponseTaskTable build_response_task_table();

const TaskForm& task_form(const ResponseTaskTable& table, int task, int form);

// A task text in code page 866: ², ³, δ, ₁, ₂, ₃ and ξ become this program's glyph codes
// F8..FE, ─ the box-drawing code 196.
std::string task_text_cp866(std::string_view utf8);

// The header of a question asking for the response of `task`, in a form drawn at random;
// returns the form.
int draw_task_header(platform::Pc& pc, const ResponseTaskTable& table, int task);

}  // namespace input_response
