#pragma once
// The matching game links_match: twelve levels of timed questions over the representations
// of the ten typical links. A right answer in time earns rating points, more when it is fast;
// a wrong or late one ends the run: the rating falls to zero, the best rating and the highest
// level reached stay, and from level 2 on the game starts again at level 1. All twelve levels
// in one pass without a wrong answer from level 2 on complete the work.
#include <cstdint>
#include <functional>

#include "labs/links_match/board.hpp"
#include "labs/links_match/questions.hpp"
#include "platform/pc.hpp"

namespace links_match {

inline constexpr int ANSWER_TIME_BASE = 1000;          // hundredths of a second
inline constexpr int ANSWER_TIME_PER_QUESTION = 500;   // per question still needed
inline constexpr int BONUS_STEP = 500;                 // hundredths per bonus step

struct MatchGameState {
    int level = 1;
    int highest_level = 1;  // the highest level at which a wrong answer has been given
    int questions_left = 0;
    double total = 0, right = 0, percent = 0, rating = 0, best_rating = 0;
    bool last_answer_right = false;
    bool pass_broken = false;  // a wrong answer at level 2 or higher ended the pass
};

// Hours * 360000 + minutes * 6000 + seconds * 100 + hundredths, from the console's clock.
std::int32_t time_of_day_hundredths(platform::Console& con);
// Hundredths from `start` to `now` on the time of day, across midnight too.
std::int32_t hundredths_since(std::int32_t start, std::int32_t now);

// 500 per question still needed, plus 1000: 6000 for 10, 3500 for 5, 1500 for 1.
std::int32_t answer_time(int questions_left);
// The bar for a time: hundredths / 6000 * 150 pixels, halves away from zero (-20 gives -1).
int bar_length(std::int32_t hundredths);

// The answer wait: the full bar, then until a direction key chooses a box (framed at once) or
// the bar has run out (20 hundredths after the limit). Up, Right, Down and Left choose 1..4 by
// their second codes, so "H", "M", "P" and "K" choose as well; other codes are dropped.
struct TimedChoice {
    int position = 0;         // 0: none
    std::int32_t elapsed = 0; // hundredths, read after the wait
};
TimedChoice wait_timed_choice(platform::Pc& pc, std::int32_t time_limit);

// The scoring of an answer, without drawing.
void count_right_answer(MatchGameState& state, std::int32_t elapsed);
void count_wrong_answer(MatchGameState& state);
GameStats stats_of(const MatchGameState& state);

// Called with every question after it is on the board and before the answer wait (tests
// answer from it).
using QuestionObserver = std::function<void(const MatchQuestion&, const MatchGameState&)>;

// One question of the current level: the board, the wait, the judgement, the score and the
// Space wait.
void ask_question(platform::Pc& pc, MatchGameState& state, const QuestionObserver& observer);

// The program: title, board, ready prompt, passes over the twelve levels until one is
// complete, then "ЗАДАНИЕ ВЫПОЛНЕНО" over the board and the release key (exit code 0).
int run_matching_game(platform::Pc& pc, const QuestionObserver& observer = {});

}  // namespace links_match
