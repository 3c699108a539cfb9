// Both editions of the links quiz driven headless from the title screen to the release key:
// questions answered right and wrong, the red marking and the review prompt, the score line
// and the pass after ten right answers in a row. The tests script every draw of a question
// (characteristic, asked screen type, right panel, the other panels' screen types), so they
// know what each panel must show and which one is right.
#include "labs/links_quiz/links_quiz.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "kit/screen_check.hpp"
#include "kit/shell_settings.hpp"
#include "labs/links_quiz/task_screens.hpp"
#include "platform/headless.hpp"

namespace links_quiz {
namespace {

using kit::testing::count_colour;
using kit::testing::ExpectedScreen;
using kit::testing::region_is;
using platform::Framebuffer;
using platform::HeadlessRun;
using C = links::LinkCharacteristic;
namespace key = platform::key;
using namespace platform;  // the colours

struct QuestionText {
    C characteristic;
    int x;
    const char* text;
};
constexpr QuestionText QUESTIONS[] = {
    {C::STEP_RESPONSE, 60, "Укажите переходную характеристику"},
    {C::AMPLITUDE_RESPONSE, 52, "Укажите амплитудно-частотную характеристику"},
    {C::PHASE_RESPONSE, 60, "Укажите фазо-частотную характеристику"},
    {C::LOG_AMPLITUDE_RESPONSE, 10, "Укажите логарифмическую амплитудную характеристику"},
    {C::AMPLITUDE_PHASE_RESPONSE, 2, "Укажите амплитудно-фазовую частотную характеристику"},
    {C::IMPULSE_RESPONSE, 60, "Укажите весовую характеристику"},
};

// The characteristic whose question the screen shows, 0 for none.
int question_shown(const Framebuffer& screen) {
    for (const QuestionText& q : QUESTIONS) {
        ExpectedScreen want(CYAN);
        want.text(q.x, 35, 1, BLUE, q.text);
        const int right = q.x + 8 * static_cast<int>(std::string_view(q.text).size()) / 2;  // UTF-8: 2 bytes a letter
        if (want.shown_in(screen, 0, 35, right, 42)) return static_cast<int>(q.characteristic);
    }
    return 0;
}

// One question as the test scripts it.
struct Question {
    C characteristic;
    int screen_type;             // the asked one
    int correct;                 // its panel
    std::array<int, 3> others;   // the other panels' screen types, in panel order

    std::array<int, 5> panels() const {
        std::array<int, 5> values{};
        std::size_t k = 0;
        for (int p = 1; p <= 4; ++p) values[static_cast<std::size_t>(p)] = p == correct ? screen_type : others[k++];
        return values;
    }
};

// Screen types a question can use on every screen: the asked one and three more.
Question question(C c, int correct, int asked) {
    const int n = links::screen_type_count(c);
    std::array<int, 3> others{};
    for (int k = 0; k < 3; ++k) others[static_cast<std::size_t>(k)] = (asked + k) % n + 1;
    return {c, asked, correct, others};
}

// The real program of an edition with its questions scripted, past its title screen and
// waiting in the selector of the first question.
struct QuizRun {
    Edition edition;
    HeadlessRun run;

    QuizRun(Edition e, const std::vector<Question>& questions)
        : edition(e), run([e](platform::Pc& pc) { return links_quiz_main(pc, e); }) {
        for (const Question& q : questions) {
            run.random().script(characteristic_count(e), {static_cast<int>(q.characteristic) - 1});
            run.random().script(4, {q.correct - 1});
            std::vector<int> types{q.screen_type - 1};
            for (int o : q.others) types.push_back(o - 1);
            run.random().script(links::screen_type_count(q.characteristic), types);
        }
        run.press('x').until_idle();  // the title screen
    }

    const Framebuffer& screen() const { return run.screen(); }

    void choose(int panel) {
        if (panel >= 3) run.press_extended(key::DOWN);
        if (panel % 2 == 0) run.press_extended(key::RIGHT);
        run.press(key::ENTER).until_idle();
    }
};

// The panel shows exactly the curve pixels of a screen type: white (or the amplitude-phase
// magenta) where the curve alone would put them, and nowhere else inside its frame.
::testing::AssertionResult panel_shows(const Framebuffer& screen, C c, int screen_type, int panel) {
    Framebuffer alone;
    draw_panel_curve(alone, c, screen_type, panel);
    const int ink = c == C::AMPLITUDE_PHASE_RESPONSE ? LIGHT_MAGENTA : WHITE;
    const kit::BoxRect& b = answer_panel(panel);
    for (int y = b.y1 + 2; y <= b.y2 - 2; ++y)
        for (int x = b.x1 + 2; x <= b.x2 - 2; ++x)
            if ((screen.visible_colour(x, y) == ink) != (alone.pixel(x, y) == ink))
                return ::testing::AssertionFailure() << "panel " << panel << " differs at (" << x << "," << y << ")";
    return ::testing::AssertionSuccess();
}

// The question line, the link's name and the four panels of a question.
void expect_question_screen(const Framebuffer& screen, const Question& q) {
    EXPECT_EQ(question_shown(screen), static_cast<int>(q.characteristic));
    const NameLines name = link_name_lines(q.characteristic, q.screen_type);
    ExpectedScreen want(CYAN);
    draw_task_question(const_cast<Framebuffer&>(want.framebuffer()), q.characteristic, q.screen_type);
    EXPECT_TRUE(want.shown_in(screen, 0, 30, 639, 60)) << name.first;
    const std::array<int, 5> panels = q.panels();
    for (int p = 1; p <= 4; ++p)
        EXPECT_TRUE(panel_shows(screen, q.characteristic, panels[static_cast<std::size_t>(p)], p));
}

ExpectedScreen review_prompt() {
    ExpectedScreen want(CYAN);
    want.text(40, 335, 1, BLUE, "ОЗНАКОМИВШИСЬ С ПРАВИЛЬНЫМ ОТВЕТОМ, НАЖМИТЕ \"Enter\"");
    return want;
}

ExpectedScreen score_line(int total, int correct, int percent, int remaining) {
    ExpectedScreen want(CYAN);
    want.text(20, 335, 1, BLUE, kit::shell_settings(kit::Deliverable::links_quiz).score_text);
    want.text(160, 335, 1, BLUE, std::to_string(total)).text(362, 335, 1, BLUE, std::to_string(correct));
    want.text(388, 335, 1, BLUE, std::to_string(percent)).text(530, 335, 1, LIGHT_GREEN, std::to_string(remaining));
    return want;
}

// Ten questions that visit every characteristic of the edition and every panel.
std::vector<Question> ten_questions(Edition e) {
    std::vector<Question> qs;
    for (int i = 0; i < 10; ++i) {
        const C c = static_cast<C>(i % characteristic_count(e) + 1);
        qs.push_back(question(c, (i * 3) % 4 + 1, i % links::screen_type_count(c) + 1));
    }
    return qs;
}

void expect_completion(QuizRun& quiz) {
    ExpectedScreen done(CYAN);
    done.text(120, 140, 3, LIGHT_GREEN, "РАБОТА ВЫПОЛНЕНА");
    EXPECT_TRUE(done.shown_in(quiz.screen(), 0, 26, 639, 323));
    quiz.run.press('a').press(key::ENTER).press_extended(key::DOWN).until_idle();
    EXPECT_FALSE(quiz.run.finished()) << "only the release key ends the program";
    quiz.run.press(key::ESC).until_idle();
    ASSERT_TRUE(quiz.run.finished());
    EXPECT_EQ(quiz.run.exit_code(), 0);
}

TEST(LinksQuiz, TenRightAnswersPassInBothEditions) {
    for (Edition e : {Edition::V1_3, Edition::V1_2}) {
        SCOPED_TRACE(e == Edition::V1_3 ? "edition 1.3" : "edition 1.2");
        const std::vector<Question> qs = ten_questions(e);
        QuizRun quiz(e, qs);
        EXPECT_EQ(quiz.run.output(), "0\n") << "the start-up result";
        // A question draws its characteristic, the asked screen type, its panel and then the
        // other panels' screen types in panel order.
        const Question& q = qs[0];
        const int types = links::screen_type_count(q.characteristic);
        const std::vector<std::pair<int, int>> draws = {
            {characteristic_count(e), static_cast<int>(q.characteristic) - 1}, {types, q.screen_type - 1},
            {4, q.correct - 1}, {types, q.others[0] - 1}, {types, q.others[1] - 1}, {types, q.others[2] - 1}};
        EXPECT_EQ(quiz.run.random().draws(), draws);
        ExpectedScreen goal(CYAN);
        goal.text(70, 335, 1, BLUE, "ДЛЯ ЗАЧЕТА НЕОБХОДИМО ПРАВИЛЬНО ОТВЕТИТЬ НА    ВОПРОСОВ ПОДРЯД");
        goal.text(422, 335, 1, BLUE, "10");
        EXPECT_TRUE(goal.shown_in(quiz.screen(), 0, 329, 639, 349));
        for (std::size_t i = 0; i < qs.size(); ++i) {
            SCOPED_TRACE("question " + std::to_string(i + 1));
            expect_question_screen(quiz.screen(), qs[i]);
            const std::int64_t before = quiz.run.now_ms();
            quiz.choose(qs[i].correct);
            EXPECT_EQ(quiz.run.now_ms() - before, 300) << "the score line's pause, no other wait";
            const int n = static_cast<int>(i) + 1;
            EXPECT_TRUE(score_line(n, n, 100, 10 - n).shown_in(quiz.screen(), 0, 329, 639, 349));
            if (n < 10) {
                EXPECT_EQ(count_colour(quiz.screen(), 14, 68, 626, 317, LIGHT_RED), 0) << "no marking";
            }
        }
        expect_completion(quiz);
    }
}

TEST(LinksQuiz, AWrongAnswerMarksTheRightPanelAndStartsTheStreakAgain) {
    std::vector<Question> qs = ten_questions(Edition::V1_3);
    const Question wrong = question(C::PHASE_RESPONSE, 4, 4);  // the conservative phase, bottom right
    qs.insert(qs.begin() + 9, wrong);
    for (const Question& q : ten_questions(Edition::V1_3)) qs.push_back(q);
    qs.pop_back();  // nine right, the wrong one, ten right
    QuizRun quiz(Edition::V1_3, qs);
    for (int i = 0; i < 9; ++i) quiz.choose(qs[static_cast<std::size_t>(i)].correct);
    EXPECT_TRUE(score_line(9, 9, 100, 1).shown_in(quiz.screen(), 0, 329, 639, 349));

    expect_question_screen(quiz.screen(), wrong);
    quiz.choose(1);
    ASSERT_FALSE(quiz.run.finished());
    // The red frame with its label cut into the top edge; panel 1 stays framed in grey.
    ExpectedScreen mark(BLUE);
    mark.fill(360, 184, 610, 186, LIGHT_RED).fill(360, 274, 610, 276, LIGHT_RED);
    mark.fill(359, 185, 361, 275, LIGHT_RED).fill(609, 185, 611, 275, LIGHT_RED);
    mark.fill(415, 184, 555, 186, BLUE).text(425, 181, 1, LIGHT_RED, "Правильный ответ");
    EXPECT_TRUE(mark.shown_in(quiz.screen(), 359, 181, 611, 187));
    EXPECT_TRUE(region_is(quiz.screen(), 359, 189, 361, 275, LIGHT_RED));
    EXPECT_TRUE(region_is(quiz.screen(), 40, 74, 290, 76, LIGHT_GREY));
    EXPECT_TRUE(panel_shows(quiz.screen(), C::PHASE_RESPONSE, 4, 4));
    EXPECT_TRUE(review_prompt().shown_in(quiz.screen(), 0, 329, 639, 349));

    // Only Enter goes on: the marking stays through other keys.
    quiz.run.press(key::ESC).press(key::SPACE).press_extended(key::DOWN).until_idle();
    EXPECT_TRUE(region_is(quiz.screen(), 359, 189, 361, 275, LIGHT_RED));
    quiz.run.press(key::ENTER).until_idle();
    EXPECT_TRUE(score_line(10, 9, 90, 10).shown_in(quiz.screen(), 0, 329, 639, 349));
    EXPECT_EQ(count_colour(quiz.screen(), 14, 68, 626, 317, LIGHT_RED), 0) << "the panels are cleared";

    // Ten right answers in a row after the wrong one pass.
    for (int i = 10; i < static_cast<int>(qs.size()); ++i) quiz.choose(qs[static_cast<std::size_t>(i)].correct);
    EXPECT_TRUE(score_line(20, 19, 95, 0).shown_in(quiz.screen(), 0, 329, 639, 349));
    expect_completion(quiz);
}

TEST(LinksQuiz, Edition12NeverAsksTheWeightFunction) {
    // A seeded run answering panel 1 every time: right about one time in four.
    for (Edition e : {Edition::V1_2, Edition::V1_3}) {
        HeadlessRun run([e](platform::Pc& pc) { return links_quiz_main(pc, e); });
        run.press('x').until_idle();
        std::array<int, 7> asked{};
        for (int i = 0; i < 150 && !run.finished(); ++i) {
            asked[static_cast<std::size_t>(question_shown(run.screen()))] += 1;
            run.press(key::ENTER).until_idle();
            if (review_prompt().shown_in(run.screen(), 0, 329, 639, 349)) {
                run.press(key::ENTER).until_idle();  // after a wrong pick
            }
        }
        EXPECT_EQ(asked[0], 0) << "every screen showed one of the six questions";
        for (int c = 1; c <= 5; ++c) EXPECT_GT(asked[static_cast<std::size_t>(c)], 10) << "characteristic " << c;
        if (e == Edition::V1_2) {
            EXPECT_EQ(asked[6], 0);
            for (const auto& [n, v] : run.random().draws()) EXPECT_NE(n, 6) << "no draw over six characteristics";
        } else {
            EXPECT_GT(asked[6], 10);
        }
    }
}

}  // namespace
}  // namespace links_quiz
