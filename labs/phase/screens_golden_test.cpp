// Every distinct screen of phase_char_lab as a reviewed picture: the title, the task with the
// browser, browsing, the score line with the next task, a wrong answer with its plot and the
// menu, the six help pages, the three worked-example pages, the score line after the wrong
// answer, the completion screen.
#include <gtest/gtest.h>

#include "kit/golden.hpp"
#include "labs/phase/exercise.hpp"
#include "labs/phase/screens.hpp"

namespace phase {
namespace {

TEST(PhaseCharLabScreens, MatchTheirReviewedPictures) {
    for (const testing::LabScreen& s : testing::lab_screens()) {
        SCOPED_TRACE(s.name);
        platform::HeadlessRun run(phase_char_lab_main);
        s.reach(run);
        ASSERT_FALSE(run.finished());
        EXPECT_EQ(run.keys_left(), 0) << "the session reaches the screen with every key read";
        EXPECT_TRUE(kit::testing::matches_golden(run.screen(), s.name));
    }
}

}  // namespace
}  // namespace phase
