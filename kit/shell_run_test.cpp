// The shell of every deliverable driven from start-up to its exit code by a stand-in lab.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "kit/screen_check.hpp"
#include "kit/shell.hpp"
#include "platform/headless.hpp"

namespace kit {
namespace {

using platform::HeadlessRun;
using platform::Pc;
namespace key = platform::key;

// A lab on the shell whose exercises are one key each: 'y' is a right answer. Streak labs
// count with QuizScore; the others need five right answers.
int stand_in_lab(Pc& pc, const LabShellSettings& s) {
    start_graphics(pc, s);
    show_title_screen(pc, s);
    // The same condition that draw_score_line insists on, so a lab without a score never calls it.
    const bool streak = !s.score_text.empty();
    if (s.has_work_screen) {
        draw_work_screen(pc.gfx, s);
        draw_pass_goal_line(pc.gfx, s, streak ? PASS_STREAK : 5);
    }
    if (streak) {
        QuizScore score;
        while (score.remaining > 0) {
            // Raised before count_exercise, so that the total already includes the current
            // exercise.
            score.total += 1;
            pc.gfx.set_fill(platform::FillStyle::Solid, platform::WHITE);
            // Stands in for an exercise picture and gives the sweep in draw_score_line something
            // to erase.
            pc.gfx.fill_bar(100, 80, 540, 280);
            count_exercise(score, pc.con.read_code() == 'y');
            draw_score_line(pc, s, score);
        }
    } else {
        // The comparison counts as 1 or 0, so a wrong answer leaves the number unchanged and never
        // starts the count again.
        for (int left = 5; left > 0;) left -= pc.con.read_code() == 'y';
    }
    // Does not return, so the function needs no return statement after it.
    show_completion_screen(pc, s);
}

void press_answers(HeadlessRun& run, const std::string& answers) {
    for (char c : answers) run.press(c);
}

std::string shot(const LabShellSettings& s, const char* what) {
    return "shell_" + std::string(s.program) + "_" + what + ".png";
}

TEST(ShellRun, EveryDeliverableGoesFromStartUpToItsExitCode) {
    for (Deliverable d : ALL_DELIVERABLES) {
        const LabShellSettings& s = shell_settings(d);
        SCOPED_TRACE(s.program);
        HeadlessRun run([&s](Pc& pc) { return stand_in_lab(pc, s); });
        // start_graphics refuses this row, and the exception thrown inside the program comes out
        // of until_idle.
        if (d == Deliverable::input_response_lab) {
            EXPECT_THROW(run.until_idle(), std::logic_error) << "its own start-up and screens";
            continue;
        }
        // Lets the prompt pass its first one-second check with no key, so that both phases of the
        // blinking run.
        if (s.title_wait == TitleWait::BlinkingPrompt) run.idle(1500);
        run.press(key::ENTER).until_idle();
        ASSERT_FALSE(run.finished());
        EXPECT_EQ(run.output(), s.result_written ? "0\n" : "");
        run.screenshot(shot(s, "work"));

        // One right answer in three gives 33 percent, and the final wrong one puts the remaining
        // count back to 10.
        press_answers(run, "nyn");
        run.until_idle();
        const bool streak = !s.score_text.empty();
        if (streak) {
            testing::ExpectedScreen numbers(platform::CYAN);
            numbers.text(20, 335, 1, 1, s.score_text).text(160, 335, 1, 1, "3").text(362, 335, 1, 1, "1");
            numbers.text(388, 335, 1, 1, "33").text(530, 335, 1, 10, "10");
            EXPECT_TRUE(numbers.shown_in(run.screen(), 0, 335, 639, 342));
            run.screenshot(shot(s, "score"));
        }
        // A streak lab needs ten right answers in a row; the others need five and already have one
        // from "nyn".
        press_answers(run, streak ? "yyyyyyyyyy" : "yyyy");
        run.until_idle();
        ASSERT_FALSE(run.finished()) << "the completion screen waits";
        run.screenshot(shot(s, "completion"));
        if (s.completion_form == CompletionForm::ExitConfirmation) {
            // Esc opens the confirmation, Left marks yes and Enter takes it.
            run.press(key::ESC).press_extended(key::LEFT).press(key::ENTER);
        } else {
            // The letter and the arrow come first to show that only the release key ends the wait.
            run.press('a').press_extended(key::DOWN).press(s.release_key);
        }
        run.until_idle();
        ASSERT_TRUE(run.finished());
        EXPECT_EQ(run.exit_code(), s.exit_code);
    }
}

}  // namespace
}  // namespace kit
