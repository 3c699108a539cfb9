#include "platform/sdl_speaker.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

constexpr int RATE = 48000;
constexpr std::int16_t A = 1000;

int rising_edges(const std::vector<std::int16_t>& s) {
    int n = 0;
    for (std::size_t i = 1; i < s.size(); ++i) n += s[i - 1] < 0 && s[i] > 0;
    return n;
}

TEST(SquareWave, OneThousandHertzHasPeriodsOf48Samples) {
    SquareWave wave;
    std::vector<std::int16_t> s(RATE);
    wave.fill(s, 1000, RATE, A);
    // 48 samples a period: 24 high, then 24 low.
    for (int i = 0; i < 96; ++i) EXPECT_EQ(s[i], (i % 48) < 24 ? A : -A) << i;
    EXPECT_EQ(rising_edges(s), 999);  // 1000 periods start in the second, the first at sample 0
}

TEST(SquareWave, PhaseRunsOnAcrossBuffersAndFrequencyChanges) {
    // In buffers of 512 samples the wave is the same as in one piece.
    SquareWave whole, pieces;
    std::vector<std::int16_t> a(5 * 512), b(5 * 512);
    whole.fill(a, 440, RATE, A);
    for (int k = 0; k < 5; ++k) pieces.fill(std::span(b).subspan(k * 512, 512), 440, RATE, A);
    EXPECT_EQ(a, b);

    // A change of frequency in mid-period keeps the level: no click of a reset phase.
    SquareWave wave;
    std::vector<std::int16_t> first(12), second(12);
    wave.fill(first, 1000, RATE, A);   // 12 samples: a quarter period, still high
    wave.fill(second, 500, RATE, A);   // the period now 96, a quarter done: 24 more high
    for (auto v : second) EXPECT_EQ(v, A);
}

TEST(SquareWave, SilentAtZeroHertzAndResumesWhereItStopped) {
    SquareWave wave;
    std::vector<std::int16_t> s(30);
    wave.fill(s, 1000, RATE, A);  // 30 samples: 24 high, 6 low
    std::vector<std::int16_t> silence(100, 7);
    wave.fill(silence, 0, RATE, A);
    for (auto v : silence) EXPECT_EQ(v, 0);
    std::vector<std::int16_t> after(20);
    wave.fill(after, 1000, RATE, A);  // the low half goes on for 18 samples
    for (int i = 0; i < 20; ++i) EXPECT_EQ(after[i], i < 18 ? -A : A) << i;
}

}  // namespace
}  // namespace platform
