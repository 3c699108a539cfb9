// A whole session of phase_char_lab, headless: the title, ten exercises answered right after
// browsing to the right expression (within a set, and across sets with Right and Left), the
// completion screen and the release key. The draws are scripted as the end-to-end tests do.
#include <benchmark/benchmark.h>

#include <vector>

#include "labs/phase/catalogue.hpp"
#include "labs/phase/test_session.hpp"

namespace phase {
namespace {

namespace key = platform::key;

// Returns whether the program ended as a passed session ends.
bool phase_char_lab_session() {
    const std::vector<int> tfs = {36, 1, 65, 139, 88, 25, 157, 112, 124, 52};
    testing::Session s;
    std::vector<std::vector<int>> keys;
    for (std::size_t i = 0; i < tfs.size(); ++i)
        keys.push_back(s.plan_answer(tfs[i], phase_tf(tfs[i]).correct_expression, static_cast<int>(i)));
    s.script();
    s.run.press(key::ENTER).until_idle();
    for (const std::vector<int>& k : keys) {
        s.press(k);
        s.run.press(key::ENTER).until_idle();
    }
    s.run.press(key::ESC).until_idle();
    return s.run.finished() && s.run.exit_code() == 0;
}

void BM_PhaseCharLabSession(benchmark::State& state) {
    for (auto _ : state) {
        if (!phase_char_lab_session()) {
            state.SkipWithError("the session did not end as a passed phase_char_lab ends");
            break;
        }
    }
}
BENCHMARK(BM_PhaseCharLabSession)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace phase
