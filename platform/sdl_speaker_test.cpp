#include "platform/sdl_speaker.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <unistd.h>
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

// SDL's disk audio driver writes what the device plays into a file, so the samples of each
// beep can be read back.
std::vector<std::int16_t> samples_in(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::int16_t> s;
    std::int16_t v = 0;
    while (in.read(reinterpret_cast<char*>(&v), sizeof v)) s.push_back(v);
    return s;
}

TEST(Speaker, HoldsADeviceOnlyWhileItSoundsAndEveryBeepStartsWhole) {
    char path_template[] = "/tmp/speaker_XXXXXX";
    const int fd = mkstemp(path_template);
    ASSERT_GE(fd, 0);
    close(fd);
    const std::string path = path_template;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    {
        Speaker speaker(std::chrono::milliseconds(300));
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "a new speaker has not started SDL's audio";
        ASSERT_TRUE(speaker.available());
        EXPECT_FALSE(speaker.device_open()) << "a silent speaker holds no device";
        for (const int hz : {700, 1000}) {  // 700 Hz leaves the phase of the wave mid-period
            SCOPED_TRACE(testing::Message() << hz << " Hz");
            speaker.set_frequency(hz);
            ASSERT_TRUE(speaker.device_open());
            EXPECT_FALSE(speaker.close_due());
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
            speaker.set_frequency(0);
            ASSERT_TRUE(speaker.close_due());
            speaker.close_if_quiet();
            EXPECT_TRUE(speaker.device_open()) << "the tail of the beep plays out first";
            std::this_thread::sleep_until(*speaker.close_due());
            speaker.close_if_quiet();
            EXPECT_FALSE(speaker.device_open());
            EXPECT_FALSE(speaker.close_due());
            EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "nor SDL's audio with its thread";

            // Silence, the tone from the start of its period to its end, silence.
            const std::vector<std::int16_t> s = samples_in(path);
            std::size_t first = 0;
            while (first < s.size() && s[first] == 0) ++first;
            std::size_t end = s.size();
            while (end > first && s[end - 1] == 0) --end;
            ASSERT_GE(end - first, 100u) << "more than a period sounds";
            const std::int16_t a = s[first];
            EXPECT_GT(a, 0) << "the beep starts with the high half of its period";
            std::vector<std::int16_t> tone(end - first);
            SquareWave{}.fill(tone, hz, RATE, a);
            for (std::size_t i = first; i < end; ++i)
                ASSERT_EQ(s[i], tone[i - first]) << "sample " << i - first << " of the tone";
        }
    }
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_AUDIODRIVER");
    std::remove(path.c_str());
}

}  // namespace
}  // namespace platform
