#pragma once
// Golden screens: a screen compared pixel by pixel, by the colour shown (index 0 as the
// background colour), with a reviewed picture <golden dir>/<name>.png, a 16-colour palette
// PNG. The golden dir is the folder golden/ beside the test's sources (labs_add_test passes
// it as LABS_GOLDEN_DIR).
// - On a mismatch the result says how many pixels differ and where, and <name>.actual.png
//   (the screen) and <name>.diff.png (the golden dimmed, the differing pixels light red) are
//   written into the screenshot directory.
// - A missing golden fails with the way to bless it; the screen is written as the actual.
// - With the environment variable LABS_BLESS=1 the screen is written as the golden and the
//   check passes: `LABS_BLESS=1 ./lab test` re-blesses every golden after a reviewed change.
#include <gtest/gtest.h>

#include <string>

#include "platform/framebuffer.hpp"

namespace kit::testing {

::testing::AssertionResult matches_golden_in(const std::string& golden_dir,
                                             const platform::Framebuffer& screen,
                                             const std::string& name);

#ifdef LABS_GOLDEN_DIR
inline ::testing::AssertionResult matches_golden(const platform::Framebuffer& screen,
                                                 const std::string& name) {
    return matches_golden_in(LABS_GOLDEN_DIR, screen, name);
}
#endif

}  // namespace kit::testing
