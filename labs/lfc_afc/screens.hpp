#pragma once
// Test tooling: the distinct screens of lfc_afc_lab and lfc_afc_lab_95, each reached by a
// session with its draws and keys scripted. The golden test compares them with their
// reviewed pictures; the random-key tool starts at them.
#include <vector>

#include "kit/lab_screens.hpp"
#include "labs/lfc_afc/catalogue.hpp"
#include "platform/headless.hpp"

namespace lfc_afc::testing {

using kit::testing::LabScreen;

// The program of an edition: lfc_afc_lab (1997) or lfc_afc_lab_95 (1995).
platform::Program program_of(Edition edition);

// Every distinct screen of an edition's program, named "lfc_afc_lab_<screen>" or
// "lfc_afc_lab_95_<screen>".
const std::vector<LabScreen>& lab_screens(Edition edition);

}  // namespace lfc_afc::testing
