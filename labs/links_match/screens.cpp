#include "labs/links_match/screens.hpp"

#include <array>
#include <stdexcept>
#include <string>

#include "labs/links_match/board.hpp"
#include "labs/links_match/game.hpp"
#include "labs/links_match/questions.hpp"

namespace links_match::testing {
namespace {

using platform::HeadlessRun;
namespace key = platform::key;

constexpr std::array<int, 5> ARROWS{0, key::UP, key::RIGHT, key::DOWN, key::LEFT};

// A session from the title through the ready prompt to the first question. It keeps the
// level and the right box of the question on the board; its wrong answers are all at
// level 1, so every level takes ten questions and the levels follow each other.
class Session {
public:
    explicit Session(HeadlessRun& run) : run_(run) {
        run_.press('x').until_idle();  // the title takes any key
        next(key::ENTER);              // the ready prompt
    }

    // Chooses the right box (or the one after it) `after_ms` after the wait began.
    void answer(bool right, int after_ms = 0) {
        run_.idle(after_ms).press_extended(ARROWS[static_cast<std::size_t>(right ? right_box_ : right_box_ % 4 + 1)]);
        run_.until_idle();
        judged(right && after_ms <= 10 * answer_time(questions_left_));
    }
    // Answers right at once, each answer followed by Space.
    void answer_right(int n) {
        for (int i = 0; i < n; ++i) {
            answer(true);
            next(key::SPACE);
        }
    }
    // The answer the bar ran out on, after `ms` without a key.
    void no_answer(int ms) {
        run_.idle(ms).until_idle();
        judged(false);
    }
    // Space after an answer: the next question (or the completion after level 12).
    void next(int code = key::SPACE) {
        const std::size_t first_draw = run_.random().draws().size();
        run_.press(code).until_idle();
        if (level_ <= LEVEL_COUNT) right_box_ = right_box_from_draws(run_, first_draw, level_);
    }

private:
    void judged(bool right) {
        if (!right) {
            if (level_ > 1) throw std::logic_error("the session answers wrong at level 1 only");
            questions_left_ = QUESTIONS_PER_LEVEL;
        } else if (--questions_left_ == 0) {
            ++level_;
            questions_left_ = QUESTIONS_PER_LEVEL;
        }
    }

    HeadlessRun& run_;
    int level_ = 1;
    int questions_left_ = QUESTIONS_PER_LEVEL;
    int right_box_ = 0;
};

// A right answer 4 s into the first question, then a wrong one 12 s into the second.
void right_then_wrong(Session& s) {
    s.answer(true, 4000);
    s.next();
    s.answer(false, 12000);
}

std::vector<LabScreen> all_screens() {
    using R = HeadlessRun&;
    std::vector<LabScreen> screens{
        {"title", [](R) {}},
        {"ready", [](R run) { run.until_idle().press(key::SPACE); }},
        {"question", [](R run) { Session s(run); }},
        {"right_answer", [](R run) { Session(run).answer(true, 4000); }},
        {"wrong_answer", [](R run) {
             Session s(run);
             right_then_wrong(s);
         }},
        // After the wrong answer level 1 takes ten questions again.
        {"level_10", [](R run) {
             Session s(run);
             right_then_wrong(s);
             s.next();
             s.answer_right(10 * 9);
         }},
        {"completion", [](R run) {
             Session s(run);
             right_then_wrong(s);
             s.next();
             s.answer_right(10 * 12);
         }},
        // The bar run out: a key a tenth of a second after the limit of the first question
        // (60 s) frames the right box, which is then marked as the right answer; no key at
        // all leaves no frame. The eaten bar takes the scale's outline and caption with it.
        {"late_answer", [](R run) { Session(run).answer(true, 60100); }},
        {"no_answer", [](R run) {
             Session s(run);
             s.answer(true, 60100);
             s.next();
             s.no_answer(61000);
         }},
    };
    // The first question of levels with their own question rules, reached by right answers.
    for (int level : {2, 6, 8, 12})
        screens.push_back({"level_" + std::to_string(level) + "_start", [level](R run) {
                               Session s(run);
                               s.answer_right(10 * (level - 1));
                           }});
    return kit::testing::named_screens("links_match", screens);
}

}  // namespace

int right_box_from_draws(HeadlessRun& run, std::size_t first_draw, int level) {
    // A generator that repeats the draws in their order: each draw over n values takes the
    // next recorded draw over n.
    platform::Random again;
    const auto& draws = run.random().draws();
    for (std::size_t i = first_draw; i < draws.size(); ++i) again.script(draws[i].first, {draws[i].second});
    return draw_match_question(again, level).correct_position;
}

const std::vector<LabScreen>& lab_screens() {
    static const std::vector<LabScreen> screens = all_screens();
    return screens;
}

}  // namespace links_match::testing
