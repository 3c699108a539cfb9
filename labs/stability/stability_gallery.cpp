// The stability lab's gallery: every distinct screen of a session, for a person to look at.
#include "labs/stability/screens.hpp"
#include "labs/stability/stability_lab.hpp"
#include "platform/gallery.hpp"

int main(int argc, char** argv) {
    platform::Gallery gallery(argc, argv);
    for (const stability::testing::LabScreen& s : stability::testing::lab_screens()) {
        platform::HeadlessRun run(stability::stability_lab_main);
        s.reach(run);
        gallery.write(run.screen(), s.name);
    }
    return gallery.finish();
}
