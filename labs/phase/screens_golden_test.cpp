// Every distinct screen of phase_char_lab as a reviewed picture: the title, the task with the
// browser, browsing, the score line with the next task, a wrong answer with its plot and the
// menu, the six help pages, the three worked-example pages, the score line after the wrong
// answer, the completion screen.
#include <gtest/gtest.h>

#include "kit/lab_screens_golden.hpp"
#include "labs/phase/exercise.hpp"
#include "labs/phase/screens.hpp"

namespace phase {
namespace {

TEST(PhaseCharLabScreens, MatchTheirReviewedPictures) {
    EXPECT_TRUE(kit::testing::screens_match_goldens(phase_char_lab_main, testing::lab_screens()));
}

}  // namespace
}  // namespace phase
