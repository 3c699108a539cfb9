#include "platform/random.hpp"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

namespace platform {
namespace {

// The first outputs of splitmix64 from state 1, worked out apart from this code:
// 0x910A2DEC89025CC1, 0xBEEB8DA1658EEC67, 0xF893A2EEFB32555E, 0x71C18690EE42C90B,
// 0x71BB54D8D101B5B9, 0xC34D0BFF90150280. A draw over n values is the output modulo n.
TEST(Random, SeedOneGivesTheFixedSequence) {
    Random r(1);
    for (int expected : {65, 19, 90, 35, 61, 48}) EXPECT_EQ(r.below(100), expected);
    r.seed(1);
    EXPECT_EQ(r.below(29), 0);   // 0x910A2DEC89025CC1 mod 29
    EXPECT_EQ(r.below(29), 21);
    EXPECT_EQ(r.below(4), 2);    // 0xF893A2EEFB32555E mod 4
    EXPECT_EQ(r.below(57), 0x71C18690EE42C90Bull % 57);
}

TEST(Random, DrawsStayInRangeAndCoverIt) {
    Random r(7);
    for (int n : {2, 3, 4, 29, 57, 360, 1000000}) {
        for (int i = 0; i < 2000; ++i) {
            const int v = r.below(n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
        }
    }
    std::array<int, 4> counts{};
    for (int i = 0; i < 4000; ++i) ++counts[static_cast<std::size_t>(r.below(4))];
    for (int c : counts) EXPECT_TRUE(c > 850 && c < 1150) << c;
}

TEST(Random, OneValueIsAlwaysZeroAndNoValuesIsAnError) {
    Random r(3);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(r.below(1), 0);
    EXPECT_THROW(r.below(0), std::invalid_argument);
    EXPECT_THROW(r.below(-4), std::invalid_argument);
}

TEST(Random, ScriptedDrawsComeFirstForTheirRangeOnly) {
    Random r(1);
    r.script(4, {2, 3});
    r.seed(1);  // seeding keeps the script
    EXPECT_EQ(r.below(4), 2);
    EXPECT_EQ(r.below(100), 65);  // other ranges use the generator, which the script left alone
    EXPECT_EQ(r.below(4), 3);
    EXPECT_EQ(r.below(100), 19);
    EXPECT_EQ(r.below(4), 2);     // 0xF893A2EEFB32555E mod 4: the generator again
    const std::vector<std::pair<int, int>> expected = {{4, 2}, {100, 65}, {4, 3}, {100, 19}, {4, 2}};
    EXPECT_EQ(r.draws(), expected);
    EXPECT_THROW(r.script(4, {4}), std::invalid_argument);
    EXPECT_THROW(r.script(29, {-1}), std::invalid_argument);
}

}  // namespace
}  // namespace platform
