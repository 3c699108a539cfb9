#include "labs/afc/screens.hpp"

#include "labs/afc/catalogue.hpp"
#include "labs/afc/exercise.hpp"

namespace afc::testing {
namespace {

using platform::HeadlessRun;
namespace key = platform::key;

// The right box of step s (1-based) of exercise e (0-based).
int right_box(int e, int s) {
    const int i = 5 * e + s - 1;
    return (i * 7 + i / 5) % 4 + 1;
}

// Scripts the draws: the transfer functions of the exercises in order and the right box of
// every step; the rest of the draws (the other boxes) come from a fixed seed.
void script(HeadlessRun& run, const std::vector<int>& tfs) {
    std::vector<int> positions, numbers;
    for (std::size_t e = 0; e < tfs.size() + 1; ++e)
        for (int s = 1; s <= 5; ++s) positions.push_back(right_box(static_cast<int>(e), s) - 1);
    for (int tf : tfs) numbers.push_back(tf - 1);
    run.random().script(4, positions);
    run.random().script(TF_COUNT, numbers);
    run.random().seed(7);
}

// Keys that move the frame from box 1 to a box and choose it, and the lab run until it
// waits again.
void choose(HeadlessRun& run, int box) {
    if (box >= 3) run.press_extended(key::DOWN);
    if (box % 2 == 0) run.press_extended(key::RIGHT);
    run.press(key::ENTER).until_idle();
}

// Past the title (it takes a key only once it waits, at the end of a blink), with the steps
// before `step` of the first exercise answered right.
void at_step(HeadlessRun& run, const std::vector<int>& tfs, int step) {
    script(run, tfs);
    run.until_idle();
    run.press(key::ENTER).until_idle();
    for (int s = 1; s < step; ++s) choose(run, right_box(0, s));
}

// A wrong answer at `step` of the first exercise: its right answer and the menu shown.
void wrong_at(HeadlessRun& run, int tf, int step) {
    at_step(run, {tf, 1}, step);
    choose(run, right_box(0, step) % 4 + 1);
}

void page_down(HeadlessRun& run, int times) {
    for (int i = 0; i < times; ++i) run.press_extended(key::PGDN).until_idle();
}

// Tf 37 first: its amplitude-phase step has the direction arrows and the legend samples.
const std::vector<int> TFS{37, 14, 2, 45, 23, 57, 8, 30, 19, 51};

std::vector<LabScreen> all_screens() {
    using R = HeadlessRun&;
    std::vector<LabScreen> screens{
        {"title",
         [](R run) {
             script(run, TFS);
             run.idle(1500);  // the prompt showing, in its second colour
         }},
        {"exit_confirmation",
         [](R run) {
             at_step(run, TFS, 1);
             run.press(key::ESC);
         }},
        {"completion",
         [](R run) {
             at_step(run, TFS, 1);
             for (std::size_t e = 0; e < TFS.size(); ++e)
                 for (int s = 1; s <= 5; ++s) choose(run, right_box(static_cast<int>(e), s));
         }},
        {"completion_confirmation",
         [](R run) {
             at_step(run, TFS, 1);
             for (std::size_t e = 0; e < TFS.size(); ++e)
                 for (int s = 1; s <= 5; ++s) choose(run, right_box(static_cast<int>(e), s));
             run.press(key::ESC);
         }},
        {"score_line",
         [](R run) {
             at_step(run, TFS, 6);  // the first exercise answered right
         }},
    };
    for (int step = 1; step <= 5; ++step) {
        screens.push_back({"step_" + std::to_string(step), [step](R run) { at_step(run, TFS, step); }});
        screens.push_back({"wrong_at_step_" + std::to_string(step), [step](R run) { wrong_at(run, 37, step); }});
    }
    for (int page = 1; page <= 6; ++page)
        screens.push_back({"help_page_" + std::to_string(page), [page](R run) {
                               wrong_at(run, 37, 1);
                               run.press_extended(key::F1);
                               page_down(run, page - 1);
                           }});
    for (int tf : {37, 14})
        for (int page = 1; page <= 3; ++page)
            screens.push_back({"worked_example_tf" + std::to_string(tf) + "_page_" + std::to_string(page),
                               [tf, page](R run) {
                                   wrong_at(run, tf, 5);
                                   run.press_extended(key::F2);
                                   page_down(run, page - 1);
                               }});
    return kit::testing::named_screens("afc_lab", screens);
}

}  // namespace

const std::vector<LabScreen>& lab_screens() {
    static const std::vector<LabScreen> screens = all_screens();
    return screens;
}

}  // namespace afc::testing
