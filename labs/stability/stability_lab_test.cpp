// stability_lab driven headless with scripted keys, its task draws fixed by scripted random
// values and its right answers worked out by the reference model from the drawn task.
#include "labs/stability/stability_lab.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kit/screen_check.hpp"
#include "lac/reference_model.hpp"
#include "labs/stability/screens.hpp"
#include "labs/stability/test_oracle.hpp"
#include "platform/headless.hpp"

namespace stability {
namespace {

using platform::HeadlessRun;
using testing::Answers;
using testing::TaskModel;
namespace key = platform::key;
using testing::Draws;
using namespace testing;  // the task draws of the screens

lac::LacTask task_of(const Draws& draws) { return lac::reference::draw_scripted_stability_task(draws); }

Answers answers_of(const Draws& draws, bool prefer_asymptotic = false) {
    std::string doubts;
    const std::optional<Answers> answers = testing::clear_answers(TaskModel(task_of(draws)), prefer_asymptotic, doubts);
    EXPECT_TRUE(answers) << doubts;
    return answers.value_or(Answers{});
}

// The lab started with its task draws scripted and run to its first task's first question.
struct LabRun {
    HeadlessRun run{stability_lab_main};
    explicit LabRun(const std::vector<Draws>& tasks, bool past_introduction = true) {
        for (const Draws& draws : tasks) testing::script_task(run.random(), draws);
        run.press(key::ENTER).until_idle();  // the title screen
        if (past_introduction) run.press(key::ENTER).until_idle();
    }
    const platform::Framebuffer& screen() const { return run.screen(); }
    bool shows(int x, int y, const std::string& text, int colour) const {
        return lac::reference::text_drawn_at(run.screen(), x, y, text, colour);
    }
};

constexpr int BLUE = platform::BLUE, CYAN = platform::CYAN, YELLOW = platform::YELLOW, WHITE = platform::WHITE,
              LIGHT_RED = platform::LIGHT_RED, LIGHT_GREY = platform::LIGHT_GREY;

void yes_no(HeadlessRun& run, bool yes) { run.press(yes ? 'y' : 'n').press(key::ENTER).until_idle(); }
void number(HeadlessRun& run, double value) {
    run.type(testing::six_characters(value)).press(key::ENTER).press(key::ENTER).until_idle();
}
// The question on the screen: its first line in the question band.
bool asks(const LabRun& lab, int x, const std::string& first_line) { return lab.shows(x, 292, first_line, YELLOW); }

bool tasks_left_shown(const LabRun& lab, int remaining) {
    return lab.shows(40, 335, "Решение правильное.", BLUE) &&
           lab.shows(220, 335, "КОЛИЧЕСТВО ЗАДАЧ ДО ЗАЧЕТА -  . Нажмите \"Enter\"", BLUE) &&
           lab.shows(452, 335, std::to_string(remaining), BLUE) && lab.shows(630, 25, std::to_string(remaining), BLUE);
}

TEST(StabilityLab, FiveTasksAnsweredRightEndTheWork) {
    const std::vector<Draws> tasks{PLAIN_STABLE, CONDITIONALLY_STABLE, ON_BOUNDARY_TWICE, RAISING_STABILISES,
                                   EITHER_LAC};
    LabRun lab(tasks);
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        SCOPED_TRACE("task " + std::to_string(i + 1));
        ASSERT_TRUE(lab.shows(20, 292, "Допустимо ли в данной задаче использовать", YELLOW));
        testing::type_answers(lab.run, answers_of(tasks[i], i == 4));
        lab.run.until_idle();
        ASSERT_FALSE(lab.run.finished());
        if (i + 1 < tasks.size()) {
            EXPECT_TRUE(tasks_left_shown(lab, static_cast<int>(tasks.size() - i - 1)));
            lab.run.press(key::ENTER).until_idle();
        }
    }
    EXPECT_EQ(lab.run.keys_left(), 0);
    kit::testing::ExpectedScreen done(platform::CYAN);
    done.text(120, 140, 3, platform::LIGHT_GREEN, "РАБОТА ВЫПОЛНЕНА");
    EXPECT_TRUE(done.shown_in(lab.screen(), 0, 22, 639, 349));
    lab.run.press(key::ENTER).press('y').until_idle();
    EXPECT_FALSE(lab.run.finished()) << "only the release key ends it";
    lab.run.press(key::ESC).until_idle();
    ASSERT_TRUE(lab.run.finished());
    EXPECT_EQ(lab.run.exit_code(), 0);
    EXPECT_EQ(lab.run.output(), "0\n");
}

}  // namespace
}  // namespace stability

namespace stability {
namespace {

TEST(StabilityLab, IntroductionExplainsErrorsRulerAndCalculator) {
    LabRun lab({PLAIN_STABLE}, false);
    EXPECT_TRUE(lab.shows(30, 335, "ВАМ НЕОБХОДИМО ПРАВИЛЬНО РЕШИТЬ   ЗАДАЧ", BLUE));
    EXPECT_TRUE(lab.shows(286, 335, "5", BLUE));
    EXPECT_TRUE(lab.shows(44, 80, "Ошибками считаются:", WHITE));
    EXPECT_TRUE(lab.shows(20, 185, "Управление \"линейкой\" - клавишами \"  \",\"  \",\"  \" и \"  \".", WHITE));
    EXPECT_TRUE(lab.shows(20, 230, "возврата в основную программу после работы с калькулятором также нажмите F5.", WHITE));
    // The four arrows in the blank pairs: right, left, up, down.
    EXPECT_TRUE(kit::testing::region_is(lab.screen(), 300, 189, 312, 189, WHITE));
    EXPECT_TRUE(kit::testing::region_is(lab.screen(), 340, 189, 352, 189, WHITE));
    EXPECT_TRUE(kit::testing::region_is(lab.screen(), 387, 185, 388, 193, WHITE));
    EXPECT_TRUE(kit::testing::region_is(lab.screen(), 443, 185, 444, 193, WHITE));
    lab.run.press('y').until_idle();
    EXPECT_TRUE(lab.shows(44, 80, "Ошибками считаются:", WHITE)) << "only Enter goes on";
    lab.run.press(key::ENTER).until_idle();
    EXPECT_TRUE(asks(lab, 20, "Допустимо ли в данной задаче использовать"));
}

// Task 72 answered with errors of both kinds, asked again and answered right: it does not
// count; the next task, answered right at once, does. The screens on the way.
TEST(StabilityLab, TaskWithAnErrorIsAskedAgainAndDoesNotCount) {
    LabRun lab({PLAIN_STABLE, CONDITIONALLY_STABLE});
    const Answers a = answers_of(PLAIN_STABLE);
    ASSERT_FALSE(a.use_asymptotic);
    ASSERT_TRUE(a.stable && !a.reaches_above && !a.reaches_below);
    const std::vector<std::uint8_t> header = [&] {
        std::vector<std::uint8_t> rows;
        for (int y = 21; y <= 61; ++y)
            for (int x = 0; x < 640; ++x) rows.push_back(static_cast<std::uint8_t>(lab.screen().visible_colour(x, y)));
        return rows;
    }();

    // Q1 with the ruler panel.
    EXPECT_TRUE(lab.shows(20, 306, "асимптотическую ЛАХ?  (Y/N)", YELLOW));
    EXPECT_TRUE(lab.shows(100, 335, "Введя нужный ответ, нажмите \"Enter\"", BLUE));
    EXPECT_TRUE(lab.shows(370, 292, "\"ЛИНЕЙКА\":       асимп.L =", BLUE));
    EXPECT_TRUE(lab.shows(362, 306, "w=       =         реал.L =", BLUE));
    EXPECT_TRUE(kit::testing::region_is(lab.screen(), 260, 304, 270, 315, LIGHT_GREY));
    EXPECT_TRUE(kit::testing::region_is(lab.screen(), 582, 290, 622, 290, LIGHT_GREY));
    EXPECT_TRUE(kit::testing::region_is(lab.screen(), 582, 304, 622, 304, LIGHT_GREY));
    for (int i = 0; i < 5; ++i) lab.run.press_extended(key::RIGHT);
    lab.run.until_idle();
    EXPECT_GT(kit::testing::count_colour(lab.screen(), 325, 70, 325, 283, YELLOW), 100);
    const std::vector<std::uint8_t> before_calculator = kit::testing::page_copy(lab.screen());
    lab.run.press_extended(key::F5).until_idle();
    EXPECT_EQ(lab.screen().visible_page(), 1);
    lab.run.press('1').type("-120").press(key::ENTER).until_idle();
    lab.run.press_extended(key::F5).until_idle();
    EXPECT_TRUE(kit::testing::page_unchanged(lab.screen(), before_calculator));

    // A wrong answer of kind A.
    yes_no(lab.run, true);
    EXPECT_TRUE(lab.shows(40, 292, "ОТВЕТ НЕВЕРНЫЙ.", LIGHT_RED));
    EXPECT_TRUE(lab.shows(20, 304, "Далее будет использоваться реальная ЛАХ", YELLOW));
    EXPECT_TRUE(lab.shows(60, 335, "Для продолжения работы нажмите \"Enter\"", BLUE));
    lab.run.press(key::ENTER).until_idle();

    // Q2 on the replotted exact LAC: the asymptotic readout is covered.
    EXPECT_TRUE(asks(lab, 20, "Находится ли замкнутая система на границе"));
    EXPECT_TRUE(kit::testing::region_is(lab.screen(), 494, 290, 622, 301, CYAN));
    EXPECT_EQ(kit::testing::count_colour(lab.screen(), 15, 69, 625, 283, WHITE), 0) << "no asymptote";
    yes_no(lab.run, false);
    EXPECT_TRUE(asks(lab, 20, "Устойчива ли замкнутая система? (Y/N)"));
    EXPECT_TRUE(kit::testing::region_is(lab.screen(), 340, 290, 350, 301, LIGHT_GREY));
    yes_no(lab.run, true);

    // A wrong answer of kind B: no critical gain lies below K, so the loop is absolutely stable.
    EXPECT_TRUE(asks(lab, 20, "Система абсолютно (Y) или условно (N)"));
    yes_no(lab.run, false);
    EXPECT_TRUE(lab.shows(40, 335, "ОТВЕТ НЕВЕРНЫЙ.", LIGHT_RED));
    EXPECT_TRUE(lab.shows(170, 335, "Для продолжения работы нажмите \"Enter\"", BLUE));
    lab.run.press(key::ENTER).until_idle();
    // Q7 to Q13; Q10 and Q12 are not asked, no critical gain lying above or below K.
    struct Question {
        int number, x, y;
        const char* text;
        bool answer;
    };
    const Question questions[] = {
        {7, 20, 306, "увеличением коэффициента передачи? (Y/N)", false},
        {8, 20, 306, "уменьшением коэффициента передачи? (Y/N)", false},
        {9, 18, 306, "вости по амплитуде для увеличения К?(Y/N)", false},
        {11, 18, 306, "вости по амплитуде для уменьшения К?(Y/N)", false},
        {13, 20, 292, "Можно ли определить запас устойчивости", true},
    };
    for (const Question& q : questions) {
        EXPECT_TRUE(lab.shows(q.x, q.y, q.text, YELLOW)) << "Q" << q.number;
        yes_no(lab.run, q.answer);
    }
    EXPECT_TRUE(asks(lab, 20, "Определите запас устойчивости"));
    EXPECT_TRUE(lab.shows(44, 335, "Введя нужное число, нажмите \"Enter\"", BLUE));
    lab.run.type(testing::six_characters(a.phase_margin)).until_idle();
    lab.run.press(key::ENTER).until_idle();
    const std::int64_t attempt_ended = lab.run.now_ms();
    lab.run.press(key::ENTER).until_idle();

    // The same task again, after "Придется исправить ошибки." has stood for two seconds.
    EXPECT_GE(lab.run.now_ms() - attempt_ended, 2000);
    EXPECT_TRUE(asks(lab, 20, "Допустимо ли в данной задаче использовать"));
    int row = 0;
    for (int y = 21; y <= 61; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(lab.screen().visible_colour(x, y), header[static_cast<std::size_t>(row++)]) << "the same task";
    testing::type_answers(lab.run, a);
    lab.run.until_idle();
    EXPECT_TRUE(tasks_left_shown(lab, 5));
    lab.run.press(key::ENTER).until_idle();

    testing::type_answers(lab.run, answers_of(CONDITIONALLY_STABLE));
    lab.run.until_idle();
    EXPECT_TRUE(tasks_left_shown(lab, 4));
    EXPECT_EQ(lab.run.keys_left(), 0);
}

// The answers of a boundary task with `count` boundary gains, and the lab at its third
// question after the first two are answered.
Answers at_boundary_count(LabRun& lab, const Draws& draws, int count) {
    const Answers a = answers_of(draws);
    EXPECT_TRUE(a.on_boundary);
    EXPECT_EQ(a.boundary_count, count);
    yes_no(lab.run, a.use_asymptotic);
    yes_no(lab.run, true);
    EXPECT_TRUE(asks(lab, 20, "Сколько различных значений К обеспечивают"));
    return a;
}

TEST(StabilityLab, BoundaryTaskWithOneBoundaryGain) {
    LabRun lab({ON_BOUNDARY});
    const Answers a = at_boundary_count(lab, ON_BOUNDARY, 1);
    EXPECT_TRUE(lab.shows(20, 306, "границу устойчивости?", YELLOW));
    lab.run.press('2').press(key::ENTER).until_idle();
    EXPECT_TRUE(lab.shows(40, 292, "ОТВЕТ НЕВЕРНЫЙ.", LIGHT_RED));
    EXPECT_TRUE(lab.shows(20, 304, "Других вариантов границы устойчивости нет", YELLOW));
    lab.run.press(key::ENTER).until_idle();
    // The attempt ends with Q3; the task is asked again and answered right.
    EXPECT_TRUE(asks(lab, 20, "Допустимо ли в данной задаче использовать"));
    testing::type_answers(lab.run, a);
    lab.run.until_idle();
    EXPECT_TRUE(tasks_left_shown(lab, 5));
    EXPECT_EQ(lab.run.keys_left(), 0);
}

TEST(StabilityLab, BoundaryTaskAsksForAnotherBoundaryGain) {
    LabRun lab({ON_BOUNDARY_TWICE});
    const Answers a = at_boundary_count(lab, ON_BOUNDARY_TWICE, 2);
    ASSERT_TRUE(a.other_gain);
    lab.run.press('2').press(key::ENTER).until_idle();
    EXPECT_TRUE(asks(lab, 20, "Укажите другое, существенно отличающееся"));
    EXPECT_TRUE(lab.shows(20, 306, "от заданного значение К", YELLOW));
    EXPECT_TRUE(lab.shows(204, 310, "кр.", YELLOW));
    // K itself is refused before anything is drawn.
    const double K = task_of(ON_BOUNDARY_TWICE).K;
    const int grey = kit::testing::count_colour(lab.screen(), 15, 69, 625, 283, LIGHT_GREY);  // axes, corners
    number(lab.run, K);
    EXPECT_TRUE(lab.shows(4, 335, "Внимательнее читайте вопрос.Для продолжения нажмите \"Enter\"", BLUE));
    EXPECT_EQ(kit::testing::count_colour(lab.screen(), 15, 69, 625, 283, LIGHT_GREY), grey);
    lab.run.press(key::ENTER).until_idle();
    // A gain far from every critical gain: its LAC is drawn, without a marker.
    number(lab.run, *a.other_gain * 10);
    EXPECT_TRUE(lab.shows(60, 335, "Нажмите \"Enter\" и ответьте точнее", BLUE));
    EXPECT_GT(kit::testing::count_colour(lab.screen(), 15, 69, 625, 283, LIGHT_GREY), grey + 100);
    EXPECT_EQ(kit::testing::count_colour(lab.screen(), 15, 147, 625, 153, WHITE), 0);
    lab.run.press(key::ENTER).until_idle();
    number(lab.run, *a.other_gain);
    EXPECT_TRUE(lab.shows(40, 335, "ГРАНИЦА УСТОЙЧИВОСТИ. Для продолжения нажмите \"Enter\"", BLUE));
    EXPECT_GE(kit::testing::count_colour(lab.screen(), 15, 147, 625, 153, WHITE), 7 * 7 - 7) << "a marker";
    lab.run.press(key::ENTER).until_idle();
    EXPECT_TRUE(tasks_left_shown(lab, 4));
}

// The LAC shifted to an entered gain grows from the left, one column of the plot's 601
// (columns 20..620) a millisecond, whether the entry ends the prompt or not.
TEST(StabilityLab, TheShiftedLacGrowsOneColumnAMillisecond) {
    LabRun lab({ON_BOUNDARY_TWICE});
    const Answers a = at_boundary_count(lab, ON_BOUNDARY_TWICE, 2);
    lab.run.press('2').press(key::ENTER).until_idle();
    for (double gain : {*a.other_gain * 10, *a.other_gain}) {
        SCOPED_TRACE(gain);
        lab.run.type(testing::six_characters(gain)).press(key::ENTER).until_idle();
        const std::int64_t confirmed_at = lab.run.now_ms();
        lab.run.press(key::ENTER).until_idle();
        EXPECT_EQ(lab.run.now_ms() - confirmed_at, 601);
        lab.run.press(key::ENTER).until_idle();
    }
    EXPECT_TRUE(tasks_left_shown(lab, 4));
}

TEST(StabilityLab, UnstableTaskAsksForTheStabilisingGain) {
    LabRun lab({RAISING_STABILISES});
    Answers a = answers_of(RAISING_STABILISES);
    ASSERT_FALSE(a.stable);
    ASSERT_TRUE(a.raising_stabilises && a.stabilising_gain);
    const double right_gain = *a.stabilising_gain;
    a.stabilising_gain.reset();
    testing::type_answers(lab.run, a);
    lab.run.until_idle();
    EXPECT_TRUE(asks(lab, 20, "Укажите значение К, обеспечивающее границу"));
    EXPECT_TRUE(lab.shows(20, 306, "устойчивости", YELLOW));
    // First a gain as far below K as the right one lies above it: the wrong direction.
    const double K = task_of(RAISING_STABILISES).K;
    number(lab.run, K * K / right_gain);
    EXPECT_TRUE(lab.shows(60, 335, "Нажмите \"Enter\" и ответьте точнее", BLUE));
    EXPECT_EQ(kit::testing::count_colour(lab.screen(), 15, 147, 625, 153, WHITE), 0) << "no marker";
    lab.run.press(key::ENTER).until_idle();
    number(lab.run, right_gain);
    EXPECT_TRUE(lab.shows(40, 335, "ГРАНИЦА УСТОЙЧИВОСТИ. Для продолжения нажмите \"Enter\"", BLUE));
    EXPECT_GE(kit::testing::count_colour(lab.screen(), 15, 147, 625, 153, WHITE), 7 * 7 - 7) << "a marker";
    lab.run.press(key::ENTER).until_idle();
    EXPECT_TRUE(tasks_left_shown(lab, 4));
}

// Task 294: no gain makes the closed loop stable. The right answers are no and no, and no
// stabilising gain is asked; a wrong yes does not lead to the gain question either.
TEST(StabilityLab, TaskThatNoGainStabilisesEndsAfterTheTwoDirections) {
    LabRun lab({NEVER_STABLE});
    const Answers a = answers_of(NEVER_STABLE);
    ASSERT_FALSE(a.stable || a.raising_stabilises || a.lowering_stabilises);
    yes_no(lab.run, a.use_asymptotic);
    yes_no(lab.run, false);
    yes_no(lab.run, false);
    EXPECT_TRUE(asks(lab, 20, "Можно ли добиться устойчивости системы"));
    EXPECT_TRUE(lab.shows(20, 306, "увеличением К? (Y/N)", YELLOW));
    yes_no(lab.run, true);
    EXPECT_TRUE(lab.shows(40, 335, "ОТВЕТ НЕВЕРНЫЙ.", LIGHT_RED));
    lab.run.press(key::ENTER).until_idle();
    EXPECT_TRUE(lab.shows(20, 306, "уменьшением К? (Y/N)", YELLOW));
    yes_no(lab.run, false);
    EXPECT_TRUE(asks(lab, 20, "Допустимо ли в данной задаче использовать")) << "asked again, with no gain question";
    testing::type_answers(lab.run, a);
    lab.run.until_idle();
    EXPECT_TRUE(tasks_left_shown(lab, 5));
    EXPECT_EQ(lab.run.keys_left(), 0);
}

// Tasks whose asymptotic LAC may or may not be used: either answer is right, and the
// answer decides the LAC drawn and read for the rest of the attempt.
TEST(StabilityLab, EitherAnswerOnTheAsymptoticLacChoosesTheLacInUse) {
    for (const Draws* draws : {&EITHER_LAC, &STABLE_EITHER_LAC})
        for (bool asymptotic : {false, true}) {
            SCOPED_TRACE(std::to_string(task_of(*draws).number) + (asymptotic ? " asymptotic" : " exact"));
            LabRun lab({*draws});
            const Answers a = answers_of(*draws, asymptotic);
            ASSERT_EQ(a.use_asymptotic, asymptotic);
            yes_no(lab.run, asymptotic);
            EXPECT_TRUE(asks(lab, 20, "Находится ли замкнутая система на границе")) << "right either way";
            // The other LAC's readout is covered.
            EXPECT_TRUE(kit::testing::region_is(lab.screen(), 501, asymptotic ? 304 : 290, 622, asymptotic ? 315 : 301, CYAN));
            EXPECT_TRUE(asymptotic ? lab.shows(506, 292, "асимп.L =", BLUE) : lab.shows(514, 306, "реал.L =", BLUE));
            // The chosen LAC is the one drawn: at a column where the two part by 3 dB or more.
            const lac::LacSamples samples = lac::compute_lac_samples(task_of(*draws));
            int k = 1;
            while (k < lac::SAMPLE_COUNT &&
                   (std::abs(samples.exact_level[k] - samples.asymptotic_level[k]) < 3 ||
                    !lac::row_inside_plot(lac::level_to_row(samples.exact_level[k]))))
                ++k;
            ASSERT_LT(k, lac::SAMPLE_COUNT);
            const int x = k + 19;
            const double chosen = asymptotic ? samples.asymptotic_level[k] : samples.exact_level[k];
            const double other = asymptotic ? samples.exact_level[k] : samples.asymptotic_level[k];
            EXPECT_EQ(lab.screen().visible_colour(x, lac::level_to_row(chosen)), LIGHT_RED);
            EXPECT_NE(lab.screen().visible_colour(x, lac::level_to_row(other)), LIGHT_RED);
            testing::type_later_answers(lab.run, a);
            lab.run.until_idle();
            EXPECT_TRUE(tasks_left_shown(lab, 4));
        }
}

}  // namespace
}  // namespace stability
