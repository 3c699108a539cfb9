// Every distinct screen of afc_lab_v22 pinned as a reviewed golden picture: the title, the
// boxes of the five steps, a wrong answer at each step with its menu, the help it opens, the
// three pages of the worked example, the score line of the next exercise and the completion.
// The draws are scripted, so every screen is the same on every run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/golden.hpp"
#include "labs/afc/exercise.hpp"
#include "labs/afc/v22_draws.hpp"
#include "platform/headless.hpp"

namespace afc {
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

struct Case {
    std::string name;
    std::vector<int> keys;
    std::vector<int> steps_shown = {};  // by exercise; none given: five
};

TEST(AfcLabV22Golden, EveryScreenMatchesItsReviewedPicture) {
    std::vector<Case> cases = {{"afc_lab_v22_title", {}}};
    for (int step = 1; step <= 5; ++step) {
        const std::string n = std::to_string(step);
        cases.push_back({"afc_lab_v22_step_" + n, answers(step - 1, false)});
        cases.push_back({"afc_lab_v22_wrong_at_step_" + n, answers(step - 1, true), {step}});
    }
    cases.push_back({"afc_lab_v22_help", answers(2, true, {-key::F1}), {3}});
    // The worked example of tf 22, after a wrong first answer in the second exercise.
    const std::vector<int> second = answers(5, true);
    for (int page = 1; page <= 3; ++page) {
        std::vector<int> keys = second;
        keys.push_back(-key::F2);
        for (int p = 1; p < page; ++p) keys.push_back(-key::PGDN);
        cases.push_back({"afc_lab_v22_worked_example_page_" + std::to_string(page), keys, {5, 1}});
    }
    cases.push_back({"afc_lab_v22_score_line", answers(0, true, {key::ENTER}), {1, 5}});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRun run(afc_lab_v22_main);
        testing::script_v22_draws(run.random(), RIGHT_BOXES, TFS, c.steps_shown);
        for (int k : c.keys) {
            if (k < 0) {
                run.press_extended(-k);
            } else {
                run.press(k);
            }
        }
        run.until_idle();
        ASSERT_FALSE(run.finished());
        EXPECT_TRUE(kit::testing::matches_golden(run.screen(), c.name));
    }
}

// The completion after ten right exercises.
TEST(AfcLabV22Golden, TheCompletionScreenMatchesItsReviewedPicture) {
    const std::vector<int> tfs = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<int> boxes(50, 1);
    HeadlessRun run(afc_lab_v22_main);
    testing::script_v22_draws(run.random(), boxes, tfs);
    run.press(key::ENTER);
    for (int i = 0; i < 50; ++i) run.press(key::ENTER);
    run.until_idle();
    ASSERT_FALSE(run.finished());
    EXPECT_TRUE(kit::testing::matches_golden(run.screen(), "afc_lab_v22_completion"));
}

}  // namespace
}  // namespace afc
