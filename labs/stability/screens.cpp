/*
 * Builds the table of key scripts that drive a fresh headless run of the lab to one named screen
 * each. A script queues the random draws that fix its tasks, passes the title and the introduction
 * where needed, and types answers until the wanted screen stands. Right answers come from the
 * reference model, worked out from the same draws, so the keys fit the task on the screen. The
 * helpers at the top each lead to a shared stopping point, and the table adds the last keys.
 */
#include "labs/stability/screens.hpp"

#include <stdexcept>

#include "lac/reference_model.hpp"
#include "labs/stability/stability_lab.hpp"
#include "labs/stability/test_oracle.hpp"

namespace stability::testing {
namespace {

using platform::HeadlessRun;
namespace key = platform::key;

lac::LacTask task_of(const Draws& draws) { return lac::reference::draw_scripted_stability_task(draws); }

// Throws when the model finds no clear answers, so an unsuitable draw stops the script instead of
// leading to some other screen. `prefer_asymptotic` matters for tasks where either LAC may be
// used.
Answers answers_of(const Draws& draws, bool prefer_asymptotic = false) {
    std::string doubts;
    const std::optional<Answers> answers = clear_answers(TaskModel(task_of(draws)), prefer_asymptotic, doubts);
    if (!answers) throw std::logic_error("a screen's task has no clear answers: " + doubts);
    return *answers;
}

// The tasks scripted, the title screen left and, unless asked not to, the introduction.
void start(HeadlessRun& run, const std::vector<Draws>& tasks, bool past_introduction = true) {
    // All draws are queued before the first key, in the order in which the lab will ask for its
    // tasks.
    for (const Draws& draws : tasks) script_task(run.random(), draws);
    run.press(key::ENTER);
    if (past_introduction) run.press(key::ENTER);
}

void yes_no(HeadlessRun& run, bool yes) { run.press(yes ? 'y' : 'n').press(key::ENTER); }
// The first Enter ends the typing and brings up the confirmation, the second hands the number
// over. The screen question_14_confirm stops between the two.
void number(HeadlessRun& run, double value) { run.type(six_characters(value)).press(key::ENTER).press(key::ENTER); }

// Task 72 (absolutely stable, the exact LAC to be used) answered wrong at the first
// question and at the sixth, and right otherwise, up to the question `last`.
void plain_task_with_errors(HeadlessRun& run, int last) {
    start(run, {PLAIN_STABLE});
    // Questions 3 and 4 belong to boundary tasks, and 10 and 12 are skipped because this task has
    // no critical gain above or below K. Question 14 is left to the callers, which type the phase
    // margin themselves.
    const int steps[] = {1, 2, 5, 6, 7, 8, 9, 11, 13};
    for (int q : steps) {
        // The step `last` is still answered, its wrong-answer message included, so the run stops
        // at the question after it. With `last` 9 that is question 11.
        if (q > last) return;
        switch (q) {
        case 1: yes_no(run, true); run.press(key::ENTER); break;  // wrong (kind A), then go on
        case 2: yes_no(run, false); break;
        case 5: yes_no(run, true); break;
        case 6: yes_no(run, false); run.press(key::ENTER); break;  // wrong (kind B), then go on
        case 13: yes_no(run, true); break;
        default: yes_no(run, false); break;
        }
    }
}

// The conditionally stable task 275 answered right up to the question `last` (9 or 11).
void conditional_task(HeadlessRun& run, int last) {
    const Answers a = answers_of(CONDITIONALLY_STABLE);
    start(run, {CONDITIONALLY_STABLE});
    yes_no(run, a.use_asymptotic);
    yes_no(run, false);
    yes_no(run, true);
    // Question 6 asks whether the loop is absolutely stable, which holds when no critical gain
    // lies below K, hence the negation.
    yes_no(run, !a.reaches_below);
    yes_no(run, a.reaches_above);
    yes_no(run, a.reaches_below);
    yes_no(run, a.reaches_above);
    // After question 9 the lab stands at question 10, provided a critical gain lies above K.
    if (last == 9) return;
    // The lab asks for this margin only when it exists; typing it otherwise would feed the number
    // to question 11.
    if (a.reaches_above) number(run, a.raise_margin);
    yes_no(run, a.reaches_below);
}

// The boundary task 194 at its question for another boundary gain.
Answers at_other_gain(HeadlessRun& run) {
    const Answers a = answers_of(ON_BOUNDARY_TWICE);
    start(run, {ON_BOUNDARY_TWICE});
    yes_no(run, a.use_asymptotic);
    yes_no(run, true);
    // This task has two boundary gains, so 2 is the right count and the lab goes on to ask for the
    // other one.
    run.press('2').press(key::ENTER);
    return a;
}

// Task 284, unstable and stabilised by raising K, at its question for the stabilising gain.
Answers at_stabilising_gain(HeadlessRun& run) {
    Answers a = answers_of(RAISING_STABILISES);
    start(run, {RAISING_STABILISES});
    Answers without_gain = a;
    // Without a gain to type, `type_answers` stops after the two direction questions, which leaves
    // question 17 open for the caller.
    without_gain.stabilising_gain.reset();
    type_answers(run, without_gain);
    return a;
}

std::vector<LabScreen> all_screens() {
    using R = HeadlessRun&;
    // A screen showing a question needs the answers only up to the question asked before it, so
    // question_7 passes 6 and question_13 passes 11. The answers are worked out inside the
    // scripts, when a screen is reached, and not while this table is built.
    std::vector<LabScreen> screens{
        {"title", [](R) {}},
        {"introduction", [](R run) { start(run, {PLAIN_STABLE}, false); }},
        {"question_1", [](R run) { start(run, {PLAIN_STABLE}); }},
        {"question_1_ruler_moved",
         [](R run) {
             start(run, {PLAIN_STABLE});
             for (int i = 0; i < 5; ++i) run.press_extended(key::RIGHT);
         }},
        {"calculator",
         [](R run) {
             start(run, {PLAIN_STABLE});
             run.press_extended(key::F5);
         }},
        {"calculator_result",
         [](R run) {
             start(run, {PLAIN_STABLE});
             run.press_extended(key::F5).press('1').type("-120").press(key::ENTER);
         }},
        {"wrong_answer_a",
         [](R run) {
             start(run, {PLAIN_STABLE});
             yes_no(run, true);
         }},
        {"question_2", [](R run) { plain_task_with_errors(run, 1); }},
        {"question_5", [](R run) { plain_task_with_errors(run, 2); }},
        {"question_6", [](R run) { plain_task_with_errors(run, 5); }},
        {"wrong_answer_b",
         [](R run) {
             plain_task_with_errors(run, 5);
             yes_no(run, false);
         }},
        {"question_7", [](R run) { plain_task_with_errors(run, 6); }},
        {"question_8", [](R run) { plain_task_with_errors(run, 7); }},
        {"question_9", [](R run) { plain_task_with_errors(run, 8); }},
        {"question_11", [](R run) { plain_task_with_errors(run, 9); }},
        {"question_13", [](R run) { plain_task_with_errors(run, 11); }},
        {"question_14",
         [](R run) {
             plain_task_with_errors(run, 13);
             // No Enter follows, so the picture has the typed number still in the entry box.
             run.type(six_characters(answers_of(PLAIN_STABLE).phase_margin));
         }},
        {"question_14_confirm",
         [](R run) {
             plain_task_with_errors(run, 13);
             run.type(six_characters(answers_of(PLAIN_STABLE).phase_margin)).press(key::ENTER);
         }},
        {"question_10", [](R run) { conditional_task(run, 9); }},
        {"question_12", [](R run) { conditional_task(run, 11); }},
        {"task_solved",
         [](R run) {
             start(run, {PLAIN_STABLE});
             type_answers(run, answers_of(PLAIN_STABLE));
         }},
        {"question_3",
         [](R run) {
             start(run, {ON_BOUNDARY});
             yes_no(run, answers_of(ON_BOUNDARY).use_asymptotic);
             yes_no(run, true);
         }},
        {"wrong_count",
         [](R run) {
             start(run, {ON_BOUNDARY});
             yes_no(run, answers_of(ON_BOUNDARY).use_asymptotic);
             yes_no(run, true);
             // This task has a single boundary gain, so 2 is wrong and the explanation stays on
             // the screen.
             run.press('2').press(key::ENTER);
         }},
        {"question_4", [](R run) { at_other_gain(run); }},
        {"question_4_too_close",
         [](R run) {
             at_other_gain(run);
             // The task's own K, 0.08, is refused as too close, before any curve is drawn.
             number(run, task_of(ON_BOUNDARY_TWICE).K);
         }},
        {"question_4_imprecise",
         [](R run) {
             const Answers a = at_other_gain(run);
             // Ten times the right gain is 20 dB away from it, far beyond the 2 dB that the
             // introduction allows, so the curve appears without a marker.
             number(run, *a.other_gain * 10);
         }},
        {"question_4_boundary",
         [](R run) {
             const Answers a = at_other_gain(run);
             number(run, *a.other_gain);
         }},
        {"question_15",
         [](R run) {
             start(run, {NEVER_STABLE});
             yes_no(run, answers_of(NEVER_STABLE).use_asymptotic);
             // Not on the boundary, then not stable: this pair of answers leads to the questions
             // on raising and lowering K.
             yes_no(run, false);
             yes_no(run, false);
         }},
        {"question_16",
         [](R run) {
             start(run, {NEVER_STABLE});
             yes_no(run, answers_of(NEVER_STABLE).use_asymptotic);
             yes_no(run, false);
             yes_no(run, false);
             yes_no(run, true);  // wrong (kind B), then go on
             run.press(key::ENTER);
         }},
        {"question_17", [](R run) { at_stabilising_gain(run); }},
        {"question_17_wrong_direction",
         [](R run) {
             const Answers a = at_stabilising_gain(run);
             const double K = task_of(RAISING_STABILISES).K;
             // Mirrors the right gain about K on a logarithmic scale. With K 100, a right gain of
             // 200 would give 100 * 100 / 200 = 50, equally far off but on the side that does not
             // stabilise.
             number(run, K * K / *a.stabilising_gain);
         }},
        {"question_17_boundary",
         [](R run) {
             const Answers a = at_stabilising_gain(run);
             number(run, *a.stabilising_gain);
         }},
        {"either_lac_asymptotic",
         [](R run) {
             start(run, {EITHER_LAC});
             // Either answer is right for this task, so yes brings the next question with the
             // asymptotic LAC in use.
             yes_no(run, true);
         }},
        {"completion",
         [](R run) {
             const std::vector<Draws> tasks{PLAIN_STABLE, CONDITIONALLY_STABLE, ON_BOUNDARY_TWICE,
                                            RAISING_STABILISES, EITHER_LAC};
             start(run, tasks);
             for (std::size_t i = 0; i < tasks.size(); ++i) {
                 // Index 4 is EITHER_LAC, the one task here answered with the asymptotic LAC.
                 type_answers(run, answers_of(tasks[i], i == 4));
                 // Enter leaves the message that counts a solved task. The last task shows no such
                 // message and goes straight to the completion screen, so it gets no Enter.
                 if (i + 1 < tasks.size()) run.press(key::ENTER);
             }
         }},
    };
    return kit::testing::named_screens("stability_lab", screens);
}

}  // namespace

const std::vector<LabScreen>& lab_screens() {
    // Built at the first call and kept until the program ends, so references to the table and its
    // entries stay valid.
    static const std::vector<LabScreen> screens = all_screens();
    return screens;
}

}  // namespace stability::testing
