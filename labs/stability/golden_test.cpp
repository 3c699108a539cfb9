// Every distinct screen of stability_lab pinned as a reviewed golden picture.
#include <gtest/gtest.h>

#include "kit/golden.hpp"
#include "labs/stability/screens.hpp"
#include "labs/stability/stability_lab.hpp"

namespace stability {
namespace {

TEST(StabilityLabGolden, EveryScreenMatchesItsReviewedPicture) {
    for (const testing::LabScreen& s : testing::lab_screens()) {
        SCOPED_TRACE(s.name);
        platform::HeadlessRun run(stability_lab_main);
        s.reach(run);
        ASSERT_FALSE(run.finished());
        EXPECT_EQ(run.keys_left(), 0) << "the session reaches the screen with every key read";
        EXPECT_TRUE(kit::testing::matches_golden(run.screen(), s.name));
    }
}

}  // namespace
}  // namespace stability
