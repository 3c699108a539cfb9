// Every distinct screen of lfc_afc_lab and lfc_afc_lab_95 against its reviewed picture: the
// title, an exercise, the score line after it, the markings of a wrong answer, the 1995
// menu, its help page and each step of its worked example, one answer from the pass, the
// completion.
#include <gtest/gtest.h>

#include "kit/lab_screens_golden.hpp"
#include "labs/lfc_afc/screens.hpp"

namespace lfc_afc {
namespace {

TEST(LfcAfcScreens, MatchTheirReviewedPictures) {
    for (Edition edition : {Edition::of_1997, Edition::of_1995})
        EXPECT_TRUE(kit::testing::screens_match_goldens(testing::program_of(edition), testing::lab_screens(edition)));
}

}  // namespace
}  // namespace lfc_afc
