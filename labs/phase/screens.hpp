#pragma once
// Test tooling: the distinct screens of phase_char_lab, each reached by one session with its
// draws and keys scripted. The golden test compares them with their reviewed pictures, the
// gallery writes them, the random-key tool starts there.
#include <vector>

#include "kit/lab_screens.hpp"
#include "platform/headless.hpp"

namespace phase::testing {

using kit::testing::LabScreen;

// Every distinct screen, named "phase_char_lab_<screen>".
const std::vector<LabScreen>& lab_screens();

}  // namespace phase::testing
