// Every distinct screen of afc_lab_v22 pinned as a reviewed golden picture: the title, the
// boxes of the five steps, a wrong answer at each step with its menu, the help it opens, the
// three pages of the worked example, the score line of the next exercise and the completion.
// The draws are scripted, so every screen is the same on every run.
#include <gtest/gtest.h>

#include "kit/golden.hpp"
#include "labs/afc/exercise.hpp"
#include "labs/afc/v22_screens.hpp"

namespace afc {
namespace {

TEST(AfcLabV22Golden, EveryScreenMatchesItsReviewedPicture) {
    for (const testing::LabScreen& s : testing::v22_lab_screens()) {
        SCOPED_TRACE(s.name);
        platform::HeadlessRun run(afc_lab_v22_main);
        s.reach(run);
        ASSERT_FALSE(run.finished());
        EXPECT_EQ(run.keys_left(), 0) << "the session reaches the screen with every key read";
        EXPECT_TRUE(kit::testing::matches_golden(run.screen(), s.name));
    }
}

}  // namespace
}  // namespace afc
