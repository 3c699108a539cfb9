// Every distinct screen of lfc_afc_lab and lfc_afc_lab_95 against its reviewed picture: the
// title, an exercise, the score line after it, the markings of a wrong answer, the 1995
// menu, its help page and each step of its worked example, one answer from the pass, the
// completion.
#include <gtest/gtest.h>

#include "kit/golden.hpp"
#include "labs/lfc_afc/screens.hpp"

namespace lfc_afc {
namespace {

TEST(LfcAfcScreens, MatchTheirReviewedPictures) {
    for (Edition edition : {Edition::of_1997, Edition::of_1995})
        for (const testing::LabScreen& s : testing::lab_screens(edition)) {
            SCOPED_TRACE(s.name);
            platform::HeadlessRun run(testing::program_of(edition));
            s.reach(run);
            ASSERT_FALSE(run.finished());
            EXPECT_EQ(run.keys_left(), 0) << "the session reaches the screen with every key read";
            EXPECT_TRUE(kit::testing::matches_golden(run.screen(), s.name));
        }
}

}  // namespace
}  // namespace lfc_afc
