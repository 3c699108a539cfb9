#pragma once
// The exercises of the logarithmic-to-AFC lab: an entry drawn at random shows its asymptotic
// LAC and its phase on the left, three amplitude-phase plots stand in the boxes on the right,
// and the student names the box that belongs to the left side. In the edition of 1997 Space
// answers that none of the three does, and a wrong answer shows the right one and waits for
// Enter; in the edition of 1995 one of the boxes is always right, and a wrong answer opens
// the menu with the help page and the stepwise worked example. Ten right answers in a row
// pass the lab.
#include "kit/answer_slots.hpp"
#include "kit/score.hpp"
#include "labs/lfc_afc/catalogue.hpp"
#include "platform/pc.hpp"

namespace lfc_afc {

// The answer that no shown plot matches; never shown in a box.
inline constexpr int NO_MATCH_SLOT = 4;

// The state of one run of the lab.
struct LfcAfcLab {
    Edition edition = Edition::of_1997;
    kit::QuizScore score;
    kit::AnswerSlots slots;  // slots 1..3 in boxes 1..3; in 1997 slot 4 is the no-match answer
    int exercise_entry = 0;  // the entry of the logarithmic plots
    bool answer_right = true;
};

// The boxes of an exercise: the right slot (1..4 in 1997, 1..3 in 1995) and the exercise's
// entry are drawn in that order, then a distinct entry for every other box 1..3.
kit::AnswerSlots fill_lfc_afc_slots(platform::Pc& pc, Edition edition);

// The plot selector (the boxes are drawn): Up and Down move the light magenta box digit with
// wrap-around, Enter chooses; in 1997 Space answers NO_MATCH_SLOT at once. Keys are matched
// by one code, so "H" and "P" move too and an extended key with second code 32 acts as Space.
int choose_afc_plot(platform::Pc& pc, Edition edition);

// The key hints under the plot, with the arrows (and in 1997 the space bar) drawn into them.
void draw_choice_hints(platform::Framebuffer& gfx, Edition edition);

// The right answer after a wrong one: box `slot` framed in light red with "Правильное
// решение" cut into its top edge, or for the no-match answer the framed "НЕТ ВАРИАНТА" over
// the hint area. Drawn with line width 3, which stays set.
void mark_correct_answer(platform::Framebuffer& gfx, int slot);

// One exercise from its task text to the score line.
void run_exercise(platform::Pc& pc, LfcAfcLab& lab);

// The programs lfc_afc_lab (edition of 1997) and lfc_afc_lab_95 (edition of 1995): title
// screen, work screen, exercises until the pass, completion screen; the release key ends them
// with exit code 0.
int lfc_afc_lab_main(platform::Pc& pc);
int lfc_afc_lab_95_main(platform::Pc& pc);

}  // namespace lfc_afc
