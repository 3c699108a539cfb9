// One task of stability_lab, headless: the title, the introduction and a drawn task whose
// questions are all answered right, up to the message that counts it. The task's draws are
// scripted and its answers worked out by the tests' reference model before the timing.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "lac/reference_model.hpp"
#include "labs/stability/stability_lab.hpp"
#include "labs/stability/test_oracle.hpp"
#include "platform/headless.hpp"

namespace stability {
namespace {

namespace key = platform::key;

const std::vector<std::pair<int, int>> TASK{{339, 272}, {16, 1}, {15, 12}, {19, 6}, {37, 24}};  // task 275, K 100

void BM_StabilityLabTaskSession(benchmark::State& state) {
    std::string doubts;
    const testing::TaskModel model(lac::reference::draw_scripted_stability_task(TASK));
    const std::optional<testing::Answers> answers = testing::clear_answers(model, false, doubts);
    if (!answers) {
        state.SkipWithError(("no clear answers to the task: " + doubts).c_str());
        return;
    }
    for (auto _ : state) {
        platform::HeadlessRun run(stability_lab_main);
        testing::script_task(run.random(), TASK);
        run.press(key::ENTER).until_idle();  // the title screen
        run.press(key::ENTER).until_idle();  // the introduction
        testing::type_answers(run, *answers);
        run.until_idle();
        if (run.finished() || run.keys_left() != 0 ||
            !lac::reference::text_drawn_at(run.screen(), 40, 335, "Решение правильное.", platform::BLUE)) {
            state.SkipWithError("the task did not end as a solved task ends");
            break;
        }
    }
}
BENCHMARK(BM_StabilityLabTaskSession)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace stability
