// Whole sessions of afc_lab and afc_lab_v22, headless: the title, ten exercises answered right
// in all five steps, the completion screen and the way out. The right boxes and transfer
// functions are fixed by scripting the random draws, as the end-to-end tests do.
#include <benchmark/benchmark.h>

#include <vector>

#include "labs/afc/catalogue.hpp"
#include "labs/afc/exercise.hpp"
#include "labs/afc/v22_draws.hpp"
#include "platform/headless.hpp"

namespace afc {
namespace {

namespace key = platform::key;

// Keys that move the frame from box 1 to a box and choose it.
void choose_box(platform::HeadlessRun& run, int box) {
    if (box >= 3) run.press_extended(key::DOWN);
    if (box % 2 == 0) run.press_extended(key::RIGHT);
    run.press(key::ENTER);
}

// Returns whether the program ended as a passed session ends.
bool afc_lab_session() {
    const std::vector<int> tfs = {1, 12, 16, 42, 45, 23, 57, 5, 30, 22};
    std::vector<int> boxes, positions, numbers;
    for (int i = 0; i < 50; ++i) boxes.push_back((i * 7 + i / 5) % 4 + 1);
    for (int b : boxes) positions.push_back(b - 1);
    for (int tf : tfs) numbers.push_back(tf - 1);

    platform::HeadlessRun run(afc_lab_main);
    run.random().script(4, positions);
    run.random().script(TF_COUNT, numbers);
    run.press(key::ENTER).until_idle();
    for (int b : boxes) {
        choose_box(run, b);
        run.until_idle();
    }
    run.press(key::ESC).until_idle();
    run.press_extended(key::LEFT).press(key::ENTER).until_idle();
    return run.finished() && run.exit_code() == 0;
}

void BM_AfcLabSession(benchmark::State& state) {
    for (auto _ : state) {
        if (!afc_lab_session()) {
            state.SkipWithError("the session did not end as a passed afc_lab ends");
            break;
        }
    }
}
BENCHMARK(BM_AfcLabSession)->Unit(benchmark::kMillisecond);

// Returns whether the program ended as a passed session of edition 2.2 ends: after the
// completion screen, its release key Esc.
bool afc_lab_v22_session() {
    const std::vector<int> tfs = {12, 16, 21, 22, 5, 1, 14, 7, 18, 9};
    std::vector<int> boxes;
    for (int i = 0; i < 50; ++i) boxes.push_back((i * 3 + i / 4) % 4 + 1);

    platform::HeadlessRun run(afc_lab_v22_main);
    testing::script_v22_draws(run.random(), boxes, tfs);
    run.press(key::ENTER).until_idle();
    for (int b : boxes) {
        choose_box(run, b);
        run.until_idle();
    }
    run.press(key::ESC).until_idle();
    return run.finished() && run.exit_code() == 0;
}

void BM_AfcLabV22Session(benchmark::State& state) {
    for (auto _ : state) {
        if (!afc_lab_v22_session()) {
            state.SkipWithError("the session did not end as a passed afc_lab_v22 ends");
            break;
        }
    }
}
BENCHMARK(BM_AfcLabV22Session)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace afc
