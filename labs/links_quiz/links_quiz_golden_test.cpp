// Every distinct screen of the links quiz pinned as a reviewed golden picture: the title
// screens of both editions, the six task screens, a wrong answer with the right panel marked
// and the review prompt, the score line after an answer, one answer from the pass, the
// completion, and edition 1.2's work screen. The draws are scripted, so every screen is the
// same on every run.
#include <gtest/gtest.h>

#include "kit/golden.hpp"
#include "labs/links_quiz/screens.hpp"

namespace links_quiz {
namespace {

TEST(LinksQuizGolden, EveryScreenMatchesItsReviewedPicture) {
    for (Edition edition : {Edition::V1_3, Edition::V1_2})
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
}  // namespace links_quiz
