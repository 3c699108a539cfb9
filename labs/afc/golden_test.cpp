// Every distinct screen of afc_lab pinned as a reviewed golden picture.
#include <gtest/gtest.h>

#include "kit/golden.hpp"
#include "labs/afc/exercise.hpp"
#include "labs/afc/screens.hpp"

namespace afc {
namespace {

TEST(AfcLabGolden, EveryScreenMatchesItsReviewedPicture) {
    for (const testing::LabScreen& s : testing::lab_screens()) {
        SCOPED_TRACE(s.name);
        platform::HeadlessRun run(afc_lab_main);
        s.reach(run);
        ASSERT_FALSE(run.finished());
        EXPECT_EQ(run.keys_left(), 0) << "the session reaches the screen with every key read";
        EXPECT_TRUE(kit::testing::matches_golden(run.screen(), s.name));
    }
}

}  // namespace
}  // namespace afc
