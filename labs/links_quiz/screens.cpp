#include "labs/links_quiz/screens.hpp"

#include <string>

namespace links_quiz::testing {
namespace {

using platform::HeadlessRun;
using C = links::LinkCharacteristic;
namespace key = platform::key;

// A question's draws: the characteristic, the right panel and the screen types of the asked
// link and then of the other panels in order (all 1-based).
struct Draws {
    C characteristic;
    int correct;
    std::vector<int> types;
};

// The questions scripted, the title left and the keys pressed (negative: an extended key).
LabScreen question_screen(Edition edition, const char* name, std::vector<Draws> questions, std::vector<int> keys = {}) {
    return {name, [edition, questions, keys](HeadlessRun& run) {
                for (const Draws& q : questions) {
                    run.random().script(characteristic_count(edition), {static_cast<int>(q.characteristic) - 1});
                    run.random().script(4, {q.correct - 1});
                    std::vector<int> types;
                    for (int t : q.types) types.push_back(t - 1);
                    run.random().script(links::screen_type_count(q.characteristic), types);
                }
                run.press(key::SPACE);
                for (int k : keys) {
                    if (k < 0) {
                        run.press_extended(-k);
                    } else {
                        run.press(k);
                    }
                }
            }};
}

// `right` answers right, the right panel always panel 1 for all ten: the completion after
// ten, one answer from the pass after nine.
LabScreen right_answers(const char* name, int right) {
    return {name, [right](HeadlessRun& run) {
                run.random().script(4, std::vector<int>(10, 0));
                run.press(key::SPACE);
                for (int i = 0; i < right; ++i) run.press(key::ENTER);
            }};
}

std::vector<LabScreen> screens_of_v13() {
    const Edition e = Edition::V1_3;
    return kit::testing::named_screens(
        "links_quiz",
        {
            {"title", [](HeadlessRun&) {}},
            question_screen(e, "step", {{C::STEP_RESPONSE, 2, {4, 3, 5, 9}}}),
            // The ideal integrating and conservative amplitudes cut at the panel top.
            question_screen(e, "amplitude", {{C::AMPLITUDE_RESPONSE, 1, {5, 4, 7, 6}}}),
            // The conservative phase's jump in panel 3.
            question_screen(e, "phase", {{C::PHASE_RESPONSE, 4, {3, 1, 9, 4}}}),
            // The conservative LAC's peak cut in panel 1.
            question_screen(e, "log_amplitude", {{C::LOG_AMPLITUDE_RESPONSE, 3, {9, 5, 4, 8}}}),
            question_screen(e, "amplitude_phase", {{C::AMPLITUDE_PHASE_RESPONSE, 2, {4, 5, 1, 7}}}),
            question_screen(e, "impulse", {{C::IMPULSE_RESPONSE, 4, {7, 3, 4, 6}}}),
            question_screen(e, "wrong_answer", {{C::STEP_RESPONSE, 3, {7, 1, 8, 6}}}, {-key::RIGHT, key::ENTER}),
            question_screen(e, "score_line", {{C::STEP_RESPONSE, 1, {2, 3, 4, 5}}, {C::PHASE_RESPONSE, 2, {6, 7, 8, 2}}},
                            {key::ENTER}),
            right_answers("nine_right", 9),
            right_answers("completion", 10),
        });
}

std::vector<LabScreen> screens_of_v12() {
    return kit::testing::named_screens(
        "links_quiz_v12",
        {
            {"title", [](HeadlessRun&) {}},
            question_screen(Edition::V1_2, "question", {{C::AMPLITUDE_PHASE_RESPONSE, 4, {10, 2, 3, 6}}}),
            right_answers("nine_right", 9),
            right_answers("completion", 10),
        });
}

}  // namespace

platform::Program program_of(Edition edition) {
    return [edition](platform::Pc& pc) { return links_quiz_main(pc, edition); };
}

const std::vector<LabScreen>& lab_screens(Edition edition) {
    static const std::vector<LabScreen> v13 = screens_of_v13(), v12 = screens_of_v12();
    return edition == Edition::V1_3 ? v13 : v12;
}

}  // namespace links_quiz::testing
