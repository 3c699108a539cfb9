/*
 * These tests pin down how the type-ahead buffer counts. Capacity is measured in keystrokes while
 * reading goes code by code, so an extended key takes one place but two reads. Pushes past the
 * limit must report false and leave the stored keys as they were.
 */
#include "platform/console.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform {
namespace {

TEST(KeyBuffer, HoldsFifteenKeystrokesAndDropsFurtherKeys) {
    KeyBuffer buffer;
    for (int i = 0; i < 15; ++i) EXPECT_TRUE(buffer.push('a' + i));
    EXPECT_FALSE(buffer.push('z'));
    EXPECT_FALSE(buffer.push_extended(key::DOWN));
    EXPECT_EQ(buffer.size(), 15u);
    EXPECT_EQ(buffer.pop_code(), 'a');
    EXPECT_TRUE(buffer.push('z'));  // room for one again
    for (int i = 1; i < 15; ++i) EXPECT_EQ(buffer.pop_code(), 'a' + i);
    EXPECT_EQ(buffer.pop_code(), 'z');
    EXPECT_TRUE(buffer.empty());
}

// Fifteen extended keys fill the buffer although they hold thirty codes.
TEST(KeyBuffer, AnExtendedKeyIsOneKeystrokeOfTwoCodes) {
    KeyBuffer buffer;
    for (int i = 0; i < 15; ++i) EXPECT_TRUE(buffer.push_extended(key::UP));
    EXPECT_FALSE(buffer.push('x'));

    KeyBuffer mixed;
    mixed.push('a');
    mixed.push_extended(key::DOWN);
    mixed.push(key::ENTER);
    EXPECT_EQ(mixed.pop_code(), 'a');
    EXPECT_EQ(mixed.pop_code(), 0);
    // The second code is still waiting: the keystroke is not gone yet.
    EXPECT_FALSE(mixed.empty());
    EXPECT_EQ(mixed.size(), 2u);
    EXPECT_EQ(mixed.pop_code(), key::DOWN);
    EXPECT_EQ(mixed.pop_code(), key::ENTER);
    EXPECT_TRUE(mixed.empty());
}

// clear() must also forget that the 0 was read, or the state of the dropped key would leak into
// the next one pushed.
TEST(KeyBuffer, ClearingDropsAHalfReadExtendedKey) {
    KeyBuffer buffer;
    buffer.push_extended(key::LEFT);
    EXPECT_EQ(buffer.pop_code(), 0);
    buffer.clear();
    EXPECT_TRUE(buffer.empty());
    buffer.push('x');
    EXPECT_EQ(buffer.pop_code(), 'x');
    EXPECT_THROW(buffer.pop_code(), std::logic_error);
}

}  // namespace
}  // namespace platform
