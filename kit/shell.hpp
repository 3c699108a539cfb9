#pragma once
// The frame every lab runs in: start-up, title screen, work screen with its corner mark,
// title and separator, the pass-goal line, the score line redrawn after each exercise, and
// the completion screen that ends the program. Each routine follows the row of
// LabShellSettings of its deliverable.
//
// Calling order: start_graphics, show_title_screen, draw_work_screen, draw_pass_goal_line
// with the starting count, the lab's exercise loop (streak labs: count_exercise and
// draw_score_line after each exercise), show_completion_screen once the pass rule holds.
//
// The routines that a row does not provide for (a title screen, work screen, score line or
// completion screen of the lab's own) throw std::logic_error when called with that row.
#include "kit/score.hpp"
#include "kit/shell_settings.hpp"
#include "platform/pc.hpp"

namespace kit {

// Writes the start-up result code 0 and a line end to standard output where the row says
// so, and seeds the random generator once from the clock.
void start_graphics(platform::Pc& pc, const LabShellSettings& settings);

// The title screen on blue; waits for one key code, or blinks the prompt (afc_lab). The
// screen is cleared on return. A one-key wait leaves the second code of an extended key
// waiting for the next read.
void show_title_screen(platform::Pc& pc, const LabShellSettings& settings);

// "нажмите на клавишу..." in changing colours, alternating once a second with the version
// line, until a key is waiting at the end of a second; then every waiting code is dropped.
void blink_title_prompt(platform::Pc& pc, const LabShellSettings& settings);

// Clears the screen to cyan and draws the corner mark, the underlined lab title and the
// separator (line width 3). Leaves text size 1 and a solid line of width 1.
void draw_work_screen(platform::Framebuffer& gfx, const LabShellSettings& settings);

// The letter in text size 2; a framed mark has the rectangle (620,0)-(638,20) drawn first.
void draw_corner_mark(platform::Framebuffer& gfx, const CornerMark& mark);

// The goal text at y 335 in colour 1 with the count written into its gap.
void draw_pass_goal_line(platform::Framebuffer& gfx, const LabShellSettings& settings, int count);

// After count_exercise: sweeps the rows of the row's work area down in colour 3 (with the
// line width in force), draws the separator again and the score line (remaining in light
// green), and waits 300 ms. Leaves colour 1 and a solid line of width 1.
void draw_score_line(platform::Pc& pc, const LabShellSettings& settings, const QuizScore& score);

// The completion screen of the row; ends the program with its exit code.
[[noreturn]] void show_completion_screen(platform::Pc& pc, const LabShellSettings& settings);

// 1000 Hz for 1200 ms, 1500 ms of silence, 1000 Hz for 2000 ms, speaker off.
void play_pass_fanfare(platform::Pc& pc);

// Reads key codes until the row's release key arrives; nothing is drawn.
void wait_for_release_key(platform::Pc& pc, const LabShellSettings& settings);

}  // namespace kit
