// Every distinct screen of afc_lab_v22 pinned as a reviewed golden picture: the title, the
// boxes of the five steps, a wrong answer at each step with its menu, the help it opens, the
// three pages of the worked example, the score line of the next exercise and the completion.
// The draws are scripted, so every screen is the same on every run.
#include <gtest/gtest.h>

#include "kit/lab_screens_golden.hpp"
#include "labs/afc/exercise.hpp"
#include "labs/afc/v22_screens.hpp"

namespace afc {
namespace {

TEST(AfcLabV22Golden, EveryScreenMatchesItsReviewedPicture) {
    EXPECT_TRUE(kit::testing::screens_match_goldens(afc_lab_v22_main, testing::v22_lab_screens()));
}

}  // namespace
}  // namespace afc
