// A whole session of asymptotic_lac_lab, headless: the title, the notice and five tasks
// whose entries are all right, up to the completion screen and the release key. The draws
// are scripted as in the end-to-end test; the right entries come from the zeros and poles
// of each task's W(p).
#include <benchmark/benchmark.h>

#include "labs/asymptotic_lac/screen_scripts.hpp"
#include "platform/headless.hpp"

namespace asymptotic_lac {
namespace {

void BM_AsymptoticLacLabSession(benchmark::State& state) {
    for (auto _ : state) {
        platform::HeadlessRun run(testing::program_of(EDITION_2_2));
        testing::drive_five_tasks(run, EDITION_2_2);
        run.press(platform::key::ESC).until_idle();
        if (!run.finished() || run.exit_code() != 0) {
            state.SkipWithError("the session did not end with the completion screen's release key");
            break;
        }
    }
}
BENCHMARK(BM_AsymptoticLacLabSession)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace asymptotic_lac
