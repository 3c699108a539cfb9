#pragma once
// Test tooling: the distinct screens of afc_lab_v22 (edition 2.2), each reached by a session
// with its draws and keys scripted. The golden test compares them with their reviewed
// pictures, the gallery writes them, the random-key tool starts there.
#include <vector>

#include "kit/lab_screens.hpp"
#include "platform/headless.hpp"

namespace afc::testing {

using kit::testing::LabScreen;

// Every distinct screen, named "afc_lab_v22_<screen>".
const std::vector<LabScreen>& v22_lab_screens();

}  // namespace afc::testing
