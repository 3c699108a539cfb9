#pragma once
// Test tooling: every distinct screen of both editions of the lab, each as a script of random
// draws and keys that drives the program headless from its start to that screen. The golden
// screen test checks them, the gallery program writes them.
#include <functional>
#include <string>
#include <vector>

#include "labs/asymptotic_lac/task.hpp"
#include "platform/headless.hpp"

namespace asymptotic_lac::testing {

// The program of an edition, for HeadlessRun.
platform::Program program_of(const Edition& edition);

struct ScreenScript {
    std::string name;  // the program's name and the screen's
    const Edition* edition;
    void (*drive)(platform::HeadlessRun& run, const Edition& edition);
};
const std::vector<ScreenScript>& distinct_screens();

// Scripts the draws of the five tasks of the end-to-end test and types their right entries
// from the start of the program to its completion screen; `solved` is called once each of
// the first four is judged (the last goes on to the completion screen at once).
void drive_five_tasks(platform::HeadlessRun& run, const Edition& edition,
                      const std::function<void(int task)>& solved = {});

}  // namespace asymptotic_lac::testing
