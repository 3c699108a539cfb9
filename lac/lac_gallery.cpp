// The LAC gallery: drawn tasks with their header, typeset W(p) and plot, and every typeset
// form, for a person to look at.
#include <string>
#include <vector>

#include "kit/shell.hpp"
#include "lac/reference_model.hpp"
#include "lac/plot.hpp"
#include "lac/typeset.hpp"
#include "platform/gallery.hpp"

namespace lac {
namespace {

using namespace platform;

// The stability lab's work screen and panel with the header and the plot of a drawn task.
void draw_task_sheet(Framebuffer& gfx, const LacTask& task) {
    // The work screen goes down first because the blue panel and the frames are painted over it.
    kit::draw_work_screen(gfx, kit::shell_settings(kit::Deliverable::stability_lab));
    gfx.set_fill(FillStyle::Solid, BLUE);
    gfx.fill_bar(10, 62, 630, 324);
    gfx.set_colour(WHITE);
    gfx.draw_rectangle(14, 65, 626, 288);
    // Shares its top and sides with the rectangle above, so row 288 becomes a divider between the
    // plot and the strip below it.
    gfx.draw_rectangle(14, 65, 626, 321);
    show_lac_task_header(gfx, task);
    LacSamples samples;
    sample_task_characteristics(gfx, task, samples);
}

// Puts three scripted tasks first, which fixes what the first sheets show, and fills up with five
// drawn ones to make eight.
void drawn_tasks(Gallery& gallery) {
    std::vector<LacTask> tasks{
        reference::draw_scripted_stability_task({{339, 69}, {16, 5}, {19, 12}, {19, 12}, {37, 13}}),
        reference::draw_scripted_stability_task({{339, 272}, {16, 1}, {15, 12}, {19, 6}, {37, 24}}),
        reference::draw_scripted_stability_task({{339, 291}, {16, 4}, {18, 9}, {16, 13}, {37, 20}}),
    };
    reference::TestPc test(3);
    while (tasks.size() < 8) {
        LacTask task;
        draw_stability_task(test.pc, task);
        tasks.push_back(task);
    }
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        // A new framebuffer for each task, so no curve of the previous sheet can show through.
        Framebuffer screen;
        draw_task_sheet(screen, tasks[i]);
        // The position in the list comes first, then the task number: task 72 in first place gives
        // lac_task_1_72. The position keeps names apart when a task number is drawn twice.
        const std::string name = "lac_task_" + std::to_string(i + 1) + "_" + std::to_string(tasks[i].number);
        gallery.write(screen, name);
        gallery.write_zoomed(screen, 0, 20, 639, 64, 2, name + "_header");
        // The axis labels do not depend on the task, so close-ups from one sheet are enough. The
        // crops take in the phase axis at column 590 and the level axis at column 50.
        if (i == 1) {
            gallery.write_zoomed(screen, 560, 60, 639, 290, 3, name + "_phase_axis");
            gallery.write_zoomed(screen, 10, 60, 90, 290, 3, name + "_level_axis");
        }
    }
}

void typeset_forms(Gallery& gallery) {
    // Each sheet is named after its first form, and the loop steps by the sheet's capacity so that
    // no form is shown twice.
    for (int first = 1; first <= FORM_COUNT; first += reference::FORMS_PER_SHEET) {
        const Framebuffer sheet = reference::typeset_forms_sheet(first);
        const std::string name = "lac_forms_" + std::to_string(first);
        gallery.write(sheet, name);
        gallery.write_zoomed(sheet, 0, 0, 319, 174, 2, name + "_zoom_left");
    }
}

}  // namespace
}  // namespace lac

int main(int argc, char** argv) {
    platform::Gallery gallery(argc, argv);
    lac::drawn_tasks(gallery);
    lac::typeset_forms(gallery);
    // Comes after both galleries are written, since its result becomes the exit status.
    return gallery.finish();
}
