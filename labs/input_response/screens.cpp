#include "labs/input_response/screens.hpp"

#include "labs/input_response/scripted_questions.hpp"

namespace input_response::testing {
namespace {

using platform::HeadlessRun;
namespace key = platform::key;

// Ten questions; the first shows a fraction with its condition and four of the glyphs.
std::vector<ScriptedQuestion> session() {
    std::vector<ScriptedQuestion> qs = varied_questions(PASS_STREAK);
    qs[0] = {{18, 3, 25, 9}, 1, IMPULSE_FORM};
    return qs;
}

// The questions scripted and the title left.
void past_title(HeadlessRun& run) {
    script_questions(run, session());
    run.until_idle();
    run.press(key::ENTER).until_idle();
}

// The first `right` questions answered right, each after the prompt of the one before.
void answer_right(HeadlessRun& run, int right) {
    past_title(run);
    const std::vector<ScriptedQuestion> qs = session();
    for (int q = 0; q < right; ++q) {
        if (q > 0) run.press(key::SPACE).until_idle();
        press_answer(run, qs[static_cast<std::size_t>(q)].correct);
        run.until_idle();
    }
}

std::vector<LabScreen> all_screens() {
    using R = HeadlessRun&;
    const int first_correct = session()[0].correct;
    return kit::testing::named_screens(
        "input_response_lab",
        {
            {"title",
             [](R run) {
                 script_questions(run, session());
                 run.until_idle();
             }},
            {"question", [](R run) { past_title(run); }},
            {"right", [](R run) { answer_right(run, 1); }},
            {"wrong",
             [=](R run) {
                 past_title(run);
                 press_answer(run, first_correct % WINDOW_COUNT + 1);
             }},
            {"dialog",
             [](R run) {
                 past_title(run);
                 run.press(key::ESC);
             }},
            {"dialog_yes",
             [](R run) {
                 past_title(run);
                 run.press(key::ESC).press_extended(key::LEFT);
             }},
            // One right answer from the pass: the tenth question after nine right.
            {"nine_right",
             [](R run) {
                 answer_right(run, PASS_STREAK - 1);
                 run.press(key::SPACE);
             }},
            {"result", [](R run) { answer_right(run, PASS_STREAK); }},
        });
}

}  // namespace

const std::vector<LabScreen>& lab_screens() {
    static const std::vector<LabScreen> screens = all_screens();
    return screens;
}

}  // namespace input_response::testing
