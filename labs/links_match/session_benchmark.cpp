// A whole session of links_match, headless: the title, the ready prompt, 120 right answers
// through the twelve levels (each right box read from the program's question observer), the
// completion and the release key.
#include <benchmark/benchmark.h>

#include <array>

#include "labs/links_match/game.hpp"
#include "platform/headless.hpp"

namespace links_match {
namespace {

namespace key = platform::key;

// Returns whether the program ended as a completed game ends.
bool match_session() {
    constexpr std::array<int, 5> ARROWS{0, key::UP, key::RIGHT, key::DOWN, key::LEFT};
    int correct = 0;
    platform::HeadlessRun run([&correct](platform::Pc& pc) {
        return run_matching_game(pc, [&correct](const MatchQuestion& q, const MatchGameState&) { correct = q.correct_position; });
    });
    run.press(key::SPACE).press(key::ENTER).until_idle();
    for (int i = 0; i < 120 && !run.finished(); ++i) {
        // The answer and the Space after it in one go: the next question's wait parks the
        // program with the observer's new right box.
        run.press_extended(ARROWS[static_cast<std::size_t>(correct)]).press(key::SPACE).until_idle();
    }
    run.press(key::ESC).until_idle();
    return run.finished() && run.exit_code() == 0;
}

void BM_LinksMatchSession(benchmark::State& state) {
    for (auto _ : state) {
        if (!match_session()) {
            state.SkipWithError("the session did not end as a completed links_match ends");
            break;
        }
    }
}
BENCHMARK(BM_LinksMatchSession)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace links_match
