// The input-response lab's gallery: every screen a student sees at 640x480 and 640x350, the
// curves of all 29 tasks in their windows, and sheets of the task texts in each form.
#include <string>
#include <vector>

#include "labs/input_response/input_response_lab.hpp"
#include "labs/input_response/screens.hpp"
#include "labs/input_response/scripted_questions.hpp"
#include "labs/input_response/widgets.hpp"
#include "platform/gallery.hpp"
#include "platform/headless.hpp"

namespace input_response {
namespace {

using namespace platform;
namespace key = platform::key;

using Question = ScriptedQuestion;

// The program headless with its questions scripted, waiting at the title.
struct Run {
    HeadlessRun run;
    Run(Mode mode, const std::vector<Question>& questions) : run(input_response_lab_main, options(mode)) {
        script_questions(run, questions);
        run.until_idle();
    }
    static HeadlessRun::Options options(Mode mode) {
        HeadlessRun::Options o;
        o.mode = mode;
        return o;
    }
    Run& answer(int window) {
        press_answer(run, window);
        run.until_idle();
        return *this;
    }
    Run& next() {
        run.press(key::SPACE).until_idle();
        return *this;
    }
};

// Every distinct screen of the program in a mode, and the question's header enlarged.
void screens(Gallery& gallery, Mode mode, const std::string& suffix) {
    for (const testing::LabScreen& s : testing::lab_screens()) {
        HeadlessRun run(input_response_lab_main, Run::options(mode));
        s.reach(run);
        gallery.write(run.screen(), s.name + suffix);
        if (s.name == "input_response_lab_question")
            gallery.write_zoomed(run.screen(), 0, 0, 319, 50, 3, "input_response_header_zoom" + suffix);
    }
}

// All 29 curves, four tasks a question, with the header of the first.
void curves(Gallery& gallery) {
    std::vector<Question> qs;
    for (int first = 1; first <= TASK_COUNT; first += 4) {
        Question q{{}, 1, (first / 4) % 3 + 1};
        for (int k = 0; k < 4; ++k) q.tasks[static_cast<std::size_t>(k)] = (first - 1 + k) % TASK_COUNT + 1;
        qs.push_back(q);
    }
    Run r(MODE_640x480, qs);
    r.run.press(key::ENTER).until_idle();
    for (std::size_t i = 0; i < qs.size(); ++i) {
        const int first = qs[i].tasks[0];
        gallery.write(r.run.screen(), "input_response_curves_" + std::to_string(first) + "_to_" +
                                          std::to_string(qs[i].tasks[3]));
        r.answer(1).next();
    }
}

// The task texts of one form as the header draws them, two columns of tasks.
void task_sheet(Gallery& gallery, const ResponseTaskTable& table, int form) {
    Framebuffer fb(MODE_640x480);
    fill_screen_grey(fb);
    install_custom_glyphs(fb);
    set_default_text_style(fb);
    const char* titles[] = {"", "ramp form, g(t)=t", "step form, g(t)=1(t)", "impulse form, g(t)=delta(t)"};
    fb.set_colour(BLACK);
    fb.draw_text(8, 4, titles[form]);
    for (int task = 1; task <= TASK_COUNT; ++task) {
        const int column = (task - 1) / 15, row = (task - 1) % 15;
        const int x = 8 + 320 * column, y = 22 + 30 * row;
        const TaskForm& text = task_form(table, task, form);
        fb.set_colour(BLACK);
        fb.draw_text(x, y + 6, std::to_string(task));
        fb.set_colour(BLUE);
        fb.draw_text_cp866(x + 24, y, text.upper);
        fb.draw_text_cp866(x + 24, y + 6, text.middle);
        fb.draw_text_cp866(x + 24, y + 12, text.lower);
    }
    gallery.write(fb, "input_response_tasks_form_" + std::to_string(form));
}

}  // namespace
}  // namespace input_response

int main(int argc, char** argv) {
    using namespace input_response;
    platform::Gallery gallery(argc, argv);
    screens(gallery, platform::MODE_640x480, "");
    screens(gallery, platform::MODE_640x350, "_640x350");
    curves(gallery);
    const ResponseTaskTable table = build_response_task_table();
    for (int form = 1; form <= FORM_COUNT; ++form) task_sheet(gallery, table, form);
    return gallery.finish();
}
