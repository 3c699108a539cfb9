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
// the program still running. Fails with a line for every screen that does not.
inline ::testing::AssertionResult screens_match_goldens(const platform::Program& program,
                                                        const std::vector<LabScreen>& screens,
                                                        const platform::HeadlessRun::Options& options = {},
                                                        const std::string& suffix = "") {
    std::string failures;
    for (const LabScreen& s : screens) {
        const std::string name = s.name + suffix;
        platform::HeadlessRun run(program, options);
        s.reach(run);
        if (run.finished()) {
            failures += "\n" + name + ": the program ended before its screen";
            continue;
        }
        if (run.keys_left() != 0)
            failures += "\n" + name + ": " + std::to_string(run.keys_left()) + " keys of the session left unread";
        if (const ::testing::AssertionResult same = matches_golden(run.screen(), name); !same)
            failures += "\n" + name + ": " + same.message();
    }
    if (failures.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "screens that differ from their goldens:" << failures;
}
#endif

}  // namespace kit::testing
