// The asymptotic LAC lab's gallery: every distinct screen of both editions, and each of the
// five tasks of the end-to-end test drawn as entered right, for a person to look at.
#include <string>

#include "labs/asymptotic_lac/screen_scripts.hpp"
#include "platform/gallery.hpp"

int main(int argc, char** argv) {
    using namespace asymptotic_lac;
    platform::Gallery gallery(argc, argv);
    for (const testing::ScreenScript& screen : testing::distinct_screens()) {
        platform::HeadlessRun run(testing::program_of(*screen.edition));
        screen.drive(run, *screen.edition);
        run.until_idle();
        gallery.write(run.screen(), screen.name);
    }
    for (const Edition* edition : {&EDITION_2_2, &EDITION_2_1}) {
        const std::string program(kit::shell_settings(edition->deliverable).program);
        platform::HeadlessRun run(testing::program_of(*edition));
        testing::drive_five_tasks(run, *edition, [&](int task) {
            gallery.write(run.screen(), program + "_solved_task_" + std::to_string(task + 1));
        });
    }
    return gallery.finish();
}
