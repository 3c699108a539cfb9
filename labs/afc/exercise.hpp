#pragma once
// The exercises of the amplitude-phase lab (edition 3.2): for a transfer function drawn at
// random the student picks, each among four boxes, its A(w) expression, the A(w) graph, the
// phase expression, the phase graph and the amplitude-phase characteristic. A step is shown
// only while every earlier one was right; the first wrong choice shows the right answer,
// opens the wrong-answer menu and ends the exercise as wrong. Ten fully right exercises in a
// row pass the lab.
#include "kit/answer_slots.hpp"
#include "kit/score.hpp"
#include "platform/pc.hpp"

namespace afc {

inline constexpr int STEP_COUNT = 5;

// The state of one run of the lab.
struct AfcLab {
    kit::QuizScore score;
    int tf = 0;              // the exercise's transfer function, 1..57
    bool all_right = true;   // no step of the exercise has been answered wrong
    kit::AnswerSlots slots;  // the boxes of the current step
    int chosen = 0;          // the box chosen at the current step, 1..4
};

// The right value of a step: 1 the A(w) expression kind, 2 the A(w) curve kind, 3 and 4 the
// phase kind, 5 the transfer function itself.
int step_correct_value(int step, int tf);

// The help page that explains a step: 1 for the A(w) steps, 3 for the phase steps, 6 for the
// amplitude-phase step.
int step_help_page(int step);

// The boxes of a step: the right value at correct_position, distinct look-alikes drawn by the
// step's distractor group at the others.
kit::AnswerSlots fill_step_slots(platform::Pc& pc, int step, int tf, int correct_position);

// The two key hint lines under the boxes, with the arrows drawn into the first.
void draw_choice_hints(platform::Framebuffer& gfx);

// One exercise from its start to the score line.
void run_exercise(platform::Pc& pc, AfcLab& lab);

// The program afc_lab: title screen, work screen, exercises until the pass, completion
// screen; it ends through Esc and the exit confirmation with exit code 0.
int afc_lab_main(platform::Pc& pc);

}  // namespace afc
