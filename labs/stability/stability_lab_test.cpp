// stability_lab driven headless with scripted keys, its task draws fixed by scripted random
// values and its right answers worked out by the reference model from the drawn task.
#include "labs/stability/stability_lab.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kit/screen_check.hpp"
#include "lac/reference_model.hpp"
#include "labs/stability/test_oracle.hpp"
#include "platform/headless.hpp"

namespace stability {
namespace {

using platform::HeadlessRun;
using testing::Answers;
using testing::TaskModel;
namespace key = platform::key;
using Draws = std::vector<std::pair<int, int>>;

// Task draws, (range, value) in call order; each fits the screen at its first try.
const Draws PLAIN_STABLE{{339, 69}, {16, 5}, {19, 12}, {19, 12}, {37, 13}};  // task 72, K 2
const Draws CONDITIONALLY_STABLE{{339, 272}, {16, 1}, {15, 12}, {19, 6}, {37, 24}};  // task 275, K 100
const Draws NEVER_STABLE{{339, 291}, {16, 4}, {18, 9}, {16, 13}, {37, 20}};  // task 294, K 25
const Draws ON_BOUNDARY{{339, 9}, {16, 7}, {21, 8}, {15, 9}, {37, 24}};  // task 12, K 100
const Draws ON_BOUNDARY_TWICE{{339, 191}, {16, 8}, {22, 8}, {15, 10}, {37, 5}};  // task 194, K 0.08
const Draws RAISING_STABILISES{{339, 281}, {16, 1}, {15, 6}, {13, 3}, {37, 24}};  // task 284, K 100
const Draws EITHER_LAC{{339, 114}, {16, 12}, {19, 16}, {23, 21}, {28, 26}, {37, 24}};  // task 117, K 100
const Draws STABLE_BOTH_WAYS{{339, 185}, {16, 5}, {19, 4}, {11, 1}, {37, 12}};  // task 188, K 1
const Draws STABLE_EITHER_LAC{{339, 104}, {16, 0}, {7, 2}, {9, 5}, {12, 10}, {37, 18}};  // task 107, K 10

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
    explicit LabRun(const std::vector<Draws>& tasks) {
        for (const Draws& draws : tasks) testing::script_task(run.random(), draws);
        run.press(key::ENTER).until_idle();  // the title screen
        run.press(key::ENTER).until_idle();  // the introduction
    }
    const platform::Framebuffer& screen() const { return run.screen(); }
    bool shows(int x, int y, const std::string& text, int colour) const {
        return lac::reference::text_drawn_at(run.screen(), x, y, text, colour);
    }
    void shot(const std::string& name) { run.screenshot("stability_" + name + ".png"); }
};

constexpr int BLUE = platform::BLUE, YELLOW = platform::YELLOW, LIGHT_RED = platform::LIGHT_RED;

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
    lab.shot("completion");
    lab.run.press(key::ENTER).press('y').until_idle();
    EXPECT_FALSE(lab.run.finished()) << "only the release key ends it";
    lab.run.press(key::ESC).until_idle();
    ASSERT_TRUE(lab.run.finished());
    EXPECT_EQ(lab.run.exit_code(), 0);
    EXPECT_EQ(lab.run.output(), "0\n");
}

}  // namespace
}  // namespace stability
