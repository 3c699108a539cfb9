// Both editions of the lab driven headless with scripted keys, their task draws fixed by
// scripted random values and their right answers worked out from the zeros and poles of
// the drawn task's W(p).
#include "labs/asymptotic_lac/asymptotic_lac_lab.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kit/screen_check.hpp"
#include "lac/reference_model.hpp"
#include "labs/asymptotic_lac/test_fixtures.hpp"
#include "labs/asymptotic_lac/test_oracle.hpp"
#include "platform/headless.hpp"

namespace asymptotic_lac {
namespace {

using platform::HeadlessRun;
using testing::AnswerKey;
using testing::Entry;
using testing::TaskFixture;
namespace key = platform::key;

constexpr int BLUE = platform::BLUE, CYAN = platform::CYAN, RED = platform::RED, YELLOW = platform::YELLOW,
              WHITE = platform::WHITE, LIGHT_GREY = platform::LIGHT_GREY;

struct EditionCase {
    const char* name;
    const Edition* edition;
    bool is_2_2;
};
const EditionCase EDITIONS[] = {{"2_2", &EDITION_2_2, true}, {"2_1", &EDITION_2_1, false}};

// The lab started with its task draws scripted, past the title screen and the notice.
struct LabRun {
    const EditionCase& edition;
    HeadlessRun run;
    LabRun(const EditionCase& e, const std::vector<TaskFixture>& tasks, bool past_notice = true)
        : edition(e), run([&e](platform::Pc& pc) { return asymptotic_lac_lab_main(pc, *e.edition); }) {
        for (const TaskFixture& f : tasks) testing::script_fixture(run.random(), f, e.is_2_2);
        run.press(key::ENTER).until_idle();  // the title screen
        if (past_notice) run.type("go").press(key::ENTER).until_idle();
    }
    const platform::Framebuffer& screen() const { return run.screen(); }
    bool shows(int x, int y, const std::string& text, int colour) const {
        return lac::reference::text_drawn_at(run.screen(), x, y, text, colour);
    }
    void shot(const std::string& name) {
        run.screenshot(std::string("asymptotic_lac_") + edition.name + "_" + name + ".png");
    }
    AnswerKey key_of(const TaskFixture& f) const { return testing::answer_key(f, edition.is_2_2); }
};

bool asks_corner_count(const LabRun& lab) { return lab.shows(40, 296, "Укажите количество сопрягающих частот", YELLOW); }

::testing::AssertionResult header_shows(const LabRun& lab, const TaskFixture& f) {
    const std::array<const char*, 5>& texts = lab.edition.is_2_2 ? f.header_22 : f.header_21;
    struct Place {
        int label_x, y, value_x;
    };
    constexpr Place PLACES[] = {{280, 40, 296}, {380, 40, 404}, {480, 40, 504}, {330, 54, 354}, {430, 54, 454}};
    for (int i = 0; i <= 4; ++i) {
        if (texts[i][0] == '\0') continue;
        if (!lab.shows(PLACES[i].value_x, PLACES[i].y, texts[i], YELLOW))
            return ::testing::AssertionFailure() << "header value " << i << " is not " << texts[i];
    }
    if (!lab.shows(320, 26, "Значения параметров:", BLUE)) return ::testing::AssertionFailure() << "no header";
    return ::testing::AssertionSuccess();
}

// The white pixels of the plot's columns lie on the task's asymptote (with the exact
// second-order level where the resonance was answered yes), worked out from the zeros and
// poles, within the bound of what rounds: the pixel, the first column's step, the typed
// level, and each corner column's half-column shift of the slope change after it.
::testing::AssertionResult lac_drawn_on_asymptote(const LabRun& lab, const AnswerKey& key, const Entry& entry) {
    const double typed_level = std::stod(entry.reference_level);
    double bound = 0.5 + std::abs(key.slopes.front()) / 100.0 + std::abs(typed_level - key.gain_db);
    std::vector<int> corner_columns;
    for (std::size_t i = 0; i < key.corners.size(); ++i) {
        bound += std::abs(key.slopes[i + 1] - key.slopes[i]) * 0.5 / 100;
        corner_columns.push_back(static_cast<int>(std::lround(100 * std::log10(std::stod(entry.corners[i])) + 280)));
    }
    if (key.resonance) bound += 40 * 0.5 / 100;
    int checked = 0;
    for (int x = 21; x <= 619; ++x) {
        if (std::find(corner_columns.begin(), corner_columns.end(), x) != corner_columns.end()) continue;
        const double w = std::pow(10.0, (x - 280) / 100.0);
        const double expected = 200 - key.level(w, key.resonance);
        if (expected < 71 || expected > 281) continue;
        std::vector<int> white;
        for (int y = 70; y <= 282; ++y)
            if (lab.screen().visible_colour(x, y) == WHITE) white.push_back(y);
        if (white.size() != 1 || std::abs(white[0] - expected) > bound)
            return ::testing::AssertionFailure() << "column " << x << ": expected row " << expected << " within "
                                                 << bound << ", white rows found " << white.size()
                                                 << (white.empty() ? "" : " from " + std::to_string(white[0]));
        ++checked;
    }
    if (checked < 300) return ::testing::AssertionFailure() << "only " << checked << " columns on the plot";
    return ::testing::AssertionSuccess();
}

bool tasks_left_shown(const LabRun& lab, int remaining) {
    return lab.shows(60, 335, "РЕШЕНИЕ ПРАВИЛЬНОЕ.", BLUE) &&
           lab.shows(220, 335, "КОЛИЧЕСТВО ЗАДАЧ ДО ЗАЧЕТА -  . Нажмите \"Enter\"", BLUE) &&
           lab.shows(452, 335, std::to_string(remaining), BLUE);
}

class EachEdition : public ::testing::TestWithParam<EditionCase> {};
INSTANTIATE_TEST_SUITE_P(AsymptoticLacLab, EachEdition, ::testing::ValuesIn(EDITIONS),
                         [](const auto& param_info) { return std::string("edition_") + param_info.param.name; });

TEST_P(EachEdition, FiveTasksEnteredRightEndTheWork) {
    LabRun lab(GetParam(), testing::FIVE_TASKS);
    for (std::size_t i = 0; i < testing::FIVE_TASKS.size(); ++i) {
        const TaskFixture& f = testing::FIVE_TASKS[i];
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(asks_corner_count(lab));
        ASSERT_TRUE(header_shows(lab, f));
        const AnswerKey key = lab.key_of(f);
        const Entry entry = testing::right_entry(key);
        testing::type_entry(lab.run, entry);
        lab.run.until_idle();
        ASSERT_FALSE(lab.run.finished());
        // The last task goes on to the completion screen at once.
        if (i + 1 < testing::FIVE_TASKS.size()) {
            EXPECT_TRUE(lac_drawn_on_asymptote(lab, key, entry));
            EXPECT_TRUE(tasks_left_shown(lab, static_cast<int>(testing::FIVE_TASKS.size() - i - 1)));
            lab.shot(std::string("solved_") + f.name);
            lab.run.press(key::ENTER).until_idle();
        }
    }
    EXPECT_EQ(lab.run.keys_left(), 0);
    kit::testing::ExpectedScreen done(CYAN);
    done.text(120, 140, 3, platform::LIGHT_GREEN, "РАБОТА ВЫПОЛНЕНА");
    EXPECT_TRUE(done.shown_in(lab.screen(), 0, 25, 639, 323));
    lab.shot("completion");
    lab.run.press(key::ENTER).press('y').until_idle();
    EXPECT_FALSE(lab.run.finished()) << "only the release key ends it";
    lab.run.press(key::ESC).until_idle();
    ASSERT_TRUE(lab.run.finished());
    EXPECT_EQ(lab.run.exit_code(), 0);
    EXPECT_EQ(lab.run.output(), "0\n");
}

}  // namespace
}  // namespace asymptotic_lac
