// Whole sessions of links_quiz and links_quiz_v12, headless: the title, ten questions answered
// right (the right panels fixed by scripting the draws over four), the completion screen and
// the release key.
#include <benchmark/benchmark.h>

#include <vector>

#include "labs/links_quiz/links_quiz.hpp"
#include "platform/headless.hpp"

namespace links_quiz {
namespace {

namespace key = platform::key;

// Returns whether the program ended as a passed session ends.
bool quiz_session(Edition edition) {
    const std::vector<int> panels = {1, 4, 2, 3, 3, 1, 2, 4, 4, 2};
    platform::HeadlessRun run([edition](platform::Pc& pc) { return links_quiz_main(pc, edition); });
    std::vector<int> positions;
    for (int p : panels) positions.push_back(p - 1);
    run.random().script(4, positions);
    run.press(key::SPACE).until_idle();
    for (int p : panels) {
        if (p >= 3) run.press_extended(key::DOWN);
        if (p % 2 == 0) run.press_extended(key::RIGHT);
        run.press(key::ENTER).until_idle();
    }
    run.press(key::ESC).until_idle();
    return run.finished() && run.exit_code() == 0;
}

void BM_LinksQuizSession(benchmark::State& state) {
    for (auto _ : state) {
        if (!quiz_session(Edition::V1_3)) {
            state.SkipWithError("the session did not end as a passed links_quiz ends");
            break;
        }
    }
}
BENCHMARK(BM_LinksQuizSession)->Unit(benchmark::kMillisecond);

void BM_LinksQuizV12Session(benchmark::State& state) {
    for (auto _ : state) {
        if (!quiz_session(Edition::V1_2)) {
            state.SkipWithError("the session did not end as a passed links_quiz_v12 ends");
            break;
        }
    }
}
BENCHMARK(BM_LinksQuizV12Session)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace links_quiz
