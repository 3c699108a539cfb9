// Every distinct screen of afc_lab pinned as a reviewed golden picture.
#include <gtest/gtest.h>

#include "kit/lab_screens_golden.hpp"
#include "labs/afc/exercise.hpp"
#include "labs/afc/screens.hpp"

namespace afc {
namespace {

TEST(AfcLabGolden, EveryScreenMatchesItsReviewedPicture) {
    EXPECT_TRUE(kit::testing::screens_match_goldens(afc_lab_main, testing::lab_screens()));
}

}  // namespace
}  // namespace afc
