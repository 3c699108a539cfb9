#pragma once
// For the tests and the gallery: questions of input_response_lab chosen in advance. The
// program draws over 29 values the tasks of the four windows, over 4 the window of the
// header's task and over 3 the header's form; scripting those draws fixes each question.
#include <array>
#include <vector>

#include "labs/input_response/input_response_lab.hpp"
#include "platform/headless.hpp"

namespace input_response {

struct ScriptedQuestion {
    std::array<int, WINDOW_COUNT> tasks;  // of windows 1..4
    int correct;                          // the window of the header's task
    int form = STEP_FORM;                 // of the header
};

inline void script_questions(platform::HeadlessRun& run, const std::vector<ScriptedQuestion>& questions) {
    std::vector<int> tasks, correct, forms;
    for (const ScriptedQuestion& q : questions) {
        for (int t : q.tasks) tasks.push_back(t - 1);
        correct.push_back(q.correct - 1);
        forms.push_back(q.form - 1);
    }
    run.random().script(TASK_COUNT, tasks);
    run.random().script(WINDOW_COUNT, correct);
    run.random().script(FORM_COUNT, forms);
}

// Questions with four distinct tasks each, the right window and the form changing.
inline std::vector<ScriptedQuestion> varied_questions(int n) {
    std::vector<ScriptedQuestion> qs;
    for (int q = 0; q < n; ++q)
        qs.push_back({{(q * 7) % 29 + 1, (q * 7 + 5) % 29 + 1, (q * 7 + 11) % 29 + 1, (q * 7 + 20) % 29 + 1},
                      q % 4 + 1, q % 3 + 1});
    return qs;
}

// The keys that move the frame from window 1 to a window and choose it.
inline void press_answer(platform::HeadlessRun& run, int window) {
    if (window >= 3) run.press_extended(platform::key::DOWN);
    if (window % 2 == 0) run.press_extended(platform::key::RIGHT);
    run.press(platform::key::ENTER);
}

}  // namespace input_response
