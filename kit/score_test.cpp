/*
 * Checks the rounding, the three-character cut and a whole streak with one wrong answer in it. The
 * streak test plays the lab's part by raising the total before each exercise is counted.
 */
#include "kit/score.hpp"

#include <gtest/gtest.h>

namespace kit {
namespace {

TEST(QuizScore, PercentRoundsHalvesAwayFromZero) {
    struct Case {
        int correct, total, percent;
    };
    // The cases sit around the halves: 1 of 40 is 2.5 and gives 3, 1 of 200 is 0.5 and gives 1,
    // while 1 of 201 falls just below a half and gives 0.
    const Case cases[] = {
        {2, 3, 67}, {1, 8, 13}, {1, 3, 33}, {0, 1, 0},  {1, 1, 100}, {3, 8, 38},
        {1, 40, 3}, {1, 200, 1}, {1, 201, 0}, {7, 8, 88}, {0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(score_percent(c.correct, c.total), c.percent) << c.correct << " of " << c.total;
    }
}

TEST(QuizScore, NumberTextHasNoBlanksAndAtMostThreeCharacters) {
    EXPECT_EQ(number_text(0), "0");
    EXPECT_EQ(number_text(7), "7");
    EXPECT_EQ(number_text(10), "10");
    EXPECT_EQ(number_text(100), "100");
    EXPECT_EQ(number_text(999), "999");
    EXPECT_EQ(number_text(1000), "100");
    EXPECT_EQ(number_text(12345), "123");
}

TEST(QuizScore, AWrongExerciseRestartsTheStreakButKeepsThePercentage) {
    QuizScore score;
    EXPECT_EQ(score.remaining, PASS_STREAK);
    for (int i = 1; i <= 9; ++i) {
        score.total += 1;
        count_exercise(score, true);
    }
    EXPECT_EQ(score.remaining, 1);
    EXPECT_EQ(score.percent, 100);
    // The tenth exercise is wrong: 9 of 10 gives 90, and the nine right answers no longer count
    // towards the streak.
    score.total += 1;
    count_exercise(score, false);
    EXPECT_EQ(score.correct, 9);
    EXPECT_EQ(score.remaining, 10);
    EXPECT_EQ(score.percent, 90);
    for (int i = 1; i <= 10; ++i) {
        score.total += 1;
        count_exercise(score, true);
    }
    EXPECT_EQ(score.remaining, 0);
    EXPECT_EQ(score.correct, 19);
    EXPECT_EQ(score.percent, 95);  // 19 of 20
}

}  // namespace
}  // namespace kit
