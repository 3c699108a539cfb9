#include "labs/afc/v22_screens.hpp"

#include <string>

#include "labs/afc/v22_draws.hpp"

namespace afc::testing {
namespace {

using platform::HeadlessRun;
namespace key = platform::key;

// Two exercises: tf 21 (its moved radical, two arctangents, the curve kind 14) and tf 22 (its
// arguments with the Latin c).
const std::vector<int> TFS = {21, 22};
const std::vector<int> RIGHT_BOXES = {2, 4, 1, 3, 2, 3, 1, 4, 2, 3};

// The keys that frame a box from box 1 and choose it.
std::vector<int> choice(int box) {
    std::vector<int> keys;
    if (box >= 3) keys.push_back(-key::DOWN);
    if (box % 2 == 0) keys.push_back(-key::RIGHT);
    keys.push_back(key::ENTER);
    return keys;
}

// The keys of the first `steps` steps answered right, then, when `wrong` is set, a wrong
// choice at the next one; `then` follows (negative: an extended key).
std::vector<int> answers(int steps, bool wrong, const std::vector<int>& then = {}) {
    std::vector<int> keys = {key::ENTER};  // the title screen
    for (int s = 0; s < steps; ++s)
        for (int k : choice(RIGHT_BOXES[static_cast<std::size_t>(s)])) keys.push_back(k);
    if (wrong)
        for (int k : choice(RIGHT_BOXES[static_cast<std::size_t>(steps)] % 4 + 1)) keys.push_back(k);
    keys.insert(keys.end(), then.begin(), then.end());
    return keys;
}

// A session typed ahead: the draws of the exercises (steps_shown: the steps each exercise
// shows, five where none is given), then the keys.
LabScreen typed(const std::string& name, const std::vector<int>& keys, const std::vector<int>& steps_shown = {},
                const std::vector<int>& tfs = TFS, const std::vector<int>& right_boxes = RIGHT_BOXES) {
    return {name, [=](HeadlessRun& run) {
                script_v22_draws(run.random(), right_boxes, tfs, steps_shown);
                for (int k : keys) {
                    if (k < 0) {
                        run.press_extended(-k);
                    } else {
                        run.press(k);
                    }
                }
            }};
}

std::vector<LabScreen> all_screens() {
    std::vector<LabScreen> screens = {typed("title", {})};
    for (int step = 1; step <= 5; ++step) {
        const std::string n = std::to_string(step);
        screens.push_back(typed("step_" + n, answers(step - 1, false)));
        screens.push_back(typed("wrong_at_step_" + n, answers(step - 1, true), {step}));
    }
    screens.push_back(typed("help", answers(2, true, {-key::F1}), {3}));
    // The worked example of tf 22, after a wrong first answer in the second exercise.
    for (int page = 1; page <= 3; ++page) {
        std::vector<int> keys = answers(5, true, {-key::F2});
        for (int p = 1; p < page; ++p) keys.push_back(-key::PGDN);
        screens.push_back(typed("worked_example_page_" + std::to_string(page), keys, {5, 1}));
    }
    screens.push_back(typed("score_line", answers(0, true, {key::ENTER}), {1, 5}));
    // Ten exercises of tf 1 to 10 answered right, every right answer in box 1.
    screens.push_back(typed("completion", std::vector<int>(51, key::ENTER), {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                            std::vector<int>(50, 1)));
    return kit::testing::named_screens("afc_lab_v22", screens);
}

}  // namespace

const std::vector<LabScreen>& v22_lab_screens() {
    static const std::vector<LabScreen> screens = all_screens();
    return screens;
}

}  // namespace afc::testing
