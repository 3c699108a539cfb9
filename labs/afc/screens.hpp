#pragma once
// Test tooling: the distinct screens of afc_lab (edition 3.2), each reached by a session
// with its draws and keys scripted. The golden test compares them with their reviewed
// pictures; the gallery writes them for a person to look at.
#include <functional>
#include <string>
#include <vector>

#include "platform/headless.hpp"

namespace afc::testing {

// A screen and the session that leads to it: it scripts the draws and keys of a fresh run
// of afc_lab and runs it until it waits on that screen.
struct LabScreen {
    std::string name;
    std::function<void(platform::HeadlessRun&)> reach;
};
const std::vector<LabScreen>& lab_screens();

}  // namespace afc::testing
