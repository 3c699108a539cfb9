#include "platform/headless.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(HeadlessRun, ParksOnAReadAndEndsWithTheProgramsCode) {
    HeadlessRun run([](Pc& pc) {
        pc.gfx.set_colour(YELLOW);
        pc.gfx.draw_line(0, 0, 10, 0);
        const int first = pc.con.read_code();
        const int second = pc.con.read_code();
        return first == 0 && second == key::DOWN ? 7 : 1;
    });
    run.until_idle();
    EXPECT_FALSE(run.finished());
    EXPECT_EQ(run.parked_in(), "read");
    EXPECT_EQ(run.screen().visible_colour(5, 0), YELLOW);
    run.press_extended(key::DOWN).until_idle();
    EXPECT_TRUE(run.finished());
    EXPECT_EQ(run.exit_code(), 7);
}

}  // namespace
}  // namespace platform
