/*
 * Runs the matching game as rounds of levels made of timed questions, with one MatchGameState
 * carried through the whole run. run_matching_game sets the level and takes its question count
 * from start_level; ask_question then poses a question, gets the answer from wait_timed_choice,
 * scores it and redraws the stats. The scoring steers the loops through the state: questions_left
 * runs down with right answers, pass_broken leaves a level early, and last_answer_right decides
 * between the next level and a new round from level 1. Times are in hundredths of a second.
 */
#include "labs/links_match/game.hpp"

#include <cmath>

#include "kit/shell.hpp"

namespace links_match {
namespace {

constexpr std::int32_t DAY_HUNDREDTHS = 8'640'000;

}  // namespace

std::int32_t time_of_day_hundredths(platform::Console& con) { return con.time_of_day(); }

// C++ keeps the sign of a negative remainder, hence the added day. A start at 8639900 and a now of
// 100, past midnight, give -8639800 and then 200, two seconds.
std::int32_t hundredths_since(std::int32_t start, std::int32_t now) {
    return ((now - start) % DAY_HUNDREDTHS + DAY_HUNDREDTHS) % DAY_HUNDREDTHS;
}

std::int32_t answer_time(int questions_left) { return ANSWER_TIME_PER_QUESTION * questions_left + ANSWER_TIME_BASE; }

// One pixel stands for 40 hundredths. Halves round away from zero, so -19 still gives 0 while -20
// gives -1, the first length that ends the loop in wait_timed_choice.
int bar_length(std::int32_t hundredths) {
    return static_cast<int>(std::lround(static_cast<double>(hundredths) * TIMER_SCALE_PIXELS / TIMER_SCALE_HUNDREDTHS));
}

// The loop polls because the bar must keep shrinking while no key comes; read_code would block, so
// key_waiting is asked first. Position 0 means no choice yet, and keys other than the arrows are
// read and dropped.
TimedChoice wait_timed_choice(platform::Pc& pc, std::int32_t time_limit) {
    draw_answer_bar(pc.gfx, bar_length(time_limit));
    TimedChoice choice;
    const std::int32_t start = time_of_day_hundredths(pc.con);
    for (;;) {
        const std::int32_t elapsed = hundredths_since(start, time_of_day_hundredths(pc.con));
        const int length = bar_length(time_limit - elapsed);
        erase_answer_bar_right_of(pc.gfx, length);
        if (pc.con.key_waiting()) {
            switch (pc.con.read_code()) {
            case platform::key::UP: choice.position = UP; break;
            case platform::key::RIGHT: choice.position = RIGHT; break;
            case platform::key::DOWN: choice.position = DOWN; break;
            case platform::key::LEFT: choice.position = LEFT; break;
            default: break;
            }
            if (choice.position != 0) frame_chosen_box(pc.gfx, choice.position);
        }
        if (choice.position != 0 || length < 0) break;
    }
    choice.elapsed = hundredths_since(start, time_of_day_hundredths(pc.con));
    return choice;
}

// At level 3 an answer after 7 seconds misses the 5-second step but beats those of 10 and 15, so
// the rating grows by 1 + 2 = 3.
void count_right_answer(MatchGameState& state, std::int32_t elapsed) {
    state.rating += 1;
    state.questions_left -= 1;
    // A point for every 5-second step of the level still ahead of the answer.
    for (int k = 1; k <= state.level; ++k)
        if (elapsed < BONUS_STEP * k) state.rating += 1;
    state.right += 1;
}

// The best rating must be taken before the rating drops to 0. On level 1 the question count starts
// over, so that level ends only after an unbroken run of right answers; on higher levels
// pass_broken ends the attempt.
void count_wrong_answer(MatchGameState& state) {
    if (state.rating > state.best_rating) state.best_rating = state.rating;
    state.rating = 0;
    if (state.level > state.highest_level) state.highest_level = state.level;
    if (state.level == 1) {
        state.questions_left = state.highest_level > 1 ? REVIEW_QUESTIONS : QUESTIONS_PER_LEVEL;
    } else {
        state.pass_broken = true;
    }
}

// The values are matched by position, so their order must follow the fields of GameStats; two
// swapped numbers of the same type would still compile.
GameStats stats_of(const MatchGameState& state) {
    return {state.right, state.total, state.rating, state.best_rating, state.level, state.highest_level};
}

void ask_question(platform::Pc& pc, MatchGameState& state, const QuestionObserver& observer) {
    state.total += 1;
    if (state.level >= 2) state.pass_broken = false;
    const MatchQuestion question = make_question(pc, state.level);
    if (observer) observer(question, state);
    // The limit depends on questions_left and so is taken before the answer is counted. The
    // observer has already run, so its work does not use up answer time.
    const std::int32_t limit = answer_time(state.questions_left);
    const TimedChoice choice = wait_timed_choice(pc, limit);

    // The time is checked again because the wait runs on until the bar length is negative: a key
    // 0.1 seconds past the limit still frames a box but counts as wrong.
    const bool right = choice.position == question.correct_position && choice.elapsed <= limit;
    state.last_answer_right = right;
    if (!right) mark_correct_box(pc, question.correct_position);
    pc.gfx.set_line(platform::LineStyle::Solid, 1);
    show_continue_hint(pc.gfx);

    // The next bar uses questions_left - 1 because count_right_answer, which lowers the count,
    // runs only after it.
    if (right) {
        // The bar shows the next question's time at once, cleared right of it.
        const int next = bar_length(answer_time(state.questions_left - 1));
        draw_answer_bar(pc.gfx, next);
        erase_answer_bar_right_of(pc.gfx, next);
        count_right_answer(state, choice.elapsed);
    } else {
        count_wrong_answer(state);
    }
    state.percent = draw_game_stats(pc.gfx, stats_of(state));
    // Arrows pressed before Space are swallowed here and cannot answer the next question.
    wait_for_space(pc);
}

int run_matching_game(platform::Pc& pc, const QuestionObserver& observer) {
    const kit::LabShellSettings& settings = kit::shell_settings(kit::Deliverable::links_match);
    kit::start_graphics(pc, settings);
    kit::show_title_screen(pc, settings);
    draw_game_board(pc.gfx);
    MatchGameState state;
    draw_game_stats(pc.gfx, stats_of(state));
    show_ready_prompt(pc);

    for (;;) {
        state.level = 1;
        state.questions_left = start_level(pc, 1, state.highest_level);
        while (state.questions_left > 0) ask_question(pc, state, observer);
        // After a wrong answer the remaining levels are skipped and the round restarts. A first
        // fall at level 4 makes 4 the highest level, so the next round asks 5 questions at levels
        // 1 to 3 and 10 again at level 4.
        for (int level = 2; level <= LEVEL_COUNT; ++level) {
            if (state.last_answer_right) {
                state.level = level;
                state.questions_left = start_level(pc, level, state.highest_level);
                // Every question clears pass_broken first, so the flag of a failed pass
                // cannot skip the level.
                do {
                    ask_question(pc, state, observer);
                } while (state.questions_left > 0 && !state.pass_broken);
            }
            // Two-digit level numbers need the wide box, whether level 9 ran or not.
            if (level == 9) widen_level_box(pc.gfx);
        }
        // Skipped levels leave last_answer_right false, so it is true here only when every level
        // of this round was completed.
        if (state.last_answer_right) break;  // level 12 is done
    }
    kit::show_completion_screen(pc, settings);
}

}  // namespace links_match
