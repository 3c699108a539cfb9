#include "labs/phase/screens.hpp"

#include "labs/phase/test_session.hpp"

namespace phase::testing {
namespace {

using platform::HeadlessRun;

// Extended keys by their second code made negative.
constexpr int ENTER = key::ENTER, UP = -key::UP, DOWN = -key::DOWN, LEFT = -key::LEFT, RIGHT = -key::RIGHT,
              F1 = -key::F1, F2 = -key::F2, PGDN = -key::PGDN;

struct Step {
    const char* name;
    std::vector<int> keys;  // pressed on the way from the step before
};

// One session: the title, the task with the browser, browsing, the score line with the next
// task, a wrong answer with its plot and the menu, the six help pages, the three
// worked-example pages, the score line after the wrong answer, then ten right answers to the
// completion screen.
const Step STEPS[] = {
    {"title", {}},
    {"task", {ENTER}},
    {"browsed", {RIGHT, DOWN}},
    {"score_and_next_task", {UP, LEFT, ENTER}},
    {"wrong_answer_menu", {ENTER}},
    {"help_1", {F1}},
    {"help_2", {PGDN}},
    {"help_3", {PGDN}},
    {"help_4", {PGDN}},
    {"help_5", {PGDN}},
    {"help_6", {PGDN}},
    {"example_1", {ENTER, F2}},
    {"example_2", {PGDN}},
    {"example_3", {PGDN}},
    {"score_after_wrong_answer", {ENTER, ENTER}},  // out of the example and the menu
    {"completion", {ENTER, ENTER, ENTER, ENTER, ENTER, ENTER, ENTER, ENTER, ENTER, ENTER}},  // ten right answers
};

// The draws of the session and its keys up to step `last`, the lab run until it waits after
// each step.
void reach(HeadlessRun& run, std::size_t last) {
    Draws d;
    d.begin(36, 5, 28);         // 239, the right answer of tf 36
    d.draws[49].push_back(10);  // Right into set 6: 271
    d.draws[49].push_back(28);  // Left back into set 5: 239
    d.begin(1, 1, 0);           // 1: answered at once, wrong (8 is right)
    for (int i = 0; i < 10; ++i) d.begin(1, 1, 7);  // 8, right ten times
    d.script(run);
    for (std::size_t i = 0; i <= last; ++i) {
        for (int code : STEPS[i].keys) {
            if (code < 0) run.press_extended(-code);
            else run.press(code);
        }
        run.until_idle();
    }
}

std::vector<LabScreen> all_screens() {
    std::vector<LabScreen> screens;
    for (std::size_t i = 0; i < std::size(STEPS); ++i)
        screens.push_back({STEPS[i].name, [i](HeadlessRun& run) { reach(run, i); }});
    return kit::testing::named_screens("phase_char_lab", screens);
}

}  // namespace

const std::vector<LabScreen>& lab_screens() {
    static const std::vector<LabScreen> screens = all_screens();
    return screens;
}

}  // namespace phase::testing
