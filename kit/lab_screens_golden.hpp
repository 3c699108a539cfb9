#pragma once
// Test tooling: a lab's distinct screens (kit/lab_screens.hpp) compared with their reviewed
// golden pictures (kit/golden.hpp), for the golden test beside the lab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/golden.hpp"
#include "kit/lab_screens.hpp"
#include "platform/headless.hpp"

namespace kit::testing {

#ifdef LABS_GOLDEN_DIR
// Each screen reached on a fresh headless run of `program` and compared with the golden of
// its name with `suffix` after it. The session must reach the screen with every key read and
// the program still running.
inline void expect_screens_match_goldens(const platform::Program& program, const std::vector<LabScreen>& screens,
                                         const platform::HeadlessRun::Options& options = {},
                                         const std::string& suffix = "") {
    for (const LabScreen& s : screens) {
        const std::string name = s.name + suffix;
        SCOPED_TRACE(name);
        platform::HeadlessRun run(program, options);
        s.reach(run);
        if (run.finished()) {
            ADD_FAILURE() << "the program ended before its screen";
            continue;
        }
        EXPECT_EQ(run.keys_left(), 0) << "the session reaches the screen with every key read";
        EXPECT_TRUE(matches_golden(run.screen(), name));
    }
}
#endif

}  // namespace kit::testing
