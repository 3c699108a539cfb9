#pragma once
// Test tooling: the distinct screens of a lab, each reached by a session on a fresh headless
// run of the program with its draws and keys scripted. A golden test compares them with their
// reviewed pictures (kit/golden.hpp); the lab's gallery writes them for a person to look at.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless.hpp"

namespace kit::testing {

struct LabScreen {
    std::string name;
    std::function<void(platform::HeadlessRun&)> reach;  // scripts the session and runs it
};

// The screens with `program` + "_" before each name, each session run until the program
// waits on its screen.
inline std::vector<LabScreen> named_screens(const std::string& program, std::vector<LabScreen> screens) {
    for (LabScreen& s : screens) {
        s.name = program + "_" + s.name;
        s.reach = [reach = std::move(s.reach)](platform::HeadlessRun& run) {
            reach(run);
            run.until_idle();
        };
    }
    return screens;
}

}  // namespace kit::testing
