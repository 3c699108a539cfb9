#pragma once
// The exercises of the amplitude-phase lab: for a transfer function drawn at random the
// student picks, each among four boxes, its A(w) expression, the A(w) graph, the phase
// expression, the phase graph and the amplitude-phase characteristic. A step is shown only
// while every earlier one was right; the first wrong choice shows the right answer, opens
// the wrong-answer menu and ends the exercise as wrong. Ten fully right exercises in a row
// pass the lab.
//
// Edition 2.2 runs the same flow over tf 1..22 with distractors drawn uniformly, no way out
// before the pass, its own instruction block, hint line, wipes and sweeps, and the plain
// completion screen.
#include "kit/answer_slots.hpp"
#include "kit/score.hpp"
#include "labs/afc/edition.hpp"
#include "platform/pc.hpp"

namespace afc {

inline constexpr int STEP_COUNT = 5;

// The state of one run of the lab.
struct AfcLab {
    Edition edition = Edition::V32;
    kit::QuizScore score;
    int tf = 0;              // the exercise's transfer function, 1..57 (1..22 in edition 2.2)
    bool all_right = true;   // no step of the exercise has been answered wrong
    kit::AnswerSlots slots;  // the boxes of the current step
    int chosen = 0;          // the box chosen at the current step, 1..4
};

// The right value of a step: 1 the A(w) expression kind, 2 the A(w) curve kind, 3 and 4 the
// phase kind, 5 the transfer function itself. Edition 2.2 keeps only the curve kinds: its
// other steps take tf itself.
int step_correct_value(int step, int tf, Edition edition = Edition::V32);

// The help page that explains a step: 1 for the A(w) steps, 3 for the phase steps, 6 for the
// amplitude-phase step.
int step_help_page(int step);

// The boxes of a step: the right value at correct_position, distinct look-alikes drawn by the
// step's distractor group at the others. Edition 2.2 draws its distractors uniformly over the
// transfer functions 1..22, and at the A(w) graph step takes the curve kind of a transfer
// function drawn over 1..15.
kit::AnswerSlots fill_step_slots(platform::Pc& pc, int step, int tf, int correct_position,
                                 Edition edition = Edition::V32);

// The two key hint lines under the boxes, with the arrows drawn into the first; edition 3.2
// names Esc in the second.
void draw_choice_hints(platform::Framebuffer& gfx, Edition edition = Edition::V32);

// One exercise from its start to the score line.
void run_exercise(platform::Pc& pc, AfcLab& lab);

// The program afc_lab: title screen, work screen, exercises until the pass, completion
// screen; it ends through Esc and the exit confirmation with exit code 0.
int afc_lab_main(platform::Pc& pc);

// The program afc_lab_v22: the same over edition 2.2; after the pass the release key ends it
// with exit code 0.
int afc_lab_v22_main(platform::Pc& pc);

}  // namespace afc
