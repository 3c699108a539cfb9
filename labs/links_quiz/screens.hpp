#pragma once
// Test tooling: the distinct screens of links_quiz and links_quiz_v12, each reached by a
// session with its draws and keys scripted. The golden test compares them with their
// reviewed pictures; the random-key tool starts at them.
#include <vector>

#include "kit/lab_screens.hpp"
#include "labs/links_quiz/links_quiz.hpp"
#include "platform/headless.hpp"

namespace links_quiz::testing {

using kit::testing::LabScreen;

// The program of an edition.
platform::Program program_of(Edition edition);

// Every distinct screen of an edition's program, named "links_quiz_<screen>" or
// "links_quiz_v12_<screen>".
const std::vector<LabScreen>& lab_screens(Edition edition);

}  // namespace links_quiz::testing
