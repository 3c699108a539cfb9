// The links quiz's gallery: every screen type of the six task screens, four to a sheet in
// their panels, and the screens of a session of each edition, for a person to look at.
#include <string>

#include "kit/shell.hpp"
#include "labs/links_quiz/links_quiz.hpp"
#include "labs/links_quiz/task_screens.hpp"
#include "platform/gallery.hpp"
#include "platform/headless.hpp"

namespace links_quiz {
namespace {

using namespace platform;
using C = links::LinkCharacteristic;
namespace key = platform::key;

struct Named {
    C characteristic;
    const char* name;
};
constexpr Named CHARACTERISTICS[] = {
    {C::STEP_RESPONSE, "step"},           {C::AMPLITUDE_RESPONSE, "amplitude"},
    {C::PHASE_RESPONSE, "phase"},         {C::LOG_AMPLITUDE_RESPONSE, "log_amplitude"},
    {C::AMPLITUDE_PHASE_RESPONSE, "amplitude_phase"}, {C::IMPULSE_RESPONSE, "impulse"},
};

// The work screen of edition 1.3 with a task screen whose panels show the screen types
// first..first+3 (panels past the last type keep their axes only); the question names the
// first.
void task_sheets(Gallery& gallery) {
    const kit::LabShellSettings& settings = kit::shell_settings(kit::Deliverable::links_quiz);
    for (const Named& c : CHARACTERISTICS) {
        const int n = links::screen_type_count(c.characteristic);
        for (int first = 1, sheet = 1; first <= n; first += 4, ++sheet) {
            Framebuffer fb;
            kit::draw_work_screen(fb, settings);
            kit::draw_pass_goal_line(fb, settings, 10);
            fb.set_fill(FillStyle::Solid, BLUE);
            fb.fill_bar(10, 65, 630, 320);
            fb.set_colour(WHITE);
            fb.draw_rectangle(14, 68, 626, 284);
            fb.draw_rectangle(14, 68, 626, 317);
            draw_link_key_hints(fb);
            draw_task_question(fb, c.characteristic, first);
            for (int panel = 1; panel <= 4; ++panel) {
                draw_panel_axes(fb, c.characteristic, panel);
                if (first + panel - 1 <= n) draw_panel_curve(fb, c.characteristic, first + panel - 1, panel);
            }
            const std::string name = "links_quiz_" + std::string(c.name) + "_" + std::to_string(sheet);
            gallery.write(fb, name);
            // The axis labels and marks of panel 1, four times enlarged.
            if (sheet == 1) gallery.write_zoomed(fb, 36, 72, 130, 168, 4, name + "_labels");
        }
    }
}

// A session of an edition: the title, the first question, a wrong answer with its marking,
// the score after it, and the completion after ten right answers. The right panel is always
// panel 1 (the draws over four are fixed), so Enter is right and Down, Enter wrong.
void session(Gallery& gallery, Edition edition, const std::string& stem) {
    HeadlessRun run([edition](Pc& pc) { return links_quiz_main(pc, edition); });
    run.random().script(4, std::vector<int>(11, 0));
    run.until_idle();
    gallery.write(run.screen(), stem + "_title");
    run.press(key::SPACE).until_idle();
    gallery.write(run.screen(), stem + "_question");
    run.press_extended(key::DOWN).press(key::ENTER).until_idle();
    gallery.write(run.screen(), stem + "_wrong_answer");
    run.press(key::ENTER).until_idle();
    gallery.write(run.screen(), stem + "_after_wrong_answer");
    for (int i = 0; i < 10; ++i) run.press(key::ENTER).until_idle();
    gallery.write(run.screen(), stem + "_completion");
}

}  // namespace
}  // namespace links_quiz

int main(int argc, char** argv) {
    platform::Gallery gallery(argc, argv);
    links_quiz::task_sheets(gallery);
    links_quiz::session(gallery, links_quiz::Edition::V1_3, "links_quiz");
    links_quiz::session(gallery, links_quiz::Edition::V1_2, "links_quiz_v12");
    return gallery.finish();
}
