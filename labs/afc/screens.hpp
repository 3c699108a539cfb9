#pragma once
// Test tooling: the distinct screens of afc_lab (edition 3.2), each reached by a session
// with its draws and keys scripted. The golden test compares them with their reviewed
// pictures; the gallery writes them for a person to look at.
#include <string>
#include <vector>

#include "kit/lab_screens.hpp"
#include "platform/headless.hpp"

namespace afc::testing {

using kit::testing::LabScreen;

// Every distinct screen, named "afc_lab_<screen>".
const std::vector<LabScreen>& lab_screens();

}  // namespace afc::testing
