// Whole sessions of lfc_afc_lab and lfc_afc_lab_95, headless: the title, ten exercises
// answered right, the completion screen and the release key. The right boxes and the entries
// are fixed by scripting the random draws, as the end-to-end tests do.
#include <benchmark/benchmark.h>

#include <vector>

#include "labs/lfc_afc/exercise.hpp"
#include "platform/headless.hpp"

namespace lfc_afc {
namespace {

namespace key = platform::key;

// Returns whether the program ended as a passed session ends.
bool session(Edition edition) {
    const bool of_1997 = edition == Edition::of_1997;
    const int count = of_1997 ? 114 : 32;
    std::vector<int> slots, entries;
    for (int i = 0; i < 10; ++i) {
        const int slot = i % (of_1997 ? 4 : 3) + 1;
        slots.push_back(slot - 1);
        for (int k = 0; k < (slot == 4 ? 4 : 3); ++k) entries.push_back((7 * i + 11 * k) % count);
    }
    platform::HeadlessRun run(of_1997 ? platform::Program(lfc_afc_lab_main) : platform::Program(lfc_afc_lab_95_main));
    run.random().script(of_1997 ? 4 : 3, slots);
    run.random().script(count, entries);
    run.press(key::ENTER).until_idle();
    for (int s : slots) {
        if (s + 1 == NO_MATCH_SLOT) {
            run.press(key::SPACE);
        } else {
            for (int d = 0; d < s; ++d) run.press_extended(key::DOWN);
            run.press(key::ENTER);
        }
        run.until_idle();
    }
    run.press(key::ESC).until_idle();
    return run.finished() && run.exit_code() == 0;
}

void BM_LfcAfcLabSession(benchmark::State& state) {
    for (auto _ : state) {
        if (!session(Edition::of_1997)) {
            state.SkipWithError("the session did not end as a passed lfc_afc_lab ends");
            break;
        }
    }
}
BENCHMARK(BM_LfcAfcLabSession)->Unit(benchmark::kMillisecond);

void BM_LfcAfcLab95Session(benchmark::State& state) {
    for (auto _ : state) {
        if (!session(Edition::of_1995)) {
            state.SkipWithError("the session did not end as a passed lfc_afc_lab_95 ends");
            break;
        }
    }
}
BENCHMARK(BM_LfcAfcLab95Session)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lfc_afc
