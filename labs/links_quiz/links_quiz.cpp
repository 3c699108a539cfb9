/*
 * Runs the quiz as one loop that ends when the score's remaining count reaches zero. The screens
 * are set up once, then each question draws a characteristic, hands control to its task screen and
 * feeds the result into the score shared through LinksQuiz. The edition picks both the shell
 * settings and the range of the draw.
 */
#include "labs/links_quiz/links_quiz.hpp"

#include "kit/answer_slots.hpp"
#include "kit/shell.hpp"
#include "labs/links_quiz/task_screens.hpp"

namespace links_quiz {

using links::LinkCharacteristic;
using platform::Framebuffer;
using platform::Pc;

kit::Deliverable deliverable_of(Edition edition) {
    return edition == Edition::V1_3 ? kit::Deliverable::links_quiz : kit::Deliverable::links_quiz_v12;
}

int characteristic_count(Edition edition) { return edition == Edition::V1_3 ? 6 : 5; }

void draw_link_key_hints(Framebuffer& gfx) {
    kit::draw_arrow_keys_hint(gfx, 130, 290, "Перебор вариантов клавишами \"  \",\"  \",\"  \" и \"  \".");
    gfx.draw_text(160, 305, "Выбор требуемого - клавишей \"Enter\"");
}

void run_question(Pc& pc, LinksQuiz& quiz) {
    Framebuffer& gfx = pc.gfx;
    quiz.score.total += 1;
    // The draw is zero-based and the enum starts at 1: a draw of 5 gives 6, the impulse response,
    // which a range of five cannot reach.
    quiz.characteristic = static_cast<LinkCharacteristic>(pc.rng.below(characteristic_count(quiz.edition)) + 1);

    // Set before the hints too, since they use the current colour; their lines at 290 and 305 fall
    // between the two frames' bottom edges.
    gfx.set_colour(platform::WHITE);
    gfx.draw_rectangle(14, 68, 626, 284);
    gfx.draw_rectangle(14, 68, 626, 317);
    draw_link_key_hints(gfx);

    switch (quiz.characteristic) {
    case LinkCharacteristic::STEP_RESPONSE: quiz.result = ask_step_response(pc); break;
    case LinkCharacteristic::AMPLITUDE_RESPONSE: quiz.result = ask_amplitude_response(pc); break;
    case LinkCharacteristic::PHASE_RESPONSE: quiz.result = ask_phase_response(pc); break;
    case LinkCharacteristic::LOG_AMPLITUDE_RESPONSE: quiz.result = ask_log_amplitude_response(pc); break;
    case LinkCharacteristic::AMPLITUDE_PHASE_RESPONSE: quiz.result = ask_amplitude_phase_response(pc); break;
    case LinkCharacteristic::IMPULSE_RESPONSE: quiz.result = ask_impulse_response(pc); break;
    }
    // A wrong answer restarts the streak: with 1 remaining after nine right, it goes back to 10.
    kit::count_exercise(quiz.score, quiz.result == 1);
    kit::draw_score_line(pc, kit::shell_settings(deliverable_of(quiz.edition)), quiz.score);
}

int links_quiz_main(Pc& pc, Edition edition) {
    const kit::LabShellSettings& settings = kit::shell_settings(deliverable_of(edition));
    kit::start_graphics(pc, settings);
    kit::show_title_screen(pc, settings);
    kit::draw_work_screen(pc.gfx, settings);
    LinksQuiz quiz;
    quiz.edition = edition;
    kit::draw_pass_goal_line(pc.gfx, settings, quiz.score.remaining);
    pc.gfx.set_fill(platform::FillStyle::Solid, platform::BLUE);
    pc.gfx.fill_bar(10, 65, 630, 320);

    while (quiz.score.remaining > 0) run_question(pc, quiz);
    kit::show_completion_screen(pc, settings);
}

}  // namespace links_quiz
