#pragma once
// The PC speaker: a square wave through SDL audio at the frequency last turned on.
#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <span>

namespace platform {

// A square wave whose phase runs on across calls and changes of frequency. The phase is
// counted exactly: `phase / rate` of a period is done, high in the first half.
struct SquareWave {
    std::int64_t phase = 0;  // 0 <= phase < rate

    // Fills `out` with the wave at `hz` (silence for hz <= 0, the phase kept) sampled at `rate`.
    void fill(std::span<std::int16_t> out, int hz, int rate, std::int16_t amplitude);
};

// The audio device of the window. When no audio device opens, it stays silent and every
// call does nothing.
class Speaker {
public:
    Speaker();
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    void set_frequency(int hz);  // 0: silence
    bool has_device() const { return device_ != 0; }

private:
    static void SDLCALL fill_buffer(void* speaker, Uint8* stream, int bytes);

    bool audio_started_ = false;
    SDL_AudioDeviceID device_ = 0;
    int rate_ = 0;
    std::atomic<int> hz_{0};
    SquareWave wave_;  // used by the audio thread only
};

}  // namespace platform
