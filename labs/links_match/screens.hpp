#pragma once
// Test tooling: the distinct screens of links_match, each reached by a session with scripted
// keys on a headless run of the program alone. The sessions learn each question's right box
// from the program's own draws, so they answer right on any seed. The golden test compares
// the screens with their reviewed pictures, the gallery writes them, the random-key tool
// starts there.
#include <vector>

#include "kit/lab_screens.hpp"
#include "platform/headless.hpp"

namespace links_match::testing {

using kit::testing::LabScreen;

// The right box (1..4) of the question the program shows, drawn again from the draws it made
// since `first_draw` (the count of draws before the question) for a question of `level`.
int right_box_from_draws(platform::HeadlessRun& run, std::size_t first_draw, int level);

// Every distinct screen, named "links_match_<screen>".
const std::vector<LabScreen>& lab_screens();

}  // namespace links_match::testing
