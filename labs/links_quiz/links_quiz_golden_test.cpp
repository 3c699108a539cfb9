// Every distinct screen of the links quiz pinned as a reviewed golden picture: the title
// screens of both editions, the six task screens, a wrong answer with the right panel marked
// and the review prompt, the score line after an answer, the completion, and edition 1.2's
// work screen. The draws are scripted, so every screen is the same on every run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/golden.hpp"
#include "labs/links_quiz/links_quiz.hpp"
#include "platform/headless.hpp"

namespace links_quiz {
namespace {

using platform::HeadlessRun;
using C = links::LinkCharacteristic;
namespace key = platform::key;

// A question's draws: the characteristic, the right panel and the screen types of the asked
// link and then of the other panels in order (all 1-based).
struct Draws {
    C characteristic;
    int correct;
    std::vector<int> types;
};

struct Case {
    const char* name;
    Edition edition;
    std::vector<Draws> questions;
    std::vector<int> keys;  // after the title screen; negative: an extended key
    bool past_title = true;
};

TEST(LinksQuizGolden, EveryScreenMatchesItsReviewedPicture) {
    const std::vector<Case> cases = {
        {"links_quiz_title", Edition::V1_3, {}, {}, false},
        {"links_quiz_v12_title", Edition::V1_2, {}, {}, false},
        {"links_quiz_step", Edition::V1_3, {{C::STEP_RESPONSE, 2, {4, 3, 5, 9}}}, {}},
        // The ideal integrating and conservative amplitudes cut at the panel top.
        {"links_quiz_amplitude", Edition::V1_3, {{C::AMPLITUDE_RESPONSE, 1, {5, 4, 7, 6}}}, {}},
        // The conservative phase's jump in panel 3.
        {"links_quiz_phase", Edition::V1_3, {{C::PHASE_RESPONSE, 4, {3, 1, 9, 4}}}, {}},
        // The conservative LAC's peak cut in panel 1.
        {"links_quiz_log_amplitude", Edition::V1_3, {{C::LOG_AMPLITUDE_RESPONSE, 3, {9, 5, 4, 8}}}, {}},
        {"links_quiz_amplitude_phase", Edition::V1_3, {{C::AMPLITUDE_PHASE_RESPONSE, 2, {4, 5, 1, 7}}}, {}},
        {"links_quiz_impulse", Edition::V1_3, {{C::IMPULSE_RESPONSE, 4, {7, 3, 4, 6}}}, {}},
        {"links_quiz_wrong_answer", Edition::V1_3, {{C::STEP_RESPONSE, 3, {7, 1, 8, 6}}},
         {-key::RIGHT, key::ENTER}},
        {"links_quiz_score_line", Edition::V1_3,
         {{C::STEP_RESPONSE, 1, {2, 3, 4, 5}}, {C::PHASE_RESPONSE, 2, {6, 7, 8, 2}}}, {key::ENTER}},
        {"links_quiz_v12_question", Edition::V1_2, {{C::AMPLITUDE_PHASE_RESPONSE, 4, {10, 2, 3, 6}}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRun run([e = c.edition](platform::Pc& pc) { return links_quiz_main(pc, e); });
        for (const Draws& q : c.questions) {
            run.random().script(characteristic_count(c.edition), {static_cast<int>(q.characteristic) - 1});
            run.random().script(4, {q.correct - 1});
            std::vector<int> types;
            for (int t : q.types) types.push_back(t - 1);
            run.random().script(links::screen_type_count(q.characteristic), types);
        }
        if (c.past_title) run.press(key::SPACE);
        for (int k : c.keys) {
            if (k < 0) {
                run.press_extended(-k);
            } else {
                run.press(k);
            }
        }
        run.until_idle();
        EXPECT_TRUE(kit::testing::matches_golden(run.screen(), c.name));
    }
}

// The completion after ten right answers, the right panel always panel 1.
TEST(LinksQuizGolden, TheCompletionScreenMatchesItsReviewedPicture) {
    HeadlessRun run([](platform::Pc& pc) { return links_quiz_main(pc, Edition::V1_3); });
    run.random().script(4, std::vector<int>(10, 0));
    run.press(key::SPACE);
    for (int i = 0; i < 10; ++i) run.press(key::ENTER);
    run.until_idle();
    ASSERT_FALSE(run.finished());
    EXPECT_TRUE(kit::testing::matches_golden(run.screen(), "links_quiz_completion"));
}

}  // namespace
}  // namespace links_quiz
