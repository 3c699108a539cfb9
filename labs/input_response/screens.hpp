#pragma once
// Test tooling: the distinct screens of input_response_lab, each reached by a session with
// its questions scripted. The sessions are the same at 640x480 and 640x350, on a run in
// either mode. The golden test compares them with their reviewed pictures at both
// resolutions, the gallery writes them and the random-key tool starts at them.
#include <vector>

#include "kit/lab_screens.hpp"
#include "platform/headless.hpp"

namespace input_response::testing {

using kit::testing::LabScreen;

// Every distinct screen, named "input_response_lab_<screen>".
const std::vector<LabScreen>& lab_screens();

}  // namespace input_response::testing
