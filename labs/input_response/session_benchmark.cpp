// A whole session of input_response_lab, headless at 640x480 as in the window: the title,
// ten questions answered right, the result window and the way out through the exit dialog.
// The questions are fixed by scripting the random draws, as the end-to-end test does.
#include <benchmark/benchmark.h>

#include "labs/input_response/scripted_questions.hpp"

namespace input_response {
namespace {

namespace key = platform::key;

// Returns whether the program ended as the completed work ends.
bool input_response_lab_session() {
    const std::vector<ScriptedQuestion> questions = varied_questions(PASS_STREAK);
    platform::HeadlessRun::Options options;
    options.mode = platform::MODE_640x480;
    platform::HeadlessRun run(input_response_lab_main, options);
    script_questions(run, questions);
    run.press(key::ENTER).until_idle();
    for (const ScriptedQuestion& q : questions) {
        if (&q != &questions.front()) run.press(key::SPACE).until_idle();
        press_answer(run, q.correct);
        run.until_idle();
    }
    run.press(key::ENTER).until_idle();
    run.press_extended(key::LEFT).press(key::ENTER).until_idle();
    return run.finished() && run.exit_code() == 1;
}

void BM_InputResponseLabSession(benchmark::State& state) {
    for (auto _ : state) {
        if (!input_response_lab_session()) {
            state.SkipWithError("the session did not end as the completed input_response_lab ends");
            break;
        }
    }
}
BENCHMARK(BM_InputResponseLabSession)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace input_response
