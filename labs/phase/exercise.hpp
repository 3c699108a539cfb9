#pragma once
// The exercises of the phase lab: for a transfer function W(p) drawn at random the student
// browses the 360 phase expressions, set by set, in the window of a drawn monitor and chooses
// the phase-frequency characteristic of W(jw) for w > 0. The choice is plotted; after a
// wrong one the right expression and its curve are shown in red and the wrong-answer menu
// offers the theory help and the worked example. Ten right answers in a row pass the lab.
#include "kit/score.hpp"
#include "platform/pc.hpp"

namespace phase {

// The state of one run of the lab.
struct PhaseLab {
    kit::QuizScore score;
    int tf = 0;             // the exercise's transfer function, 1..157
    int browse_set = 0;     // the set shown in the browser, 1..7
    int browse_number = 0;  // the expression shown, inside browse_set
    int answer_set = 0;     // the set of the right answer, to typeset it after a wrong choice
};

// The first expression shown of a set: its start plus a random draw over (last - start)
// values, so never the set's last expression.
int random_start_of_set(platform::Pc& pc, int set);

// The next expression on Down (+1) or Up (-1), wrapping around within the set.
int next_in_set(int number, int set, int step);
// The next set on Right (+1) or Left (-1): 7 is followed by 1 and 1 preceded by 7.
int next_set(int set, int step);

// The monitor with the expression window (325,153)-(600,220) and the keyboard, in blue.
void draw_browser_picture(platform::Framebuffer& gfx);
// The key caps and the lines on browsing and choosing, with the arrows drawn on the caps.
void draw_browser_key_hints(platform::Framebuffer& gfx);

// Reads keys until Enter: Down/Up step through the set, Right/Left change it, each with its
// wipe of the window and the new expression typeset in yellow. Keys are matched by one code
// ("P", "H", "M" and "K" browse too); every other code is ignored.
void browse_phase_expressions(platform::Pc& pc, PhaseLab& lab);

// One exercise from its task text to the score line.
void run_exercise(platform::Pc& pc, PhaseLab& lab);

// The program phase_char_lab: title screen, work screen, exercises until the pass, the
// completion screen; its release key ends it with exit code 0.
int phase_char_lab_main(platform::Pc& pc);

}  // namespace phase
