// Every distinct screen of phase_char_lab as a reviewed picture, in one scripted session:
// the title, the task with the browser, browsing, the score line with the next task, a
// wrong answer with its plot and the menu, the six help pages, the three worked-example
// pages, the completion screen.
#include <gtest/gtest.h>

#include <vector>

#include "kit/golden.hpp"
#include "labs/phase/test_session.hpp"

namespace phase {
namespace {

using testing::Session;
namespace key = platform::key;

// Extended keys by their second code made negative.
constexpr int ENTER = key::ENTER, UP = -key::UP, DOWN = -key::DOWN, LEFT = -key::LEFT, RIGHT = -key::RIGHT,
              F1 = -key::F1, F2 = -key::F2, PGDN = -key::PGDN;

struct Step {
    const char* golden;
    std::vector<int> keys;  // pressed before the golden is compared
};

TEST(PhaseCharLabScreens, MatchTheirReviewedPictures) {
    Session s;
    s.begin(36, 5, 28);                 // 239, the right answer of tf 36
    s.draws[49].push_back(10);          // Right into set 6: 271
    s.draws[49].push_back(28);          // Left back into set 5: 239
    s.begin(1, 1, 0);                   // 1: answered at once, wrong (8 is right)
    for (int i = 0; i < 10; ++i) s.begin(1, 1, 7);  // 8, right ten times
    s.script();
    const Step steps[] = {
        {"phase_char_lab_title", {}},
        {"phase_char_lab_task", {ENTER}},
        {"phase_char_lab_browsed", {RIGHT, DOWN}},
        {"phase_char_lab_score_and_next_task", {UP, LEFT, ENTER}},
        {"phase_char_lab_wrong_answer_menu", {ENTER}},
        {"phase_char_lab_help_1", {F1}},
        {"phase_char_lab_help_2", {PGDN}},
        {"phase_char_lab_help_3", {PGDN}},
        {"phase_char_lab_help_4", {PGDN}},
        {"phase_char_lab_help_5", {PGDN}},
        {"phase_char_lab_help_6", {PGDN}},
        {"phase_char_lab_example_1", {ENTER, F2}},
        {"phase_char_lab_example_2", {PGDN}},
        {"phase_char_lab_example_3", {PGDN}},
    };
    platform::HeadlessRun& run = s.run;
    for (const Step& step : steps) {
        for (int code : step.keys) {
            if (code < 0) run.press_extended(-code);
            else run.press(code);
        }
        run.until_idle();
        EXPECT_TRUE(kit::testing::matches_golden(run.screen(), step.golden));
    }
    run.press(key::ENTER).press(key::ENTER);  // out of the example and the menu
    for (int i = 0; i < 10; ++i) run.press(key::ENTER);
    run.until_idle();
    EXPECT_TRUE(kit::testing::matches_golden(run.screen(), "phase_char_lab_completion"));
}

}  // namespace
}  // namespace phase
