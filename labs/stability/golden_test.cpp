// Every distinct screen of stability_lab pinned as a reviewed golden picture.
#include <gtest/gtest.h>

#include "kit/lab_screens_golden.hpp"
#include "labs/stability/screens.hpp"
#include "labs/stability/stability_lab.hpp"

namespace stability {
namespace {

TEST(StabilityLabGolden, EveryScreenMatchesItsReviewedPicture) {
    EXPECT_TRUE(kit::testing::screens_match_goldens(stability_lab_main, testing::lab_screens()));
}

}  // namespace
}  // namespace stability
