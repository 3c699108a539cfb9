// Every distinct screen of the links quiz pinned as a reviewed golden picture: the title
// screens of both editions, the six task screens, a wrong answer with the right panel marked
// and the review prompt, the score line after an answer, one answer from the pass, the
// completion, and edition 1.2's work screen. The draws are scripted, so every screen is the
// same on every run.
#include <gtest/gtest.h>

#include "kit/lab_screens_golden.hpp"
#include "labs/links_quiz/screens.hpp"

namespace links_quiz {
namespace {

TEST(LinksQuizGolden, EveryScreenMatchesItsReviewedPicture) {
    for (Edition edition : {Edition::V1_3, Edition::V1_2})
        EXPECT_TRUE(kit::testing::screens_match_goldens(testing::program_of(edition), testing::lab_screens(edition)));
}

}  // namespace
}  // namespace links_quiz
