#pragma once
// input_response_lab, "Определение реакции на задающее воздействие": four plot windows show
// the responses of four different tasks, the header one task's W(p) and input g(t); the
// student moves the pressed frame to the window of the header's task and presses Enter.
// Ten right answers in a row end the work. The only way out, during the work and after it,
// is the exit dialog (Esc, or Ctrl-Break at the next key), which ends with exit code 1.
#include <array>

#include "labs/input_response/curves.hpp"
#include "labs/input_response/tasks.hpp"
#include "platform/pc.hpp"

namespace input_response {

inline constexpr int PASS_STREAK = 10;
inline constexpr int WINDOW_COUNT = 4;
inline constexpr int CURVE_X0 = 15;  // the y axis and sample 1, in window coordinates

// A plot window; it is the viewport its curve is clipped to, and its frame lies 8 pixels
// outside it on every side.
struct PlotWindow {
    int x1, y1, x2, y2;
    bool clip = true;
};

// Where the windows lie on a screen: cx and cy split it into the four windows, baseline is
// the curves' zero row in a window and height the window height the curves are scaled to.
struct WindowGeometry {
    int cx, cy, baseline, height;
    std::array<PlotWindow, WINDOW_COUNT> windows;  // window k at [k - 1]
};
WindowGeometry window_geometry(int max_x, int max_y);

// The state of the running program.
struct InputResponseLab {
    ResponseTaskTable tasks;
    ResponseCurveTable curves;
    WindowGeometry geometry{};
    int streak = 0;  // right answers in a row
    int total = 0;   // answers given
    // The question: the task shown in window k at [k - 1], the window of the header's task,
    // and the window chosen.
    std::array<int, WINDOW_COUNT> slot_tasks{};
    int correct = 1, chosen = 1;
};

int input_response_lab_main(platform::Pc& pc);

// The steps of the program, in the order it runs them.
void run_question(platform::Pc& pc, InputResponseLab& lab);
void draw_status_panel(platform::Framebuffer& gfx, const InputResponseLab& lab);
void choose_answer_window(platform::Pc& pc, InputResponseLab& lab);
void show_answer_feedback(platform::Framebuffer& gfx, InputResponseLab& lab);
// Returns only when the student answers no, with the screen as it was.
void run_exit_dialog(platform::Pc& pc);
// The result window; from there only the exit dialog leads out.
[[noreturn]] void show_result(platform::Pc& pc);

}  // namespace input_response
