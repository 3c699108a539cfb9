// The matching game: its arithmetic (answer time, bar, scoring), the timed answer wait on
// virtual time, and the real program driven headless from the title through the twelve
// levels to "ЗАДАНИЕ ВЫПОЛНЕНО" and the release key. The tests learn each question's right
// box from the program's question observer and answer at chosen virtual times.
#include "labs/links_match/game.hpp"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "kit/lab_screens_golden.hpp"
#include "kit/screen_check.hpp"
#include "labs/links_match/screens.hpp"
#include "platform/headless.hpp"

namespace links_match {
namespace {

using kit::testing::count_colour;
using kit::testing::ExpectedScreen;
using platform::HeadlessRun;
using platform::Pc;
namespace key = platform::key;
using namespace platform;  // the colours

TEST(MatchArithmetic, AnswerTimeAndBarLength) {
    struct Case {
        int questions_left;
        std::int32_t time;
        int bar;
    };
    // 500 per question plus 1000 hundredths; 150 pixels for 60 s, halves away from zero.
    const Case cases[] = {{10, 6000, 150}, {5, 3500, 88}, {1, 1500, 38}, {0, 1000, 25}, {9, 5500, 138}};
    for (const Case& c : cases) {
        EXPECT_EQ(answer_time(c.questions_left), c.time);
        EXPECT_EQ(bar_length(c.time), c.bar) << c.time;
    }
    EXPECT_EQ(bar_length(-19), 0);
    EXPECT_EQ(bar_length(-20), -1);
    EXPECT_EQ(bar_length(20), 1);
    EXPECT_EQ(bar_length(19), 0);
}

TEST(MatchArithmetic, ElapsedTimeCountsAcrossMidnight) {
    EXPECT_EQ(hundredths_since(100, 350), 250);
    EXPECT_EQ(hundredths_since(8'639'950, 50), 100);  // 23:59:59.50 to 00:00:00.50
    EXPECT_EQ(hundredths_since(8'639'999, 0), 1);
}

TEST(MatchScoring, RightAnswersEarnAPointAndTheirSpeedBonus) {
    struct Case {
        int level;
        std::int32_t elapsed;
        double points;
    };
    const Case cases[] = {
        {12, 230, 13},  // within 5 s: level + 1
        {1, 700, 1},    // 7 s at level 1: the base point only
        {3, 700, 3},    // 7 s at level 3: the steps at 10 s and 15 s are still ahead
        {5, 499, 6},
        {5, 500, 5},    // at exactly 5 s the first step is lost
        {5, 2499, 2},
        {5, 2500, 1},
        {1, 0, 2},
    };
    for (const Case& c : cases) {
        MatchGameState s;
        s.level = c.level;
        s.rating = 7;
        s.questions_left = 4;
        count_right_answer(s, c.elapsed);
        EXPECT_EQ(s.rating, 7 + c.points) << "level " << c.level << " elapsed " << c.elapsed;
        EXPECT_EQ(s.questions_left, 3);
        EXPECT_EQ(s.right, 1);
    }
}

TEST(MatchScoring, AWrongAnswerEndsTheRun) {
    struct Case {
        int level, highest;
        double rating, best;
        int questions_left_after;  // at level 1
        double best_after;
        int highest_after;
        bool broken;
    };
    const Case cases[] = {
        {1, 1, 40, 10, 10, 40, 1, false},  // level 1: the count starts again at 10
        {1, 4, 5, 10, 5, 10, 4, false},    // after a failure higher up: 5
        {7, 1, 270, 300, 0, 300, 7, true}, // the best is kept; the pass is broken
        {3, 7, 50, 0, 0, 50, 7, true},     // the highest level does not fall
    };
    for (const Case& c : cases) {
        MatchGameState s;
        s.level = c.level;
        s.highest_level = c.highest;
        s.rating = c.rating;
        s.best_rating = c.best;
        s.questions_left = 3;
        s.right = 9;
        count_wrong_answer(s);
        EXPECT_EQ(s.rating, 0);
        EXPECT_EQ(s.best_rating, c.best_after);
        EXPECT_EQ(s.highest_level, c.highest_after);
        EXPECT_EQ(s.pass_broken, c.broken);
        EXPECT_EQ(s.right, 9);
        if (c.level == 1) {
            EXPECT_EQ(s.questions_left, c.questions_left_after);
        }
    }
}

// The answer wait alone, on virtual time from the given time of day; returns position and
// elapsed hundredths as position * 100000 + elapsed. A key test costs a millisecond of virtual
// time, less than the clock's hundredth, so the time read after the last pass is the time
// that pass saw.
HeadlessRun timed_wait(std::int32_t limit, std::int32_t start_time = 12 * 360000) {
    HeadlessRun::Options options;
    options.start_time = start_time;
    options.poll_step_ms = 1;
    return HeadlessRun(
        [limit](Pc& pc) {
            const TimedChoice c = wait_timed_choice(pc, limit);
            return c.position * 100000 + c.elapsed;
        },
        options);
}

TEST(AnswerWait, AKeyAtTheLimitCountsAndLaterOnesAreFramedButLate) {
    const std::int32_t limit = 1500;
    struct Case {
        int key_at;  // hundredths after the start; -1: none
        int position;
        std::int32_t elapsed;
    };
    const Case cases[] = {
        {0, 1, 0}, {230, 1, 230}, {1500, 1, 1500}, {1501, 1, 1501}, {1519, 1, 1519},
        {1520, 0, 1520},  // the bar ran out before the key: the wait ends without it
        {-1, 0, 1520},
    };
    for (const Case& c : cases) {
        HeadlessRun run = timed_wait(limit);
        if (c.key_at >= 0) {
            run.idle(10 * c.key_at).press_extended(key::UP);
        } else {
            run.idle(30000);
        }
        run.until_idle();
        ASSERT_TRUE(run.finished()) << "key at " << c.key_at;
        EXPECT_EQ(*run.exit_code() / 100000, c.position) << "key at " << c.key_at;
        EXPECT_EQ(*run.exit_code() % 100000, c.elapsed) << "key at " << c.key_at;
        // Framed in yellow, width 3, as soon as it is chosen.
        EXPECT_EQ(count_colour(run.screen(), 225, 70, 425, 72, YELLOW) > 0, c.position == 1) << "key at " << c.key_at;
        // Right only up to the limit itself.
        EXPECT_EQ(c.position == 1 && c.elapsed <= limit, c.key_at >= 0 && c.key_at <= limit);
    }
}

TEST(AnswerWait, AWaitAcrossMidnightMeasuresItsRealTime) {
    HeadlessRun run = timed_wait(1500, 8'639'950);
    run.idle(1000).press_extended(key::LEFT).until_idle();
    EXPECT_EQ(*run.exit_code(), 4 * 100000 + 100);
}

TEST(AnswerWait, OnlyTheDirectionCodesChoose) {
    struct Case {
        std::vector<int> codes;  // negative: an extended key
        int position;
    };
    const Case cases[] = {
        {{-key::UP}, 1}, {{-key::RIGHT}, 2}, {{-key::DOWN}, 3}, {{-key::LEFT}, 4},
        {{'H'}, 1}, {{'M'}, 2}, {{'P'}, 3}, {{'K'}, 4},
        {{key::SPACE, key::ENTER, 'a', -key::F1, -key::DOWN}, 3},
    };
    for (const Case& c : cases) {
        HeadlessRun run = timed_wait(6000);
        for (int code : c.codes) {
            if (code < 0) {
                run.press_extended(-code);
            } else {
                run.press(code);
            }
        }
        run.until_idle();
        EXPECT_EQ(*run.exit_code() / 100000, c.position);
        EXPECT_EQ(run.keys_left(), 0);
    }
}

TEST(AnswerWait, TheBarShrinksWithTheTimeLeft) {
    // 6000 hundredths: 150 pixels; 20 s later 100 pixels are left: x 30..129 red, 130.. cyan.
    HeadlessRun run = timed_wait(6000);
    run.idle(20000).until_idle();
    ASSERT_EQ(run.parked_in(), "poll");
    EXPECT_TRUE(kit::testing::region_is(run.screen(), 30, 320, 129, 335, RED));
    EXPECT_TRUE(kit::testing::region_is(run.screen(), 130, 320, 180, 335, CYAN));
}

// ---- the whole game ----

constexpr std::array<int, 5> ARROWS{0, key::UP, key::RIGHT, key::DOWN, key::LEFT};

// The real program with its question observer, past the title and the ready prompt, waiting
// for the first answer.
struct Game {
    MatchQuestion question;
    MatchGameState state;
    std::map<int, int> asked_at_level;  // questions per level in the current record
    HeadlessRun run;

    Game()
        : run([this](Pc& pc) {
              return run_matching_game(pc, [this](const MatchQuestion& q, const MatchGameState& s) {
                  question = q;
                  state = s;
                  asked_at_level[s.level] += 1;
              });
          }) {
        run.press('x').until_idle();  // the title takes any key
        // The ready prompt waits in a key read: the program sleeps until Enter.
        EXPECT_EQ(run.parked_in(), "read");
        run.press(key::ENTER).until_idle();
    }

    // Answers the question on the board `after_ms` after the wait parked, then Space.
    void answer(bool right, int after_ms = 0) {
        const int correct = question.correct_position;
        run.idle(after_ms).press_extended(ARROWS[static_cast<std::size_t>(right ? correct : correct % 4 + 1)]);
        run.until_idle();
        ASSERT_EQ(run.parked_in(), "read") << "the Space wait";
        run.press(key::SPACE).until_idle();
    }
    void answer_right(int n) {
        for (int i = 0; i < n; ++i) answer(true);
    }
};

// The stats panel shows these values.
::testing::AssertionResult panel_shows(const platform::Framebuffer& screen, int level, const std::string& total,
                                       const std::string& percent, const std::string& rating, int highest,
                                       const std::string& best) {
    ExpectedScreen want(CYAN);
    want.text(592, 32, 2, RED, std::to_string(level));
    want.text(572, 60, 1, BLUE, total).text(572, 80, 1, BLUE, percent).text(572, 105, 1, RED, rating);
    want.text(592, 134, 2, BLUE, std::to_string(highest)).text(572, 174, 1, BLUE, best);
    for (const auto& r : {std::array<int, 4>{587, 31, 610, 47}, {570, 60, 610, 68}, {570, 80, 610, 88},
                          {570, 105, 610, 113}, {570, 131, 610, 147}, {570, 174, 610, 182}}) {
        const auto result = want.shown_in(screen, r[0], r[1], r[2], r[3]);
        if (!result) return result;
    }
    return ::testing::AssertionSuccess();
}

// Beeps of 1000 Hz lasting `ms`.
int beeps(const std::vector<ToneEvent>& tones, int ms) {
    int n = 0;
    for (std::size_t i = 0; i + 1 < tones.size(); ++i)
        n += tones[i].hz == 1000 && tones[i + 1].hz == 0 && tones[i + 1].at_ms - tones[i].at_ms == ms;
    return n;
}

TEST(MatchGame, TwelveLevelsOfRightAnswersCompleteTheWork) {
    Game game;
    EXPECT_EQ(game.run.output(), "0\n");
    EXPECT_EQ(game.state.level, 1);
    game.answer_right(120);
    ASSERT_FALSE(game.run.finished());
    // Ten questions at every level: no failure ever raised the highest level.
    for (int level = 1; level <= 12; ++level) EXPECT_EQ(game.asked_at_level[level], 10) << "level " << level;
    // Answered a hundredth after each wait began: level + 1 points each, 10 (12 + 78) in all.
    EXPECT_TRUE(panel_shows(game.run.screen(), 12, "  120", "  100", "  900", 1, "    0"));
    ExpectedScreen done(CYAN);
    done.text(50, 150, 3, RED, "ЗАДАНИЕ ВЫПОЛНЕНО");
    const platform::Framebuffer& screen = game.run.screen();
    int red_text = 0, wrong = 0;
    for (int y = 150; y < 174; ++y)
        for (int x = 50; x < 50 + 17 * 24; ++x)
            if (done.colour_at(x, y) == RED) {
                ++red_text;
                wrong += screen.visible_colour(x, y) != RED;
            }
    EXPECT_GT(red_text, 500);
    EXPECT_EQ(wrong, 0) << "the completion text lies over the board";
    EXPECT_EQ(count_colour(screen, 225, 70, 425, 180, BLUE) > 1000, true) << "the board is not cleared";
    EXPECT_EQ(beeps(game.run.tones(), 100), 24) << "two beeps at each level start";
    EXPECT_EQ(beeps(game.run.tones(), 200), 0) << "no wrong answer";
    EXPECT_EQ(game.run.parked_in(), "read") << "the completion waits asleep for its release key";

    game.run.press(key::SPACE).press(key::ENTER).press_extended(key::UP).until_idle();
    EXPECT_FALSE(game.run.finished()) << "only the release key ends the program";
    game.run.press(key::ESC).until_idle();
    ASSERT_TRUE(game.run.finished());
    EXPECT_EQ(game.run.exit_code(), 0);
}

TEST(MatchGame, AFailureFromLevelTwoOnSendsTheStudentBackToLevelOne) {
    Game game;
    game.answer_right(60);  // levels 1 to 6
    ASSERT_EQ(game.state.level, 7);
    const int correct = game.question.correct_position;
    game.run.press_extended(ARROWS[static_cast<std::size_t>(correct % 4 + 1)]).until_idle();
    // The right box is marked in light magenta over its top frame line, with a 200 ms tone.
    ExpectedScreen mark(BLUE);
    const platform::Point label = box_geometry(correct).label;
    mark.text(label.x, label.y, 1, LIGHT_MAGENTA, "Правильный ответ");
    int shown = 0;
    for (int y = label.y; y < label.y + 8; ++y)
        for (int x = label.x; x < label.x + 16 * 8; ++x)
            shown += mark.colour_at(x, y) == LIGHT_MAGENTA && game.run.screen().visible_colour(x, y) == LIGHT_MAGENTA;
    EXPECT_GT(shown, 150);
    EXPECT_EQ(beeps(game.run.tones(), 200), 1);
    // Rating of levels 1..6: 10 (2 + 3 + ... + 7) = 270, now the best; 60 of 61 right.
    EXPECT_TRUE(panel_shows(game.run.screen(), 7, "   61", "   98", "    0", 7, "  270"));
    ExpectedScreen hint(CYAN);
    hint.text(452, 324, 1, BLUE, "Продолжение - клавиша");
    EXPECT_TRUE(hint.shown_in(game.run.screen(), 450, 320, 639, 332));
    game.asked_at_level.clear();
    game.run.press(key::SPACE).until_idle();

    // The next pass: levels below 7 take five questions, 7 and above ten. At level 1 a wrong
    // answer sets the count back to five.
    EXPECT_EQ(game.state.level, 1);
    EXPECT_EQ(game.state.questions_left, 5);
    game.answer_right(2);
    game.answer(false);
    EXPECT_EQ(game.state.questions_left, 5);
    // The level box was widened after the level-9 step of the failed pass and stays wide.
    EXPECT_EQ(game.run.screen().visible_colour(624, 39), BLUE);
    game.answer_right(5 + 5 * 5 + 6 * 10);
    ASSERT_FALSE(game.run.finished());
    std::map<int, int> expected{{1, 8}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}};
    for (int level = 7; level <= 12; ++level) expected[level] = 10;
    EXPECT_EQ(game.asked_at_level, expected);
    // 61 + 93 questions, 60 + 92 right: 98.7 %.
    const platform::Framebuffer& screen = game.run.screen();
    ExpectedScreen total(CYAN);
    total.text(572, 60, 1, BLUE, "  154").text(572, 80, 1, BLUE, "   99");
    EXPECT_TRUE(total.shown_in(screen, 570, 60, 610, 88));
    // Level starts: levels 1 to 7 of the failed pass (8 to 12 are skipped), all twelve of the
    // next one, each with its two beeps; one 200 ms tone for each of the two wrong answers.
    EXPECT_EQ(beeps(game.run.tones(), 100), 2 * (7 + 12));
    EXPECT_EQ(beeps(game.run.tones(), 200), 2);
    game.run.press(key::ESC).until_idle();
    EXPECT_EQ(game.run.exit_code(), 0);
}

// Every distinct screen of the game, pinned as a reviewed picture (the default seed makes the
// questions the same on every run).
TEST(MatchGameGolden, EveryScreenMatchesItsReviewedPicture) {
    EXPECT_TRUE(
        kit::testing::screens_match_goldens([](Pc& pc) { return run_matching_game(pc); }, testing::lab_screens()));
}

}  // namespace
}  // namespace links_match
